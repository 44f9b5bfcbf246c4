// The far distance. Each layer is given by the knots of its crest, and reaches down to the canvas's foot.
#pragma once

#include "paint/canvas.hpp"

namespace art {

/// `haze` runs from 0, near, to 1, lost in the air.
void mountains(Canvas& c, const Outline& crest, double haze);
void hill(Canvas& c, const Outline& crest, Colour top, Colour foot);
/// A patchwork of fields and hedgerows, dotted with trees down to `depth` below the crest.
void farmland(Canvas& c, const Outline& crest, double haze, double depth = 70);
/// A belt of treetops, each about `treeSize` across, along a line.
void woodland(Canvas& c, const Outline& line, double treeSize, double haze);
/// Mountains, hills and fields from edge to edge, about a horizon.
void valley(Canvas& c, double horizon, int seed);

}  // namespace art
