// The alchemist's rack of four tubes, and the recipe in the passage room that gives their measures.
#pragma once

#include "paint/canvas.hpp"

namespace art {

/// The rack with its taps, 900 by 560: empty, or filled as the recipe says.
Canvas tubeRackFace(bool solved);
/// The enamelled plaque, 520 by 440.
Canvas recipePlaqueFace();

}  // namespace art
