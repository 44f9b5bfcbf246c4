// The dining hall's hutch, with its rose window and twelve hour stones, and the sundial that picks four of
// them.
#pragma once

#include <array>

#include "paint/canvas.hpp"

namespace art {

struct HutchState {
    std::array<bool, 5> glassPlaced{};
    bool glassDoorRisen = false;
    bool lowerDoorsOpen = false;
};

/// The whole front, 800 by 690.
Canvas hutchFace(const HutchState& state);
/// The bronze plate on its octagon of stone, from above and without its style, 660 square.
Canvas sundialFace();

}  // namespace art
