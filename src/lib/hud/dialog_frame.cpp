/*
 * Builds a hidden panel with its backdrop, header and close button, and fades it in and out.
 * Labels are kept as pairs of key and text object, created empty and filled by `open`.
 */
#include "lib/hud/dialog_frame.hpp"

#include "lib/game.hpp"
#include "lib/look.hpp"

namespace dv {
namespace {

constexpr Millis fadeTime = 500ms;

void closeDialog(Game& game, const Handle& view) {
    game.core.playClick();
    view.cancelTweens().fadeOut(fadeTime);
}

}  // namespace

DialogFrame::DialogFrame(Game& game, const Handle& parent, Text header)
    : game_(&game), view_(parent.group().hide()) {
    look::backdrop(view_, 0.7);
    view_.roundedRect({game.center(), Size{800, 400}}, 15, platform::black)
        .setStroke({platform::white, 2})
        .setAlpha(0.5);
    addLabel(header, {game.centerX, 240}, look::heading(game, 50, 750));
    // The handler copies the view and refers to the game, not to `this`: a frame may be built as a
    // temporary and assigned to its owner, which would leave `this` dangling.
    view_.image("images/hud/hud_btn_close.png", game.center() + Point{390, -190})
        .setScale(0.7)
        .onPress([&game, view = view_] { closeDialog(game, view); });
}

void DialogFrame::addLabel(Text key, Point at, const TextStyle& style) {
    labels_.emplace_back(key, view_.text("", at, style));
}

void DialogFrame::open() const {
    for (const auto& [key, label] : labels_) label.setText(game_->core.getLangText(key));
    // Cancelling first lets a dialog be reopened while it is still fading out.
    view_.cancelTweens().fadeIn(fadeTime);
}

void DialogFrame::close() const {
    closeDialog(*game_, view_);
}

}  // namespace dv
