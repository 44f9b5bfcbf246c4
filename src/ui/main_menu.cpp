/*
 * Builds the main menu and starts, continues or leaves the game from it. The saved progress
 * decides which of three play buttons appears, and a first start may pass through the how-to-play
 * prompt. The landscape, the exit button and the icons are created away from their resting places.
 * On the first showing they glide in once the screen has arrived; on later ones skipOpening puts
 * them in place at once. After a resize followEdges sets the buttons at the new screen edges.
 */
#include <utility>

#include "scenes/stage/ambience.hpp"
#include "ui/reset_confirmation.hpp"
#include "ui/screens.hpp"
#include "ui/shared/links.hpp"
#include "ui/shared/page.hpp"
#include "ui/shared/prompt.hpp"

namespace dv::ui {
namespace {

constexpr std::string_view category = "Main Menu Scene";
constexpr Size panelSize{420, 360};

void enterPlay(Screen& screen, SceneId scene) {
    screen.game.core.fadeWhiteToScene(scene, 1000ms);
    screen.sound(Sfx::harp1);
}

void startNewGame(Screen& screen) {
    Core& core = screen.game.core;
    core.startGameplayTimer();
    screen.click();
    core.swapMusic(Music::puzzle, Music::story);
    enterPlay(screen, SceneId::ui_story_intro);
}

void continueGame(Screen& screen) {
    Game& game = screen.game;
    // Without a saved music type the puzzle music stands in, and the swap below is skipped because
    // there is nothing to change to.
    const Music music = game.settings.currentSceneMusicType.value_or(Music::puzzle);
    if (music != Music::puzzle) game.core.swapMusic(Music::puzzle, music);
    // A hint cooldown that was still running when it was saved goes on from here; at zero no timer
    // is started.
    if (game.settings.hintsCooldownSecondsLeft > 0) game.hints.runCooldownTimer();
    screen.click();
    enterPlay(screen, placeOfPlay(game));
}

void confirmExit(Screen& screen) {
    platform::Runtime& runtime = screen.game.runtime;
    // Buttons count from 0 in the order given, so 1 is the exit button, and Cancel or another
    // result leaves the game running. The callback outlives this function, but it refers to the
    // runtime itself and not to a local.
    runtime.dialogs.showAlert({.title = screen.text(Text::btnExitGameConfirm),
                               .buttons = {"Cancel", screen.text(Text::btnExitGame)},
                               .onClose = [&runtime](int button) {
                                   if (button == 1) runtime.system.requestExit();
                               }});
}

/// Offers the how-to-play screen before the very first game.
Prompt& learnToPlayPrompt(Screen& screen) {
    Game& game = screen.game;
    // Wraps an answer so that either choice marks the prompt as closed and saves that before
    // moving on. From then on start() skips the prompt.
    const auto forGood = [&game](Action next) {
        return [&game, next = std::move(next)] {
            game.settings.overlayHowToPlayClosed = true;
            game.core.saveSettings();
            next();
        };
    };
    const Action learn = logged(screen, category, "Pressed How to play overlay OK button",
                                forGood(leadTo(screen, SceneId::ui_settings_how_to_play)));
    // Only prepared here; start() opens it. The screen keeps the prompt, so the reference returned
    // stays usable after this function ends.
    auto& prompt = screen.keep<Prompt>(
        screen, Prompt::Layout{.buttonWidth = 260, .labelSize = 20}, Prompt::Answer{Text::btnOkay, learn},
        Prompt::Answer{Text::btnNoThanks, forGood([&screen] { startNewGame(screen); })});
    prompt.question().text(screen.text(Text::learnToPlayBeforeStarting), game.center() - Point{0, 75},
                           look::whiteText(36, 700));
    prompt.question().text(screen.text(Text::accessFromMainMenu), game.center() - Point{0, 10},
                           look::bodyText(22, 700, Color::grey(0.6)));
    return prompt;
}

class MainMenu {
public:
    explicit MainMenu(Screen& screen) : screen_(screen), game_(screen.game) {
        addLandscape();
        panel(screen.view, {Point{game_.centerX, 480}, panelSize}, 5, 0.6, 2);
        addPlayButton();
        addPageButtons();
        screen.view.image("images/objects/obj_main_menu_title.png", {game_.centerX, wide() ? 240 : 230})
            .setScale(0.6);
        addExitButton();
        addIcons();
        addBadge();
        prompt_ = &learnToPlayPrompt(screen);

        // exchange returns the old flag and leaves it true, so only the first menu built while the
        // flag is false plays the opening.
        if (std::exchange(game_.introAnimationCompleted, true)) {
            skipOpening();
        } else {
            screen.onArrival([this] { playOpening(); });
        }
        screen.onResize([this] { followEdges(); });
        // Unlike the buttons, the back key asks without a click.
        screen.onBackKey([&screen] { confirmExit(screen); });
    }

private:
    bool wide() const { return game_.device.isWide; }
    double iconColumn() const { return game_.screenLeft + (wide() ? 75 : 50); }
    Point exitButtonRest() const { return fromTopLeft(game_, {100, 38}); }

