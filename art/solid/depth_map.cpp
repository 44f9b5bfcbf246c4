/*
 * Draws a solid's facets into grids that hold one over the depth of the nearest facet, for the eye
 * or for a lamp. A Lens turns points into pixels and pixels back into lines of sight. For each
 * facet that counts, DepthMap first collects where the outline crosses the pixel rows, then fills
 * between those crossings; both steps share scratch lists that the next facet overwrites.
 * ShadowMap keeps such grids as seen from a lamp and compares a point's depth with them to tell
 * whether light gets there.
 */
#include "solid/depth_map.hpp"

namespace art {
namespace {

// Outlines are cut here before the division by depth, which would blow up at the lens and mirror
// whatever lies behind it.
constexpr double nearestDepth = 0.02;
constexpr int cubeSize = 640, distantSize = 2048;
// A little over a right angle, so that soft edges carry on across the cube's corners.
constexpr double cubeSpread = 1.03;

// Merges the camera's projection and the canvas's transform into one set of axes. Offsets such as
// the centre and the horizon are multiplied by w, the depth, because dividing by the depth later
// turns them back into plain offsets.
Lens lensOf(const Camera& camera, const Transform& toPixels) {
    const Vec3 x{camera.focal, 0, camera.centre}, y{0, -camera.focal, camera.horizon}, w{0, 0, 1};
    const auto& [origin, xAxis, yAxis] = toPixels;
    return {camera.position(), x * xAxis.x + y * yAxis.x + w * origin.x,
            x * xAxis.y + y * yAxis.y + w * origin.y, w};
}

// The first pixel whose centre is at or after the position: 2.3 and 2.5 give 2, 2.6 gives 3.
// Facets that share an edge therefore neither overlap nor leave a gap there. Clamping first keeps
// the result from low to high.
int firstPixelAfter(double position, int low, int high) {
    return -floorToInt(0.5 - std::clamp(position, double(low), double(high)));
}

}  // namespace

// Inverts measure, so that sight(x, y) measures as (x, y, 1). The three axes must not lie in one
// plane, or the volume divided by is zero.
Lens::Lens(Vec3 origin, Vec3 x, Vec3 y, Vec3 w) : origin_(origin), x_(x), y_(y), w_(w) {
    const double perVolume = 1 / dot(x, cross(y, w));
    perX_ = cross(y, w) * perVolume;
    perY_ = cross(w, x) * perVolume;
    corner_ = cross(x, y) * perVolume;
}

Lens::Lens(const Canvas& c) : Lens(lensOf(c.view, c.toPixels())) {}

Lens Lens::looking(Vec3 origin, Vec3 ahead, double spread, int size) {
    // The second reference direction serves views that look nearly straight up or down, where the
    // cross product with the first would vanish.
    const Vec3 right = unit(cross(ahead, std::abs(ahead.y) < 0.9 ? Vec3{0, 1, 0} : Vec3{1, 0, 0}));
    const double half = size / 2.0;
    // Adding `ahead` moves the middle of the view to half its size. With 640 pixels, a point
    // straight ahead lands at 320, and one `spread` metres aside per metre ahead lands at 0 or
    // 640. `ahead` must have unit length.
    return {origin, (right * (1 / spread) + ahead) * half,
            (cross(right, ahead) * (1 / spread) + ahead) * half, ahead};
}

// The facet list stays empty for a lamp. For the eye it points into the solid, whose facets must
// stay put for as long as this map is used.
DepthMap::DepthMap(const Solid& solid, const Lens& lens, PixelBox box, Viewer viewer)
    : lens_(lens), nearness_(box), facets_(viewer == eye ? size_t(box.width()) * box.height() : 0) {
    for (const Facet& facet : solid.facets()) {
        const bool stopsLight = facet.role == Facet::opaque || facet.role == Facet::unseen;
        // Unseen facets cast shadows without being drawn; translucent ones and catchers are drawn
        // but cast none.
        if (viewer == eye ? facet.role == Facet::unseen : !stopsLight) continue;
        findCrossings(facet);
        if (!crossings_.empty()) fillBetweenCrossings(facet);
    }
}

void DepthMap::findCrossings(const Facet& facet) {
    projected_.clear();
    crossings_.clear();
    const auto keep = [&](Vec3 p) { projected_.push_back({p.x / p.z, p.y / p.z}); };
    Vec3 previous = lens_.measure(facet.outline.back());
    for (const Vec3 corner : facet.outline) {
        const Vec3 next = lens_.measure(corner);
        // An edge that passes through the cutting depth gains a point there. From depth 0.01 to
        // 0.04, that is a third of the way along.
        if ((previous.z < nearestDepth) != (next.z < nearestDepth)) {
            keep(mix(previous, next, (nearestDepth - previous.z) / (next.z - previous.z)));
        }
        if (next.z >= nearestDepth) keep(next);
        previous = next;
    }
    const PixelBox& view = box();
    for (size_t i = 0; i < projected_.size(); ++i) {
        Point top = projected_[i], bottom = projected_[(i + 1) % projected_.size()];
        if (top.y > bottom.y) std::swap(top, bottom);
        // The end row is left out, so a corner between two edges counts once and each row gets an
        // even number of crossings. A level edge gets no rows, which also keeps the division below
        // from being by zero.
        const int end = firstPixelAfter(bottom.y, view.top, view.bottom);
        for (int row = firstPixelAfter(top.y, view.top, view.bottom); row < end; ++row) {
            const double x = mix(top.x, bottom.x, (row + 0.5 - top.y) / (bottom.y - top.y));
            // Crossings outside the box are moved to its border, not dropped, since a lost one
            // would spoil the pairing.
            crossings_.push_back({row, firstPixelAfter(x, view.left, view.right)});
        }
    }
    std::ranges::sort(crossings_);
}

void DepthMap::fillBetweenCrossings(const Facet& facet) {
    // For a point on the facet's plane, one over the depth is linear in the pixel position, so a
    // single step carries it along a row. A plane seen edge-on covers nothing and would divide by
    // zero.
    const double distance = dot(facet.normal, facet.outline[0] - lens_.origin());
    if (std::abs(distance) < 1e-7) return;
    const auto nearnessAt = [&](double x, double y) {
        return dot(facet.normal, lens_.sight(x, y)) / distance;
    };
    const double step = nearnessAt(1, 0) - nearnessAt(0, 0);
    // After sorting by row and column, neighbours pair up as the start and end of a filled
    // stretch, so holes stay open.
    for (size_t i = 0; i + 1 < crossings_.size(); i += 2) {
        const auto [y, left] = crossings_[i];
        double nearness = nearnessAt(left + 0.5, y + 0.5);
        for (int x = left; x < crossings_[i + 1].column; ++x, nearness += step) {
            // Of two facets in one plane, the later is seen.
            if (nearness * (1 + 1e-6) < nearness_(x, y)) continue;
            nearness_(x, y) = float(nearness);
            if (!facets_.empty()) facets_[index(x, y)] = &facet;
        }
    }
}

ShadowMap::ShadowMap(const Solid& solid, Vec3 lamp) : lamp_(lamp), pixelAngle_(2 * cubeSpread / cubeSize) {
    const auto [low, high] = extentOf(solid);
    const Vec3 toMiddle = mix(low, high, 0.5) - lamp;
    // Half the solid's diagonal over the lamp's distance: 4 m seen from 100 m gives 0.02, and one
    // view is enough. Nearer lamps need a view in all six directions.
    const double spread = length(high - low) / 2 / length(toMiddle);
    if (spread < 0.1) {
        pixelAngle_ = 2 * spread / distantSize;
        views_.emplace_back(solid, Lens::looking(lamp, unit(toMiddle), spread, distantSize),
                            PixelBox{0, 0, distantSize, distantSize}, DepthMap::lamp);
        return;
    }
    // viewOf finds its view by position in this order: x, y, z, each with the positive side first.
    for (const Vec3 ahead : {Vec3{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}}) {
        views_.emplace_back(solid, Lens::looking(lamp, ahead, cubeSpread, cubeSize),
                            PixelBox{0, 0, cubeSize, cubeSize}, DepthMap::lamp);
    }
}

const DepthMap& ShadowMap::viewOf(Vec3 at) const {
    if (isDistant()) return views_[0];
    const Vec3 way = at - lamp_, size{std::abs(way.x), std::abs(way.y), std::abs(way.z)};
    // Taking the longest axis keeps the point inside that view's right angle. An offset of (-3, 1,
    // 2) picks views_[1], the one towards negative x.
    if (size.x >= size.y && size.x >= size.z) return views_[way.x < 0];
    return size.y >= size.z ? views_[2 + (way.y < 0)] : views_[4 + (way.z < 0)];
}

double ShadowMap::exposure(Vec3 at, Vec3 normal, double jitter) const {
    static constexpr Point taps[]{{1, 0}, {0, 0.8}, {-0.6, 0}, {0, -1}, {0.25, -0.25}, {-0.6, 0.6}};
    const double softness = isDistant() ? 1.6 : 3.2;
    // Lifted off its surface, which would otherwise shade itself.
    const Vec3 lifted = at + normal * (length(at - lamp_) * pixelAngle_ * (softness + 0.8));
    const DepthMap& view = viewOf(lifted);
    const Vec3 seen = view.lens().measure(lifted);
    // Jitter turns the whole pattern of taps, so that neighbouring pixels trade bands in the soft
    // edge for fine grain.
    const Point pixel = Point{seen.x, seen.y} / seen.z, axis = polar(jitter * 2 * pi, softness);
    int open = 0;
    for (const Point tap : taps) {
        const Point p = pixel + axis * tap.x + perpendicular(axis) * tap.y;
        // Something 2 m from the lamp stores 0.5; a point at 3 m makes 1.5 and is shaded. Where
        // nothing is stored, the 0 leaves the point lit.
        open += view.nearness(int(p.x), int(p.y)) * seen.z < 1;
    }
    return open / double(std::size(taps));
}

// One hard sample with no lift, for points in open air rather than on a surface.
bool ShadowMap::reaches(Vec3 at) const {
    const DepthMap& view = viewOf(at);
    const Vec3 seen = view.lens().measure(at);
    return view.nearness(int(seen.x / seen.z), int(seen.y / seen.z)) * seen.z < 1;
}

std::pair<Vec3, Vec3> extentOf(const Solid& solid) {
    // With no facets, the corners come back inside out, low at 1e9 and high at -1e9.
    Vec3 low{1e9, 1e9, 1e9}, high = -low;
    for (const Facet& facet : solid.facets()) {
        for (const Vec3 p : facet.outline) {
            low = {std::min(low.x, p.x), std::min(low.y, p.y), std::min(low.z, p.z)};
            high = {std::max(high.x, p.x), std::max(high.y, p.y), std::max(high.z, p.z)};
        }
    }
    return {low, high};
}

}  // namespace art
