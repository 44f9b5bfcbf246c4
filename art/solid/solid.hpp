// Things built in the round, so that what hides and shades what is worked out instead of placed by hand.
#pragma once

#include <memory>

#include "paint/canvas.hpp"
#include "paint/materials.hpp"

namespace art {

/// A local system of coordinates within the world.
struct Frame {
    Vec3 origin, x{1, 0, 0}, y{0, 1, 0}, z{0, 0, 1};

    Vec3 direction(Vec3 local) const { return x * local.x + y * local.y + z * local.z; }
    Vec3 operator()(Vec3 local) const { return origin + direction(local); }
};

/// One flat piece of a solid's skin.
struct Facet {
    enum Role {
        opaque,
        translucent,  ///< Seen, but lets light through.
        unseen,       ///< Only throws shadows.
        catcher,      ///< Stands for something already painted, and only takes shadows.
    };
    struct Corner {
        Vec3 at, normal;
        Point texture;
    };

    std::vector<Vec3> outline;
    Vec3 normal;
    /// Three points of the facet's plane, between which normal and texture vary evenly.
    std::array<Corner, 3> corners;
    std::shared_ptr<const Material> material;
    Role role = opaque;

    Corner interpolated(Vec3 at) const;
};

/// Brushwork that belongs to a place on a solid: a flame, a glint, a cobweb.
struct Flourish {
    Vec3 at;
    double scale;
    std::function<void(Canvas&)> paint;
};

/// A model of one thing or of a whole room. Sizes are metres, y is up, and a thing's front faces -z.
class Solid {
public:
    Random random;

    /// Moves the origin, turns about the upright (positive swings the front to the right), and scales.
    Scope at(Vec3 origin, double turn = 0, double scale = 1);
    /// Leans the top back (about x) and then to the right (about z).
    Scope tilted(double back, double right = 0);
    Scope stretched(Vec3 factors);
    /// Takes a plane's own x and y, measured from `origin`, with z going into it.
    Scope on(const Plane& plane, Point origin = {});
    Scope as(Facet::Role role);
    Vec3 toWorld(Vec3 local) const { return frame_(local); }

    /// A flat shape, upright at depth z or level at height y (where the shape's y is z).
    void sheet(const Outline& shape, double z, const Material& material);
    void level(const Outline& plan, double y, const Material& material);
    /// An upright shape given thickness, a level one given height, and only the sides of the former.
    void slab(const Outline& shape, double front, double back, const Material& material);
    void prism(const Outline& plan, double bottom, double top, const Material& material);
    void sides(const Outline& shape, double front, double back, const Material& material);
    void box(Vec3 corner, Vec3 opposite, const Material& material);
    /// A squared bar, with the material's y along it.
    void bar(Vec3 from, Vec3 to, double width, double depth, const Material& material);

    /// A profile of (radius, height) points, turned about the upright through `foot`.
    void lathe(Vec3 foot, const Outline& profile, const Material& material, int segments = 20);
    void ball(Vec3 centre, double radius, const Material& material);
    void rod(Vec3 from, Vec3 to, double radius, const Material& material);
    void tube(const std::vector<Vec3>& path, double startRadius, double endRadius, const Material& material);
    /// A tube along an upright outline at depth z: a ring, a hook, a moulding.
    void wire(const Outline& path, double z, double radius, const Material& material);
    /// A smooth skin through `place(u, v)`, for u and v from 0 to 1. The material sees (u, v) times `size`.
    void surface(int columns, int rows, Point size, const std::function<Vec3(double, double)>& place,
                 const Material& material);

    void lamp(Vec3 at, Colour colour, double reach);
    /// Painted afterwards, unless that point is hidden, with (0, 0) there, y down and a unit to the
    /// centimetre.
    void flourish(Vec3 at, std::function<void(Canvas&)> paint);

    void add(const Solid& other);
    /// Its lamps and shadows alone, to light a moving piece that is rendered by itself.
    Solid unseen() const;

    const std::vector<Facet>& facets() const { return facets_; }
    const std::vector<Lamp>& lamps() const { return lamps_; }
    const std::vector<Flourish>& flourishes() const { return flourishes_; }

private:
    using Shared = std::shared_ptr<const Material>;
    using Grid = std::vector<std::vector<Facet::Corner>>;

    Scope within(const Frame& local);
    void flat(const Outline& shape, const Frame& plane, const Shared& material);
    void skin(Grid grid, const Shared& material);

    std::vector<Facet> facets_;
    std::vector<Lamp> lamps_;
    std::vector<Flourish> flourishes_;
    Frame frame_;
    Facet::Role role_ = Facet::opaque;
};

}  // namespace art
