/*
 * Builds the outlines that figurines are modelled from, as lists of contours that may be open or
 * closed. Text, letters and simple figures all end up in this form, and shapes are combined by
 * listing their contours together. Whether a contour is solid or a hole is settled only in
 * `merged`, by how deeply it is nested.
 */
#include "kit/model/shape.hpp"

#include <string_view>
#include <utility>

#include "kit/path.hpp"

namespace art::model {
namespace {

Outline parseContour(std::string_view steps) {
    // Drops the opening letter and anything from `Z` on, leaving the bare steps for `path`. A `~`
    // rounds the contour into a curve; `Z` closes it.
    const size_t end = steps.find('Z');
    const bool closes = end != std::string_view::npos;
    const Outline points = path(std::string(steps.substr(0, end).substr(1)));
    if (steps.front() == '~') return closes ? closed(loop(points)) : curve(points);
    return closes ? closed(points) : points;
}

}  // namespace

Shape::Shape(const char* steps) {
    for (std::string_view rest = steps; !rest.empty();) {
        // The search starts at 1 to pass over the contour's own opening letter. If no other
        // follows, the rest of the text is one contour. An empty text gives a shape with no
        // contours.
        const size_t next = std::min(rest.find_first_of("M~", 1), rest.size());
        contours_.push_back(parseContour(rest.substr(0, next)));
        rest.remove_prefix(next);
    }
}

Outline Shape::merged() const {
    Outline all;
    for (const Outline& contour : contours_) {
        // Counts the contours around this one, testing its first point alone, so contours should
        // not cross. Even depths are wound one way and odd depths the other, which makes a hole
        // cancel the solid around it.
        const auto depth = std::ranges::count_if(contours_, [&](const Outline& other) {
            return &other != &contour && inside(other, contour.front());
        });
        Outline wound = closed(contour);
        if ((signedArea(wound) > 0) != (depth % 2 == 0)) std::ranges::reverse(wound);
        all.insert(all.end(), wound.begin(), wound.end());
        // Returning to the very first point means each joining line is travelled both out and
        // back, so it encloses no area.
        all.push_back(all.front());
    }
    return all;
}

Shape Shape::mapped(const Transform& transform) const {
    Shape result = *this;
    for (Outline& contour : result.contours_) contour = transformed(contour, transform);
    return result;
}

Shape Shape::turnedBy(double angle) const {
    return mapped({{}, polar(degrees(angle)), perpendicular(polar(degrees(angle)))});
}

Shape Shape::continuedTo(const Outline& points) const {
    Shape result = *this;
    // Extends the last contour, so the shape must have one.
    result.contours_.back().insert(result.contours_.back().end(), points.begin(), points.end());
    return result;
}

Shape operator+(Shape first, const Shape& second) {
    first.contours_.insert(first.contours_.end(), second.contours_.begin(), second.contours_.end());
    return first;
}

Point around(double angle, double radius) {
    // Angle 0 points up and angles grow clockwise, since y runs down: 90 gives (radius, 0).
    return polar(degrees(angle - 90), radius);
}

Shape segment(Point from, Point to) {
    return Outline{from, to};
}

Shape disc(Point centre, double radius) {
    return ellipse(centre, radius, radius);
}

// Small things are often shown enlarged, so even a small ellipse has many points.
Shape ellipse(Point centre, double radiusX, double radiusY) {
    // Counting up to and including `steps` repeats the first point, which closes the rim.
    const int steps = std::max(radiusX, radiusY) > 12 ? 120 : 40;
    Outline rim;
    for (int i = 0; i <= steps; ++i)
        rim.push_back(centre + polar(2 * pi * i / steps) * Point{radiusX, radiusY});
    return rim;
}

Shape hoop(Point centre, double outerRadius, double innerRadius) {
    // The inner disc lies at depth 1, so `merged` cuts it out.
    return disc(centre, outerRadius) + disc(centre, innerRadius);
}

Shape rounded(Point centre, double width, double height, double radius) {
    const Area area{centre, width, height};
    return closed(radius > 0 ? roundedBox(area, radius) : box(area));
}

Shape cog(Point centre, double outerRadius, double innerRadius, int teeth) {
    // With 12 teeth the pitch is 30 degrees: the first tooth rises from -9 to -5.1, is flat to 5.1
    // and falls to 9, and the next starts at 21. `teeth` must be above 0.
    const double pitch = 360.0 / teeth;
    Outline rim;
    for (int tooth = 0; tooth < teeth; ++tooth) {
        rim.push_back(centre + around((tooth - 0.3) * pitch, innerRadius));
        rim.push_back(centre + around((tooth - 0.17) * pitch, outerRadius));
        rim.push_back(centre + around((tooth + 0.17) * pitch, outerRadius));
        rim.push_back(centre + around((tooth + 0.3) * pitch, innerRadius));
    }
    return closed(rim);
}

Shape taper(const Shape& spine, double startWidth, double endWidth) {
    return ribbon(spine.contours().front(), startWidth, endWidth);
}

// A text's outline comes back to the start of each contour, and then to its very first point.
Shape letters(const std::string& words, Point at, const Lettering& lettering) {
    const Outline all = textShape(words, at, lettering);
    std::vector<Outline> contours;
    Outline contour;
    for (const Point point : all) {
        const auto isAt = [&](Point other) { return length(point - other) < 1e-9; };
        // Skips further returns to the text's first point between contours, which would otherwise
        // begin a contour of their own.
        if (contour.empty() && !contours.empty() && isAt(all.front())) continue;
        contour.push_back(point);
        // A contour is complete when it has come back to its own start and the text's first point
        // follows. That last point belongs to the joining line, so it is removed.
        if (contour.size() > 3 && isAt(all.front()) && length(contour.end()[-2] - contour.front()) < 1e-9) {
            contour.pop_back();
            contours.push_back(std::exchange(contour, {}));
        }
    }
    return Shape(contours);
}

}  // namespace art::model
