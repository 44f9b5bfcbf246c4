// Fences and field walls. Their feet are canvas points on the ground; heights are metres.
#pragma once

#include "paint/canvas.hpp"

namespace art {

namespace tones {
inline constexpr Ramp bleachedWood{0x54432f, 0x9c8864, 0xd8c8a0, 0xf4e8c8};
}

/// A post on each foot, farthest first, joined by two rails.
void railFence(Canvas& c, const Outline& feet, double height = 0.9);
void picketFence(Canvas& c, Point from, Point to, double height, const Ramp& wood = tones::bleachedWood);
/// Rough stones under a row of coping stones.
void fieldWall(Canvas& c, Point from, Point to, double height, const Ramp& stone = tones::honeyStone);
/// Iron spears on two bars.
void ironRailings(Canvas& c, const Plane& plane, double x0, double x1, double bottom, double top);

}  // namespace art
