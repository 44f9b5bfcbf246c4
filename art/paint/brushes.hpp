// Brushes. `soft` feathers a shape's edge by that many units each way.
#pragma once

#include <functional>

#include "paint/canvas.hpp"

namespace art {

// These lay new paint.

void fill(Canvas& c, const Outline& shape, Colour colour, double alpha = 1);
void line(Canvas& c, const Outline& path, double width, Colour colour, double alpha = 1);
/// A pointed mark: leaf, blade, straw or petal.
void dab(Canvas& c, Point from, Point to, double width, Colour colour, double alpha = 1, double bend = 0);
/// Asks `pigment` for the Colour, or translucent Paint, of every point.
void paint(Canvas& c, const Outline& shape, const std::function<Paint(Point)>& pigment, double soft = 0);
/// A soft-edged, translucent fill: mist, a highlight, or a shadow where nothing is painted yet.
void wash(Canvas& c, const Outline& shape, double soft, Colour colour, double alpha);
/// Runs through the ramp between two points.
void gradient(Canvas& c, const Outline& shape, Point from, Point to, const Ramp& ramp);
/// A rounded, grained stem through the knots: trunk, branch, pole or handle. `lightSide` is 1 or -1.
void limb(Canvas& c, const Outline& knots, double startWidth, double endWidth, const Ramp& ramp,
          double lightSide = 1);
/// Any shape as if stuffed, lit from the upper left; its edge rolls away over `roundness` units.
void cushion(Canvas& c, const Outline& shape, double roundness, const Ramp& ramp, double grain = 0.15);
void pebble(Canvas& c, Point centre, double radius, const Ramp& ramp);

// These alter the paint that is there, and leave transparent pixels alone.

inline constexpr Colour coolShade = rgb(0x232a48);

void glaze(Canvas& c, const Outline& shape, const std::function<Colour(Point, Colour under)>& change,
           double soft = 0);
void shadow(Canvas& c, const Outline& shape, double soft, double amount, Colour tint = coolShade);
/// Shadows of leaves, in blots of about the given size.
void dapple(Canvas& c, const Outline& shape, double soft, Point blotSize, double amount);
/// Multiplies by a light, which may be brighter than white: a pool of sun, or a room's gloom.
void illuminate(Canvas& c, const Outline& shape, double soft, Colour light);
void erase(Canvas& c, const Outline& shape, double soft = 0);
/// Puts everything out of focus.
void blur(Canvas& c, double radius);

// These add light to the air, so they show on transparent pixels too.

void shine(Canvas& c, const Outline& shape, const std::function<Colour(Point)>& light, double soft = 0);
void glow(Canvas& c, Point centre, double radius, Colour colour, double amount);
/// A streaked beam, which runs and fades from the shape's first point towards its last.
void shaft(Canvas& c, const Outline& shape, double soft, Colour colour, double amount);
void flame(Canvas& c, Point root, double size);

}  // namespace art
