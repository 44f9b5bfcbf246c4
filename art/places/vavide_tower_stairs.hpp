// The landing outside the tower room, which shows through the room's open door.
#pragma once

#include "paint/canvas.hpp"

namespace art {

/// The landing as its scene shows it, with the tower room's door still shut.
Canvas towerStairs(double density);

}  // namespace art
