// The valley's endless afternoon: its light, air and clouds.
#pragma once

#include "paint/canvas.hpp"

namespace art {

inline constexpr Colour summerHaze = rgb(0xb4c8c4);

/// An empty scene, seen from `eye` metres up, by a low golden sun on the right.
Canvas afternoonCanvas(double horizon, double eye = 1.6);

/// The same tones through more or less air.
Ramp hazed(const Ramp& ramp, double amount, Colour air = summerHaze);
/// Veils what is already painted: not at all above `clearY`, and by `amount` at `thickY`.
void mist(Canvas& c, double clearY, double thickY, double amount, Colour air = summerHaze);

/// Cloudless blue across the whole canvas, paling to gold at `horizon` and below.
void clearSky(Canvas& c, double horizon);
/// High, thin streaks of cloud, fading out towards `bottom`.
void cirrus(Canvas& c, double bottom);
void cumulus(Canvas& c, Point base, double width, double height);
/// All three, with the clouds placed by the seed.
void summerSky(Canvas& c, double horizon, int seed);

/// The finishing touch: glare around the sun, and its rays slanting down to `towards`.
void sunRays(Canvas& c, Point sun, Point towards, double amount = 1);
/// Pollen and midges, alight in the air.
void sunSpecks(Canvas& c, Area area, int count, Colour colour = rgb(0xfff0b0));

}  // namespace art
