/*
 * Builds the credits scene: a panel with the credits text, a row of links and two ways back,
 * placed lower and with a taller panel on devices that are not wide.
 */
#include "ui/screens.hpp"
#include "ui/shared/links.hpp"
#include "ui/shared/page.hpp"

namespace dv::ui {

void credits(Screen& screen) {
    const Game& game = screen.game;
    const bool wide = game.device.isWide;

    settingsBackground(screen);
    panel(screen.view, {game.centerX, game.centerY + (wide ? 30 : 50), 800, wide ? 380 : 450}, 15, 0.6, 1);
    settingsSubtitle(screen, Text::btnCredits);
    const Handle text = screen.view.text(screen.text(Text::credits), game.center() - Point{0, wide ? 30 : 0},
                                         {.size = 20, .width = 700});
    // A long text shrinks instead of running into the links; the wide panel is 70 shorter, so its
    // text gets less height.
    shrinkToFit(text, {700, wide ? 236 : 326});

    const double linksY = wide ? 544 : 604;
    Button(screen.view, {277, linksY, 200, 55}, websiteLabel(game), look::blueButton(18, 0.5),
           openWebsite(screen));
    socialIconRow(screen, "Credits Scene", {487, linksY});

    backButton(screen, settingsBackButtonPlace(game))
        .onPress(leadTo(screen, SceneId::ui_settings_more_settings));
    screen.onBackKey(leadTo(screen, SceneId::ui_settings));
}

}  // namespace dv::ui
