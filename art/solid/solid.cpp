/*
 * Builds solids out of flat facets, placed by a current frame and marked with a current role.
 * Methods that return a Scope change one of these and put it back when the Scope ends, so the
 * Scope must be held in a variable and nested ones must end in reverse order. Shapes come down to
 * two makers: flat adds one planar outline, and skin turns a grid of points into smoothly shaded
 * triangles. Points are placed as they are added, so later changes of frame do not move them.
 */
#include "solid/solid.hpp"

#include <utility>

namespace art {
namespace {

// The facets of a shape hold one copy together, which outlives the caller's material.
auto shared(const Material& material) {
    return std::make_shared<const Material>(material);
}

// Exact on purpose: the ends of a cut must be the very same numbers both times.
bool same(Point a, Point b) {
    return a.x == b.x && a.y == b.y;
}

// The cut that joins a hole to its shape is walked once each way.
bool isCut(const Outline& shape, Point from, Point to) {
    // Looks for an edge that runs the opposite way between the same two points.
    for (size_t i = 0; i < shape.size(); ++i) {
        if (same(shape[i], to) && same(shape[(i + 1) % shape.size()], from)) return true;
    }
    return false;
}

Frame frameAlong(Vec3 origin, Vec3 heading) {
    const Vec3 y = unit(heading);
    // Headings close to the z axis need another reference, as the cross product of parallel
    // vectors is zero.
    const Vec3 x = unit(cross(y, std::abs(y.z) < 0.95 ? Vec3{0, 0, 1} : Vec3{0, -1, 0}));
    return {origin, x, y, cross(x, y)};
}

/// Splits a profile at its sharp corners, which must not be shaded as if they were round.
std::vector<Outline> smoothRuns(const Outline& profile) {
    std::vector<Outline> runs(1);
    for (size_t i = 0; i < profile.size(); ++i) {
        runs.back().push_back(profile[i]);
        if (i == 0 || i + 1 == profile.size()) continue;
        // A turn of more than about 41 degrees is sharp. The corner point ends one run and starts
        // the next, so the surface has no gap but each side keeps its own normals.
        if (dot(unit(profile[i] - profile[i - 1]), unit(profile[i + 1] - profile[i])) < 0.75) {
            runs.push_back({profile[i]});
        }
    }
    return runs;
}

}  // namespace

// Finds how far the point lies along two sides of the corner triangle and blends by those shares.
// They are not limited to the triangle: flat gives unit corners for a whole outline, so point (3,
// 2) gets texture (3, 2). The blended normal is not of unit length.
Facet::Corner Facet::interpolated(Vec3 at) const {
    const auto& [a, b, c] = corners;
    const Vec3 ab = b.at - a.at, ac = c.at - a.at, offset = at - a.at;
    const double perArea = 1 / dot(cross(ab, ac), normal);
    const double s = dot(cross(offset, ac), normal) * perArea, t = dot(cross(ab, offset), normal) * perArea;
    return {at, a.normal + (b.normal - a.normal) * s + (c.normal - a.normal) * t,
            a.texture + (b.texture - a.texture) * s + (c.texture - a.texture) * t};
}

Scope Solid::within(const Frame& local) {
    // The origin is placed as a point, but the axes are turned and scaled without being moved.
    const Frame inner{frame_(local.origin), frame_.direction(local.x), frame_.direction(local.y),
                      frame_.direction(local.z)};
    // The Scope refers to this very solid, which must not be moved or destroyed before it ends.
    return Scope([this, before = std::exchange(frame_, inner)] { frame_ = before; });
}

Scope Solid::at(Vec3 origin, double turn, double scale) {
    const Point axis = polar(turn, scale);
    return within({origin, {axis.x, 0, axis.y}, {0, scale, 0}, {-axis.y, 0, axis.x}});
}

// The thing is first leant back, its top moving towards positive z, and then rolled to the right.
// The order matters when both angles are used.
Scope Solid::tilted(double back, double right) {
    const Point pitch = polar(back), roll = polar(right);
    const Frame rolled{{}, {roll.x, -roll.y, 0}, {roll.y, roll.x, 0}};
    return within(
        {{}, rolled.x, rolled.direction({0, pitch.x, pitch.y}), rolled.direction({0, -pitch.y, pitch.x})});
}

// Uneven factors do not skew the shading, because flat and skin take normals from the placed
// geometry.
Scope Solid::stretched(Vec3 factors) {
    return within({{}, {factors.x, 0, 0}, {0, factors.y, 0}, {0, 0, factors.z}});
}

// Replaces the current frame instead of nesting in it, so earlier turns and scales have no effect
// here. Positive z goes in behind the plane.
Scope Solid::on(const Plane& plane, Point origin) {
    const Frame frame{plane.at(origin), plane.u, plane.v, -plane.normal()};
    return Scope([this, before = std::exchange(frame_, frame)] { frame_ = before; });
}

Scope Solid::as(Facet::Role role) {
    return Scope([this, before = std::exchange(role_, role)] { role_ = before; });
}

void Solid::flat(const Outline& shape, const Frame& plane, const Shared& material) {
    const auto place = [&](Point p) { return frame_(plane({p.x, p.y, 0})); };
    const Vec3 normal = unit(cross(frame_.direction(plane.x), frame_.direction(plane.y)));
    const auto corner = [&](Point p) { return Facet::Corner{place(p), normal, p}; };
    // Texture coordinates are those of the plane before the frame applies, so a pattern grows and
    // turns with its thing.
    Facet facet{{}, normal, {corner({0, 0}), corner({1, 0}), corner({0, 1})}, material, role_};
    for (const Point point : shape) facet.outline.push_back(place(point));
    facets_.push_back(std::move(facet));
}

void Solid::skin(Grid grid, const Shared& material) {
    const int rows = int(grid.size()), columns = int(grid[0].size());
    for (auto& row : grid) {
        // Placed before the normals are taken, so these come out right in a stretched frame too.
        for (Facet::Corner& corner : row) corner.at = frame_(corner.at);
    }
    const auto at = [&](int row, int column) {
        const auto& line = grid[std::clamp(row, 0, rows - 1)];
        // When a row closes on itself, its last point repeats the first and is skipped. With 9
        // columns, -1 leads to 7 and 9 to 1, so both ends of the seam get the same normal.
        const bool wraps = length(line.front().at - line.back().at) < 1e-9;
        return line[wraps ? (column + columns - 1) % (columns - 1) : std::clamp(column, 0, columns - 1)].at;
    };
    PixelBox{0, 0, columns, rows}.forEach([&](int i, int j) {
        // At a pole the row has no length, so its neighbours lend theirs.
        Vec3 sideways;
        for (const int k : {j - 1, j, j + 1}) sideways = sideways + (at(k, i + 1) - at(k, i - 1));
        grid[j][i].normal = unit(cross(unit(sideways), unit(at(j + 1, i) - at(j - 1, i))));
    });
    const auto triangle = [&](const Facet::Corner& a, const Facet::Corner& b, const Facet::Corner& c) {
        const Vec3 area = cross(b.at - a.at, c.at - a.at);
        // Triangles at a pole can collapse to a line; they have no normal to divide out.
        if (length(area) < 1e-10) return;
        facets_.push_back({{a.at, b.at, c.at}, area * (1 / length(area)), {a, b, c}, material, role_});
    };
    PixelBox{1, 1, columns, rows}.forEach([&](int i, int j) {
        // Both triangles wind the same way as the cross product that made the corner normals. The
        // renderer relies on it: it takes the sign from the facet's normal and applies it to the
        // blended one.
        triangle(grid[j - 1][i - 1], grid[j - 1][i], grid[j][i]);
        triangle(grid[j - 1][i - 1], grid[j][i], grid[j][i - 1]);
    });
}

void Solid::sheet(const Outline& shape, double z, const Material& material) {
    flat(shape, {{0, 0, z}}, shared(material));
}

void Solid::level(const Outline& plan, double y, const Material& material) {
    flat(plan, {{0, y, 0}, {1, 0, 0}, {0, 0, 1}}, shared(material));
}

void Solid::sides(const Outline& shape, double front, double back, const Material& material) {
    const Shared skin = shared(material);
    for (size_t i = 0; i < shape.size(); ++i) {
        const Point from = shape[i], to = shape[(i + 1) % shape.size()];
        // Skips doubled points, which have no direction, and the cuts to holes, which would put
        // walls inside the shape.
        if (length(to - from) < 1e-9 || isCut(shape, from, to)) continue;
        // Measured so that courses on an upright side meet those of the front.
        const Point heading = unit(to.y < from.y ? from - to : to - from);
        // The point of the edge's line closest to the origin. For an edge from (2, 1) to (2, 3) it
        // is (2, 0), and the side's texture runs from 1 to 3, just like the height.
        const Point foot = from - heading * dot(from, heading);
        const Frame side{{foot.x, foot.y, 0}, {0, 0, 1}, {heading.x, heading.y, 0}};
        flat(art::box(front, dot(from, heading), back, dot(to, heading)), side, skin);
    }
}

void Solid::slab(const Outline& shape, double front, double back, const Material& material) {
    sheet(shape, front, material);
    sheet(shape, back, material);
    sides(shape, front, back, material);
}

void Solid::prism(const Outline& plan, double bottom, double top, const Material& material) {
    level(plan, bottom, material);
    level(plan, top, material);
    // Swaps y and z, so that sides, which extends a shape along z, raises walls. Their first
    // texture coordinate is then the height.
    const Scope lying = within({{}, {1, 0, 0}, {0, 0, 1}, {0, 1, 0}});
    sides(plan, bottom, top, across(material));
}

void Solid::box(Vec3 corner, Vec3 opposite, const Material& material) {
    prism(art::box(corner.x, corner.z, opposite.x, opposite.z), corner.y, opposite.y, material);
}

void Solid::bar(Vec3 from, Vec3 to, double width, double depth, const Material& material) {
    const Scope along = within(frameAlong(from, to - from));
    // Moves the pattern by the bar's place, so that bars of one material do not all show the same
    // piece of it.
    const Point shift{from.x + from.z * 3, from.y};
    box({-width / 2, 0, -depth / 2}, {width / 2, length(to - from), depth / 2},
        [=](Point p) { return material(p + shift); });
}

void Solid::lathe(Vec3 foot, const Outline& profile, const Material& material, int segments) {
    const Shared skinMaterial = shared(material);
    // The pattern is true to size at the widest ring and squeezed at narrower ones.
    const double girth = bounds(profile).right();
    // Carries on from run to run, so the pattern does not start afresh at a sharp corner.
    double travelled = profile.front().y;
    for (const Outline& run : smoothRuns(profile)) {
        Grid grid(run.size());
        for (size_t j = 0; j < run.size(); ++j) {
            if (j > 0) travelled += length(run[j] - run[j - 1]);
            // The last column repeats the first place with a texture one turn further on, which
            // closes the skin.
            for (int i = 0; i <= segments; ++i) {
                // The seam goes at the back.
                const double angle = 2 * pi * i / segments - pi;
                const Point round = polar(angle, run[j].x);
                grid[j].push_back({foot + Vec3{round.y, run[j].y, -round.x}, {}, {angle * girth, travelled}});
            }
        }
        skin(std::move(grid), skinMaterial);
    }
}

void Solid::ball(Vec3 centre, double radius, const Material& material) {
    // Five rows turn by 36 degrees at each point, still under the limit in smoothRuns; four would
    // make 45 and split the ball into facetted bands.
    const int rows = radius > 0.04 ? 12 : 5;
    Outline profile;
    for (int i = 0; i <= rows; ++i) profile.push_back(polar(pi * i / rows - pi / 2, radius));
    lathe(centre, profile, material, rows * 2);
}

void Solid::rod(Vec3 from, Vec3 to, double radius, const Material& material) {
    const Scope along = within(frameAlong(from, to - from));
    const double span = length(to - from);
    // The right angles in the profile make three runs: two flat ends and a round side.
    lathe({}, {{0, 0}, {radius, 0}, {radius, span}, {0, span}}, material, radius > 0.05 ? 20 : 8);
}

void Solid::tube(const std::vector<Vec3>& path, double startRadius, double endRadius,
                 const Material& material) {
    constexpr int segments = 8;
    const size_t last = path.size() - 1;
    Grid grid(path.size());
    // This first side is carried along the path and merely straightened against each new heading,
    // which keeps the tube from twisting. The path needs two points at least; `at` throws if there
    // are fewer.
    Vec3 side = frameAlong({}, path.at(1) - path[0]).x;
    double travelled = 0;
    for (size_t j = 0; j <= last; ++j) {
        // Inside the path, the heading runs from the point before to the point after, so a ring at
        // a bend is set between both directions. The ends have one neighbour to go by and stay
        // open.
        const Vec3 before = path[j ? j - 1 : 0], heading = unit(path[std::min(j + 1, last)] - before);
        side = unit(side - heading * dot(side, heading));
        travelled += length(path[j] - before);
        const double radius = mix(startRadius, endRadius, double(j) / double(last));
        for (int i = 0; i <= segments; ++i) {
            const double angle = 2 * pi * i / segments;
            const Point round = polar(angle, radius);
            grid[j].push_back(
                {path[j] + side * round.x + cross(heading, side) * round.y, {}, {angle * radius, travelled}});
        }
    }
    skin(std::move(grid), shared(material));
}

void Solid::wire(const Outline& path, double z, double radius, const Material& material) {
    std::vector<Vec3> points;
    for (const Point point : path) points.push_back({point.x, point.y, z});
    tube(points, radius, radius, material);
}

void Solid::surface(int columns, int rows, Point size, const std::function<Vec3(double, double)>& place,
                    const Material& material) {
    Grid grid(rows + 1);
    PixelBox{0, 0, columns + 1, rows + 1}.forEach([&](int i, int j) {
        // Both edges are included: 4 columns give shares of 0, 0.25, 0.5, 0.75 and 1, hence one
        // more point than columns.
        const Point share{double(i) / columns, double(j) / rows};
        grid[j].push_back({place(share.x, share.y), {}, share * size});
    });
    skin(std::move(grid), shared(material));
}

void Solid::lamp(Vec3 at, Colour colour, double reach) {
    // The frame moves the lamp but does not scale its reach.
    lamps_.push_back({frame_(at), colour, reach});
}

void Solid::flourish(Vec3 at, std::function<void(Canvas&)> paint) {
    // Paint is run later by the renderer, so it must own or outlast what it uses. The length of
    // the frame's y axis stands for the scale.
    flourishes_.push_back({frame_(at), length(frame_.y), std::move(paint)});
}

// Everything in the other solid is already placed, so neither the current frame nor the current
// role is applied to it.
void Solid::add(const Solid& other) {
    facets_.insert(facets_.end(), other.facets_.begin(), other.facets_.end());
    lamps_.insert(lamps_.end(), other.lamps_.begin(), other.lamps_.end());
    flourishes_.insert(flourishes_.end(), other.flourishes_.begin(), other.flourishes_.end());
}

Solid Solid::unseen() const {
    Solid ghost = *this;
    // Neither kind stops light, but turned into unseen facets they would begin to cast shadows.
    // Lamps are kept and go on shining.
    std::erase_if(ghost.facets_,
                  [](const Facet& f) { return f.role == Facet::translucent || f.role == Facet::catcher; });
    for (Facet& facet : ghost.facets_) facet.role = Facet::unseen;
    ghost.flourishes_.clear();
    return ghost;
}

}  // namespace art
