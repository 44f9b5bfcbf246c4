// The painted world, in metres, and how it falls on the canvas.
#pragma once

#include <vector>

#include "paint/colour.hpp"
#include "paint/outline.hpp"

namespace art {

struct Plane;

/// Stands over the world's origin and looks along z. Uprights stay upright: to look down, raise the horizon.
struct Camera {
    double horizon = 376;  ///< Canvas y of eye level.
    double eye = 1.6;      ///< Height above the ground.
    double focal = 900;    ///< Canvas units that a metre covers at a metre's distance.
    double centre = 512;   ///< Canvas x of the vanishing point.

    Vec3 position() const { return {0, eye, 0}; }
    Point project(Vec3 at) const {
        return {centre + focal * at.x / at.z, horizon - focal * (at.y - eye) / at.z};
    }
    /// Leaves out whatever is behind the camera.
    Outline project(const std::vector<Vec3>& shape) const;
    /// The line of sight through a canvas point, one metre deep.
    Vec3 sight(Point p) const { return {(p.x - centre) / focal, (horizon - p.y) / focal, 1}; }
    Vec3 atDepth(Point p, double z) const { return position() + sight(p) * z; }
    /// What a canvas point shows of the ground, or of a level surface above it.
    Vec3 onGround(Point p, double height = 0) const { return atDepth(p, (height - eye) / sight(p).y); }
    /// Canvas units to the metre.
    double scaleAt(Vec3 at) const { return focal / at.z; }

    Plane plane(Vec3 origin, Vec3 u, Vec3 v) const;
    /// A level plane, whose own coordinates are the world's x and z.
    Plane ground(double height = 0) const;
    /// The upright plane whose foot runs between two canvas points: x along it from the first, y up.
    Plane wallBetween(Point footLeft, Point footRight) const;
    /// The upright plane that faces the viewer at depth z, whose own coordinates are the world's x and y.
    Plane wallAt(double z) const;
};

/// A flat surface with coordinates of its own, along the perpendicular unit vectors u and v.
struct Plane {
    Camera camera;
    Vec3 origin, u, v;

    Vec3 at(Point local) const { return origin + u * local.x + v * local.y; }
    /// Points to the side that the viewer sees.
    Vec3 normal() const;
    /// From the plane to the canvas.
    Point operator()(double x, double y) const { return camera.project(at({x, y})); }
    Point operator()(Point local) const { return camera.project(at(local)); }
    Outline operator()(const Outline& local) const;
    /// From the canvas to the plane.
    Point local(Point onCanvas) const;
    Outline local(Outline onCanvas) const;
    /// The parallel plane that lies `distance` nearer to the viewer.
    Plane out(double distance) const { return {camera, origin + normal() * distance, u, v}; }
    /// The same plane, measured from another of its points.
    Plane from(Point local) const { return {camera, at(local), u, v}; }
};

struct Lamp {
    Vec3 at;
    Colour colour;
    double reach;  ///< The distance at which it is half as bright.
};

/// A lamp so far off in the given direction that it lights everything alike.
inline Lamp sunFrom(Vec3 direction, Colour colour) {
    return {unit(direction) * 1e3, colour, 1e6};
}

/// A camera and the light it sees by.
struct View : Camera {
    Colour ambient{0.5, 0.52, 0.62};
    std::vector<Lamp> lamps;

    Colour lightAt(Vec3 at, Vec3 normal) const;
    /// The lamps' reflections in a polished surface.
    Colour gleamAt(Vec3 at, Vec3 normal) const;
};

/// The canvas outline of the shadow that a shape on one plane throws from a lamp onto another.
Outline cast(const Plane& from, const Outline& shape, Vec3 lamp, const Plane& onto);

}  // namespace art
