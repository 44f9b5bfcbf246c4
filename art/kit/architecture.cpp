/*
 * Builds the stonework, joinery and fittings of rooms as solids: trims, recesses, passages,
 * windows and doors around an opening, and free-standing stairs, columns, ribs and ladders.
 * Functions that take an opening first enter its plane, so x runs from the middle of the opening,
 * y from its foot, and a larger z lies deeper in the wall. The scope objects hold such a placement
 * until they go out of scope, so they need a name and must come before the parts they place.
 * Outlines of one opening with different margins, joined in pairs, make the bands that frame it.
 */
#include "kit/architecture.hpp"

namespace art {
namespace {

/// The opening's edge from the foot of one side, over the head, to the foot of the other.
Outline rim(const Opening& opening, double margin) {
    Outline edge = opening.outline(margin);
    // Moves the first point to the end. This gives foot, head, foot only if the outline begins
    // with its two feet, and it needs at least one point.
    std::rotate(edge.begin(), edge.begin() + 1, edge.end());
    return edge;
}

Outline headOf(const Opening& opening, double margin) {
    Outline edge = rim(opening, margin);
    // Drops the two feet and keeps only the points over the head, from one springing to the other.
    return {edge.begin() + 1, edge.end() - 1};
}

// Knocks the corners off a stone: each edge is shortened by 0.009 to 0.036 at both ends, so every
// corner becomes two points and a four-sided block gets eight. The front then stands out from the
// wall by a random 0.04 to 0.075.
void wornStone(Solid& s, const Outline& corners, const Ramp& stone) {
    Outline worn;
    for (size_t i = 0; i < corners.size(); ++i) {
        const Point from = corners[i], to = corners[(i + 1) % corners.size()];
        const Point chip = unit(to - from) * 0.03;
        worn.push_back(from + chip * s.random(0.3, 1.2));
        worn.push_back(to - chip * s.random(0.3, 1.2));
    }
    const double proud = s.random(0.04, 0.075);
    s.slab(worn, -proud, 0.1, rock(stone, s.random.below(999)));
}

// Finds how high the opening is at x by stepping down from the top in steps of 0.01 until the
// point is inside. The result is therefore up to one step too low, and about 0 if x lies outside
// the opening.
double heightAt(const Opening& opening, double x) {
    double y = opening.height;
    const Outline shape = opening.outline();
    while (y > 0 && !inside(shape, {x, y})) y -= 0.01;
    return y;
}

void ringPull(Solid& s, Point at, double z) {
    const Material brass = metal(tones::brass);
    s.slab(star(at + Point{0, 0.07}, 0.06, 0.042, 6), z - 0.012, z, metal(tones::iron));
    s.wire(closed(polygon(at, 0.068, 16)), z - 0.028, 0.011, brass);
}

void plankedLeaf(Solid& s, const Opening& opening, const Door& door) {
    s.slab(opening.outline(), 0, 0.06, planks(0.19, door.wood));
    const Material iron = metal(tones::iron);
    const double reach = opening.width * 0.78;
    const Outline edge{{0, 0.05}, {reach - 0.1, 0.024}, {reach - 0.06, 0.065}, {reach + 0.07, 0}};
    for (const double y : {opening.height * 0.17, std::min(opening.spring(), opening.height * 0.8) - 0.08}) {
        // Puts the strap's origin on the hinge side and points its x axis across the leaf. With a
        // width of 1 and a hinge of 1 it starts at x = 0.5 and its tip reaches -0.35. The hinge
        // value has to be 1 or -1 for this to work.
        const Transform hung{{int(door.hinge) * opening.width / 2, y}, {-int(door.hinge), 0}};
        // Only the upper edge of the strap is listed, and its mirror image completes it. The strap
        // is thicker than the leaf on both faces, so it shows from either side.
        s.slab(transformed(join(edge, scaled(edge, {1, -1})), hung), -0.012, 0.072, iron);
        for (double x = 0.08; x < reach; x += 0.17)
            s.ball({hung({x, 0}).x, y, -0.012}, 0.015, metal(tones::steel));
    }
    ringPull(s, {-int(door.hinge) * (opening.width / 2 - 0.19), std::min(1.0, opening.height * 0.44)}, 0);
}

void panelledLeaf(Solid& s, const Opening& opening, const Door& door) {
    const Material panels = panelling(opening.width / 2, opening.height / 3, door.wood);
    s.slab(opening.outline(), 0, 0.06, panels);
    s.slab(withHole(opening.outline(), moved(opening.outline(-0.09), {0, 0.01})), -0.015, 0.075,
           timber(door.wood));
    // The studs sit at one and two thirds of the height, where the panels, each a third high,
    // meet.
    for (const double share : {1 / 3.0, 2 / 3.0}) {
        // The limit is a little over 0.4 because repeated steps of 0.2 pick up rounding errors,
        // and the fifth stud must not be lost.
        for (double x = -0.4; x < 0.41; x += 0.2) {
            s.ball({x * opening.width, opening.height * share, 0}, 0.022, metal(tones::brass));
        }
    }
    ringPull(s, {-int(door.hinge) * (opening.width / 2 - 0.2), opening.height * 0.44}, -0.01);
}

void barredLeaf(Solid& s, const Opening& opening) {
    const Material iron = metal(tones::iron * grey(1.5));
    s.slab(withHole(opening.outline(-0.01), moved(opening.outline(-0.07), {0, 0.02})), 0, 0.04, iron);
    // A width of 1 gives 6 gaps and so 5 bars. Below 0.3 there are no bars at all, and the
    // division by gaps is never reached when it is 0.
    const int gaps = int(opening.width / 0.15);
    for (int i = 1; i < gaps; ++i) {
        const double x = (double(i) / gaps - 0.5) * opening.width;
        // Each bar stops at the height of the opening at its own x, so that none sticks out
        // through an arched head.
        s.rod({x, 0, 0.02}, {x, heightAt(opening, x), 0.02}, 0.017, iron);
    }
    for (const double y : {0.25, opening.spring() * 0.55, opening.spring()}) {
        s.box({-opening.width / 2, y - 0.035, -0.008}, {opening.width / 2, y + 0.035, 0.048}, iron);
    }
}

}  // namespace

void surround(Solid& s, const Opening& opening, double stoneSize, const Ramp& stone) {
    const Scope placed = s.on(opening.plane);
    const double half = opening.width / 2 - 0.01, spring = opening.spring();
    // Aims at courses 1.2 stones high, rounded to the nearest whole number and at least one. A
    // spring of 1.8 with stones of 0.3 gives 5 courses of 0.36.
    const int courses = std::max(1, int(spring / stoneSize / 1.2 + 0.5));
    for (int i = 0; i < courses; ++i) {
        const double bottom = spring * i / courses, top = spring * (i + 1) / courses - 0.012;
        // Long and short stones alternate up each side, and the 0.012 taken off each top leaves
        // the joint.
        const double outer = half + stoneSize * (i % 2 ? 0.85 : 1.25);
        for (const int side : {-1, 1}) wornStone(s, box(side * half, bottom, side * outer, top), stone);
    }
    const double beyond = half + stoneSize * 1.4;
    // Only an opening raised above the floor gets a sill; a doorway would have it in the way.
    if (opening.plane.origin.y > 0.3) s.box({-beyond, -0.12, -0.14}, {beyond, 0.004, 0.1}, rock(stone, 7));
    // A square head takes a single lintel and is finished here; the wedges below are for curved
    // heads.
    if (opening.head == Opening::square)
        return wornStone(s, box(-beyond, spring, beyond, spring + stoneSize * 1.2), stone);

    // The count is always odd, so that one wedge stands in the middle as the keystone. A width of
    // 1, a rise of 0.5 and stones of 0.3 give 2 * 2 + 1 = 5, and wedge 2 is the tall one.
    const int wedges = int((opening.width + 2 * opening.rise()) * 0.42 / stoneSize) * 2 + 1;
    const Outline inner = headOf(opening, -0.01);
    for (int i = 0; i < wedges; ++i) {
        const Outline outer = headOf(opening, stoneSize * (i == wedges / 2 ? 1.35 : s.random(0.95, 1.12)));
        // Leaves 2 percent of each wedge free at either end for the joint.
        const double from = (i + 0.02) / wedges, to = (i + 0.98) / wedges;
        wornStone(s, {along(inner, from), along(outer, from), along(outer, to), along(inner, to)}, stone);
    }
}

void architrave(Solid& s, const Opening& opening, double width, const Material& material) {
    const Scope placed = s.on(opening.plane);
    // Both rims run from foot to foot, so the joined band is open at the bottom and nothing
    // crosses the threshold. The two narrower bands that follow stand on this one as mouldings.
    s.slab(join(rim(opening, width), rim(opening, -0.01)), -0.05, 0.08, material);
    s.slab(join(rim(opening, width * 1.1), rim(opening, width * 0.72)), -0.1, 0, material);
    s.slab(join(rim(opening, width * 0.25), rim(opening, 0.01)), -0.075, 0, material);
}

void recess(Solid& s, const Opening& opening, double depth, const Material& material) {
    const Scope placed = s.on(opening.plane);
    s.sides(moved(opening.outline(0.002), {0, -0.003}), 0.01, depth, material);
    // The back is slightly larger than the sides' outline, 0.01 against 0.002, so no slit shows
    // where they meet.
    s.sheet(opening.outline(0.01), depth, material);
}

void passage(Solid& s, const Opening& opening, double depth, const Material& material, Colour light) {
    const Scope placed = s.on(opening.plane);
    // The passage ends in a crossing that is 1.6 deep and reaches 1.6 beyond the opening on each
    // side.
    const double half = opening.width / 2 + 1.6, end = depth + 1.6;
    s.sides(moved(opening.outline(0.16), {0, -0.01}), 0.05, depth, material);
    // Ribs are set from the far end forwards: a depth of 4 puts them at 4, 2.6 and 1.2. A passage
    // of 0.9 or less has none.
    for (double z = depth; z > 0.9; z -= 1.4) {
        s.slab(join(rim(opening, 0.17), rim(opening, 0)), z - 0.28, z, material);
    }
    const Outline crossing = box(-half, -0.05, half, opening.height + 0.6);
    s.sides(crossing, depth, end, material);
    // The near wall of the crossing needs this hole, or it would close off the end of the passage.
    s.sheet(withHole(crossing, opening.outline()), depth, material);
    s.sheet(crossing, end, material);
    s.lamp({opening.width * 0.3, opening.height * 0.6, depth + 0.5}, light, 1.8);
}

void glazing(Solid& s, const Opening& opening, const Ramp& glass, const Material& mullions) {
    constexpr double depth = 0.25;
    const Scope placed = s.on(opening.plane);
    if (opening.width > 0.7) s.box({-0.04, 0, depth - 0.08}, {0.04, opening.height, depth}, mullions);
    for (const double y : {opening.spring() / 2, opening.spring()}) {
        s.box({-opening.width / 2, y - 0.025, depth - 0.05}, {opening.width / 2, y + 0.025, depth}, mullions);
    }
    // Applies to what is added from here on, so the solid mullions have to come before it.
    const Scope clear = s.as(Facet::translucent);
    s.sheet(opening.outline(0.01), depth, [glass, height = opening.height](Point p) {
        // Slants the grid so that its cells become upright diamonds, about 0.18 wide and 0.28
        // high.
        const Point pane = Point{p.x + p.y * 0.65, p.x - p.y * 0.65} * 5.5;
        // The edges are given in falling order, so lead is 1 at the border of a pane and 0 from
        // 0.14 inwards. It darkens the glass there to 30 percent.
        const double lead = ease(0.14, 0.07, std::min(fraction(pane.x), fraction(pane.y)));
        const double tone = 0.2 + hash(floorToInt(pane.x), floorToInt(pane.y)) * 0.4 + p.y / height * 0.45;
        return Texel{glass(tone) * (1 - lead * 0.7), 0, 0, 1.25};
    });
}

void daylight(Solid& s, const Opening& opening, double depth, const Ramp& view) {
    const Scope placed = s.on(opening.plane);
    const Scope clear = s.as(Facet::translucent);
    // The view is wider than the opening by twice its depth, so that a slanting look through does
    // not find its edge. The height is copied into the function, which then does not depend on the
    // opening.
    s.sheet(opening.outline(depth * 2), depth, [view, height = opening.height](Point p) {
        return Texel{view(p.y / height + (fbm(p.x * 3, p.y * 5) - 0.5) * 0.35), 0, 0, 1.15};
    });
}

void door(Solid& s, const Opening& opening, const Door& door) {
    const double hingeX = int(door.hinge) * opening.width / 2;
    const Scope placed = s.on(opening.plane);
    // Moves to the hinge and turns there, and the next scope moves back, so the leaf swings about
    // its hinge and not its middle. The leaf functions can then draw as if the door were shut.
    const Scope swung = s.at({hingeX, 0, door.inset}, -int(door.hinge) * door.swing);
    const Scope centred = s.at({-hingeX, 0, 0});
    switch (door.make) {
        case Door::planked: plankedLeaf(s, opening, door); break;
        case Door::panelled: panelledLeaf(s, opening, door); break;
        case Door::barred: barredLeaf(s, opening); break;
    }
    // Called while the scopes still hold, so the fittings swing with the leaf. An empty function
    // is skipped.
    if (door.fittings) door.fittings(s);
}

void stairs(Solid& s, double width, int steps, double rise, double tread, const Material& material) {
    // With a negative rise the stairs go down, and the blocks must reach below the lowest step: 3
    // steps of -0.2 end at -0.6 and the base lies at -0.8. Rising stairs stand on 0.
    const double base = std::min(0.0, rise * (steps + 1));
    for (int i = 0; i < steps; ++i) {
        const double top = rise * (i + 1), front = tread * i;
        s.box({-width / 2, base, front}, {width / 2, top - 0.04, front + tread}, material);
        s.box({-width / 2 - 0.01, top - 0.04, front - 0.03}, {width / 2 + 0.01, top, front + tread},
              material);
    }
}

void balustrade(Solid& s, Vec3 from, Vec3 to, const Material& material) {
    const Outline baluster{{0.05, 0},     {0.05, 0.08},  {0.028, 0.12}, {0.055, 0.22}, {0.06, 0.3},
                           {0.045, 0.42}, {0.026, 0.62}, {0.045, 0.72}, {0.045, 0.85}};
    const int count = int(length(to - from) / 0.26);
    // Leaves out both ends, where the posts stand. A length of 3 makes 11 spaces and 10 balusters,
    // whose tops at 0.85 are sunk in the rail.
    for (int i = 1; i < count; ++i) s.lathe(mix(from, to, double(i) / count), baluster, material, 10);
    s.bar(from + Vec3{0, 0.87, 0}, to + Vec3{0, 0.87, 0}, 0.11, 0.11, material);
    for (const Vec3 end : {from, to}) {
        s.box(end + Vec3{-0.09, -0.2, -0.09}, end + Vec3{0.09, 1, 0.09}, material);
        s.box(end + Vec3{-0.12, 1, -0.12}, end + Vec3{0.12, 1.05, 0.12}, material);
        s.ball(end + Vec3{0, 1.14, 0}, 0.1, material);
    }
}

// Base and capital scale with the radius, and only the shaft takes up the rest of the height. The
// height must be more than 3.6 radii, or the profile would double back on itself.
void column(Solid& s, Vec3 foot, double height, double radius, const Material& material) {
    const double r = radius, top = height - r * 0.5;
    s.box(foot + Vec3{-1.45, 0, -1.45} * r, foot + Vec3{1.45, 0.9, 1.45} * r, material);
    s.lathe(foot,
            {{r * 1.3, r * 0.9},
             {r * 1.4, r * 1.05},
             {r * 1.3, r * 1.25},
             {r * 1.1, r * 1.3},
             {r * 1.18, r * 1.5},
             {r, r * 1.6},
             {r * 0.9, top - r * 1.5},
             {r * 1.08, top - r * 1.4},
             {r * 0.92, top - r * 1.25},
             {r * 1.0, top - r * 0.7},
             {r * 1.2, top - r * 0.3},
             {r * 1.42, top}},
            material, 24);
    s.box(foot + Vec3{-1.5 * r, top, -1.5 * r}, foot + Vec3{1.5 * r, height, 1.5 * r}, material);
}

void rib(Solid& s, Vec3 from, Vec3 to, double rise, double size, const Material& material) {
    const Vec3 run = to - from;
    // The turn uses only x and z, so both ends are expected at the same height.
    const Scope placed = s.at(mix(from, to, 0.5), std::atan2(run.z, run.x));
    const double half = length(run) / 2;
    // Half the way round an ellipse is roughly 1.6 times the sum of its half axes, and each stone
    // takes about 0.4 of it. A half span of 2 with a rise of 1.6 gives 14 stones.
    const int stones = int((half + rise) * 1.6 / 0.4);
    const auto at = [&](double stone, double out) {
        return polar(pi * stone / stones) * Point{half + out, rise + out};
    };
    for (int i = 0; i < stones; ++i) {
        s.slab({at(i + 0.015, -size / 2), at(i + 0.015, size), at(i + 0.985, size), at(i + 0.985, -size / 2)},
               -size / 2, size / 2, material);
    }
}

void ladder(Solid& s, Vec3 foot, Vec3 top, double width, const Ramp& wood) {
    const Material grain = timber(wood), rope = cloth(tones::straw);
    const Vec3 side{width / 2, 0, 0};
    for (const int way : {-1, 1}) {
        // The rails draw in to 0.9 of the width at the top. The middle is at 0.97, not 0.95, which
        // bows them slightly outwards.
        s.tube({foot + side * way, mix(foot, top, 0.5) + side * (way * 0.97), top + side * (way * 0.9)},
               0.045, 0.036, grain);
    }
    const int rungs = int(length(top - foot) / 0.32);
    for (int i = 1; i <= rungs; ++i) {
        // Puts each rung a tenth of a space below its even place, so the last one stays under the
        // top. A ladder shorter than 0.32 has none.
        const Vec3 middle = mix(foot, top, (i - 0.1) / rungs) + Vec3{0, 0, -0.04};
        // The random y is added at one end and taken off at the other, so a rung tilts but keeps
        // its middle.
        const Vec3 half = side + Vec3{0.08, s.random(-0.02, 0.02), 0};
        s.rod(middle - half, middle + half, 0.027, grain);
        for (const int way : {-1, 1}) s.ball(middle + side * (way * 0.95), 0.04, rope);
    }
}

Material panelling(double width, double height, const Ramp& wood) {
    return [=, grain = timber(wood, 0.12)](Point p) {
        // The distance from the point to the nearest edge of its panel, 0 on the edge and largest
        // in the middle.
        const double inset = std::min((0.5 - std::abs(fraction(p.x / width) - 0.5)) * width,
                                      (0.5 - std::abs(fraction(p.y / height) - 0.5)) * height);
        // Inside a panel the grain is shifted by 3 for each column, so neighbours do not look like
        // one board. The frame, up to 0.06 from the edge, keeps its grain unbroken.
        Texel texel = grain(p + Point{floorToInt(p.x / width) * 3 * (inset > 0.06), 0});
        // The groove drops steeply between 0.055 and 0.07 and rises gently from 0.075 to 0.125,
        // which gives the panel a bevelled edge. At its deepest the surface lies 0.018 lower and
        // has half its colour.
        const double groove = ease(0.055, 0.07, inset) - ease(0.075, 0.125, inset);
        texel.height -= groove * 0.018;
        texel.colour = texel.colour * (1 - groove * 0.5);
        return texel;
    };
}

}  // namespace art
