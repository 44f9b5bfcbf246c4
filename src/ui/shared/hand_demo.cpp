/*
 * Plays a looping demonstration: the hand taps, a second picture fades in, and a lesson may add a
 * postcard or flames. play() sets the timing, and starts some movements without waiting, so that
 * they run beside its own pauses.
 */
#include "ui/shared/hand_demo.hpp"

#include <fmt/core.h>

namespace dv::ui {
namespace {

using Encore = Lesson::Encore;

constexpr platform::SpriteSheet flames{"images/animations/flames.png", {100, 180}, 14, 2000ms};

Handle picture(const Handle& page, std::string_view name) {
    return page.image(fmt::format("images/scenes_howtoplay/{}.jpg", name), {512, 384});
}

}  // namespace

// The group's scale lets the lesson's points stay in the pictures' space: an x of 170 lands 170 *
// 0.53 = 90.1 from the group's left.
HandDemo::HandDemo(Screen& screen, const Handle& parent, Point topLeft, const Lesson& lesson,
                   double frameWidth)
    : screen_(screen), lesson_(lesson) {
    const Handle page = parent.group(topLeft).setScale(scale);
    picture(page, lesson.picture).setStroke({platform::white, frameWidth});
    afterPicture_ = picture(page, lesson.afterPicture).hide();
    if (lesson.encore == Encore::postcard) encore_ = picture(page, "scene_9_postcard_2").hide();
    if (lesson.encore == Encore::flames) encore_ = page.sprite(flames, {560, 350}).setScale(1.2, 1).hide();
    hand_ = page.image("images/objects_core/hand.png", lesson.hand);
}

// The old run is cancelled first, or two loops would move the same hand.
void HandDemo::start() {
    playing_.cancel();
    repeating_ = true;
    playing_ = play();
}

// The flag is read between rounds, so windDown() lets the current one finish. A round waits
// 4000ms, or 6600ms with the postcard.
Script HandDemo::play() {
    while (repeating_) {
        rewind();
        co_await screen_.wait(1000ms);
        // Not awaited: the hand arrives after 300ms, and the picture starts to appear at 500ms.
        tap(lesson_.press, 300ms, lesson_.encore == Encore::none);
        co_await screen_.wait(500ms);
        afterPicture_.fadeIn(lesson_.revealTime);

        if (lesson_.encore == Encore::flames) lightFlames();
        if (lesson_.encore == Encore::postcard) {
            co_await screen_.wait(2000ms);
            tap({400, 500}, 400ms, true);
            co_await screen_.wait(600ms);
            encore_.fadeIn(1000ms);
        }
        co_await screen_.wait(2500ms);
    }
}

void HandDemo::rewind() {
    flickering_.cancel();
    afterPicture_.cancelTweens().hide();
    encore_.cancelTweens().hide();
    hand_.cancelTweens().setPosition(lesson_.hand).setScale(1).show();
}

Script HandDemo::tap(Point at, Millis time, bool lastTap) const {
    // Read before the hand moves, so that it draws back to where this tap began.
    const Point rest = hand_.position();
    co_await hand_.to({.x = at.x, .y = at.y, .scale = 0.8}, time);
    hand_.to({.x = rest.x, .y = rest.y, .scale = 1, .alpha = lastTap ? 0 : 1}, time);
}

Script HandDemo::lightFlames() {
    co_await hand_.to({.x = 610, .y = 400, .scale = 1}, 300ms, Ease::linear, 600ms);
    co_await tap({580, 400}, 300ms, true);
    flickering_ = encore_.show().play(flames);
}

}  // namespace dv::ui