    void addLandscape() {
        // Starts shifted and enlarged, the state from which playOpening eases to x 0 and scale 1.
        // The clouds and the water belong to the group and move with it.
        landscape_ = screen_.view.group({-150, 0}).setScale(1.3);
        const Handle clouds = cloudSky(landscape_);
        landscape_.image("images/scenes/scene_main_menu.png", game_.center());
        const WaterFrames water =
            waterFrames(landscape_, "images/objects/obj_main_menu_water_", {game_.centerX, 552});
        // The handles are captured by value, since the locals are gone by the time the screen
        // arrives.
        screen_.onArrival([this, clouds, water] {
            playAmbientLoop(screen_, {Sfx::ambienceWaterStream, 0.08});
            rippleWater(water);
            driftClouds(screen_, clouds);
        });
    }

    void addTextButton(Text key, double y, const TextStyle& style, Action action) const {
        const Handle label = screen_.view.text(game_.core.getLangTextUpper(key), {game_.centerX, y}, style);
        // Translations differ in length, so a label wider than 400, the panel's width less 20, is
        // scaled down to stay inside.
        shrinkToFit(label, {panelSize.width - 20, panelSize.height}).onPress(std::move(action));
    }

    void addPlayButton() {
        TextStyle style = look::textButton(game_);
        // Completion is tested first, so a finished game offers a reset even if it also counts as
        // in progress.
        if (game_.steps[Step::completedGame]) {
            addTextButton(Text::btnResetGame, 400, look::textButton(game_, 50),
                          logged(screen_, category, "Pressed Reset button", [this] { askForReset(); }));
        } else if (game_.settings.gameInProgress()) {
            addTextButton(Text::btnContinue, 400, style, [this] { continueGame(screen_); });
        } else {
            style.emboss = {.shadow = platform::white};
            addTextButton(Text::btnStart, 400, style, [this] { start(); });
        }
    }

    void addPageButtons() const {
        TextStyle style = look::textButton(game_, 38);
        style.fill = {Color::rgb255(234, 207, 147), Color::rgb255(175, 135, 59)};
        addTextButton(Text::btnHowToPlay, wide() ? 465 : 480, style,
                      logged(screen_, category, "Pressed How to Play button",
                             leadTo(screen_, SceneId::ui_settings_how_to_play)));
        addTextButton(
            Text::btnMoreGames, wide() ? 520 : 540, style,
            logged(screen_, category, "Pressed More Games button", leadTo(screen_, SceneId::ui_more_games)));
        addTextButton(Text::btnSettings, wide() ? 575 : 600, style, leadTo(screen_, SceneId::ui_settings));
    }

    void addExitButton() {
        // Apple does not let its phones' apps end themselves.
        if (game_.config.publishForAppStore == Store::apple && !game_.config.publishOnDesktop) return;
        platform::ButtonStyle style = look::darkButton(22);
        style.font = game_.fontNamePhosphate;
        // Quits at once, without the dialog that the back key opens.
        const auto quit = [this] {
            screen_.click();
            game_.runtime.system.requestExit();
        };
        // Centred 38 above the top edge and 40 high, the button ends 18 above the screen, out of
        // sight until the opening or skipOpening brings it down.
        const Area aboveScreen{fromTopLeft(game_, {100, -38}), Size{180, 40}};
        exitButton_ =
            Button(screen_.view, aboveScreen, game_.core.getLangTextUpper(Text::btnExitGame), style, quit)
                .view();
    }

