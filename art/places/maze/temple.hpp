#pragma once

#include "solid/solid.hpp"

namespace art::maze {

/// The temple from outside, with the origin on the ground under its door.
void templeBuilding(Solid& s);

}  // namespace art::maze
