// Outlines: lists of points that brushes fill as shapes or follow as lines.
#pragma once

#include <vector>

#include "paint/geometry.hpp"

namespace art {

using Outline = std::vector<Point>;

Outline box(double x0, double y0, double x1, double y1);
Outline box(Area area);
Outline roundedBox(Area area, double radius);
/// Ovals and arcs end on their last angle, so they can be drawn as lines too.
Outline oval(Point centre, double radiusX, double radiusY);
Outline circle(Point centre, double radius);
Outline arc(Point centre, double radiusX, double radiusY, double fromAngle, double toAngle);
Outline ring(Point centre, double innerRadius, double outerRadius);
/// The first corner, and the first ray, point up the canvas.
Outline polygon(Point centre, double radius, int corners);
Outline star(Point centre, double outerRadius, double innerRadius, int rays);
/// Straight from `base` to `spring`, then curving a further `rise` (negative on the canvas, where y is down).
Outline arch(double x0, double x1, double spring, double rise, double base = 0);
Outline pointedArch(double x0, double x1, double spring, double rise, double base = 0);
/// A pointed oval, `bulge` wide on each side of its midrib.
Outline leafShape(Point stalk, Point tip, double bulge);

/// A smooth line, or a smooth closed loop, through the knots.
Outline curve(const Outline& knots);
Outline loop(const Outline& knots);
/// A band along a line, whose width changes evenly.
Outline ribbon(const Outline& spine, double startWidth, double endWidth);
/// A line running beside another.
Outline offset(const Outline& spine, double startDistance, double endDistance);
/// The same line with its points evenly `step` apart.
Outline resampled(const Outline& line, double step);
/// The shape with a ragged edge, which strays up to `amount` about every `wavelength`.
Outline roughened(const Outline& shape, double amount, double wavelength);

Outline moved(Outline shape, Point by);
Outline scaled(Outline shape, Point factors, Point about = {});
Outline turned(Outline shape, double angle, Point about = {});
Outline transformed(Outline shape, const Transform& transform);
/// The shape with its first point repeated, for drawing its edge as a line.
Outline closed(Outline shape);
/// The shape between two lines that run the same way.
Outline join(Outline first, const Outline& second);
/// One half of a shape, completed by its reflection in the upright line at `axisX`.
Outline symmetric(const Outline& half, double axisX = 0);
/// The shape with a hole, which must lie inside it. For filling: a line would show the cut that joins them.
Outline withHole(Outline shape, Outline hole);
Outline convexHull(Outline points);

/// The point a share `t` of the way through the line's points.
Point along(const Outline& line, double t);
bool inside(const Outline& shape, Point point);
Area bounds(const Outline& shape);
/// Positive when the points run clockwise on the canvas.
double signedArea(const Outline& shape);

}  // namespace art