    void addIcons() {
        const auto add = [this](const SocialPage& page) {
            // Each icon takes its height from the number already added: the first sits 45 above
            // the bottom edge, the second 105, the third 165.
            const double rise = 45 + 60 * static_cast<double>(icons_.size());
            const Point leftOfScreen{game_.screenLeft - 50, game_.screenBottom - rise};
            icons_.push_back(socialIcon(screen_, category, page, leftOfScreen).setScale(0.4));
        };
        for (const SocialPage& page : socialNetworks) add(page);
        add(newsletter);
    }

    // The notification belongs to the game and not to this menu, so it has to be removed when the
    // screen is left.
    void addBadge() const {
        NewGameNotification& notification = game_.newGameNotification;
        notification.loadNewGameNotification(screen_.view,
                                             {game_.screenRight - 130, game_.screenBottom - 130}, 5);
        screen_.onArrival([&notification] { notification.animateIn(); });
        screen_.onLeaving([&notification] { notification.remove(); });
    }

    void playOpening() const {
        landscape_.to({.x = 0, .scale = 1}, 3500ms, Ease::inOutQuad);
        // The icons follow one another from the bottom up: the first sets off at 600 ms, the
        // second at 800 ms, the third at 1000 ms, and each travels for a second.
        for (Millis delay = 600ms; const Handle& icon : icons_) {
            icon.to({.x = iconColumn()}, 1000ms, Ease::outBack, delay);
            delay += 200ms;
        }
        exitButton_.to({.y = exitButtonRest().y}, 1000ms, Ease::outBack, 1200ms);
    }

    // Has to end in the same state as playOpening, so a change to the resting values there belongs
    // here too.
    void skipOpening() const {
        landscape_.set({.x = 0, .scale = 1});
        for (const Handle& icon : icons_) icon.setX(iconColumn());
        exitButton_.setPosition(exitButtonRest());
    }

    void followEdges() const {
        // A resize may come during the opening. Without the cancel, the running tweens would carry
        // on to targets worked out from the old edges.
        exitButton_.cancelTweens().setPosition(exitButtonRest());
        for (double y = game_.screenBottom - (wide() ? 45 : 50); const Handle& icon : icons_) {
            icon.cancelTweens().setPosition({iconColumn(), y});
            y -= wide() ? 75 : 80;
        }
    }

    void start() const {
        // startNewGame makes its own click, so the click below is only for opening the prompt.
        if (game_.settings.overlayHowToPlayClosed) return startNewGame(screen_);
        screen_.click();
        prompt_->open();
    }

    void askForReset() const {
        // Nothing is reset here. The variable is set before the fade begins, so it is in place
        // when the settings screen opens.
        game_.runtime.scenes.setVariable(resetGameFromMainMenu, true);
        screen_.click();
        game_.core.fadeToScene(SceneId::ui_settings);
    }

    Screen& screen_;
    Game& game_;
    Handle landscape_;
    Handle exitButton_;
    std::vector<Handle> icons_;  ///< From the bottom.
    // Owned by the screen. Null only until the constructor's call to learnToPlayPrompt, well
    // before a press can reach start().
    const Prompt* prompt_ = nullptr;
};

}  // namespace

void mainMenu(Screen& screen) {
    Game& game = screen.game;
    // Arriving from a reset, the hidden scenes are removed before the menu is built.
    if (screen.params().gameReset) {
        game.core.savePeriodically();
        game.runtime.scenes.removeHidden();
    }
    const auto& scene = game.settings.currentScene;
    // The current scene is optional, and an empty name is printed when none is saved.
    game.runtime.system.print("current scene: " + std::string(scene ? nameOf(*scene) : ""));
    screen.keep<MainMenu>(screen);
}

}  // namespace dv::ui
