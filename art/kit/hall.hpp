// What the castle's halls have in common.
#pragma once

#include "kit/room.hpp"

namespace art {

inline constexpr Colour afternoonSun{1.45, 1.15, 0.66};
inline constexpr Ramp paleGlass{0x90b0a0, 0xe0d898, 0xf8ecc0, 0xe0ecf0};
inline constexpr Ramp stainedGlass{0x2848a8, 0x4890c8, 0xc03040, 0xf0b038, 0xf8e8a8, 0x48a068, 0x7048b0};

/// Lawn, flowers and trees in the sun, for an `outlook` whose ground lies at canvas height `groundY`.
Canvas gardenGlimpse(Area area, double groundY);
/// A window with its stones and glass.
void hallWindow(Solid& s, const Opening& window, const Ramp& glass, const Ramp& stone);
/// A clipped bay tree in an urn.
void pottedBay(Solid& s, Vec3 foot, double height);
/// Lines a hole cut in the floor, and stands a ladder in it, lit from below.
void ladderShaft(Solid& s, Area plan, const Material& lining, Colour light, double ladderAbove);
/// A long crimson carpet between two places on the floor.
void runner(Solid& s, Vec3 from, Vec3 to, double width);

}  // namespace art
