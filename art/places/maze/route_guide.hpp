#pragma once

#include "paint/canvas.hpp"

namespace art::maze {

/// The shining trail that leads through the maze, along a line in the ground's metres.
void glowingTrail(Canvas& c, const Outline& route);

}  // namespace art::maze
