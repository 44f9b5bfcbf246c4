// What lies underfoot, in the perspective of the canvas's view. Paint meadow, then tracks, then grass.
#pragma once

#include "paint/canvas.hpp"

namespace art {

namespace tones {
inline constexpr Ramp earth{0x6b4c30, 0xa37c4a, 0xcfa868, 0xecd196};
inline constexpr Ramp loam{0x1c120c, 0x3a2618, 0x5c3e26, 0x86603a};
inline constexpr Ramp gravel{0x574636, 0xa48d6c, 0xf3e2b8};
}  // namespace tones

/// The shape under a line through the knots, down to the canvas's foot.
Outline below(const Canvas& c, const Outline& knots);
/// The shape of a path `width` metres wide along a line on the ground.
Outline pathAlong(const Canvas& c, const Outline& knots, double width);

void meadow(Canvas& c, const Outline& shape, const Ramp& greens = tones::meadow);
/// Bare earth with ragged edges, strewn with pebbles.
void track(Canvas& c, const Outline& shape, const Ramp& earth = tones::earth, double stoniness = 1);
/// Grows wherever the shape is painted green, and takes that green's light. `height` is in metres.
void grass(Canvas& c, const Outline& shape, double height = 0.09);
/// Flat stones of the given radius, in metres, sunk in the ground.
void steppingStones(Canvas& c, const Outline& places, double radius, const Ramp& stone = tones::honeyStone);
void fallenLeaves(Canvas& c, Area area, int count, const Ramp& leaves);

}  // namespace art
