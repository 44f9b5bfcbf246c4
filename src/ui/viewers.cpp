// The viewers of what the player carries: the camera's photos, and the clues in the satchel.

#include <fmt/core.h>

#include "lib/look.hpp"
#include "ui/screens.hpp"
#include "ui/shared/navigation.hpp"

namespace dv::ui {
namespace {

// The button's place depends on the screen's edges, so it is computed in a callback, which holds
// its own copy of the handle. The scene to return to is looked up here, when the viewer is built,
// and not at the press.
void addCloseButton(Screen& screen, const Handle& parent, double fromRight, double scale) {
    const Game& game = screen.game;
    const Handle button = parent.image("images/hud/hud_btn_close.png").setScale(scale);
    screen.layOut([&game, button, fromRight] {
        button.setPosition({game.screenRight - fromRight, game.screenTop + 70});
    });
    button.onPress(leadTo(screen, placeOfPlay(game)));
}

/// The photos lie in a stack, the first at the bottom. Showing one hides those above it.
class Slideshow {
public:
    Slideshow(Screen& screen, const Handle& camera) : screen_(screen), game_(screen.game) {
        for (const Photo photo : game_.slideshow) {
            slides_.push_back(
                camera.image(fmt::format("images/camera/slideshow/{}.jpg", nameOf(photo)), {359, 416}));
        }
        noMoreImages_ = camera.image("images/camera/obj_camera_no_images.png", {357, 412}).hide();
        counter_ = camera.text(
            "", {190, 605},
            {.font = platform::systemFontBold, .size = 20, .width = 200, .align = platform::Align::left});
        camera.touchArea({945, 592, 100, 100}).onPress([this] { turn(1); });
        camera.touchArea({802, 592, 100, 100}).onPress([this] { turn(-1); });

        // Slide numbers count from 1. A remembered number beyond the present count, or below 2,
        // leaves the first photo showing.
        const int remembered = game_.settings.cameraSlideNumber.value_or(1);
        if (remembered > 1 && remembered <= count()) number_ = remembered;
        // Number 3 of 5 shows the indices 0, 1 and 2, and the photo with index 2 lies on top.
        for (int index = 0; const Handle& slide : slides_) slide.show(index++ < number_);
        if (count() > 0) updateCounter();
    }

private:
    int count() const { return static_cast<int>(slides_.size()); }
    void updateCounter() const { counter_.setText(fmt::format("{} / {}", number_, count())); }

    void turn(int direction) {
        screen_.sound(Sfx::selectItem, 0.5);
        // A single photo has nothing to turn to, so the notice flashes instead. With no photos
        // there is just the sound, and the return below also keeps the modulo from dividing by
        // zero.
        if (count() == 1) flashNoMoreImages();
        if (count() <= 1) return;

        // Adding the count keeps the left side of the modulo from going negative. Of 5 photos,
        // going back from 1 gives (0 - 1 + 5) % 5 + 1 = 5, and going on from 5 gives (4 + 1 + 5) %
        // 5 + 1 = 1.
        number_ = (number_ - 1 + direction + count()) % count() + 1;
        for (int index = 0; const Handle& slide : slides_) {
            // Stopping the former fade first lets quick presses follow one another without two
            // tweens pulling at the same slide.
            slide.cancelTweens().to({.alpha = index++ < number_ ? 1 : 0}, 500ms);
        }
        updateCounter();
        game_.settings.cameraSlideNumber = number_;
        game_.core.saveSettings();
    }

    Script flashNoMoreImages() const {
        // Cancelling first lets a repeated press start the notice afresh. The fade-out is set up
        // after the fade-in has ended, so the two do not compete.
        co_await noMoreImages_.cancelTweens().fadeIn(200ms);
        noMoreImages_.to({.alpha = 0}, 1500ms, Ease::linear, 3000ms);
    }

    Screen& screen_;
    Game& game_;
    std::vector<Handle> slides_;
    Handle noMoreImages_;
    Handle counter_;
    int number_ = 1;
};

}  // namespace

void camera(Screen& screen) {
    const bool wide = screen.game.device.isWide;
    // Picture, slides and close button all hang on this group, so a wide screen moves them up
    // together by 30.
    const Handle body = screen.view.group({0, wide ? -30 : 0});
    body.image("images/scenes/scene_camera_slideshow.jpg", screen.game.center());
    screen.keep<Slideshow>(screen, body);
    addCloseButton(screen, body, wide ? 85 : 70, wide ? 0.7 : 0.8);
}

void clues(Screen& screen) {
    Game& game = screen.game;
    // Without a clue in the parameters there is just the close button, and the comparison below is
    // false for an empty optional.
    const std::optional<Item> clue = screen.params().clue;
    if (clue) screen.view.image(fmt::format("images/clues/{}.jpg", nameOf(*clue)), game.center());
    if (clue == Item::clue_grave_stone_parchment && game.core.langNotEnglish()) {
        const Handle translation =
            look::translatedTextPanel(game, screen.view, Text::windmillFloor2ParchmentText);
        screen.onArrival([translation] { translation.to({.alpha = 1}, 500ms, Ease::linear, 500ms); });
    }
    addCloseButton(screen, screen.view, 70, 0.9);
}

}  // namespace dv::ui
