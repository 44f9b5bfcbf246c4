// The archery butt, which three scenes show.
#pragma once

#include "solid/solid.hpp"

namespace art {

inline constexpr double targetHeight = 1.15, targetRadius = 0.64, targetTravel = 0.92;

/// A roofed timber screen with rails for the target, whose niche is `targetHeight` above the origin.
void archeryButt(Solid& s);
/// The straw target, in front of the niche or slid aside, for the same origin.
void archeryTarget(Solid& s, bool slidAside);

}  // namespace art
