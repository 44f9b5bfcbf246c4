/*
 * Converts `Settings` to and from the saved JSON, checking each value on the way in. Two lists
 * pair a member with its key and its form, and both reading and writing walk them with their own
 * visitor, so the two directions can't drift apart. Reading starts from the defaults and replaces
 * a member only when its form accepts the saved value, so one bad entry costs that member alone.
 * The play time is handled outside the lists.
 */
#include "tables/settings_file.hpp"

#include <limits>

#include "tables/saved_forms.hpp"
#include "tables/solutions.hpp"

namespace dv {
namespace {

using namespace saved_forms;

// Numbers pass through `double`, which holds every whole number up to 2^53 exactly; beyond that,
// neighbours start to merge.
constexpr std::int64_t largestExactNumber = std::int64_t{1} << 53;
constexpr Between<std::int64_t> clockReading{-largestExactNumber, largestExactNumber};
constexpr std::string_view playTimeKey = "gameplayTimerTime";

/// The scene to resume at. A name that is no such scene still means that a game is in progress.
struct ResumeScene : OrEmpty<Name<SceneId>> {
    // Anything but a string is refused, which leaves the default of no game, and "" also means no
    // game. "scenes.trail_1" resumes there, while "ui.map" or an unknown name falls back to
    // `bridge_trail`.
    std::optional<Value> read(const Json& json) const {
        if (!json.string()) return std::nullopt;
        const auto scene = OrEmpty::read(json);
        return scene && (!*scene || canResumeAt(**scene)) ? *scene : Value(SceneId::bridge_trail);
    }

