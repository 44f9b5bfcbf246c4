// Flowers and other small growing things.
#pragma once

#include "paint/canvas.hpp"

namespace art {

namespace petals {
inline constexpr Ramp rose{0x6e1830, 0xc83c58, 0xf58c98, 0xffd8cc};
inline constexpr Ramp violet{0x2a2258, 0x5a4ca8, 0x9c8ce0, 0xe0d4ff};
inline constexpr Ramp daisy{0x6c7a70, 0xdcdcc4, 0xfffbe8};
inline constexpr Ramp buttercup{0x7a3c10, 0xe89a20, 0xffe468};
inline constexpr Ramp poppy{0x4c0c10, 0xb81c18, 0xf0482c, 0xff9060};
inline constexpr Ramp cornflower{0x1c2c68, 0x3c64c0, 0x84b0f0, 0xd0e4ff};
}  // namespace petals

/// Flower heads scattered over an oval.
void blossoms(Canvas& c, Point centre, double radiusX, double radiusY, int count, double size,
              const Ramp& petals);
/// A drift of flowers on stalks, sized by the view.
void wildflowers(Canvas& c, Area area, int count, const Ramp& petals);
/// A foxglove, lupin or hollyhock.
void flowerSpire(Canvas& c, Point foot, double height, const Ramp& petals);
/// A low bush in flower.
void floweringBush(Canvas& c, Point foot, double width, double height, const Ramp& petals);
void fern(Canvas& c, Point foot, double size, const Ramp& leaves = tones::darkLeaf);
/// A rosette of big veined leaves: dock, cabbage or hosta.
void broadLeaves(Canvas& c, Point foot, double size, const Ramp& leaves = tones::leaf);
void grassTuft(Canvas& c, Point foot, double height, const Ramp& blades = tones::meadow);
/// A stand of bulrushes.
void reeds(Canvas& c, Point foot, double width, double height);
void toadstools(Canvas& c, Point foot, double size, const Ramp& cap = petals::poppy);
void butterfly(Canvas& c, Point at, double size, const Ramp& wings);

}  // namespace art
