// What the rooms inside the windmill have in common: limewashed stone walls, open timber and flour dust.
#pragma once

#include "kit/room.hpp"

namespace art {

inline constexpr Ramp millWash{0x6c604e, 0xb0a488, 0xdcd0b0, 0xf2e8cc};

/// Builds the room with limewashed walls flaking to the stone, a plank floor and a joisted ceiling.
void millWalls(Solid& s, const Room& room);
/// Open treads between two strings, climbing away from the origin.
void millStairs(Solid& s, double width, int steps, double rise, double tread);
/// A spare runner stone, lying flat.
void millstone(Solid& s, Vec3 foot, double radius);
/// A besom of twigs bound to its handle, stood on its foot and leant `lean` radians over to its right.
void broom(Solid& s, Vec3 foot, double turn, double lean);
/// A flour sieve hung flat on a wall, about the origin of a wall's scope.
void sieve(Solid& s, double radius, double tilt = 0);
/// Full sacks of flour stood in a row from `foot` along x, and more on their shoulders.
void sackPile(Solid& s, Vec3 foot, int count, double height);
/// Flour hanging in the light.
void flourDust(Canvas& c, Area area);

}  // namespace art