    static bool canResumeAt(SceneId scene) {
        return isPlayScene(scene) || scene == SceneId::ui_story_intro || scene == SceneId::ui_story_exit ||
               scene == SceneId::ui_related_games || scene == SceneId::ui_thank_you;
    }
};

// A key is its member's name.
#define KEY(member, ...) visit(#member, settings.member, __VA_ARGS__)

// `settings` is deduced so that it can be const for writing and mutable for reading. Renaming a
// member renames its key, and values saved under the old key are then no longer read.
void forEachPreference(auto& settings, const auto& visit) {
    constexpr Between<double> volume{0, 1};
    constexpr Between<int> count{0, std::numeric_limits<int>::max()};

    KEY(currentScene, ResumeScene{});
    KEY(currentSceneMusicType, OrEmpty<Name<Music>>{});
    KEY(language, Name<Language>{});
    KEY(checkDeviceLanguage, Boolean{});
    // Out-of-range values are refused, not clamped: a saved 1.5 leaves the default 0.75.
    KEY(soundVolume, volume);
    KEY(musicVolume, volume);
    KEY(timestampGameStarted, clockReading);
    KEY(timestampGameCompleted, clockReading);
    KEY(overlayWasHUDOpen, Boolean{});
    KEY(overlayHowToPlayClosed, Boolean{});
    KEY(overlayPostcardSceneCount, count);
    KEY(overlayPostcardsFeatureClosed, Boolean{});
    KEY(overlayRateAppSceneCount, count);
    KEY(overlayRateAppClosed, Boolean{});
    KEY(tooltipTouchPathShown, Boolean{});
    KEY(showTooltipTouchCamera, Boolean{});
    KEY(mapScale, Between<double>{0.19, 1.01});  // With room for the error that steps of a tenth add up to.
    KEY(cameraSlideNumber, OrEmpty{Between<int>{1, count.highest}});
    KEY(hintsCooldownSecondsLeft, Between<int>{0, hintCooldownSeconds});
    KEY(hintsCooldownOn, Boolean{});
    KEY(hintsCooldownAlertShown, Boolean{});
    KEY(lastHintShownText, String{});
    KEY(lastHintShownVideo, String{});
}

void forEachPuzzle(auto& settings, const auto& visit) {
    constexpr Between<double> angle{0, 360};
    constexpr Between<int> dish{0, 3};
    constexpr Pair<TileCenter> tileCenter{{0, 1024}};
    const auto quarterTurn = oneOf(std::array{0, 90, 180, 270});

    // The saved centres must be the solution's own in some order, so a single tile off the grid
    // rejects the whole list.
    KEY(puzzleWindmillOutsideTiles, shuffleOf(solutions::puzzleWindmillOutsideTiles, tileCenter));
    KEY(cliffSide1PuzzleRotation, angle);
    KEY(cliffSide1PuzzleSymbols, listOf<8>(Boolean{}));
    KEY(windmillBasementPuzzle, listOf<4>(Between<int>{0, 9}));
    KEY(knightPuzzle1Handles, listOf<4>(oneOf(knightHandleNotches)));
    KEY(knightPuzzle2Dials, listOf<3>(angle));
    KEY(cottageInsidePuzzle, shuffleOf(solutions::cottageInsidePuzzle, tileCenter));
    KEY(vavideHallway1Door, listOf<6>(Boolean{}));
    KEY(forest2TreeTiles, listOf<16>(Name<TreeTile>{}));
    // `oneOf` tests membership as well as range: 45 lies between 0 and 270 but is refused, and so
    // is 360.
    KEY(vavideThroneRoom, listOf<12>(quarterTurn));
    KEY(mazeLocation, Pair<MazeLocation>{{1, mazeSize}});
    KEY(churchBell, UpTo{solutions::churchBell.size(), Between<int>{1, 3}});
    KEY(vavideMainHall2, UpTo{solutions::vavideMainHall2.size(), Between<int>{1, 6}});
    KEY(mazeTempleDoor, listOf<6>(Name<BarSide>{}));
    // `Bit` keys hold 0 or 1 where `Boolean` keys hold true or false. Swapping the forms would
    // change the file format for that key.
    KEY(mazeTempleInside, listOf<8>(Bit{}));
    KEY(archeryArrowPosition, oneOf(std::array{0, 285, 335, 385}));
    KEY(vavideThronePassage2, listOf<6>(quarterTurn));
    KEY(vavideStableStall, listOf<4>(quarterTurn));
    KEY(vavideThronePassageRoom, listOf<25>(Bit{}));
    KEY(vavideAlchemyRoomTubes, listOf<4>(Between<int>{0, 5}));
    KEY(alchemyRoomTableHerbsPosition, dish);
    KEY(alchemyRoomTableMandrakePosition, dish);
    KEY(alchemyRoomTableFlowerPosition, dish);
    KEY(vavideDiningHallHutchPuzzle2, listOf<12>(Bit{}));
    KEY(vavideTowerShelf, shuffleOf(solutions::vavideTowerShelf, Between<int>{1, 4}));
    KEY(mirrorWorld1Lights, listOf<25>(Bit{}));
}

#undef KEY

}  // namespace

Settings readSettings(const Json& saved) {
    Settings settings;
    const auto read = [&](std::string_view key, auto& member, const auto& form) {
        if (auto value = form.read(saved[key])) member = std::move(*value);
    };
    forEachPreference(settings, read);
    forEachPuzzle(settings, read);

    // The one key whose absence is kept.
    if (saved.contains(playTimeKey)) {
        // A key that is present but unreadable keeps the default of 0, unlike a missing one, which
        // empties the member.
        read(playTimeKey, settings.gameplayTimerTime, clockReading);
    } else {
        settings.gameplayTimerTime.reset();
    }
    return settings;
}

void writeSettings(const Settings& settings, Json& saved) {
    const auto write = [&](std::string_view key, const auto& member, const auto& form) {
        saved.set(key, form.write(member));
    };
    forEachPreference(settings, write);
    forEachPuzzle(settings, write);
    // An empty time writes no key, so the next read finds it missing and leaves it empty again.
    if (settings.gameplayTimerTime) write(playTimeKey, *settings.gameplayTimerTime, clockReading);
}

}  // namespace dv
