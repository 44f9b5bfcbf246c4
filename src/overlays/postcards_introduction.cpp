/*
 * Fills a pop-up that introduces the postcards with two lines of text, a demonstration by a hand
 * and an okay button. The demonstration starts only once the screen has arrived.
 */
#include "lib/look.hpp"
#include "overlays/overlays.hpp"
#include "ui/shared/hand_demo.hpp"

namespace dv::overlays {

void postcardsIntroduction(Screen& screen) {
    Game& game = screen.game;
    const Point center = game.center();
    look::backdrop(screen.view, 0.9);
    const Handle content = screen.view.group();
    // Shrinks the content around its middle: the point (510, 385) stays put, as 510 × 0.8 + 102 =
    // 510.
    if (game.device.isWide) content.set({.x = 102, .y = 77, .scale = 0.8});

    // The screen owns the demonstration, which lets the arrival callback below hold a reference to
    // it.
    auto& demo = screen.keep<ui::HandDemo>(screen, content, center - Point{270, 200}, ui::postcardLesson, 1);
    content.text(screen.text(Text::postcardDialogHeader), center - Point{0, 240}, look::whiteText(36, 700));
    content.text(screen.text(Text::howToPlayText9), center - Point{0, 190}, look::whiteText(22, 700));
    platform::Button(content, {center + Point{0, 220}, Size{260, 60}}, screen.text(Text::btnOkay),
                     look::blueButton(20), [&game] {
                         // The flag is set before saving, so that the stored settings record that
                         // this was closed.
                         game.settings.overlayPostcardsFeatureClosed = true;
                         game.core.saveSettings();
                         game.core.closePopUp();
                     });

    screen.onArrival([&demo] { demo.start(); });
    screen.onLeaving([&game] { game.runtime.system.print("hiding overlay"); });
}

}  // namespace dv::overlays
