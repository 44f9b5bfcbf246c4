// The temple's ring of eight stones, and the mirror world's board of lights that hides its pattern.
#pragma once

#include "paint/canvas.hpp"

namespace art {

/// In its carved rim, 580 square; open, it shows the empty hollow.
Canvas templeRingFace(bool open);
/// In its frame, 520 square; solved, the board is gone and the ring's pattern shows.
Canvas lightsBoardFace(bool solved);

}  // namespace art
