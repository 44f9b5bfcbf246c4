/*
 * Runs the looping sounds, drifting clouds, rippling water and flames of a screen. A sound loop
 * takes a free mixer channel and is tied to the visit by a leave handler, while clouds and water
 * move at the ambient pace. A flame joins its sprite animation with such a loop, and lighting it
 * hands back one action that ends both.
 */
#include "scenes/stage/ambience.hpp"

#include <utility>

namespace dv {
namespace {

constexpr platform::SpriteSheet flames{"images/animations/cave_1_flames.png", {100, 180}, 14, 2000ms};

/// Held no longer than this call, since a scope that is kept alive never lets its objects go.
Millis untilAmbientStep(const Handle& object) {
    const auto scope = object.scope();
    return scope ? scope->clock().untilAmbientStep() : Millis{};
}

}  // namespace

Action playAmbientLoop(Screen& screen, const AmbientLoop& loop) {
    platform::Mixer& mixer = screen.game.runtime.mixer;
    const int channel = mixer.findFreeChannel(loop.firstChannel);
    screen.game.core.playOnChannel(channel, loop.sound, loop.volume, platform::Mixer::forever);

    // Once the loop is silenced, its channel may be playing something else.
    bool& playing = screen.keep<bool>(true);
    // The flag is kept by the screen, not on this function's stack, because this handler and the
    // returned action both use it after the call has ended.
    screen.onLeaving([&core = screen.game.core, &playing, channel, time = loop.fadeOut] {
        if (playing) core.fadeOutAudioChannel(channel, time);
    });
    return [&mixer, &playing, channel] {
        playing = false;
        mixer.stop(channel);
    };
}

void ambientLoopOnArrival(Screen& screen, const AmbientLoop& loop) {
    // The loop is copied, as the caller's may be gone by then. The silencing action is dropped, so
    // the sound lasts until the visit ends.
    screen.onArrival([&screen, loop] { playAmbientLoop(screen, loop); });
}

void birdCall(Screen& screen) {
    screen.after(screen.random().between(1000ms, 5000ms), [&screen] {
        screen.sound(screen.random().among({Sfx::ambienceBirds1, Sfx::ambienceBirds2, Sfx::ambienceBirds3}),
                     2);
    });
}

Handle cloudSky(const Handle& parent) {
    parent.image("images/objects_core/obj_clouds_blue_bg.jpg", {512, 175});
    return parent.image("images/objects_core/obj_clouds_blue.jpg", {0, 175}).hide();
}

void driftClouds(Screen& screen, const Handle& clouds) {
    clouds.fadeIn(100ms);
    // From x 0, where `cloudSky` lays the strip, this is about 5 units a second.
    clouds.to({.x = 1024}, 200s, Ease::linear, {}, Pace::ambient);
    screen.onLeaving([clouds] { clouds.fadeOut(100ms); });
}

WaterFrames waterFrames(const Handle& parent, std::string_view stem, Point at) {
    WaterFrames frames;
    for (int number = 1; Handle & frame : frames)
        frame = parent.image(std::string(stem) + std::to_string(number++) + ".jpg", at).hide();
    return frames;
}

// Fades the four frames in one after another, then leaves the last one alone on show and fades it
// out. A round takes five fades of 450 ms, or 2250 ms, and then begins again.
Script rippleWater(WaterFrames frames) {
    constexpr Millis step = 450ms;
    static_assert(step % platform::Clock::ambientStep == Millis{0}, "each frame lands on an ambient step");
    const auto fade = [](const Handle& frame, double alpha, Millis delay = {}) {
        return frame.to({.alpha = alpha}, step, Ease::linear, delay, Pace::ambient);
    };
    // Starting on the grid keeps every landing on it, so that no frame is drawn between its steps.
    Millis delay = untilAmbientStep(frames.front());
    for (;;) {
        // The exchange gives the starting delay to the very first fade and zero to all later ones.
        for (const Handle& frame : frames) co_await fade(frame, 1, std::exchange(delay, {}));
        for (const Handle& frame : frames) frame.show(frame == frames.back());
        co_await fade(frames.back(), 0);
    }
}

Flame::Flame(Screen& screen, const Handle& parent, Point at, Point scale, Millis soundFadeOut)
    : screen_(&screen),
      sprite_(parent.sprite(flames, at).setScale(scale.x, scale.y).hide()),
      soundFadeOut_(soundFadeOut) {}

Action Flame::light() const {
    sprite_.fadeIn(500ms);
    // `start` runs while this action is being built, so the crackle begins at once; just its
    // silencing waits for the call.
    return [sprite = sprite_, silence = start()] {
        sprite.fadeOut(1000ms);
        silence();
    };
}

void Flame::burn() const {
    sprite_.show();
    start();
}

Action Flame::start() const {
    sprite_.play(flames);
    return playAmbientLoop(*screen_,
                           {.sound = Sfx::fire, .volume = 0.2, .firstChannel = 11, .fadeOut = soundFadeOut_});
}

}  // namespace dv
