// The six discs that still the passage's spikes, and the temple carving that shows where each must point.
#pragma once

#include "paint/canvas.hpp"

namespace art {

/// The panel with its discs, 900 by 680.
Canvas passageDiscsFace(bool solved);
/// The carved slab, 760 by 580.
Canvas templeDiscsFace();

}  // namespace art
