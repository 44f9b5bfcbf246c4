#include <gtest/gtest.h>

#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <iostream>

#include "playthrough/walker.hpp"
#include "tables/clue_photos.hpp"

namespace dv {
namespace {

using platform::Key;

/// Does anything at any moment, without looking at the screen or waiting for it.
class Fidget {
public:
    Fidget(Player& player, std::uint64_t seed) : player_(player), random_(seed) {}

    void act() {
        platform::Headless& input = player_.platform();
        const int roll = random_.between(1, 100);
        if (roll <= 45) {
            input.tap(anywhere());
        } else if (roll <= 60) {
            input.tap(anyPicture());
        } else if (roll <= 72) {
            useAnItem();
        } else if (roll <= 82) {
            input.drag(anywhere(), anywhere(), random_.between(0ms, 600ms));
        } else if (roll <= 85) {
            input.press(anywhere());  // and never lets go
        } else if (roll <= 93) {
            input.key(random_.among({Key::escape, Key::back, Key::enter}));
        } else if (roll <= 95) {
            input.wheel(anywhere(), random_.between(-3, 3));
        } else if (roll <= 97) {
            input.resize({1024, random_.between(473, 768)});
        } else if (roll <= 99) {
            input.suspend();
            input.resume();
        } else {
            player_.launch();
        }
        player_.wait(random_.between(0ms, random_.among({50ms, 500ms, 2500ms})));
    }

private:
    Point anywhere() {
        const Area screen = player_.game().runtime.display.visible();
        return {screen.left() + random_.unit() * screen.size.width,
                screen.top() + random_.unit() * screen.size.height};
    }

    /// Finds buttons and items more often than chance would.
    Point anyPicture() {
        const std::vector<Handle> shown = player_.platform().shownObjects();
        if (shown.empty()) return anywhere();
        return shown.at(random_.between(0, static_cast<int>(shown.size()) - 1)).bounds().center;
    }

    void useAnItem() {
        const Game& game = player_.game();
        if (!game.itemsHolderOpen) player_.platform().tap(game.hud.satchel.satchelClosed.bounds().center);
        player_.wait(300ms);
        player_.platform().tap({312 + 100 * random_.between(0, 6), game.screenBottom - 51});
        player_.platform().tap(anywhere());
    }

