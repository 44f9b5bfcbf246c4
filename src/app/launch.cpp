/*
 * Shows the launch screen and leads on to the main menu. The request for the new game's notice
 * goes out first, then the pictures are placed, and on arrival a coroutine animates the logo
 * before it fades to the menu.
 */
#include "app/launch.hpp"

#include "scenes/stage/screen.hpp"

namespace dv {
namespace {

Script presentLogo(Screen& screen, Handle logo) {
    Game& game = screen.game;
    // The pulse returns to this size, which differs by platform: on desktop it goes from 0.5 to
    // 0.575 and back.
    const double scale = logo.xScale();
    game.core.playAudio(Music::puzzle);
    // Not awaited, so the turn runs beside the wait and the two pulses, which also add up to 2500
    // ms.
    logo.to({.rotation = 360}, 2500ms, Ease::inOutCubic);
    co_await screen.wait(500ms);
    co_await logo.to({.scale = scale * 1.15}, 1000ms, Ease::inQuad);
    co_await logo.to({.scale = scale}, 1000ms, Ease::outQuad);

    // An icon that is on its way is worth a short wait: the menu can then show it.
    const auto goOn = [&game] { game.core.fadeToScene(SceneId::ui_main_menu, 650ms); };
    if (game.newGameNotification.downloadingNewGameImage()) {
        game.newGameNotification.newGameImageDownloaded.listen(screen.scope(), goOn);
    } else {
        goOn();
    }
}

}  // namespace

void launch(Screen& screen) {
    Game& game = screen.game;
    game.newGameNotification.getServerVariableAndImage();

    const Handle logo = screen.view.image("images/objects_core/launch_logo.png", {game.centerX, 328});
    const Handle title = screen.view.image("images/objects_core/launch_text.png", {game.centerX, 536});
    if (game.config.publishOnDesktop) {
        logo.set({.y = game.centerY - 20, .scale = 0.5});
        title.set({.y = game.centerY + 90, .scale = 0.5});
    }
    screen.onArrival([&screen, logo] { presentLogo(screen, logo); });
}

}  // namespace dv
