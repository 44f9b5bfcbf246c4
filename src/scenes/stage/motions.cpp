/*
 * Scripts for small movements of pictures, in which each awaited step finishes before the next
 * begins.
 */
#include "scenes/stage/motions.hpp"

namespace dv {

Script blink(Handle picture, Millis time) {
    co_await picture.cancelTweens().fadeIn(time);
    co_await picture.fadeOut(time);
}

void rattle(const Stage& stage, const Handle& jolted) {
    stage.sound(Sfx::chestLocked);
    // Repeated tries still sound, but do not restart a blink that is under way.
    if (!jolted.tweening()) blink(jolted, 100ms);
}

Script spin(Handle object, double degrees, Millis time) {
    for (;;)
        co_await object.to({.rotation = object.rotation() + degrees}, time, Ease::linear, {}, Pace::scenery);
}

Script turnQuarter(Handle piece) {
    co_await piece.to({.rotation = piece.rotation() + 90}, 500ms);
    // A turn from 270 ends at 360, which looks the same as 0.
    if (piece.rotation() >= 360) piece.setRotation(0);
}

Script turnCrank(Stage& stage, Crank crank) {
    stage.sound(Sfx::turnCrankHandle);
    crank.turning.fadeIn(500ms);
    // Not awaited: its delay and fade end together with the 1000 ms wait below.
    crank.down.to({.alpha = 1}, 500ms, Ease::linear, 500ms);
    co_await stage.wait(1000ms);
    crank.up.hide();
    crank.turning.hide();
    stage.shake();
    stage.sound(Sfx::rumble, 0.5);
}

}  // namespace dv
