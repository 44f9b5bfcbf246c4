// The windmill's safe with its four arrows, and the slab under the grave that gives their order.
#pragma once

#include "paint/canvas.hpp"

namespace art {

/// The door without its frame, 640 by 500.
Canvas safeDoorFace();
/// 880 by 480.
Canvas graveSlabFace();

}  // namespace art
