/*
 * Draws the ways between floors, some as solids and some painted straight on the canvas. Both
 * flights stand in a doorway's frame and share a masonry shaft and rope rails. The descending
 * flight also gives the hole it needs in the floor, and once rendered it can be darkened on the
 * canvas. Rope, hook and wisteria are canvas painting, built up from dark to light or from back to
 * front.
 */
#include "kit/climbing.hpp"

#include "kit/interior.hpp"
#include "kit/model/figurine.hpp"
#include "kit/nature.hpp"

namespace art {
namespace {

constexpr double shaftDepth = 3, tread = 0.3;

// Expects the solid to be in the doorway's frame already. The shaft is 0.02 wider than the opening
// on each side, so that its edges stay behind the jambs.
void shaftWalls(Solid& s, const Opening& doorway, const Ramp& stone) {
    const double half = doorway.width / 2 + 0.02;
    const Material walls = masonry(0.45, 0.24, stone);
    s.sides(box(-half, -2.5, half, doorway.height + 2), 0.12, shaftDepth, walls);
    s.sheet(box(-half, -2.5, half, doorway.height + 2), shaftDepth, walls);
}

// `from` and `to` are side views of the rope: x is the depth behind the doorway and y the height.
void handRopes(Solid& s, double half, Point from, Point to) {
    for (const double x : {0.07 - half, half - 0.07}) {
        s.rod({x, from.y, from.x}, {x, to.y, to.x}, 0.022, planks(0.04, tones::straw, false));
        for (const double share : {0.0, 0.33, 0.66}) {
            const Point bolt = mix(from, to, share);
            s.ball({x, bolt.y, bolt.x}, 0.045, metal(tones::brass));
        }
    }
}

void raceme(Canvas& c, Point stalk, double drop) {
    for (int i = 0; i < 46; ++i) {
        const double down = c.random(), across = c.random(-1, 1);
        // The spread narrows as the blossom hangs: 0.21 of the drop to either side at the stalk,
        // 0.01 at the tip.
        const Point at = stalk + Point{across * drop * 0.2 * (1.05 - down), down * drop};
        fill(c, oval(at, 2.5, 2), petals::violet(0.3 + i / 130.0 + across * 0.18 + (1 - down) * 0.2));
    }
}

}  // namespace

void stairsUp(Solid& s, const Opening& doorway, const Ramp& stone, Colour light) {
    const Scope placed = s.on(doorway.plane);
    const double half = doorway.width / 2;
    shaftWalls(s, doorway, stone);
    for (int i = 0; i < 12; ++i) {
        // From the fourth step on, each is skewed 0.03 more, its left end going back and its right
        // end coming forward, which makes the flight seem to wind. The last of the twelve is
        // skewed by 0.27 and its top is at 2.16.
        const double front = -0.3 + i * 0.26, skew = std::max(0, i - 2) * 0.03, top = (i + 1) * 0.18;
        const Outline step{
            {-half, front + skew}, {half, front - skew}, {half, front + 0.6}, {-half, front + 0.6}};
        // The body reaches 0.02 below the tread before it, which closes the joint between steps.
        s.prism(step, top - 0.2, top - 0.05, rock(stone * grey(0.7), i));
        s.prism(moved(step, {0, -0.035}), top - 0.05, top, rock(stone * grey(1.2), i));
    }
    handRopes(s, half, {0.15, 1.1}, {shaftDepth, 3});
    s.lamp({0, doorway.height + 0.4, 1}, light, 1.8);
}

Outline StairsDown::plan() const {
    Outline corners;
    for (const Point p : box(-doorway.width / 2, -lead, doorway.width / 2, shaftDepth)) {
        // The box's y is depth into the doorway, so it is negated to move along the plane's
        // outward direction. The corners come back as floor coordinates, x and z, rather than in
        // the doorway's frame that build uses.
        const Vec3 at = doorway.plane.out(-p.y).at({p.x, 0});
        corners.push_back({at.x, at.z});
    }
    return corners;
}

void shadeWayDown(Canvas& c, const Outline& way) {
    const Area seen = bounds(way);
    const Scope within = c.clipped(way, 3);
    glaze(
        c, way,
        [&](Point p, Colour under) {
            // Leaves half the brightness at the far, upper end and 0.85 at the near one. The glow
            // is added afterwards, so it isn't dimmed.
            return under * grey(0.5 + 0.35 * ease(seen.top(), seen.bottom(), p.y));
        },
        12);
    glow(c, seen.at(0.35, 0.95), seen.width * 0.5, firelight * 0.5, 0.5);
}

void StairsDown::build(Solid& s, const Ramp& stone, Colour light, bool edged) const {
    // Shallower than real steps, which would be hidden by the topmost.
    constexpr double drop = 0.085;
    const Scope placed = s.on(doorway.plane);
    const double half = doorway.width / 2;
    shaftWalls(s, doorway, stone);
    s.sides(box(-half, -2, half, -0.002), -lead, -lead + 0.001, rock(stone));
    for (const int side : {-1, 1}) {
        s.box({side * half, -2, -lead}, {side * (half + 0.16), 0.1, 0.12}, masonry(0.4, 0.2, stone));
    }
    // Covers the lead and the shaft: a lead of 1 gives 14 treads, the first 0.085 below the floor
    // and the last 1.19.
    for (int i = 0; i * tread < lead + shaftDepth; ++i) {
        const double front = i * tread - lead, top = -(i + 1) * drop;
        const Material worn = [grain = rock(stone * grey(1.3), i), front](Point p) {
            Texel texel = grain(p);
            // Shades each tread by its depth: the first 0.1 behind the edge keeps a tenth of its
            // colour, rising to all of it at the back.
            texel.colour = texel.colour * (0.1 + 0.9 * ease(0.1, tread, p.y - front));
            return texel;
        };
        s.box({-half, top - 0.3, front}, {half, top, front + tread}, worn);
        if (!edged) continue;
        s.box({-half, top - 0.3, front - 0.012}, {half, top - 0.03, front}, rock(stone * grey(0.38), i));
        // The lip stands 0.004 proud of the tread and 0.013 in front of the riser strip, so that
        // it covers the darkened front edge and catches the light.
        s.box({-half + 0.01, top - 0.03, front - 0.025}, {half - 0.01, top + 0.004, front + 0.05},
              rock(stone * grey(1.75), i + 7));
    }
    for (double z = 0.9; z < shaftDepth; z += 0.8) {
        const Outline way = moved(doorway.outline(-0.04), {0, -z * 0.42});
        // In a solid y points up, so bottom(), the larger y, is the top of the outline. Springing
        // half a width below it and rising by as much, the arch has its crown there. The three
        // arches, at depths of 0.9, 1.7 and 2.5, sink as they recede.
        s.slab(withHole(box(-half, -3, half, 4),
                        arch(0.04 - half, half - 0.04, bounds(way).bottom() - half, half, -2.9)),
               z, z + 0.25, rock(stone));
    }
    handRopes(s, half - 0.06, {0.1, 0.85}, {shaftDepth, -0.5});
    s.lamp({0, 0.1, 2}, light, 1.3);
    if (edged) s.lamp({0, 0.45, 0.7}, light * 0.45, 1.1);
}

void paintRope(Canvas& c, const Outline& knots, double width, Colour light) {
    const Outline spine = resampled(curve(knots), width * 0.8);
    const Ramp hemp = tones::straw * light;
    line(c, spine, width * 1.15, hemp(0.05));
    for (size_t i = 1; i < spine.size(); ++i) {
        // Each strand slants across the rope and is twice as long as the spacing of the spine, so
        // neighbours overlap and the dark line shows between them as grooves.
        const Point lay = turned(unit(spine[i] - spine[i - 1]), 0.62) * (width * 0.8);
        dab(c, spine[i] - lay, spine[i] + lay, width * 0.42, hemp(0.55 + 0.15 * hash(int(i), 3)));
        dab(c, spine[i] - lay * 0.4, spine[i] + lay * 0.6, width * 0.2, hemp(0.92));
    }
}

void paintHook(Canvas& c, Point eye, double size, double turn) {
    using namespace model;
    // The eye is drawn at (0, 10), so the inner shift of -10 brings it to the origin. Scaling and
    // turning then leave it fixed at `eye`.
    const Figurine hook = Figurine(c).at(eye, size / 66, turn * 180 / pi).at({0, -10});
    for (const Figurine& side : {hook, hook.mirrored()}) {
        side.rod("M 0 -30 C 6 -52 33 -48 31 -22", 6, 4, finish::steel);
        side.chiselled("M 25 -26 L 31 -24 37 -27 30 -11 Z", finish::steel, 2.5);
    }
    hook.rod("M 0 -38 L 0 4", 7.5, 6, finish::steel);
    hook.solid(hoop({0, 10}, 8, 4), finish::steel, 2);
}

void lattice(Solid& s, Area area) {
    const Material wood = timber(tones::bleachedWood);
    const double rise = area.width;
    // Laths climb as far as they cross, at 45 degrees. Starting a full rise early brings in those
    // that enter through the side rather than the foot.
    for (double y = area.top() - rise; y < area.bottom(); y += 0.4) {
        // Cuts the lath to the area. With a width of 1 and y from 0 to 2, a lath starting at -0.6
        // is kept from 0.6 to 1; one starting at -1 has nothing left and is skipped.
        const double from = saturate((area.top() - y) / rise), to = saturate((area.bottom() - y) / rise);
        if (to - from < 0.02) continue;
        for (const int way : {-1, 1}) {
            const auto at = [&](double share) {
                // The two directions lie 0.024 apart in depth, the thickness of a lath, so they
                // cross without running into each other.
                return Vec3{area.x + way * (share - 0.5) * area.width, y + share * rise, -0.09 + way * 0.012};
            };
            s.bar(at(from), at(to), 0.05, 0.024, wood);
        }
    }
    s.slab(withHole(box(area.grown(0.05)), box(area.grown(-0.03))), -0.14, 0, wood);
}

void wisteria(Canvas& c, Area area) {
    // A fixed seed gives the same plant in every call, as long as the order of the random draws is
    // kept.
    const Scope seeded = c.seeded(41);
    for (const double across : {0.12, 0.45, 0.6, 0.9}) {
        Outline stem;
        for (double down = 1; down > -0.05; down -= 0.125)
            stem.push_back(area.at(across + c.random(-0.11, 0.11), down));
        shadow(c, ribbon(moved(curve(stem), {-9, 6}), 14, 7), 4, 0.5);
        bough(c, stem, 15, 6, tones::bark * grey(1.2));
    }
    // Four clumps in five alternate between the left and right edges, and the fifth falls anywhere
    // across. They are painted from the foot upwards, so higher clumps overlap lower ones.
    for (int i = 0; i < 46; ++i) {
        // Leaves keep to the sides, so that the lattice shows.
        const Point at = area.at(i % 5 ? i % 2 + c.random(-0.13, 0.13) : c.random(), 0.95 - i / 47.0);
        shadow(c, oval(at + Point{-12, 14}, 30, 22), 9, 0.45);
        foliage(c, at, c.random(16, 28), c.random(12, 20), 9, i % 3 ? tones::leaf : tones::birchLeaf);
        for (int n = 0; n < 2; ++n)
            raceme(c, at + Point{c.random(-24, 24), c.random(0, 14)}, c.random(26, 50));
    }
}

}  // namespace art
