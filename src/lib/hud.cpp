/*
 * Builds the layer of buttons and dialogs over the play scenes, wires their presses to the other
 * modules and fades the layer in and out. Visibility requests end in `setVisible`, which acts on
 * them or leaves them for an open pop-up to settle. The ways out of a scene hide what does not
 * belong in the next one and then ask for a fade; `prepareFor` does the same for changes that
 * start elsewhere.
 */
#include "lib/hud.hpp"

#include "lib/game.hpp"
#include "tables/map_cells.hpp"

namespace dv {
namespace {

bool wantsSmallMenuButton(const Game& game) {
    return game.config.publishOnDesktop || game.shownHeight() >= 720;
}

}  // namespace

void Hud::create() {
    const Handle root = game_.runtime.display.root();
    // Starts hidden and disabled to match `groupHUDVisible`, which is false at first; otherwise
    // the first `hide` would do nothing.
    group_ = root.group().hide().setEnabled(false);
    satchel.createBar(group_, hintsButton);
    createCornerButtons();
    helpDialog.create(group_);
    // These two hang from the root and not from `group_`, so they can be seen while the HUD is
    // hidden.
    postcardDialog.create(root);
    fastTravelTooltip.create(root);
    game_.message.load(group_);
    game_.inventory.loadItems();
    // Last, because it attaches to buttons that the steps above have created.
    attachHandlers();
}

void Hud::createCornerButtons() {
    Game& game = game_;
    Scope& run = game.runtime.scope;

    // The shadow and the button share a group, so a resize moves both while `openMap` shrinks the
    // button alone.
    const Handle mapCorner = group_.group();
    mapCorner.image("images/hud/hud_bg_shadow_right.png");
    btnMap = mapCorner.image("images/hud/hud_map.png");
    game.keepPlaced(run, mapCorner, [&game] { return Point{game.screenRight - 45, game.screenBottom - 50}; });

    satchel.createButton(group_);

    btnMazeCompass = group_.image("images/hud/hud_btn_maze_compass.png").hide();
    game.keepPlaced(run, btnMazeCompass, [&game] { return Point{770, game.screenTop + 72}; });
    btnExitMaze = group_.image("images/hud/hud_btn_close.png").hide();
    game.keepPlaced(run, btnExitMaze, [&game] { return Point{game.screenRight - 70, game.screenTop + 70}; });

    btnSettings = group_.image("images/hud/hud_btn_settings.png");
    btnSettings.setScale(wantsSmallMenuButton(game) ? 0.5 : 0.65);
    game.keepPlaced(run, btnSettings, [&game] {
        const double inset = wantsSmallMenuButton(game) ? 40 : 45;
        return Point{game.screenLeft + inset, game.screenTop + inset};
    });
}

void Hud::attachHandlers() {
    btnMap.onPress([this] { openMap(); });
    btnSettings.onPress([this] { openMainMenu(); });
    btnExitMaze.onPress([this] { leaveMaze(); });
    btnMazeCompass.onPress([this] { game_.message.show(Text::mazeDirection); });
    satchel.btnHUDPostcard.onPress([this] { postcardDialog.open(); });
    satchel.btnHUDCamera.onPress([this] {
        game_.core.playClick();
        hide();
        game_.core.fadeToScene(SceneId::ui_camera);
    });
    hintsButton.view().onPress([this] {
        game_.core.playClick();
        game_.hints.ask();
    });
    // Using one of these puts the hints tooltip away. Returning false leaves the touch to the
    // button's own press.
    for (const Handle& button : {satchel.btnHUDCamera, satchel.satchelOpen, btnMap}) {
        button.onTouch([this](const Touch&) {
            hintsButton.hideTooltip();
            return false;
        });
    }
}

void Hud::show() {
    // A scene that arrives by a slide asks for the HUD even if the player has set off for the map meanwhile.
    if (const auto scene = game_.core.destination(); scene && !isPlayScene(*scene)) return;

    satchel.hideLabel();
    satchel.showPhotoCount(game_.slideshow.size());
    // Undoes the shrinking done by `openMap`, which refuses to run at any scale but 1. The tween
    // test catches a shrink that has only just begun, with the scale still at 1.
    if (btnMap.xScale() != 1 || btnMap.tweening()) btnMap.cancelTweens().to({.scale = 1}, 400ms);
    setVisible(true);
}

void Hud::hide() {
    setVisible(false);
}

void Hud::setVisible(bool visible) {
    // Under a pop-up only the wish is noted, and the later of two calls wins.
    if (game_.core.isPopUpOpen()) {
        game_.settings.overlayWasHUDOpen = visible;
    } else if (game_.groupHUDVisible != visible) {
        game_.groupHUDVisible = visible;
        // Touches are switched at once and not when the fade ends, so a HUD that is fading out no
        // longer reacts. Calls that change nothing never get here and cannot restart a fade.
        group_.cancelTweens().setEnabled(visible).to({.alpha = visible ? 1 : 0}, visible ? 400ms : 200ms);
    }
}

void Hud::showMazeExitButton() {
    fadeMazeButtonsTo(1);
}

void Hud::hideMazeExitButton() {
    fadeMazeButtonsTo(0);
}

void Hud::fadeMazeButtonsTo(double alpha) const {
    for (const Handle& button : {btnExitMaze, btnMazeCompass}) {
        // The running fade is cancelled whatever the comparison says. A button caught at 0.5 on
        // its way to 1 therefore turns back when 0 is asked for.
        if (button.cancelTweens().alpha() != alpha) button.to({.alpha = alpha}, 100ms);
    }
}

void Hud::prepareFor(SceneId scene) {
    if (!isPlayScene(scene)) {
        hide();
        postcardDialog.dismiss();
    }
    // Fast travel and a new game leave the maze without passing one of its exits.
    if (mapKeyOf(scene) != MapKey::maze) hideMazeExitButton();
}

void Hud::openMap() {
    // The shrink below takes the scale off 1, so further presses are ignored until `show` has
    // restored it.
    if (btnMap.xScale() != 1) return;
    btnMap.cancelTweens().to({.scale = 0.4}, 400ms);
    hide();
    game_.core.playSoundFX(Sfx::mapOpen, 0.3);
    game_.core.fadeToScene(SceneId::ui_map);
}

void Hud::openMainMenu() {
    Core& core = game_.core;
    core.saveSettings();
    hide();
    // Stopped and not cancelled: the seconds left are kept for when the count is resumed.
    game_.hints.stopCooldownTimer();
    // If the puzzle track is already the scene's music it plays on. Otherwise the fades take 500
    // ms by default and the new track starts after 600 ms, so the two do not overlap.
    if (game_.settings.currentSceneMusicType != Music::puzzle) {
        for (const Music music : {Music::main, Music::vavide, Music::mirror}) core.fadeOutAudio(music);
        core.playAudioDelay(Music::puzzle);
    }
    core.playClick();
    core.fadeToScene(SceneId::ui_main_menu);
}

void Hud::leaveMaze() {
    game_.core.swapMusic(Music::puzzle, Music::vavide);
    // Hidden now, since `prepareFor` runs only once the screen is covered.
    hideMazeExitButton();
    game_.core.playClick();
    game_.core.fadeToScene(SceneId::vavide_garden);
}

}  // namespace dv
