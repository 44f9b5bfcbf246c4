/*
 * Draws one canvas onto another by walking the target's pixels and looking up where each falls in
 * the source. The public functions differ mainly in the corners and the light they choose; all of
 * them end in `project`, which maps, averages and blends. Corners run top left, top right, bottom
 * right, bottom left, and the mapping relies on that order.
 */
#include "paint/compose.hpp"

#include "paint/brushes.hpp"

namespace art {
namespace {

/// Finds where a point lies in a quadrilateral seen in perspective, as shares across and down.
class QuadMap {
public:
    // Solves for the perspective map from the unit square to the corners, then stores its inverse.
    // In a parallelogram `skew` is zero, so `g` and `h` vanish and the map is a plain linear one.
    // The corners at `b`, `c` and `d` must not lie on one line, as `spread` is a divisor.
    explicit QuadMap(const Outline& corners) {
        const Point a = corners.at(0), b = corners.at(1), c = corners.at(2), d = corners.at(3);
        const Point skew = a - b + c - d;
        const double spread = cross(b - c, d - c);
        const double g = cross(skew, d - c) / spread, h = cross(b - c, skew) / spread;
        const auto column = [](Point p, double w) { return Vec3{p.x, p.y, w}; };
        const Vec3 across = column(b - a + b * g, g), down = column(d - a + d * h, h), corner = column(a, 1);
        // These are the rows of the inverse matrix before division by its determinant. That factor
        // cancels in the call operator, where two rows are divided by the third.
        rows_ = {cross(down, corner), cross(corner, across), cross(across, down)};
    }

    Point operator()(Point p) const {
        const Vec3 seen{p.x, p.y, 1};
        return Point{dot(rows_[0], seen), dot(rows_[1], seen)} / dot(rows_[2], seen);
    }

private:
    std::array<Vec3, 3> rows_;
};

// Where the source is shrunk, each pixel averages a grid of samples, or fine detail would sparkle.
void project(Canvas& c, const Canvas& source, const Outline& corners, double alpha, auto&& lightAt) {
    if (corners.size() != 4) return;
    // `cover` takes the corners in present coordinates but hands back pixels, so the map has to be
    // built from corners in pixels.
    const Outline inPixels = transformed(corners, c.toPixels());
    const QuadMap toShares(inPixels);
    const Point size{source.pixels().width(), source.pixels().height()};
    // Source pixels for each target pixel along an edge, rounded up from a fraction of 0.3: 300
    // onto 100 gives 3 taps, 100 onto 200 gives 1. The top and left edges settle the grid for the
    // whole shape.
    const auto taps = [](double from, Point to) { return std::clamp(int(from / length(to) + 0.7), 1, 16); };
    const int across = taps(size.x, inPixels[1] - inPixels[0]),
              down = taps(size.y, inPixels[3] - inPixels[0]);
    c.cover(corners, 0, [&](int x, int y, double share) {
        Colour sum;
        double weight = 0;
        PixelBox{0, 0, across, down}.forEach([&](int i, int j) {
            const Paint tap =
                source.sampleAtPixel(toShares({x + (i + 0.5) / across, y + (j + 0.5) / down}) * size);
            // Colours are weighted by alpha, so transparent taps do not tint the edges. Two opaque
            // red taps and two empty ones give pure red at alpha 0.5.
            sum = sum + tap.colour * tap.alpha;
            weight += tap.alpha;
        });
        if (weight <= 0) return;
        c.blendPixel(x, y, {sum * (1 / weight) * lightAt(x, y), weight / (across * down) * share * alpha});
    });
}

}  // namespace

void draw(Canvas& c, const Canvas& source, double alpha) {
    draw(c, source, source.area(), alpha);
}

void draw(Canvas& c, const Canvas& source, Area into, double alpha) {
    drawOnQuad(c, source, box(into), alpha);
}

void drawOnQuad(Canvas& c, const Canvas& source, const Outline& corners, double alpha, Colour light) {
    project(c, source, corners, alpha, [&](int, int) { return light; });
}

void drawOnPlane(Canvas& c, const Canvas& source, const Plane& plane, Area local, double lit) {
    const Vec3 normal = plane.normal();
    // Bottom and top are swapped, so that the source's first row lands on the edge with the larger
    // local y.
    const Outline corners = plane(box(local.left(), local.bottom(), local.right(), local.top()));
    project(c, source, corners, 1, [&](int x, int y) {
        return mix(white, c.view.lightAt(plane.at(plane.local(c.pointAt(x, y))), normal), lit);
    });
}

void drawShadow(Canvas& c, const Canvas& source, Area into, double soft, double amount) {
    // The extra `soft + 2` on each side gives the blur room to spread before the canvas ends.
    Canvas silhouette(into.grown(soft + 2), 1);
    // Black light multiplies the colours to zero but leaves alpha alone, which turns the source
    // into its silhouette.
    drawOnQuad(silhouette, source, box(into), 1, black);
    blur(silhouette, soft);
    draw(c, silhouette, amount);
}

Canvas glimpse(const Canvas& source, Area opening, double margin, Point seen, double scale, double light) {
    Canvas result(opening.grown(margin), 1);
    // Places `seen` at the centre of the opening. With centre (100, 80), `seen` (30, 20) and scale
    // 2, the origin is (40, 40), and 40 + 30 * 2 is 100 again.
    const Scope placed = result.at(opening.centre() - seen * scale, scale);
    drawOnQuad(result, source, box(source.area()), 1, grey(light));
    return result;
}

Canvas resized(const Canvas& source, double width, double height, double density) {
    Canvas result(width, height, density);
    draw(result, source, result.area());
    return result;
}

}  // namespace art
