/*
 * Fills the pop-up that asks for a rating: stars, two texts and three buttons. Each button, and
 * the touch area over the stars, gets its action from `choose`, which logs the choice, stores it
 * in the settings and closes the pop-up.
 */
#include "lib/look.hpp"
#include "overlays/overlays.hpp"
#include "scenes/stage/screen.hpp"

namespace dv::overlays {
namespace {

enum class Choice { rate, remindMe, noThanks };

// The action keeps only a view of the label, so the text must outlive it, as the string literals
// passed below do.
Action choose(Game& game, Choice choice, std::string_view label) {
    return [&game, choice, label] {
        game.analytics.logEvent("Rate App Overlay", label);
        if (choice == Choice::remindMe) {
            // Starts the count of scenes afresh and leaves the closed flag alone, unlike the other
            // two choices.
            game.settings.overlayRateAppSceneCount = 0;
        } else {
            game.settings.overlayRateAppClosed = true;
        }
        game.core.saveSettings();
        game.core.closePopUp();
        // The store comes last, when the choice is already saved, since opening it may take the
        // player out of the game.
        if (choice == Choice::rate) game.urls.openRateAppURL();
    };
}

}  // namespace

void rateApp(Screen& screen) {
    Game& game = screen.game;
    const Handle& view = screen.view;
    const Point center = game.center();

    look::backdrop(view, 0.9);
    view.text(screen.text(Text::rateAppTitle), center - Point{0, 180}, look::whiteText(36, 700));
    view.text(screen.text(Text::rateAppText), center - Point{0, 110}, look::whiteText(22, 700));
    for (const int x : {-240, -120, 0, 120, 240})
        view.image("images/objects_core/star.png", center + Point{x, 0}).setScale(0.8);

    const auto addButton = [&](double x, Text label, const platform::ButtonStyle& style, Action action) {
        platform::Button(view, {center + Point{x, 150}, Size{220, 60}}, screen.text(label), style,
                         std::move(action));
    };
    addButton(-250, Text::btnRateApp, look::blueButton(20),
              choose(game, Choice::rate, "Pressed Rate App button"));
    addButton(0, Text::btnRemindMe, look::greyButton(20),
              choose(game, Choice::remindMe, "Pressed Remind Me button"));
    addButton(250, Text::btnNoThanks, look::greyButton(20),
              choose(game, Choice::noThanks, "Pressed No Thanks button"));
    // Covers all five stars, whose centres span 480 units. It ends 75 below the centre, clear of
    // the buttons, which begin at 150 - 30 = 120.
    view.touchArea({center, Size{580, 150}}).onPress(choose(game, Choice::rate, "Pressed stars image"));
    view.setEnabled(true);  // It answers while it is still fading in.
}

}  // namespace dv::overlays
