// The cottage's cupboard with its door of nine tiles, and the prisoner's drawing that shows their order.
#pragma once

#include "paint/canvas.hpp"

namespace art {

/// In its frame, 650 by 476. Solved, it stands open and shows the painted plate.
Canvas cottageCupboardFace(bool solved);
/// Pale scratches alone, 640 by 470, to lie on any wall.
Canvas cellDrawingFace();

}  // namespace art
