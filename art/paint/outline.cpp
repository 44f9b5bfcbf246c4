/*
 * Builds, bends and measures plain lists of points; whether a list is a filled shape or an open
 * line is up to the caller. The order of points matters: join runs back along its second line, so
 * symmetric, ribbon, ring and leafShape hand it two sides that start at the same end. Curves are
 * flattened into straight steps by arc and appendSpline. The reshaping functions return a new
 * outline, and moved, scaled and turned all go through transformed.
 */
#include "paint/outline.hpp"

#include "paint/noise.hpp"

namespace art {
namespace {

constexpr int stepsPerKnot = 10;

// Adds a Catmull-Rom piece, where `before` and `after` only set the slope at the two knots. It
// stops at t = 0.9, so `to` appears just once, as the start of the next piece; curve adds its
// final knot itself.
void appendSpline(Outline& line, Point before, Point from, Point to, Point after) {
    const Point linear = to - before;
    const Point quadratic = before * 2 - from * 5 + to * 4 - after;
    const Point cubic = (from - to) * 3 + after - before;
    for (int step = 0; step < stepsPerKnot; ++step) {
        const double t = double(step) / stepsPerKnot;
        line.push_back(from + (linear + (quadratic + cubic * t) * t) * (t / 2));
    }
}

void append(Outline& line, const Outline& more) {
    line.insert(line.end(), more.begin(), more.end());
}

}  // namespace

Outline box(double x0, double y0, double x1, double y1) {
    return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}

Outline box(Area area) {
    return box(area.left(), area.top(), area.right(), area.bottom());
}

Outline roundedBox(Area area, double radius) {
    Outline shape;
    double angle = pi;
    // The shrunken box's corners are the centres of the arcs. They come clockwise from the top
    // left, so quarter turns starting at pi, the left, fit them in order.
    for (const Point corner : box(area.grown(-radius))) {
        append(shape, arc(corner, radius, radius, angle, angle + pi / 2));
        angle += pi / 2;
    }
    return shape;
}

Outline arc(Point centre, double radiusX, double radiusY, double fromAngle, double toAngle) {
    const double perTurn = std::max(radiusX, radiusY) > 80 ? 160 : 64;
    // A quarter circle of radius 50 gets 64 / 4 = 16 steps, and so 17 points with both ends
    // included.
    const int steps = std::max(2, int(std::lround(std::abs(toAngle - fromAngle) / (2 * pi) * perTurn)));
    Outline line;
    for (int i = 0; i <= steps; ++i) {
        line.push_back(centre + polar(mix(fromAngle, toAngle, double(i) / steps)) * Point{radiusX, radiusY});
    }
    return line;
}

Outline oval(Point centre, double radiusX, double radiusY) {
    return arc(centre, radiusX, radiusY, 0, 2 * pi);
}

Outline circle(Point centre, double radius) {
    return oval(centre, radius, radius);
}

Outline ring(Point centre, double innerRadius, double outerRadius) {
    return join(circle(centre, outerRadius), circle(centre, innerRadius));
}

Outline polygon(Point centre, double radius, int corners) {
    Outline shape;
    for (int i = 0; i < corners; ++i) shape.push_back(centre + polar(2 * pi * i / corners - pi / 2, radius));
    return shape;
}

Outline star(Point centre, double outerRadius, double innerRadius, int rays) {
    Outline shape = polygon(centre, outerRadius, rays * 2);
    for (size_t i = 1; i < shape.size(); i += 2) shape[i] = mix(centre, shape[i], innerRadius / outerRadius);
    return shape;
}

Outline arch(double x0, double x1, double spring, double rise, double base) {
    Outline shape{{x0, base}, {x1, base}};
    append(shape, arc({(x0 + x1) / 2, spring}, (x1 - x0) / 2, rise, 0, pi));
    return shape;
}

Outline pointedArch(double x0, double x1, double spring, double rise, double base) {
    Outline side{{x1, base}};
    // The arc is centred on the far side and reaches halfway across at pi / 3, where the cosine is
    // 0.5. Dividing rise by the sine there puts the tip exactly `rise` beyond spring.
    append(side, arc({x0, spring}, x1 - x0, rise / std::sin(pi / 3), 0, pi / 3));
    Outline shape = symmetric(side, (x0 + x1) / 2);
    // The reflected foot comes last; moving it to the front gives the same order as arch, base
    // first.
    std::rotate(shape.begin(), shape.end() - 1, shape.end());
    return shape;
}

Outline leafShape(Point stalk, Point tip, double bulge) {
    const Point side = perpendicular(unit(tip - stalk)) * bulge, widest = mix(stalk, tip, 0.4);
    return join(curve({stalk, widest + side, tip}), curve({stalk, widest - side, tip}));
}

Outline curve(const Outline& knots) {
    if (knots.size() < 2) return knots;
    Outline line;
    const int last = int(knots.size()) - 1;
    for (int i = 0; i < last; ++i) {
        appendSpline(line, knots[std::max(i - 1, 0)], knots[i], knots[i + 1], knots[std::min(i + 2, last)]);
    }
    line.push_back(knots.back());
    return line;
}

Outline loop(const Outline& knots) {
    Outline line;
    const size_t count = knots.size();
    for (size_t i = 0; i < count; ++i) {
        appendSpline(line, knots[(i + count - 1) % count], knots[i], knots[(i + 1) % count],
                     knots[(i + 2) % count]);
    }
    return closed(line);
}

Outline offset(const Outline& spine, double startDistance, double endDistance) {
    Outline line;
    const int last = int(spine.size()) - 1;
    for (int i = 0; i <= last; ++i) {
        const Point heading = unit(spine[std::min(i + 1, last)] - spine[std::max(i - 1, 0)]);
        const double distance = mix(startDistance, endDistance, double(i) / std::max(last, 1));
        line.push_back(spine[i] + perpendicular(heading) * distance);
    }
    return line;
}

Outline ribbon(const Outline& spine, double startWidth, double endWidth) {
    return join(offset(spine, startWidth / 2, endWidth / 2), offset(spine, -startWidth / 2, -endWidth / 2));
}

Outline resampled(const Outline& line, double step) {
    Outline even;
    double due = 0;
    for (size_t i = 1; i < line.size(); ++i) {
        const double span = length(line[i] - line[i - 1]);
        // `due` is how far into this span the next point falls, and the remainder carries over.
        // With a step of 3 and spans of 5, points land at 0 and 3, then at 1 and 4 in the second
        // span. The step must be above 0, or the loop never ends.
        for (; due < span; due += step) even.push_back(mix(line[i - 1], line[i], due / span));
        due -= span;
    }
    return even;
}

Outline roughened(const Outline& shape, double amount, double wavelength) {
    Outline ragged = resampled(closed(shape), wavelength / 5);
    for (Point& point : ragged) {
        const Point at = point / wavelength;
        // fbm less 0.5, times 2, runs from -1 to 1, so each axis strays at most `amount`.
        point = point + Point{fbm(at.x, at.y, 2) - 0.5, fbm(at.x + 31, at.y + 7, 2) - 0.5} * (2 * amount);
    }
    return ragged;
}

Outline transformed(Outline shape, const Transform& transform) {
    for (Point& point : shape) point = transform(point);
    return shape;
}

Outline moved(Outline shape, Point by) {
    return transformed(std::move(shape), {by});
}

Outline scaled(Outline shape, Point factors, Point about) {
    // The offset keeps `about` in place: a factor of -1 about x = 5 gives an offset of 10, so 3
    // goes to 7.
    return transformed(std::move(shape), {about - about * factors, {factors.x, 0}, {0, factors.y}});
}

Outline turned(Outline shape, double angle, Point about) {
    return transformed(std::move(shape),
                       {about - turned(about, angle), polar(angle), perpendicular(polar(angle))});
}

Outline closed(Outline shape) {
    if (!shape.empty()) shape.push_back(shape.front());
    return shape;
}

Outline join(Outline first, const Outline& second) {
    first.insert(first.end(), second.rbegin(), second.rend());
    return first;
}

Outline symmetric(const Outline& half, double axisX) {
    return join(half, scaled(half, {-1, 1}, {axisX, 0}));
}

Outline withHole(Outline shape, Outline hole) {
    // The hole must wind against the shape, so that a fill that counts windings leaves it empty.
    // The closing steps then walk in to the hole and back out along the same cut, which encloses
    // nothing.
    if (signedArea(shape) * signedArea(hole) > 0) std::ranges::reverse(hole);
    shape = closed(std::move(shape));
    append(shape, closed(std::move(hole)));
    return closed(std::move(shape));
}

Outline convexHull(Outline points) {
    if (points.size() < 3) return points;
    std::ranges::sort(points, [](Point a, Point b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    Outline hull;
    for (int half = 0; half < 2; ++half) {
        const size_t start = hull.size();
        for (const Point point : points) {
            // `start` keeps the second half from eating into the first. Popping on 0 as well drops
            // duplicates and points along a straight edge.
            while (hull.size() >= start + 2 &&
                   cross(hull.back() - hull.end()[-2], point - hull.back()) <= 0) {
                hull.pop_back();
            }
            hull.push_back(point);
        }
        hull.pop_back();
        std::ranges::reverse(points);
    }
    return hull;
}

Point along(const Outline& line, double t) {
    // An empty line makes at throw std::out_of_range.
    if (line.size() < 2) return line.at(0);
    const double position = saturate(t) * double(line.size() - 1);
    // The cap lets t = 1 end on the last pair. Five points and t = 0.6 give position 2.4, which is
    // 0.4 of the way from the third point to the fourth.
    const size_t index = std::min(size_t(position), line.size() - 2);
    return mix(line[index], line[index + 1], position - double(index));
}

bool inside(const Outline& shape, Point point) {
    bool within = false;
    for (size_t i = 0, j = shape.size() - 1; i < shape.size(); j = i++) {
        const Point a = shape[i], b = shape[j];
        // Counts the edges that a ray towards greater x crosses; an odd count means inside. The
        // first test skips level edges, so the division is never by zero.
        if ((a.y > point.y) != (b.y > point.y) && point.x < mix(a.x, b.x, (point.y - a.y) / (b.y - a.y))) {
            within = !within;
        }
    }
    return within;
}

Area bounds(const Outline& shape) {
    if (shape.empty()) return {};
    Point low = shape.front(), high = low;
    for (const Point point : shape) {
        low = {std::min(low.x, point.x), std::min(low.y, point.y)};
        high = {std::max(high.x, point.x), std::max(high.y, point.y)};
    }
    return Area::between(low, high);
}

double signedArea(const Outline& shape) {
    double twice = 0;
    // The wrap supplies the closing edge, and a repeated first point adds nothing. A box 2 wide
    // and 1 high sums to 4, giving 2.
    for (size_t i = 0; i < shape.size(); ++i) twice += cross(shape[i], shape[(i + 1) % shape.size()]);
    return twice / 2;
}

}  // namespace art
