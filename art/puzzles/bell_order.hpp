// The stone door in the church wall, and the carving behind it that gives the order of the bells.
#pragma once

#include "kit/emblems.hpp"

namespace art {

/// The mark on each bell, from the left (largest) to the right (smallest).
inline constexpr std::array bellMarks{Emblem::sun, Emblem::moon, Emblem::star};

/// The door in its frame, 700 by 600; open, it shows the worn slate.
Canvas churchStoneDoorFace(bool open);

}  // namespace art
