#pragma once

#include <array>

#include "scenes/stage/stage.hpp"

namespace dv::vavide {

/// A place for a horseshoe on the two doors of the stall's cupboard.
struct HorseshoeSlot {
    Step filled;
    Point inStall;
    Point inCloseUp;
};

/// Row by row, like the saved angles.
inline constexpr std::array<HorseshoeSlot, 4> horseshoeSlots{{
    {Step::vavideStableStallPuzzle1, {372, 188}, {394, 283}},
    {Step::vavideStableStallPuzzle2, {421, 188}, {647, 283}},
    {Step::vavideStableStallPuzzle3, {372, 231}, {394, 505}},
    {Step::vavideStableStallPuzzle4, {421, 231}, {647, 505}},
}};

}  // namespace dv::vavide
