/*
 * Builds a dialog with two choices, one on each side of the screen's centre line, and leads on to
 * the postcard maker or the album. create() has to run before open(), as it fills the frame and
 * the count badge that open() works on. Either choice also dismisses the dialog.
 */
#include "lib/hud/postcard_dialog.hpp"

#include "lib/game.hpp"
#include "lib/look.hpp"

namespace dv {

void PostcardDialog::create(const Handle& parent) {
    const double middle = game_.centerX;
    constexpr TextStyle caption = look::whiteText(14, 750);
    frame_ = {game_, parent, Text::postcardDialogHeader};
    frame_.addLabel(Text::postcardDialogText, {middle, 320}, look::goldText(28, 750));

    addCard(middle - 120, 0).onPress([this] { createPostcard(); });
    view().image("images/buttons/btn_add.png", {middle - 80, 470}).setScale(0.5);
    frame_.addLabel(Text::postcardButtonCreatePostcard, {middle - 120, 520}, caption);

    // Three cards on one spot, turned by 30, 15 and 0 degrees, make a fanned pile. Only the
    // upright one, added last, has a press handler.
    addCard(middle + 120, 30);
    addCard(middle + 120, 15);
    addCard(middle + 120, 0).onPress([this] { openAlbum(); });
    postcardCount_.bubble = view().circle({middle + 150, 405}, 19, Color::rgb255(49, 124, 191));
    postcardCount_.text = view().text("", {middle + 149, 404}, {.size = 18, .width = 50});
    frame_.addLabel(Text::postcardButtonMyPostcards, {middle + 120, 520}, caption);
}

Handle PostcardDialog::addCard(double x, double degrees) const {
    return view().image("images/hud/hud_btn_postcard_large.png", {x, 440}).setScale(0.7).setRotation(degrees);
}

void PostcardDialog::open() const {
    game_.analytics.logEvent("Satchel", "Pressed postcard icon");
    game_.core.playClick();
    // Counted anew at each opening, since the album can have grown after create().
    postcardCount_.setCount(game_.postcards.size());
    frame_.open();
}

void PostcardDialog::createPostcard() const {
    const platform::SceneManager& scenes = game_.runtime.scenes;
    dismiss();
    game_.postcard.open(scenes.viewOf(scenes.currentName()));
}

void PostcardDialog::openAlbum() const {
    game_.core.playClick();
    game_.hud.hide();
    game_.core.fadeToScene(SceneId::ui_postcards);
    dismiss();
}

}  // namespace dv
