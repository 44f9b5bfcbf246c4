// The four lions on the tower's shelf, and the sign on the trail that shows their order.
#pragma once

#include <array>

#include "paint/canvas.hpp"

namespace art {

/// Lion 1, the smallest, to 4, standing on (0, 0), 170 to 338 units tall. Lion 3 is the one to be found.
Canvas lionFigure(int number);
/// The shelf without the wall behind it, in the coordinates of its close-up, with the lion that stands in
/// each slot (0 where none does).
Canvas lionShelfFace(const std::array<int, 4>& lionInSlot);
/// The board alone, 780 by 440.
Canvas trailSignFace();

}  // namespace art
