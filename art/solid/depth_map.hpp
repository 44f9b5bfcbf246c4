#pragma once

#include "solid/solid.hpp"

namespace art {

/// Any pinhole view: a point's pixel is its offset from the origin measured along x and y, divided by w.
class Lens {
public:
    Lens(Vec3 origin, Vec3 x, Vec3 y, Vec3 w);
    /// The canvas's camera, through its present transform.
    explicit Lens(const Canvas& c);
    /// A square view, `size` pixels across, that sees `spread` metres to each side for each metre ahead.
    static Lens looking(Vec3 origin, Vec3 ahead, double spread, int size);

    Vec3 origin() const { return origin_; }
    /// Pixel x and y, each still multiplied by the depth, and the depth.
    Vec3 measure(Vec3 at) const {
        return {dot(at - origin_, x_), dot(at - origin_, y_), dot(at - origin_, w_)};
    }
    /// The line of sight through a position in pixels, one unit of depth long.
    Vec3 sight(double x, double y) const { return perX_ * x + perY_ * y + corner_; }

private:
    Vec3 origin_, x_, y_, w_, perX_, perY_, corner_;
};

/// The nearest facet at each pixel of a view.
class DepthMap {
public:
    /// A lamp's view holds what stops light; the eye's holds what is seen.
    enum Viewer { eye, lamp };

    DepthMap(const Solid& solid, const Lens& lens, PixelBox box, Viewer viewer);

    const Lens& lens() const { return lens_; }
    const PixelBox& box() const { return nearness_.box(); }
    /// One over the depth, or 0 where there is nothing. Beyond the box, the edge is repeated.
    double nearness(int x, int y) const { return nearness_.clamped(x, y); }
    /// Null where there is nothing. For the eye only.
    const Facet* facet(int x, int y) const { return facets_[index(x, y)]; }
    Vec3 place(int x, int y) const {
        return lens_.origin() + lens_.sight(x + 0.5, y + 0.5) * (1 / nearness(x, y));
    }

private:
    struct Crossing {
        int row, column;
        auto operator<=>(const Crossing&) const = default;
    };

    size_t index(int x, int y) const { return size_t(y - box().top) * box().width() + (x - box().left); }
    void findCrossings(const Facet& facet);
    void fillBetweenCrossings(const Facet& facet);

    Lens lens_;
    Field nearness_;
    std::vector<const Facet*> facets_;
    Outline projected_;
    std::vector<Crossing> crossings_;
};

/// Tells how much of one lamp's light reaches a point.
class ShadowMap {
public:
    ShadowMap(const Solid& solid, Vec3 lamp);

    bool isDistant() const { return views_.size() == 1; }
    /// From 0 to 1, with a soft edge; `jitter`, from 0 to 1, should differ between neighbouring pixels.
    double exposure(Vec3 at, Vec3 normal, double jitter) const;
    bool reaches(Vec3 at) const;

private:
    const DepthMap& viewOf(Vec3 at) const;

    Vec3 lamp_;
    double pixelAngle_;
    std::vector<DepthMap> views_;
};

/// Opposite corners of the box that holds a solid.
std::pair<Vec3, Vec3> extentOf(const Solid& solid);

}  // namespace art
