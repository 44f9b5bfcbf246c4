// The twelve turning tiles in the throne's base, and the tablet from the river that shows their pattern.
#pragma once

#include "paint/canvas.hpp"

namespace art {

/// The front of the base, 860 by 360.
Canvas throneTilesFace(bool solved);
/// 820 by 480.
Canvas throneTabletFace();

}  // namespace art
