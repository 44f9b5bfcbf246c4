#pragma once

#include <optional>
#include <type_traits>

namespace platform {

template <class T>
concept Number = std::is_arithmetic_v<T>;

/// A place in canvas units; y grows downwards.
struct Point {
    double x = 0;
    double y = 0;

    constexpr Point() = default;
    constexpr Point(Number auto atX, Number auto atY)
        : x(static_cast<double>(atX)), y(static_cast<double>(atY)) {}

    constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    constexpr Point operator*(double factor) const { return {x * factor, y * factor}; }
    constexpr bool operator==(const Point&) const = default;
};

struct Size {
    double width = 0;
    double height = 0;

    constexpr Size() = default;
    constexpr Size(Number auto w, Number auto h)
        : width(static_cast<double>(w)), height(static_cast<double>(h)) {}
    constexpr bool operator==(const Size&) const = default;
};

/// A rectangle given by its centre, as everything on the canvas is.
struct Area {
    Point center;
    Size size;

    constexpr Area() = default;
    constexpr Area(Point middle, Size extent) : center(middle), size(extent) {}
    constexpr Area(Number auto x, Number auto y, Number auto width, Number auto height)
        : center(x, y), size(width, height) {}

    static constexpr Area between(Point topLeft, Point bottomRight) {
        return {(topLeft + bottomRight) * 0.5, Size{bottomRight.x - topLeft.x, bottomRight.y - topLeft.y}};
    }

    constexpr double left() const { return center.x - size.width / 2; }
    constexpr double right() const { return center.x + size.width / 2; }
    constexpr double top() const { return center.y - size.height / 2; }
    constexpr double bottom() const { return center.y + size.height / 2; }
    constexpr Area grown(double margin) const {
        return {center, Size{size.width + 2 * margin, size.height + 2 * margin}};
    }
    constexpr bool contains(Point p) const {
        return p.x >= left() && p.x <= right() && p.y >= top() && p.y <= bottom();
    }
    constexpr bool operator==(const Area&) const = default;
};

/// An affine map: (x, y) goes to (a x + c y + tx, b x + d y + ty).
struct Transform {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    /// Scales, then turns clockwise by `degrees`, then moves to `position`.
    static Transform placing(Point position, double degrees, double xScale, double yScale);
    static constexpr Transform shift(Point by) { return {1, 0, 0, 1, by.x, by.y}; }

    constexpr Point operator()(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    /// The map that applies `inner` first and this one second.
    Transform operator*(const Transform& inner) const;
    bool invertible() const { return a * d != b * c; }
    /// It neither turns nor mirrors.
    bool isUpright() const;
    /// It only moves, and by whole numbers.
    bool isWholeShift() const;
    Transform inverse() const;
    /// The upright rectangle around the image of `area`.
    Area around(const Area& area) const;
    constexpr bool operator==(const Transform&) const = default;
};

/// The direction from `from` to `to` in degrees, -180 to 180, growing clockwise from the right.
double angleBetween(Point from, Point to);
double distance(Point from, Point to);
/// The smallest rectangle that holds both.
Area unite(const Area& one, const Area& other);
/// Nothing when they do not overlap.
std::optional<Area> intersect(const Area& one, const Area& other);

}  // namespace platform
