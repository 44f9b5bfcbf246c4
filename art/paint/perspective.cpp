/*
 * Converts between the world, its planes and the canvas, and works out the light at a point. A
 * plane carries a copy of its camera, so it can project its own coordinates and, by following a
 * line of sight, turn canvas points back into them.
 */
#include "paint/perspective.hpp"

namespace art {
namespace {

constexpr double nearestDepth = 0.1;

// The length of `direction` cancels out, but it must not run parallel to the plane, or the divisor
// is zero.
Vec3 meet(const Plane& plane, Vec3 start, Vec3 direction) {
    const Vec3 normal = cross(plane.u, plane.v);
    return start + direction * (dot(plane.origin - start, normal) / dot(direction, normal));
}

}  // namespace

Outline Camera::project(const std::vector<Vec3>& shape) const {
    Outline onCanvas;
    for (size_t i = 0; i < shape.size(); ++i) {
        const Vec3 a = shape[i], b = shape[(i + 1) % shape.size()];
        if (a.z >= nearestDepth) onCanvas.push_back(project(a));
        // An edge that crosses the limit is cut there: from z = 0.3 to z = -0.1 the share is -0.2
        // / -0.4 = 0.5, at z = 0.1. A shape wholly behind the limit gives an empty outline.
        if ((a.z >= nearestDepth) != (b.z >= nearestDepth)) {
            onCanvas.push_back(project(mix(a, b, (nearestDepth - a.z) / (b.z - a.z))));
        }
    }
    return onCanvas;
}

Plane Camera::plane(Vec3 origin, Vec3 u, Vec3 v) const {
    return {*this, origin, unit(u), unit(v)};
}

Plane Camera::ground(double height) const {
    return plane({0, height, 0}, {1, 0, 0}, {0, 0, 1});
}

Plane Camera::wallBetween(Point footLeft, Point footRight) const {
    return plane(onGround(footLeft), onGround(footRight) - onGround(footLeft), {0, 1, 0});
}

Plane Camera::wallAt(double z) const {
    return plane({0, 0, z}, {1, 0, 0}, {0, 1, 0});
}

Vec3 Plane::normal() const {
    const Vec3 side = cross(u, v);
    return dot(side, camera.position() - origin) < 0 ? -side : side;
}

Outline Plane::operator()(const Outline& local) const {
    std::vector<Vec3> shape;
    for (const Point point : local) shape.push_back(at(point));
    return camera.project(shape);
}

Point Plane::local(Point onCanvas) const {
    const Vec3 within = meet(*this, camera.position(), camera.sight(onCanvas)) - origin;
    return {dot(within, u), dot(within, v)};
}

Outline Plane::local(Outline onCanvas) const {
    for (Point& point : onCanvas) point = local(point);
    return onCanvas;
}

Colour View::lightAt(Vec3 at, Vec3 normal) const {
    Colour light = ambient * (0.85 + 0.35 * normal.y);
    for (const Lamp& lamp : lamps) {
        const Vec3 toLamp = lamp.at - at;
        // The 0.12 lets light wrap a little way round onto surfaces that are turned just past the
        // lamp.
        const double facing = saturate(dot(unit(toLamp), normal) * 0.88 + 0.12);
        light = light + lamp.colour * (facing / (1 + dot(toLamp, toLamp) / squared(lamp.reach)));
    }
    return light;
}

Colour View::gleamAt(Vec3 at, Vec3 normal) const {
    const Vec3 toEye = unit(position() - at);
    Colour gleam;
    for (const Lamp& lamp : lamps) {
        const Vec3 toLamp = lamp.at - at;
        double focus = saturate(dot(unit(unit(toLamp) + toEye), normal));
        // Five squarings make the 32nd power, so 0.98 drops to about 0.52. Negative values must be
        // cut off first, as an even power would turn them into highlights.
        for (int i = 0; i < 5; ++i) focus *= focus;
        gleam = gleam + lamp.colour * (focus / (1 + dot(toLamp, toLamp) / squared(lamp.reach * 1.5)));
    }
    return gleam;
}

// Follows the line from the lamp through each point. The shape must lie between the lamp and
// `onto`, because `meet` also finds crossings behind its start.
Outline cast(const Plane& from, const Outline& shape, Vec3 lamp, const Plane& onto) {
    std::vector<Vec3> fallen;
    for (const Point point : shape) fallen.push_back(meet(onto, lamp, from.at(point) - lamp));
    return onto.camera.project(fallen);
}

}  // namespace art
