// The six panels that lock the garden door, and the carved stone in the mine that shows which are in flower.
#pragma once

#include "paint/canvas.hpp"

namespace art {

/// The lock plate alone, 250 by 650.
Canvas hallwayLockFace(bool solved);
/// The standing stone, 580 by 640.
Canvas mineStoneFace(bool rubbed);

}  // namespace art
