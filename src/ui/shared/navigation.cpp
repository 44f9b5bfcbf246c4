/*
 * Holds what screens share for moving between scenes: the action that fades to another one, the
 * place to return to, and a back button that stays by the window's corner.
 */
#include "ui/shared/navigation.hpp"

namespace dv::ui {

Action leadTo(Screen& screen, SceneId scene) {
    return [&screen, scene] {
        // The fade's cover stops touches but not keys, and a second key must not start it over.
        if (screen.game.core.isChangingScene()) return;
        screen.click();
        screen.game.core.fadeToScene(scene);
    };
}

// Without a current scene, the way back leads to the main menu.
SceneId placeOfPlay(const Game& game) {
    return game.settings.currentScene.value_or(SceneId::ui_main_menu);
}

// With the corner at (-40, 0), an offset of (70, 70) gives (30, 70).
Point fromTopLeft(const Game& game, Point offset) {
    return Point{game.screenLeft, game.screenTop} + offset;
}

bool isCompact(const Game& game) {
    return game.device.isWide || game.config.publishOnDesktop;
}

Handle backButton(Screen& screen, const BackButtonPlace& place) {
    const Game& game = screen.game;
    const Handle button = screen.view.image("images/hud/hud_btn_back.png", fromTopLeft(game, place.offset));
    // A resize uses the second offset, which may differ from the one the button started with.
    screen.onResize(
        [&game, button, place] { button.setPosition(fromTopLeft(game, place.offsetAfterResize)); });
    return button.setScale(place.scale);
}

void backButtonAndKeys(Screen& screen, const BackButtonPlace& place, SceneId scene) {
    backButton(screen, place).onPress(leadTo(screen, scene));
    screen.onBackKey(leadTo(screen, scene));
}

}  // namespace dv::ui
