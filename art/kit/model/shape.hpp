// Shapes of several contours, for modelling small things. Angles here are degrees, clockwise from straight
// up.
#pragma once

#include <string>
#include <vector>

#include "paint/outline.hpp"
#include "paint/text.hpp"

namespace art::model {

/// Filled, a contour inside another is a hole; followed as lines, each contour is a stroke of its own.
class Shape {
public:
    /// In the notation of `path`, where each M begins a contour and Z closes it. A contour begun with ~
    /// instead runs smoothly through its points.
    Shape(const char* steps);
    Shape(Outline contour) : contours_{std::move(contour)} {}
    explicit Shape(std::vector<Outline> contours) : contours_(std::move(contours)) {}

    const std::vector<Outline>& contours() const { return contours_; }
    /// All the contours as one outline, for any brush that fills.
    Outline merged() const;
    Shape mapped(const Transform& transform) const;
    Shape turnedBy(double angle) const;
    Shape continuedTo(const Outline& points) const;

    friend Shape operator+(Shape first, const Shape& second);

private:
    std::vector<Outline> contours_;
};

Point around(double angle, double radius);
Shape segment(Point from, Point to);
Shape disc(Point centre, double radius);
Shape ellipse(Point centre, double radiusX, double radiusY);
Shape hoop(Point centre, double outerRadius, double innerRadius);
Shape rounded(Point centre, double width, double height, double radius);
Shape cog(Point centre, double outerRadius, double innerRadius, int teeth);
Shape taper(const Shape& spine, double startWidth, double endWidth);
Shape letters(const std::string& words, Point at, const Lettering& lettering);

}  // namespace art::model
