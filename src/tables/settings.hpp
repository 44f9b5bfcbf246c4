#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tables/language.hpp"
#include "tables/music.hpp"
#include "tables/puzzle_pieces.hpp"
#include "tables/scene_id.hpp"

namespace dv {

/// The puzzles that remember their state between visits, as a new game finds them. solutions.hpp says what
/// the entries mean; settings_file.cpp says which values a saved file may hold.
struct PuzzleStates {
    std::array<TileCenter, 16> puzzleWindmillOutsideTiles =
        layTiles<4>(windmillFirstCell, {13, 9, 8, 12, 7, 14, 10, 15, 3, 11, 1, 6, 16, 5, 4, 2});
    double cliffSide1PuzzleRotation = 0;
    std::array<bool, 8> cliffSide1PuzzleSymbols{};
    std::array<int, 4> windmillBasementPuzzle{};
    std::array<int, 4> knightPuzzle1Handles{486, 486, 486, 486};
    std::array<double, 3> knightPuzzle2Dials{};
    std::array<TileCenter, 9> cottageInsidePuzzle =
        layTiles<3>(cottageFirstCell, {1, 2, 3, 4, 5, 6, 7, 8, 9});
    std::array<bool, 6> vavideHallway1Door{};
    std::array<TreeTile, 16> forest2TreeTiles{};
    std::array<int, 12> vavideThroneRoom{};
    MazeLocation mazeLocation = mazeEntrance;
    std::vector<int> churchBell;       ///< The last rings, oldest first.
    std::vector<int> vavideMainHall2;  ///< The last presses, oldest first.
    std::array<BarSide, 6> mazeTempleDoor{};
    std::array<bool, 8> mazeTempleInside{};
    int archeryArrowPosition = 0;  ///< The scene y of the arrow in the target; 0 before the shot.
    std::array<int, 6> vavideThronePassage2{};
    std::array<int, 4> vavideStableStall{};
    std::array<bool, 25> vavideThronePassageRoom{};
    std::array<int, 4> vavideAlchemyRoomTubes{};
    // The dish, 1 to 3, that holds each ingredient; 0 for none.
    int alchemyRoomTableHerbsPosition = 0;
    int alchemyRoomTableMandrakePosition = 0;
    int alchemyRoomTableFlowerPosition = 0;
    std::array<bool, 12> vavideDiningHallHutchPuzzle2{};
    std::array<int, 4> vavideTowerShelf{1, 2, 3, 4};
    std::array<bool, 25> mirrorWorld1Lights{1, 1, 0, 1, 1,  //
                                            1, 0, 1, 0, 1,  //
                                            0, 1, 1, 1, 0,  //
                                            1, 0, 1, 0, 1,  //
                                            1, 1, 0, 1, 1};

    bool operator==(const PuzzleStates&) const = default;
};

/// Preferences, counters, the place of play and the puzzles' states.
struct Settings : PuzzleStates {
    std::optional<SceneId> currentScene;  ///< Where play resumes; empty while no game is in progress.
    std::optional<Music> currentSceneMusicType = Music::story;  ///< Empty after a reset.
    Language language = Language::english;
    bool checkDeviceLanguage = true;
    double soundVolume = 0.75;
    double musicVolume = 0.25;

    /// Milliseconds played. Empty in saves older than the play-time record, which never get one.
    std::optional<std::int64_t> gameplayTimerTime = 0;
    std::int64_t timestampGameStarted = 0;
    std::int64_t timestampGameCompleted = 0;

    bool overlayWasHUDOpen = false;
    bool overlayHowToPlayClosed = false;
    int overlayPostcardSceneCount = 0;
    bool overlayPostcardsFeatureClosed = false;
    int overlayRateAppSceneCount = 0;
    bool overlayRateAppClosed = false;
    bool tooltipTouchPathShown = false;
    bool showTooltipTouchCamera = true;
    double mapScale = 0.6;
    std::optional<int> cameraSlideNumber;  ///< The photo last looked at, from 1.

    int hintsCooldownSecondsLeft = 0;
    bool hintsCooldownOn = true;
    bool hintsCooldownAlertShown = false;
    std::string lastHintShownText;
    std::string lastHintShownVideo;

    bool gameInProgress() const { return currentScene.has_value(); }

    /// Forgets the game being played and keeps the player's preferences.
    void resetForNewGame() {
        static_cast<PuzzleStates&>(*this) = {};
        currentScene.reset();
        currentSceneMusicType.reset();
        hintsCooldownSecondsLeft = 0;
        lastHintShownText.clear();
        lastHintShownVideo.clear();
    }

    bool operator==(const Settings&) const = default;
};

inline constexpr int hintCooldownSeconds = 600;

}  // namespace dv
