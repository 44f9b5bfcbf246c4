// Living rock, modelled on the canvas and lit by its view's first lamp.
#pragma once

#include "paint/canvas.hpp"

namespace art {

namespace tones {
inline constexpr Ramp sandstone{0x463830, 0x7c6650, 0xae9470, 0xd8c298};
inline constexpr Ramp granite{0x34363a, 0x63645f, 0x939082, 0xc0baa4};
}  // namespace tones

struct RockFace {
    Ramp tones = tones::sandstone;
    Point facet{110, 70};   ///< The size of its largest blocks: wide for strata, tall for columns.
    double moss = 0.3;      ///< From 0, bare, to 1, green on every ledge.
    double roundness = 30;  ///< How far in from its outline it curves away.
    double dip = 0.12;      ///< The slope of its bedding.
};

/// A cliff or outcrop. The outline is broken up a little; let it run off the canvas where the rock goes on.
void crag(Canvas& c, const Outline& outline, const RockFace& rock = {});
/// With its shadow on the ground.
void boulder(Canvas& c, Point foot, double width, double height, const Ramp& stone = tones::granite,
             double moss = 0.4);
/// Loose stones up to `size` across, scattered along a line.
void scree(Canvas& c, const Outline& line, double spread, double size, const Ramp& stone = tones::granite);

}  // namespace art
