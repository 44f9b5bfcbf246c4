// The valley's buildings as they look from afar. Each stands on `foot`, and `haze` runs from 0 to 1.
#pragma once

#include "paint/canvas.hpp"

namespace art {

/// `foot` is the threshold of the gate.
void distantCastle(Canvas& c, Point foot, double height, double haze, bool portcullisUp = false);
void distantWindmill(Canvas& c, Point foot, double height, double haze);
/// `foot` is the threshold of the door.
void distantChurch(Canvas& c, Point foot, double height, double haze, bool doorOpen = false);
/// `foot` is the threshold of the door.
void distantCottage(Canvas& c, Point foot, double height, double haze);

}  // namespace art
