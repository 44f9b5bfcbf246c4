/*
 * Makes the text styles that depend on the running game's language and fonts, and some ready
 * pieces built from them. The language is read at the time of each call.
 */
#include "lib/look.hpp"

#include "lib/game.hpp"

namespace dv::look {

TextStyle letterText(const Game& game, double size, double width) {
    TextStyle style = goldText(size, width);
    style.align = game.settings.language == Language::arabic ? platform::Align::right : platform::Align::left;
    return style;
}

TextStyle heading(const Game& game, double size, double width) {
    return {.font = game.fontNameGeorgiaBold, .size = size, .width = width, .fill = silverGradient};
}

TextStyle screenTitle(const Game& game, double size) {
    TextStyle style = heading(game, size, 800);
    style.emboss = {Color::grey(0.2), Color::grey(0.2)};
    return style;
}

TextStyle textButton(const Game& game, double size) {
    return {.font = game.fontNamePhosphate, .size = size, .fill = goldGradient, .emboss = platform::Emboss{}};
}

Handle backdrop(const Handle& parent, double opacity) {
    const Area canvas = Area::between({}, {canvasSize.width, canvasSize.height});
    return parent.rect(canvas, platform::black).setAlpha(opacity).blockTouches();
}

// Text 700 wide in a panel of 800 leaves 50 on each side. Both belong to one group, so showing
// that group reveals them together.
Handle translatedTextPanel(Game& game, const Handle& parent, Text key, double height) {
    const Handle panel = parent.group().hide();
    const Point center = game.center() - Point{0, 50};
    panel.roundedRect({center, Size{800, height}}, 15, platform::black).setAlpha(0.85);
    panel.text(game.core.getLangText(key), center, letterText(game, 26, 700));
    return panel;
}

RisingContinue::RisingContinue(Game& game, const Handle& parent, double x)
    : game_(&game), view_(parent.group({x, game.screenBottom + 40})) {
    const Handle shadow = view_.image("images/buttons/text_drop_shadow.png", {0, 2}).setAlpha(0.8);
    const Handle label = view_.text(game.core.getLangTextUpper(Text::btnContinue), {}, textButton(game));
    // The label's width depends on the translation, so the shadow is fitted after the label
    // exists, with 20 to spare on each side.
    shadow.setSize({label.size().width + 40, shadow.size().height});
}

// Needs an object built with a game: a default one has no game_ to take the resting height from.
Task RisingContinue::rise() const {
    return view_.to({.y = restingY()}, 1000ms, Ease::outBack);
}

void RisingContinue::settle() const {
    view_.setY(restingY());
}

// Worked out at each call, because a resize moves the bottom edge. With screenBottom at 640 the
// button waits at 680 and rests at 570.
double RisingContinue::restingY() const {
    return game_->screenBottom - 70;
}

}  // namespace dv::look
