/*
 * Turns positions on the canvas into a modelled room. The constructor projects the corners onto
 * the ground as a plan, in which a Point's y is world z, and raises one wall on each side of it.
 * Openings are measured on a wall's plane and stored with that wall as holes, which build cuts out
 * and band works round. Holes must therefore be added before either is called.
 */
#include "kit/room.hpp"

#include <utility>

namespace art {
namespace {

constexpr double behindViewer = -1.5;

Outline withHoles(Outline shape, const std::vector<Outline>& holes) {
    for (const Outline& hole : holes) shape = withHole(shape, hole);
    return shape;
}

}  // namespace

double Opening::rise() const {
    // Indexed by Head, so the order must match the enum. The cap keeps an arch from swallowing a
    // low opening: round, 2 wide and 1.5 high, rises 0.9 and not 1.
    constexpr double perWidth[]{0, 0.5, 0.72, 0.2};
    return std::min(width * perWidth[head], height * 0.6);
}

Outline Opening::outline(double margin) const {
    const double half = width / 2 + margin;
    if (head == square) return box(-half, 0, half, height + margin);
    return (head == pointed ? pointedArch : arch)(-half, half, spring(), rise() + margin, 0);
}

Opening openingOn(const Plane& wall, Area onCanvas, Opening::Head head) {
    const double left = wall.local(onCanvas.at(0, 0.5)).x, right = wall.local(onCanvas.at(1, 0.5)).x;
    // The middle is taken on the wall and not on the canvas, because perspective shifts it on a
    // receding wall.
    const double middle = wall((left + right) / 2, 0).x;
    const Point sill = wall.local(Point{middle, onCanvas.bottom()}),
                top = wall.local(Point{middle, onCanvas.top()});
    return {wall.from(sill), std::abs(right - left), top.y - sill.y, head};
}

Opening doorwayOn(const Plane& wall, Area onCanvas, Opening::Head head) {
    Opening opening = openingOn(wall, onCanvas, head);
    // The sill drops to the wall's foot and the height grows by the same amount, so the head stays
    // where it was: a sill 0.3 up turns a height of 1.8 into 2.1.
    opening.height += std::exchange(opening.plane.origin.y, wall.origin.y) - wall.origin.y;
    return opening;
}

Room::Room(const Camera& camera, const Outline& corners, double height)
    : plan_(camera.ground().local(corners)), height_(height) {
    // One extra point at each end closes the plan. Four corners give six points and six walls: the
    // first and the last two are the hidden ones, which is why public indices are shifted by one
    // and wallCount subtracts three.
    plan_.insert(plan_.begin(), {plan_.front().x, behindViewer});
    plan_.push_back({plan_.back().x, behindViewer});
    for (size_t i = 0; i < plan_.size(); ++i) {
        const Point from = plan_[i], run = plan_[(i + 1) % plan_.size()] - from;
        walls_.push_back({camera.plane({from.x, 0, from.y}, {run.x, 0, run.y}, {0, 1, 0}), length(run), {}});
    }
}

Opening Room::doorway(int index, Area onCanvas, Opening::Head head) {
    return cut(index, doorwayOn(wall(index), onCanvas, head));
}

Opening Room::window(int index, Area onCanvas, Opening::Head head) {
    return cut(index, openingOn(wall(index), onCanvas, head));
}

Opening Room::cut(int index, const Opening& opening) {
    const Plane& plane = wall(index);
    const Vec3 sill = opening.plane.origin - plane.origin;
    // A hair below the sill, so that the floor and not the wall shows in a doorway.
    walls_.at(index + 1).holes.push_back(moved(opening.outline(), {dot(sill, plane.u), sill.y - 0.002}));
    return opening;
}

void Room::build(Solid& s, const Fabric& fabric) const {
    s.level(withHoles(box(bounds(plan_).grown(8)), floorHoles_), 0, fabric.floor);
    s.level(withHoles(plan_, ceilingHoles_), height_, fabric.ceiling);
    double travelled = 0;
    for (const Wall& wall : walls_) {
        const Scope placed = s.on(wall.plane);
        // The distance already covered is captured by value, so the pattern runs on round the
        // corners instead of restarting on each wall.
        const Material material = [walls = fabric.walls, travelled](Point p) {
            return walls({p.x + travelled, p.y});
        };
        s.sheet(withHoles(box(-0.01, -0.1, wall.length + 0.01, height_ + 0.1), wall.holes), 0, material);
        for (const Outline& hole : wall.holes) s.sides(hole, 0, fabric.thickness, material);
        travelled += wall.length;
    }
}

void Room::band(Solid& s, double bottom, double top, double depth, const Material& material) const {
    for (const Wall& wall : walls_) {
        std::vector<double> ends{0, wall.length};
        for (const Outline& hole : wall.holes) {
            const Area gap = bounds(hole);
            // An Area's top is its smaller y, which on a wall is the lower edge, so this picks the
            // holes that reach into the band's height.
            if (gap.top() < top && gap.bottom() > bottom) ends.insert(ends.end(), {gap.left(), gap.right()});
        }
        std::ranges::sort(ends);
        const Scope placed = s.on(wall.plane);
        // Sorted ends pair up as stretches of solid wall: a hole from 1 to 2 in a wall 5 long
        // gives 0 to 1 and 2 to 5. Overlapping holes would break the pairing.
        for (size_t i = 0; i < ends.size(); i += 2)
            s.slab(box(ends[i], bottom, ends[i + 1], top), -depth, 0, material);
    }
}

void Room::joists(Solid& s, double spacing, double size, const Material& material) const {
    const Area floor = bounds(plan_);
    // Starts against the far wall and steps towards the viewer, stopping at z = 1. The spacing
    // must be positive or the loop would not end.
    for (double z = floor.bottom() - size / 2; z > 1; z -= spacing) {
        s.bar({floor.left(), height_ - size / 2, z}, {floor.right(), height_ - size / 2, z}, size, size,
              material);
    }
}

}  // namespace art
