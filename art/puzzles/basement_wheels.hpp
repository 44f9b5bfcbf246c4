// The four digit wheels that lock the basement gate, and the church's hymn board that gives their number.
#pragma once

#include "paint/canvas.hpp"

namespace art {

/// The lock's case, 780 by 470.
Canvas wheelLockFace(bool solved);
/// 640 by 560.
Canvas hymnBoardFace();

}  // namespace art
