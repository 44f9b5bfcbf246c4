#pragma once

// What makes a picture live. Each effect starts when it is called and ends with the visit.

#include <array>
#include <string_view>

#include "scenes/stage/screen.hpp"

namespace dv {

struct AmbientLoop {
    Sfx sound;
    double volume;
    int firstChannel = 1;
    Millis fadeOut = 400ms;
};

/// On the cliffs and in the forest.
constexpr AmbientLoop wind(int firstChannel) {
    return {Sfx::ambienceWindBlowing, 0.8, firstChannel};
}

/// Returns what silences it before the visit ends.
Action playAmbientLoop(Screen& screen, const AmbientLoop& loop);
/// Waits for the end of the incoming transition.
void ambientLoopOnArrival(Screen& screen, const AmbientLoop& loop);

/// One call, some seconds from now.
void birdCall(Screen& screen);

/// The sky behind a picture whose own sky is transparent. Returns the strip of clouds, still hidden.
Handle cloudSky(const Handle& parent);
void driftClouds(Screen& screen, const Handle& clouds);

using WaterFrames = std::array<Handle, 4>;

/// Lays the pictures `<stem>1.jpg` to `<stem>4.jpg`, hidden.
WaterFrames waterFrames(const Handle& parent, std::string_view stem, Point at);
Script rippleWater(WaterFrames frames);

/// A fire that is out until it is lit, and then flickers and crackles.
class Flame {
public:
    Flame(Screen& screen, const Handle& parent, Point at, Point scale, Millis soundFadeOut = 400ms);

    /// Catches, over half a second. Returns what lets it die down.
    Action light() const;
    /// Has been burning all along.
    void burn() const;

private:
    Action start() const;

    Screen* screen_;
    Handle sprite_;
    Millis soundFadeOut_;
};

}  // namespace dv
