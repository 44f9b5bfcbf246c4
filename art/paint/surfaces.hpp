// Brushes that paint materials on planes, lit by the canvas's view. Shapes are in the plane's own metres.
#pragma once

#include "paint/canvas.hpp"
#include "paint/materials.hpp"

namespace art {

void face(Canvas& c, const Plane& plane, const Outline& shape, const Material& material, double gain = 1);
/// A shape standing `depth` proud of its plane, with sides, a contact shadow and an inked edge.
void block(Canvas& c, const Plane& plane, const Outline& shape, double depth, const Material& material);
/// A hand-hewn timber lying on the plane.
void beam(Canvas& c, const Plane& plane, Point from, Point to, double width, double depth, const Ramp& wood);
/// The stones around an `arch` of the same measures.
void archStones(Canvas& c, const Plane& plane, double x0, double x1, double spring, double rise,
                double stoneSize, const Ramp& stone);
/// Planks in the given shape, with strap hinges at `hingeX` and a ring near `latchX`.
void plankDoor(Canvas& c, const Plane& plane, const Outline& shape, double hingeX, double latchX,
               const Ramp& wood);

}  // namespace art
