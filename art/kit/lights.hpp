// Things that burn. Each stands, or hangs on the wall, at the solid's present origin, and lights the room.
#pragma once

#include "solid/solid.hpp"

namespace art {

inline constexpr Colour firelight{2.3, 1.25, 0.45};

/// The origin is on the wall, level with the root of the flame.
void wallTorch(Solid& s, double brightness = 1);
/// A flame alone gives no light to speak of: add a lamp for a group of them.
void candle(Solid& s, Vec3 foot, double height);
void candlestick(Solid& s, Vec3 foot, double height);
/// Branched, for a table or (if tall) the floor.
void candelabrum(Solid& s, Vec3 foot, double height, double brightness = 0.5);
void chandelier(Solid& s, Vec3 centre, double radius, double drop, double brightness = 1);
void lantern(Solid& s, Vec3 foot, Colour light = firelight * 0.6);
void brazier(Solid& s, Vec3 foot, double brightness = 1);

}  // namespace art
