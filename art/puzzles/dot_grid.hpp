// The door of twenty-five lamps in the passage room, and the tablet from the cliff that shows which to light.
#pragma once

#include "paint/canvas.hpp"

namespace art {

/// The sliding door, 600 square.
Canvas dotDoorFace(bool solved);
/// 470 by 520.
Canvas dotTabletFace();

}  // namespace art
