// Small things modelled piece by piece, from back to front, and lit from the upper left however they are
// turned.
#pragma once

#include <functional>
#include <memory>

#include "kit/model/finish.hpp"
#include "kit/model/shape.hpp"
#include "paint/canvas.hpp"

namespace art::model {

/// A colour, which may be given as 0xrrggbb.
struct Ink : Colour {
    constexpr Ink(Colour colour) : Colour(colour) {}
    constexpr Ink(uint32_t hex) : Colour(rgb(hex)) {}
};

/// A place on a canvas to model at. It is cheap to copy, and must not outlive the canvas.
class Figurine {
public:
    /// Uses the canvas's present coordinates.
    explicit Figurine(Canvas& canvas) : canvas_(&canvas), toPixels_(canvas.toPixels()) {}

    /// The angle is in degrees.
    Figurine at(Point origin, double scale = 1, double angle = 0) const;
    Figurine stretched(Point factors) const;
    Figurine mirrored() const { return stretched({-1, 1}); }
    Figurine within(const Shape& shape) const;
    Figurine tinted(Colour light) const;

    // These are shaded, and cast a little shadow on what is under them.

    /// Its edge rolls away over `bevel` units.
    void solid(const Shape& shape, const Finish& finish, double bevel) const;
    /// Its edge is cut in flat facets.
    void chiselled(const Shape& shape, const Finish& finish, double bevel) const;
    void hollow(const Shape& shape, const Finish& finish, double bevel) const;
    /// A round bar along each contour.
    void rod(const Shape& spine, double startWidth, double endWidth, const Finish& finish) const;
    /// Turned on a lathe about x = 0; the profile is its right side, from top to bottom.
    void turned(const Shape& profile, const Finish& finish) const;
    void ball(Point centre, double radius, const Finish& finish) const;

    // These are flat.

    void wash(const Shape& shape, Ink colour, double alpha = 1, double soft = 0) const;
    void gradient(const Shape& shape, Point from, Ink first, Point to, Ink last) const;
    void line(const Shape& lines, double width, Ink colour, double alpha = 1) const;
    void engrave(const Shape& lines, double width) const;
    void glow(Point centre, double radius, Ink colour, double alpha) const;
    void sparkle(Point centre, double radius) const;
    /// Stretches a finished painting over an area, whatever `within` allows.
    void picture(Canvas painting, Area into) const;

private:
    /// How a surface leans on the canvas (0 faces the viewer, 1 is edge on), and the place in its grain.
    struct Spot {
        Point lean;
        Point grain;
    };
    enum class Edge { rolled, faceted, sunken };

    Point local(int x, int y) const { return toPixels_.inverse()({x + 0.5, y + 0.5}); }
    Point onCanvas(Point lean) const;
    Field coverage(const Shape& shape, double soft = 0) const;
    double clipAt(int x, int y) const;
    void lay(const Field& shares, const std::function<Paint(int x, int y)>& pigment) const;
    void castShadow(const Field& shares) const;
    void shade(const Field& shares, const Finish& finish,
               const std::function<Spot(int x, int y)>& spotAt) const;
    void bevelled(const Shape& shape, const Finish& finish, double bevel, Edge edge) const;

    Canvas* canvas_;
    Transform toPixels_;
    Colour light_ = white;
    std::vector<std::shared_ptr<const Field>> clips_;
};

}  // namespace art::model
