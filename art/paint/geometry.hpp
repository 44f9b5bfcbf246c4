// Points, vectors and the small arithmetic that every brush uses. Angles are radians, clockwise on the
// canvas.
#pragma once

#include <algorithm>
#include <cmath>
#include <type_traits>

namespace art {

// Lets constructors take whole numbers and fractions side by side, as in `Colour{1, 0.8, 0.5}`.
// With plain double parameters, braces would reject an int variable as a narrowing conversion.
template <class T>
concept Number = std::is_arithmetic_v<T>;

inline constexpr double pi = 3.14159265358979323846;

constexpr double degrees(double angle) {
    return angle * pi / 180;
}
// NaN passes through, as both comparisons are false for it.
constexpr double saturate(double t) {
    return t < 0 ? 0 : t > 1 ? 1 : t;
}
constexpr double squared(double x) {
    return x * x;
}
// The cast cuts towards zero, so one is taken off when that landed above `x`: -1.5 gives -1 and
// then -2, while -2.0 stays -2. `x` must fit in an int.
constexpr int floorToInt(double x) {
    return static_cast<int>(x) - (x < static_cast<int>(x));
}
// Never negative, even left of zero: -1.25 gives 0.75.
constexpr double fraction(double x) {
    return x - floorToInt(x);
}

/// Rises smoothly from 0, where t is `from`, to 1, where t is `to`.
constexpr double ease(double from, double to, double t) {
    // `from` may be the larger, which makes the curve fall: `ease(1, 0, 0.25)` is about 0.84. The
    // two must differ, as their difference is the divisor.
    t = saturate((t - from) / (to - from));
    return t * t * (3 - 2 * t);
}
constexpr double mix(double a, double b, double t) {
    return a + (b - a) * t;
}

struct Point {
    double x = 0, y = 0;
    constexpr Point() = default;
    constexpr Point(Number auto across, Number auto down) : x(across), y(down) {}
};

constexpr Point operator+(Point a, Point b) {
    return {a.x + b.x, a.y + b.y};
}
constexpr Point operator-(Point a, Point b) {
    return {a.x - b.x, a.y - b.y};
}
constexpr Point operator-(Point a) {
    return {-a.x, -a.y};
}
constexpr Point operator*(Point a, double k) {
    return {a.x * k, a.y * k};
}
// Scales each axis by its own factor; `dot` is the product that gives a number.
constexpr Point operator*(Point a, Point b) {
    return {a.x * b.x, a.y * b.y};
}
constexpr Point operator/(Point a, double k) {
    return a * (1 / k);
}
constexpr Point mix(Point a, Point b, double t) {
    return a + (b - a) * t;
}
constexpr double dot(Point a, Point b) {
    return a.x * b.x + a.y * b.y;
}
// Positive when `b` lies clockwise from `a` on the canvas, where y runs down. Its size is the area
// of the parallelogram they span, so it is zero for parallel vectors.
constexpr double cross(Point a, Point b) {
    return a.x * b.y - a.y * b.x;
}
// A quarter turn clockwise on the canvas: (1, 0), right, becomes (0, 1), down.
constexpr Point perpendicular(Point a) {
    return {-a.y, a.x};
}
inline double length(Point a) {
    return std::sqrt(dot(a, a));
}
// The tiny term keeps a zero vector zero, where a plain division would give NaN.
inline Point unit(Point a) {
    return a / (length(a) + 1e-12);
}
inline double angleOf(Point a) {
    return std::atan2(a.y, a.x);
}
inline Point polar(double angle, double radius = 1) {
    return {std::cos(angle) * radius, std::sin(angle) * radius};
}
// Uses the turned x and y axes as a new basis: (2, 0) turned by pi / 2 comes out as (0, 2), within
// rounding.
inline Point turned(Point a, double angle) {
    const Point axis = polar(angle);
    return axis * a.x + perpendicular(axis) * a.y;
}

/// A place or direction in the painted world, in metres: x right, y up, z away from the viewer.
struct Vec3 {
    double x = 0, y = 0, z = 0;
    constexpr Vec3() = default;
    constexpr Vec3(Number auto right, Number auto up, Number auto away) : x(right), y(up), z(away) {}
};

constexpr Vec3 operator+(Vec3 a, Vec3 b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
constexpr Vec3 operator-(Vec3 a, Vec3 b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
constexpr Vec3 operator-(Vec3 a) {
    return {-a.x, -a.y, -a.z};
}
constexpr Vec3 operator*(Vec3 a, double k) {
    return {a.x * k, a.y * k, a.z * k};
}
constexpr Vec3 mix(Vec3 a, Vec3 b, double t) {
    return a + (b - a) * t;
}
constexpr double dot(Vec3 a, Vec3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
// The order of the arguments sets the sign: right cross up points away from the viewer, up cross
// right towards them.
constexpr Vec3 cross(Vec3 a, Vec3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline double length(Vec3 a) {
    return std::sqrt(dot(a, a));
}
inline Vec3 unit(Vec3 a) {
    return a * (1 / (length(a) + 1e-12));
}

/// A rectangle given as the game gives it: by its centre and size.
struct Area {
    double x = 0, y = 0, width = 0, height = 0;

    constexpr Area() = default;
    constexpr Area(Number auto centreX, Number auto centreY, Number auto wide, Number auto high)
        : x(centreX), y(centreY), width(wide), height(high) {}
    constexpr Area(Point centre, Number auto wide, Number auto high) : Area(centre.x, centre.y, wide, high) {}
    // Takes two opposite corners in either order, as `max` picks the positive difference. (10, 40)
    // and (30, 0) give centre (20, 20) and size 20 by 40.
    static constexpr Area between(Point a, Point b) {
        return {mix(a, b, 0.5), std::max(a.x - b.x, b.x - a.x), std::max(a.y - b.y, b.y - a.y)};
    }

    constexpr Point centre() const { return {x, y}; }
    constexpr double left() const { return x - width / 2; }
    constexpr double right() const { return x + width / 2; }
    // The smaller y, since y runs down the canvas.
    constexpr double top() const { return y - height / 2; }
    constexpr double bottom() const { return y + height / 2; }
    /// The point that lies the given shares of the way across and down.
    constexpr Point at(double across, double down) const {
        return {left() + width * across, top() + height * down};
    }
    // `by` is added on each side, so the size grows by twice as much and the centre stays. A
    // negative value shrinks the area, and nothing stops the size at zero.
    constexpr Area grown(double by) const { return {x, y, width + 2 * by, height + 2 * by}; }
};

// Centred at (512, 384), so it runs from (0, 0) to (1024, 768).
inline constexpr Area wholeScene{512, 384, 1024, 768};

/// Maps a point to `origin + xAxis * x + yAxis * y`.
struct Transform {
    Point origin, xAxis{1, 0}, yAxis{0, 1};

    constexpr Point operator()(Point p) const { return origin + xAxis * p.x + yAxis * p.y; }
    /// `inner` first, then this.
    constexpr Transform operator*(const Transform& inner) const {
        // The axes are directions, not places, so the shift that the call operator adds has to be
        // taken off them again.
        return {(*this)(inner.origin), (*this)(inner.xAxis) - origin, (*this)(inner.yAxis) - origin};
    }
    // Inverts the axes first, then sends the origin back through them. Doubling about (10, 0) has
    // the inverse origin (-5, 0) and axes of 0.5, so 30 returns to 10. The axes must not be
    // parallel, or the determinant is zero.
    constexpr Transform inverse() const {
        const double determinant = cross(xAxis, yAxis);
        const Transform linear{
            {}, Point{yAxis.y, -xAxis.y} / determinant, Point{-yAxis.x, xAxis.x} / determinant};
        return {-linear(origin), linear.xAxis, linear.yAxis};
    }
    // The square root of the change in area: stretching by 4 across and 1 down counts as 2. `abs`
    // lets mirrored transforms through, whose determinant is negative.
    double scale() const { return std::sqrt(std::abs(cross(xAxis, yAxis))); }
};

}  // namespace art