    Player& player_;
    platform::Random random_;
};

/// Closes one thing that stands between the player and the scene, by the controls on the screen. Returns
/// whether there was one.
bool closeSomething(const Walker& walker) {
    Player& player = walker.player;
    platform::Headless& screen = player.platform();
    const auto tapImage = [&](std::string_view path) {
        const Handle button = screen.findImage(path);
        if (button) screen.tap(button.bounds().center);
        return static_cast<bool>(button);
    };
    const SceneId scene = player.scene().value();

    if (player.game().runtime.dialogs.isOpen()) {
        screen.key(Key::escape);
    } else if (player.game().hud.fastTravelTooltip.view().shown()) {
        screen.tap({512, player.game().screenTop});
    } else if (const auto popUp = parse<SceneId>(player.game().runtime.scenes.overlayName())) {
        walker.press(popUp == SceneId::overlays_rate_app ? Text::btnNoThanks : Text::btnOkay);
    } else if (isPlayScene(scene)) {
        const bool makingPostcard = player.sees("images/objects/obj_main_menu_title.png");
        if (makingPostcard) return tapImage("images/hud/hud_btn_back.png");
        if (tapImage("images/hud/hud_btn_close.png")) return true;  // a photo or a clue being looked at
        // An item held ready keeps the satchel open over the foot of the scene.
        if (player.game().itemsHolderOpen && player.game().currentSelectedItem) {
            screen.tap(player.game().hud.satchel.satchelOpen.bounds().center);
            return true;
        }
        if (!walker.shows(Text::postcardButtonCreatePostcard) && !walker.shows(Text::titleHint)) return false;
        screen.tap({902, 194});
    } else if (scene == SceneId::ui_main_menu || scene == SceneId::ui_story_intro) {
        walker.startPlaying();
    } else if (!screen.key(Key::escape) && !tapImage("images/hud/hud_btn_close.png")) {
        tapImage("images/hud/hud_btn_back.png");
    }
    return true;
}

void returnToPlay(const Walker& walker) {
    Player& player = walker.player;
    player.platform().cancelTouch();
    player.platform().resize(player.options.screen);
    for (int closed = 0; player.wait(10s), closeSomething(walker); ++closed)
        if (closed == 20) throw std::runtime_error("There is no way back to play");
}

void playWithInterruptions(Player& player, std::uint64_t seed) {
    const Walker walker(player);
    Fidget fidget(player, seed);
    walker.sitDown();
    while (walker.hint() != HintKey::findItemTimeDevice) {
        walker.followHint();
        if (walker.is(Step::mirrorWorld2PowderPlaced)) break;  // fidgeting could now end the game

        const bool begun = walker.is(Step::itemCharcoalTaken);
        for (int action = 0; action < 40; ++action) fidget.act();
        returnToPlay(walker);
        // Fidgeting can find the reset button too. That is no fault, but it would never let the game end.
        if (begun && !walker.is(Step::itemCharcoalTaken)) return;
    }
    walker.followHints();
}

/// Thrown from the middle of a step, to end the run there.
struct Killed {};

/// A clue found and its photo neither held nor used up: the next visit must take it.
void revisitLostClues(const Walker& walker) {
    const Game& game = walker.player.game();
    for (const CluePhoto& clue : cluePhotos) {
        const bool held = std::ranges::count(game.slideshow, clue.photo) > 0;
        if (!walker.is(clue.found) || walker.is(clue.usedUp) || held) continue;
        walker.goTo(clue.takenIn);
        walker.player.settle();
        if (!walker.player.hasPhoto(clue.photo))
            throw std::runtime_error(fmt::format("{} is lost for good", nameOf(clue.photo)));
    }
}

/// Plays the walkthrough, and now and then, just after a touch, lets the game run on for a while and kills it
/// or quits it, whatever is playing. Returns how often.
int playWithKills(Player& player, std::uint64_t seed) {
    const Walker walker(player);
    platform::Random random(seed);
    bool armed = false;
    player.afterInput = [&] {
        if (!armed || random.between(1, 20) != 1) return;
        player.wait(random.between(0ms, random.among({300ms, 3000ms, 12000ms})));
        throw Killed{};
    };

    int kills = 0;
    walker.sitDown();
    for (int errands = 0; !player.saved(Step::completedGame); ++errands) {
        if (errands > 2000)
            throw std::runtime_error(fmt::format("Going in circles at {}", nameOf(walker.hint())));
        try {
            armed = true;
            if (player.scene() == SceneId::mirror_world_2_device)
                walker.press(Text::btnContinue);
            else
                walker.followHint();
        } catch (const Killed&) {
            armed = false;
            ++kills;
            random.between(0, 1) == 0 ? player.quit() : player.kill();
            player.launch();
            if (player.saved(Step::completedGame)) break;  // the menu offers only a new game now
            walker.startPlaying();
            revisitLostClues(walker);
        }
    }
    armed = false;
    if (!player.savedFile("table_slideshow.json").elements().empty())
        throw std::runtime_error("Photos are left over at the end");
    return kills;
}

/// Runs the seeds of DV_<name>=first-last, or 1 and 2.
void forEachSeed(const char* name, const std::function<void(Player&, std::uint64_t)>& play) {
    const char* range = std::getenv(name);
    const std::string seeds = range ? range : "1-2";
    for (std::uint64_t seed = std::stoul(seeds); seed <= std::stoul(seeds.substr(seeds.find('-') + 1));
         ++seed) {
        Player player({.screen = seed % 2 == 0 ? canvasSize : wideScreen, .seed = seed});
        try {
            play(player, seed);
        } catch (const std::exception& error) {
            ADD_FAILURE() << "Seed " << seed << ": " << error.what() << "\nIn "
                          << (player.scene() ? nameOf(*player.scene()) : "no scene")
                          << ", on the screen: " << testing::PrintToString(player.platform().shownImages());
        }
    }
}

// DV_RANDOM_PLAYERS=first-last runs other seeds, for a long search.
TEST(RandomPlayer, CannotBreakTheGame) {
    forEachSeed("DV_RANDOM_PLAYERS", playWithInterruptions);
}

// DV_RANDOM_KILLS=first-last likewise.
TEST(RandomPlayer, KillsAtAnyMomentLeaveTheGameWinnable) {
    forEachSeed("DV_RANDOM_KILLS", [](Player& player, std::uint64_t seed) {
        const int kills = playWithKills(player, seed);
        std::cout << "Seed " << seed << ": won after " << kills << " kills" << std::endl;
        EXPECT_GT(kills, 0) << "Seed " << seed;
    });
}

}  // namespace
}  // namespace dv
