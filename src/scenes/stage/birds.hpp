#pragma once

#include <array>

#include "scenes/stage/stage.hpp"

namespace dv {

struct Bird {
    enum class Facing { left, right };
    struct Range {
        int from;
        int to;
    };

    Facing flies;
    Range x;  ///< where it may perch
    Range y;
    double scale;
    double targetX;  ///< where it leaves the top of the picture
    Millis flightTime = 2000ms;
};

/// Up to three birds that sit for a moment and then fly off, once in a run. This is the scene's `memory`.
void perchedBirds(Stage& stage, const std::array<Bird, 3>& birds);

}  // namespace dv
