#pragma once

#include "scenes/stage/ambience.hpp"
#include "scenes/stage/stage.hpp"

namespace dv::countryside {

/// One of the two holders beside a dark path. They share a single torch: the one that is lit first, with the
/// flint, gives the player a burning brand for the other.
struct TorchHolder {
    Step placed;
    Step lit;
    Step twinLit;
    Text takeLitTorch;
    Text notLit;
    Text empty;
    Handle unlitTorch;
    Handle light;
    Flame flame;
};

/// Shows the holder as the game has left it, and gives it its hotspot.
Hotspot& setUpTorchHolder(Stage& stage, Area area, const TorchHolder& holder);

}  // namespace dv::countryside
