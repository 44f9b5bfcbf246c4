#pragma once

#include "paint/canvas.hpp"

namespace art {

/// The vault at the end of the passages, small and unfinished, for the view of it from the second passage.
Canvas passageRoomFromAfar(bool doorOpen, bool ballPlaced);

}  // namespace art
