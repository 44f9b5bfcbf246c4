// Drawing one canvas onto another.
#pragma once

#include "paint/canvas.hpp"

namespace art {

/// Draws the source over its own area, in the present coordinates (so `c.at` moves, scales and turns it).
void draw(Canvas& c, const Canvas& source, double alpha = 1);
/// Stretches the source over an area.
void draw(Canvas& c, const Canvas& source, Area into, double alpha = 1);
/// Stretches the source, in perspective, to four corners: top left, top right, bottom right, bottom left.
void drawOnQuad(Canvas& c, const Canvas& source, const Outline& corners, double alpha = 1,
                Colour light = white);
/// Lays the source upright on an area of a plane. `lit` runs from 0, as it is, to 1, wholly by the view's
/// light.
void drawOnPlane(Canvas& c, const Canvas& source, const Plane& plane, Area local, double lit = 1);
/// The soft shadow of whatever the source holds, as if it were drawn over `into`.
void drawShadow(Canvas& c, const Canvas& source, Area into, double soft, double amount);

/// What shows of another place through an opening: the source at `scale`, its point `seen` at the middle of
/// the opening and dimmed to `light`, on a canvas that reaches `margin` beyond the opening.
Canvas glimpse(const Canvas& source, Area opening, double margin, Point seen, double scale, double light);

/// The source at another size in units, with (0, 0) at the top left.
Canvas resized(const Canvas& source, double width, double height, double density = 2);

}  // namespace art
