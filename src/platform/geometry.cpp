/*
 * Builds, combines and inverts affine maps, and computes overlaps and hulls of rectangles. Areas
 * are stored by centre, so the rectangle functions work on edges and convert back through
 * `Area::between`. As y grows downwards, positive angles run clockwise both in `placing` and in
 * `angleBetween`.
 */
#include "platform/geometry.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {
namespace {

constexpr double radiansPerDegree = std::numbers::pi / 180;

// Allows for the rounding that sines, cosines and products of maps leave behind.
bool nearly(double value, double wanted) {
    return std::abs(value - wanted) < 1e-7;
}

}  // namespace

Transform Transform::placing(Point position, double degrees, double xScale, double yScale) {
    const double cosine = degrees == 0 ? 1 : std::cos(degrees * radiansPerDegree);
    const double sine = degrees == 0 ? 0 : std::sin(degrees * radiansPerDegree);
    // With 90 degrees and scales 2 and 1 this is about a = 0, b = 2, c = -1, d = 0, so the point
    // (1, 0) lands 2 units below `position`.
    return {cosine * xScale, sine * xScale, -sine * yScale, cosine * yScale, position.x, position.y};
}

Transform Transform::operator*(const Transform& inner) const {
    // The inner shift is itself scaled and turned by the outer map, so it goes through the whole
    // map as a point.
    const Point origin = (*this)({inner.tx, inner.ty});
    return {a * inner.a + c * inner.b,
            b * inner.a + d * inner.b,
            a * inner.c + c * inner.d,
            b * inner.c + d * inner.d,
            origin.x,
            origin.y};
}

bool Transform::isUpright() const {
    // The signs matter: a half turn also has b and c near 0, but its a and d are negative.
    return a > 0 && d > 0 && nearly(b, 0) && nearly(c, 0);
}

bool Transform::isWholeShift() const {
    return isUpright() && nearly(a, 1) && nearly(d, 1) && nearly(tx, std::round(tx)) &&
           nearly(ty, std::round(ty));
}

// Divides by the determinant, so `invertible` must hold first; a scale of 0 on either axis breaks
// it.
Transform Transform::inverse() const {
    const double det = a * d - b * c;
    return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

Area Transform::around(const Area& area) const {
    const auto [width, height] = area.size;
    // Absolute values add up the reach of both sides whatever the direction: 100 by 20 turned by
    // 90 degrees becomes 20 by 100.
    return {(*this)(area.center),
            Size{std::abs(a) * width + std::abs(c) * height, std::abs(b) * width + std::abs(d) * height}};
}

double angleBetween(Point from, Point to) {
    return std::atan2(to.y - from.y, to.x - from.x) / radiansPerDegree;
}

double distance(Point from, Point to) {
    return std::hypot(to.x - from.x, to.y - from.y);
}

std::optional<Area> intersect(const Area& one, const Area& other) {
    const Point topLeft{std::max(one.left(), other.left()), std::max(one.top(), other.top())};
    const Point bottomRight{std::min(one.right(), other.right()), std::min(one.bottom(), other.bottom())};
    // Areas that merely share an edge count as not overlapping, so a result has a positive width
    // and height.
    if (topLeft.x >= bottomRight.x || topLeft.y >= bottomRight.y) return std::nullopt;
    return Area::between(topLeft, bottomRight);
}

Area unite(const Area& one, const Area& other) {
    return Area::between({std::min(one.left(), other.left()), std::min(one.top(), other.top())},
                         {std::max(one.right(), other.right()), std::max(one.bottom(), other.bottom())});
}

}  // namespace platform
