// The six bars across the temple's door, and the plate under the floor that shows where each belongs.
#pragma once

#include "paint/canvas.hpp"

namespace art {

/// The door with its six empty tracks, 600 by 720.
Canvas templeDoorFace();
/// Bar 1, the topmost, to 6, about (0, 0), 224 by 84.
Canvas templeBarFace(int number);
/// The bronze plate, 480 square.
Canvas floorPlateFace();

}  // namespace art
