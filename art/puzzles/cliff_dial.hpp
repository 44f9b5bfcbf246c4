// The stone dial in the cliff, and the cottage's painted plate that shows which symbols to push out.
#pragma once

#include "paint/canvas.hpp"

namespace art {

/// The part that turns, about (0, 0), 430 units square; it glows once solved.
Canvas cliffDialFace(bool solved = false);
/// The carved ring that the dial turns in, 540 square about (510, 385).
Canvas cliffDialSocketFace();
/// The button with its pointer, 180 by 130 about (818, 385).
Canvas cliffDialButtonFace(bool pressed = false);
/// About (0, 0), 480 square.
Canvas dialPlateFace();

}  // namespace art
