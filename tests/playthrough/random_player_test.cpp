#include <gtest/gtest.h>

#include <cstdlib>

#include "playthrough/walker.hpp"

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

// DV_RANDOM_PLAYERS=first-last runs other seeds, for a long search.
TEST(RandomPlayer, CannotBreakTheGame) {
    const char* range = std::getenv("DV_RANDOM_PLAYERS");
    const std::string seeds = range ? range : "1-2";
    for (std::uint64_t seed = std::stoul(seeds); seed <= std::stoul(seeds.substr(seeds.find('-') + 1));
         ++seed) {
        Player player({.screen = seed % 2 == 0 ? canvasSize : wideScreen, .seed = seed});
        try {
            playWithInterruptions(player, seed);
        } catch (const std::exception& error) {
            ADD_FAILURE() << "Seed " << seed << ": " << error.what() << "\nIn "
                          << (player.scene() ? nameOf(*player.scene()) : "no scene")
                          << ", on the screen: " << testing::PrintToString(player.platform().shownImages());
        }
    }
}

}  // namespace
}  // namespace dv
