/*
 * Supplies the outdoor masonry, roofs and distant landscape that castle scenes are put together
 * from. Larger pieces call smaller ones: a square tower is a ring of curtain walls, each wall
 * carries battlements, and these repeat one parapet bay, which round towers reuse in a circle.
 * Pieces are drawn in local frames, with the outer face towards negative z. A frame lasts as long
 * as its Scope variable, so each Scope is given a name and kept to the block that needs it.
 */
#include "kit/castle.hpp"

namespace art {
namespace {

constexpr double merlonPitch = 1.15;

Material tiling() { return roofTiles(0.26, 0.24, tones::terracotta * grey(1.08), 0.1); }

/// One merlon and its share of parapet, centred on the origin at the top of the wall.
void parapetBay(Solid& s, double pitch) {
    const Material trim = rock(dressedStone, s.random.below(99));
    const Material stone = [walling = castleWalling(0.5), shift = s.random(0, 40)](Point p) {
        // The random shift along x keeps neighbouring bays from showing the same stones. Adding 6
        // to y lifts the sample above the band near y = 0 that castleWalling turns green, so a
        // parapet stays free of damp.
        return walling(p + Point{shift, 6});
    };
    // Bays are 4% wider than their pitch, so neighbours overlap and leave no crack. At a pitch of
    // 1.15 the merlon is 0.69 wide and the gap 0.46.
    const double half = pitch * 0.52, merlon = pitch * 0.3;
    s.box({-half, 0, -0.2}, {half, 0.5, 0.2}, stone);
    s.box({-merlon, 0.5, -0.2}, {merlon, 1, 0.2}, stone);
    s.box({-merlon - 0.04, 1, -0.25}, {merlon + 0.04, 1.09, 0.25}, trim);
    s.box({-half, -0.08, -0.25}, {half, 0.03, 0}, trim);
    // Corbels a quarter of a pitch either side of the middle come out half a pitch apart, across
    // the joint between two bays as well.
    for (const double x : {-pitch / 4, pitch / 4}) {
        s.box({x - 0.1, -0.26, -0.2}, {x + 0.1, -0.08, 0.05}, trim);
        s.box({x - 0.1, -0.42, -0.1}, {x + 0.1, -0.26, 0.05}, trim);
    }
}

// Puts the origin at `from` with x running towards `to`. The angle ignores y, so whatever is built
// in this frame stays level.
Scope alongside(Solid& s, Vec3 from, Vec3 to) { return s.at(from, std::atan2(to.z - from.z, to.x - from.x)); }

}  // namespace

Canvas castleCanvas(const Camera& camera, Vec3 sun) {
    Canvas c;
    c.view = {camera, {0.44, 0.47, 0.62}, {sunFrom(sun, {1.15, 0.92, 0.52})}};
    c.grade.vignette = 0.4;
    return c;
}

Material castleWalling(double stoneWidth) {
    const Material rubble = masonry(stoneWidth, stoneWidth * 0.5, castleStone, -0.02);
    return [rubble](Point p) {
        Texel texel = rubble(p);
        // Sampling y ten times more slowly than x draws the noise out into long vertical streaks.
        const double streak = ease(0.5, 0.8, fbm(p.x * 1.6, p.y * 0.16, 3));
        // The edges are given in reverse, so that damp is strongest near y = 0 and fades upwards,
        // gone by 1.3 or lower as the noise varies. This needs a surface whose y is measured from
        // the ground.
        const double damp = ease(1.3, -0.2, std::abs(p.y) + noise(p.x * 1.2, 3));
        // Lime mortar, much paler than the joints of the cellars.
        texel.colour = mix(texel.colour, castleStone(0.55), 0.3) * mix(white, {0.72, 0.72, 0.74}, streak) *
                       mix(white, {0.62, 0.72, 0.52}, damp);
        texel.height *= 0.6;
        return texel;
    };
}

Material courtyardPaving(const std::function<double(Point)>& lawn) {
    const Material stones = cobbles(0.24, castleStone * Colour{0.95, 0.96, 1.04});
    // Capturing by value copies `lawn` into the material, which may therefore outlive the caller's
    // function.
    return [=](Point p) {
        const double drift = fbm(p.x * 0.8, p.y * 0.8, 5), grit = fbm(p.x * 9, p.y * 9, 3);
        // Two scales of noise fray the border between turf and stone. Were fbm to stay between 0
        // and 1, they would move the lawn value by 1.1 at most.
        if (lawn(p) + (drift - 0.5) * 1.6 + (grit - 0.5) * 0.6 > 0) {
            return Texel{tones::meadow(0.25 + drift * 0.3 + grit * 0.25), grit * 0.02};
        }
        Texel texel = stones(p);
        const double dust = 0.2 + 0.7 * ease(0.5, 0.72, fbm(p.x * 0.5 + 7, p.y * 0.5, 5));
        texel.colour = mix(texel.colour, tones::earth(0.15 + grit * 0.6), dust);
        // Dust fills the joints as well as tinting them: at its heaviest, 0.9, a tenth of the
        // relief is left.
        texel.height *= 1 - dust;
        return texel;
    };
}

void piercedWall(Solid& s, const Plane& plane, Outline shape, const std::vector<Opening>& openings,
                 double thickness, const Material& material) {
    for (const Opening& opening : openings) {
        // Turns the opening's position into the wall's own coordinates. With the wall at (2, 0, 0)
        // running along x and an opening at (5, 1, 0), the hole moves by 3 and 0.998. The openings
        // are expected to lie parallel to the wall.
        const Vec3 sill = opening.plane.origin - plane.origin;
        shape = withHole(shape, moved(opening.outline(), {dot(sill, plane.u), sill.y - 0.002}));
    }
    const Scope placed = s.on(plane);
    s.slab(shape, 0, thickness, material);
}

void battlements(Solid& s, Vec3 from, Vec3 to) {
    const Scope placed = alongside(s, from, to);
    // Stretches or squeezes the bays to fill the span exactly: 5 metres give 4.35, so 4 bays of
    // 1.25. A very short span still gets one bay, which also keeps the divisor above zero.
    const double span = length(to - from), bays = std::max(1.0, std::round(span / merlonPitch));
    for (int i = 0; i < bays; ++i) {
        const Scope bay = s.at({(i + 0.5) * span / bays, 0, 0});
        parapetBay(s, span / bays);
    }
}

void curtainWall(Solid& s, Vec3 from, Vec3 to, double height) {
    // Must come before `placed`, because battlements sets up its own frame from the same two ends
    // and would otherwise be moved and turned twice.
    battlements(s, from + Vec3{0, height, 0}, to + Vec3{0, height, 0});
    const Scope placed = alongside(s, from, to);
    s.slab(box(0, -1, length(to - from), height), 0, 0.8, castleWalling());
}

void squareTower(Solid& s, Vec3 size) {
    const Outline plan = box(-size.x / 2, 0, size.x / 2, size.z);
    // Each corner is joined to the next, and the modulo joins the last to the first. The direction
    // round the plan decides which side the parapets face.
    for (size_t i = 0; i < plan.size(); ++i) {
        const Point from = plan[i], to = plan[(i + 1) % plan.size()];
        curtainWall(s, {from.x, 0, from.y}, {to.x, 0, to.y}, size.y);
    }
}

void conicalRoof(Solid& s, Vec3 eaves, double radius, double height) {
    s.lathe(eaves, {{radius * 0.8, 0.02}, {radius, -0.04}}, timber(tones::oldOak), 32);
    // Starts where the timber underside ends, so that no gap shows at the eaves. The middle knots
    // lie inside a straight cone (0.72 of the radius at 0.18 of the height, not 0.82), which gives
    // the roof its flared foot.
    s.lathe(eaves, curve({{radius, -0.04}, {radius * 0.72, height * 0.18}, {radius * 0.34, height * 0.58}, {0, height}}), tiling(), 32);
    s.ball(eaves + Vec3{0, height, 0}, 0.13, metal(tones::gold));
    pennant(s, eaves + Vec3{0, height, 0}, 1.2);
}

void roundTower(Solid& s, Vec3 foot, double radius, double height, TowerTop top) {
    const Material trim = rock(dressedStone);
    s.lathe(foot, {{radius * 1.14, -1}, {radius, 1.3}, {radius, height}, {0, height}}, castleWalling(), 36);
    s.lathe(foot, {{radius, 1.25}, {radius + 0.08, 1.3}, {radius + 0.08, 1.42}, {radius, 1.5}}, trim, 36);
    // Windows are set from the top down: a height of 10 puts sills at 7.9, 5.2 and 2.5. A tower of
    // 3.9 or less gets none.
    for (double y = height - 2.1; y > 1.8; y -= 2.7) {
        const Scope facing = s.at(foot, s.random(-0.5, 0.4));
        lancet(s, {0, y, -radius}, 0.26, 1.05);
    }
    const int bays = int(2 * pi * radius / merlonPitch) + 2;
    for (int i = 0; i < bays; ++i) {
        const Scope turnedRound = s.at(foot, 2 * pi * i / bays);
        const Scope bay = s.at({0, height, -radius});
        if (top == TowerTop::crenels) {
            // The pitch is measured 0.15 outside the wall, where the circle is longer, so that
            // flat bays set round a curve still meet. A radius of 2 gives 12 bays with a pitch of
            // about 1.13.
            parapetBay(s, 2 * pi * (radius + 0.15) / bays);
        } else {
            // Under a cone these brackets carry the collar, whose lower edge at -0.12 overlaps
            // their tops at -0.1.
            for (const double x : {-0.22, 0.22}) s.box({x - 0.08, -0.45, -0.16}, {x + 0.08, -0.1, 0.1}, trim);
        }
    }
    if (top == TowerTop::crenels) return;
    s.lathe(foot, {{radius, height - 0.12}, {radius + 0.2, height - 0.12}, {radius + 0.2, height + 0.4}}, trim, 36);
    conicalRoof(s, foot + Vec3{0, height + 0.4, 0}, radius + 0.5, radius * 2.7);
}

void pitchedRoof(Solid& s, Vec3 size, const Material& gables) {
    const double pitch = std::atan2(size.y, size.z / 2), slope = length(Point{size.y, size.z / 2});
    const double half = size.x / 2 + 0.25;
    for (const double turn : {0.0, pi}) {
        const Scope side = s.at({}, turn);
        const Scope eave = s.at({0, 0, -size.z / 2});
        // The slabs are made upright, so they lean by what the pitch lacks of a right angle. The
        // frame must be turned and moved to the eave first, as the slab leans from its foot there.
        const Scope leaning = s.tilted(pi / 2 - pitch);
        s.slab(box(-half, -0.35, half, slope), -0.06, 0.04, timber(tones::oldOak));
        s.slab(box(-half - 0.04, -0.42, half + 0.04, slope + 0.06), -0.12, -0.06, tiling());
    }
    s.rod({-half, size.y + 0.1, 0}, {half, size.y + 0.1, 0}, 0.09, planks(0.35, tones::terracotta, false));
    const Scope endOn = s.at({}, pi / 2);
    // One prism runs the whole length and closes both ends. It stops 0.25 short of the boards,
    // which leaves the roof overhanging the gables.
    s.slab({{-size.z / 2, 0}, {size.z / 2, 0}, {0, size.y}}, -size.x / 2, size.x / 2, gables);
}

void lancet(Solid& s, Vec3 sill, double width, double height) {
    const Scope placed = s.at(sill);
    const auto shape = [&](double margin) {
        // Widens the window by `margin` on all sides, foot and head included, so that one formula
        // gives the opening, the frame's outer edge and a pane tucked just behind the frame.
        return pointedArch(-width / 2 - margin, width / 2 + margin, height - width * 0.7, width * 0.7 + margin, -margin);
    };
    s.slab(withHole(shape(0.13), shape(0)), -0.09, 0.1, ashlar(0.4, 0.3, dressedStone));
    s.sheet(shape(0.01), -0.02, [glazed = width > 0.4](Point p) {
        // Skewed axes turn square cells into diamonds. A cell's first 0.16 along either axis is
        // lead, and its hash gives the whole pane one brightness.
        const Point pane = Point{p.x + p.y * 0.65, p.x - p.y * 0.65} * 5.5;
        const bool glass = glazed && std::min(fraction(pane.x), fraction(pane.y)) > 0.16;
        return Texel{mix(rgb(0x14121c), rgb(0x6890b0), glass * (0.15 + 0.6 * hash(floorToInt(pane.x), floorToInt(pane.y))))};
    });
}

void pennant(Solid& s, Vec3 foot, double height) {
    s.rod(foot, foot + Vec3{0, height, 0}, 0.025, metal(tones::iron));
    // At u = 0 both waves are zero, which holds the cloth to its staff. By u = 1 the depth of 0.42
    // has shrunk to 0.08 of itself, almost a point.
    const auto fly = [=](double u, double v) {
        return foot + Vec3{-u * 1.3, height - 0.22 + (v - 0.5) * 0.42 * (1 - u * 0.92) + std::sin(u * 8) * 0.06 - u * 0.1, std::sin(u * 9) * 0.1};
    };
    s.surface(16, 2, {1.3, 0.4}, fly, glowing(cloth(tones::crimson * grey(1.4)), 0.4));
}

void portcullis(Solid& s, double width, double height) {
    const Material wood = timber(tones::oldOak * grey(0.9)), iron = metal(tones::steel * grey(0.55));
    // Rounding down keeps the bars at least 0.36 apart: a width of 2 gives 5 gaps of 0.4, and so 6
    // bars.
    const int gaps = int(width / 0.36);
    for (int i = 0; i <= gaps; ++i) {
        const double x = (double(i) / gaps - 0.5) * width;
        s.bar({x, 0.3, 0}, {x, height, 0}, 0.11, 0.08, wood);
        s.slab({{x, 0}, {x + 0.07, 0.3}, {x + 0.06, 0.42}, {x - 0.06, 0.42}, {x - 0.07, 0.3}}, -0.05, 0.05, iron);
        for (double y = 0.6; y < height; y += 0.45) s.ball({x, y, -0.06}, 0.035, metal(tones::steel));
    }
    // Uses the same heights as the studs above, so that a stud sits on each crossing.
    for (double y = 0.6; y < height; y += 0.45) s.bar({-width / 2, y, -0.04}, {width / 2, y, -0.04}, 0.09, 0.04, wood);
}

void valleyFromAbove(Canvas& c, double horizon, int seed) {
    const Scope seeded = c.seeded(seed);
    summerSky(c, horizon, seed);
    valley(c, horizon, seed);
    const auto crest = [&](double y) {
        Outline knots;
        for (double x = -40; x < 1200; x += 220) knots.push_back({x, y + c.random(-16, 16)});
        return knots;
    };
    farmland(c, crest(horizon + 75), 0.2, 130);
    // Rows of trees go from far to near, each 1.2 times the size of the last and a little further
    // down, so that nearer woods cover the feet of those behind.
    for (double y = horizon + 190, size = 30; y < 830; y += size * 1.1, size *= 1.2) {
        woodland(c, crest(y), size, 7 / size);
    }
}

}  // namespace art
