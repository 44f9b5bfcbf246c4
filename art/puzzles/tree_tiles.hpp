// The sixteen tiles in the hollow tree's door, and the garden's plaque that shows where the birds perch.
#pragma once

#include "paint/canvas.hpp"

namespace art {

/// The arched door, 520 by 720.
Canvas treeDoorFace(bool solved);
/// 560 by 620.
Canvas gardenPlaqueFace();

}  // namespace art
