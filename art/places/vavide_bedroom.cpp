// Isaure's bedchamber at the top of the grand stair, its balcony, and the hidden room under the hatch in its
// floor.
#include "items/items.hpp"
#include "kit/castle.hpp"
#include "kit/climbing.hpp"
#include "kit/hall.hpp"
#include "kit/heraldry.hpp"
#include "kit/interior.hpp"
#include "kit/pedestal.hpp"
#include "places/castle_pedestals.hpp"

namespace art {
namespace {

// Paints three connected places: the bedchamber with its rug and hatch, the balcony outside, and
// the hidden room below. In each, a camera turns picture points into places in space, a Solid is
// filled with walls and furniture and rendered onto a canvas, and light, dust or flowers are
// painted over the result before it is written out. The bedchamber is built anew for each state of
// the rug, and only hatch(), rug() and the red glow depend on that state. The hidden room's
// pedestal and painter are also handed out to other code at the end.
constexpr Ramp walling{0x4c3a30, 0x8a7058, 0xb89c78, 0xdcc49c};
constexpr Ramp linen{0x6c6050, 0xb0a48c, 0xe4dcc4, 0xfaf4e4};
constexpr Ramp midnight{0x080c1c, 0x141c3c, 0x28346c, 0x4c5c98};
constexpr Ramp backing{0x3c2c1c, 0x6c5438, 0x9c8258, 0xc4ac80};

constexpr Camera camera{240, 1.6, 720, 512};
constexpr Area rugArea{580, 560, 300, 190};
// The first two numbers are the middle, so the opening spans x -0.15 to 0.65 and z 3.38 to 4.06.
// The floor cut, the shaft, the lid and the clip of the red glow all read this and move together;
// the rug has its own picture point in rug() and would stay behind.
constexpr Area hatchPlan{0.25, 3.72, 0.8, 0.68};  // x and z on the floor

// The rug is rolled for anything but `down`, while hatch() looks only for `hatchOpen`, so an open
// hatch always comes with a rolled rug.
enum class Rug { down, lifted, hatchOpen };

/// Crimson with a midnight medallion and a border of small golden hourglasses. `p` is from the middle.
Material bedroomCarpet(double width, double depth) {
    return [=](Point p) {
        // Zero at the rug's edge and growing inwards. The tests below go from the border to the
        // medallion, the corner pieces, a thin frame and the scattered dots, and the first that
        // fits wins, so their order decides which pattern covers which.
        const double inset = std::min(width / 2 - std::abs(p.x), depth / 2 - std::abs(p.y));
        const double wear = fbm(p.x * 3, p.y * 3, 4) * 0.3 + noise(p.x * 90, p.y * 90) * 0.12;
        // Scaled so that the field inside the 0.2 border runs from -1 to 1 each way; at a width of
        // 1.28, x 0.44 becomes 1. Both sides of the rug must therefore be longer than 0.4.
        const Point at{p.x / (width / 2 - 0.2), p.y / (depth / 2 - 0.2)};
        const double diamond = std::abs(at.x) + std::abs(at.y) * 0.8;
        const Point repeat{fraction(p.x / 0.12) - 0.5, fraction(p.y / 0.12) - 0.5};
        Colour colour = tones::crimson(0.32 + wear);
        if (inset < 0.2) {
            const double along = fraction((std::abs(p.x) > width / 2 - 0.2 ? p.y : p.x) / 0.16);
            // `waist` is 0 in the middle of each 0.16 repeat and 1 at its ends; `across` is 0 on
            // the border's centre line. Their comparison gives two triangles that meet at a point:
            // at waist 0.5 the glass reaches 0.5 / 0.85 * 0.055 = 0.032 to either side. The 0.9
            // limit keeps neighbours apart.
            const double waist = std::abs(along - 0.5) * 2, across = std::abs(inset - 0.1) / 0.055;
            const bool glass = across < 1 && waist > across * 0.85 && waist < 0.9;
            const bool line = (inset > 0.025 && inset < 0.04) || (inset > 0.165 && inset < 0.18);
            colour = line || glass ? tones::gold(0.4 + wear) : midnight(0.25 + wear * 0.6);
        } else if (diamond < 0.62) {
            // The cosine repeats eight times round the circle, so the star's edge swings between
            // 0.2 / 1.55 = 0.13 and 0.2 / 0.85 = 0.24 from the middle, which makes eight points.
            // The crimson outline is applied last and covers any ring it meets.
            const double star = length(at * Point{1, 0.8}) * (1.2 + 0.35 * std::cos(angleOf(at) * 8));
            const bool ring = std::abs(diamond - 0.56) < 0.025 || std::abs(diamond - 0.44) < 0.012;
            colour = star < 0.2 ? tones::gold(0.5 + wear)
                     : ring     ? tones::gold(0.35 + wear)
                                : midnight(0.32 + wear);
            if (star > 0.2 && star < 0.3) colour = tones::crimson(0.4 + wear);
        } else if (std::abs(at.x) + std::abs(at.y) > 1.5) {
            const bool edge = std::abs(at.x) + std::abs(at.y) < 1.55;
            colour = edge ? tones::gold(0.35 + wear) : midnight(0.3 + wear);
        } else if (std::abs(diamond - 0.72) < 0.02) {
            colour = tones::gold(0.3 + wear);
        } else if (length(repeat) < 0.13) {
            colour = tones::crimson(0.6 + wear);
        }
        return Texel{colour, wear * 0.01};
    };
}

// Hangs 36 strands on each end of a rug 1.28 wide, from x -0.61 in steps of 0.035, all pointing
// away from the rug. Each strand takes two numbers from the solid's random source.
void fringes(Solid& s, double width, double depth) {
    const Material wool = cloth(tones::parchment * grey(0.9));
    for (const double z : {-depth / 2, depth / 2}) {
        for (double x = 0.03 - width / 2; x < width / 2; x += 0.035) {
            const double way = z < 0 ? -1 : 1, sway = s.random(-0.015, 0.015);
            s.rod({x, 0.006, z}, {x + sway, 0.004, z + way * s.random(0.06, 0.08)}, 0.006, wool);
        }
    }
}

/// The rug, flat, or rolled up from its left edge towards the right until the hatch is bare.
void rug(Solid& s, const View& view, bool rolled) {
    const double width = 1.28, depth = 2.0;
    const Material pattern = bedroomCarpet(width, depth);
    const Scope placed = s.at(view.onGround({580, 545}), 0.09);
    if (!rolled) {
        s.prism(roughened(box({0, 0, width, depth}), 0.01, 0.5), 0, 0.014, pattern);
        fringes(s, width, depth);
        return;
    }
    // Measured along the rug from its left edge: the first `wound` metres are in the roll.
    const double wound = 1.08, radius = 0.12, rollAt = wound - width / 2;
    // The surface hands over points measured from its corner, whereas the carpet pattern counts
    // from the middle, hence the shift by half the size. Up to `wound` the underside faces
    // outwards, so the backing dominates and only 0.22 of the pattern shows through.
    const Material rug = [=](Point p) {
        Texel texel = pattern(p - Point{width / 2, depth / 2});
        if (p.x < wound)
            texel.colour = mix(backing(0.4 + noise(p.x * 60, p.y * 60) * 0.4), texel.colour, 0.22);
        return texel;
    };
    s.surface(
        90, 24, {width, depth},
        [=](double u, double v) {
            const double along = u * width, z = (v - 0.5) * depth;
            if (along >= wound) return Vec3{along - width / 2, 0.014, z};
            // Only the last 0.2 of the 1.28 width stays flat; the rest winds back from x 0.44. The
            // free edge has turned 1.08 / 0.12 = 9 radians, almost one and a half times round, and
            // its radius has shrunk from 0.126 to about 0.095, so the inner layer lies within the
            // outer one.
            const double turn = (wound - along) / radius, r = radius * (1 - 0.09 * turn / pi) + 0.006;
            return Vec3{rollAt - r * std::sin(turn), radius - r * std::cos(turn) + 0.006, z};
        },
        rug);
    // The wound surface is a thin skin with open ends. These discs close them, and rings spaced
    // 5.5 to the radius stand in for the layers of the roll.
    for (const double end : {-depth / 2, depth / 2}) {
        s.sheet(circle({rollAt, radius}, radius * 0.97), end + 0.002, [=](Point p) {
            const double r = length(p - Point{rollAt, radius}) / radius;
            return Texel{backing(0.15 + 0.35 * ease(0.4, 0.55, std::abs(fraction(r * 5.5) - 0.5)))};
        });
    }
}

void hatch(Solid& s, Rug state) {
    // The floor must already be cut to this same plan, as bedchamber() does before it builds the
    // room; otherwise the boards would cover the shaft.
    const Area plan = hatchPlan;
    const Material wood = planks(0.16, tones::oldOak, false), iron = metal(tones::iron * grey(1.2), 0.4);
    const Material lining = masonry(0.4, 0.22, walling * grey(0.6));
    // The shaft under the floor. Its steps come down towards the viewer, into the red light of the hidden
    // room.
    s.box({plan.left() - 0.1, -2.6, plan.top() - 0.1}, {plan.left(), -0.012, plan.bottom() + 0.1}, lining);
    s.box({plan.right(), -2.6, plan.top() - 0.1}, {plan.right() + 0.1, -0.012, plan.bottom() + 0.1}, lining);
    s.box({plan.left(), -2.6, plan.bottom()}, {plan.right(), -0.012, plan.bottom() + 0.1}, lining);
    // Each step comes 0.2 nearer and 0.17 lower. The opening is only 0.68 deep, so the fourth
    // step, from z 3.46 to 3.26, already passes under the near edge at 3.38. The stone darkens by
    // 0.06 a step, from 0.5 to 0.08 at the eighth; a tenth step would make the grey negative.
    for (int i = 0; i < 8; ++i) {
        const double back = plan.bottom() - i * 0.2, top = -0.17 * (i + 1);
        s.box({plan.left(), top - 0.17, back - 0.2}, {plan.right(), top, back},
              ashlar(0.26, 0.2, walling * grey(0.5 - i * 0.06)));
        // Their lips are worn pale by the feet that went down in secret.
        s.box({plan.left(), top - 0.03, back - 0.22}, {plan.right(), top + 0.004, back - 0.14},
              rock(walling * grey(1.3 - i * 0.1), i));
    }
    s.lamp({plan.x, -0.95, plan.top() - 0.25}, {2.6, 0.5, 0.22}, 0.8);
    s.lamp({plan.x, -0.3, plan.bottom() - 0.3}, {1.4, 1.0, 0.7}, 0.9);
    // The origin moves to the far edge and the lid is built from there towards the viewer, so the
    // tilt swings it about its hinge. 1.72 radians is about 99 degrees, a little past upright. The
    // lid measures 0.76 by 0.66 in an opening of 0.8 by 0.68, which leaves 0.02 free at both sides
    // and at the near edge.
    const Scope hinge = s.at({plan.x, 0, plan.bottom()});
    const Scope swung = s.tilted(state == Rug::hatchOpen ? 1.72 : 0);
    const double half = plan.width / 2 - 0.02, length = plan.height - 0.02;
    s.box({-half, -0.045, -length}, {half, 0, 0}, wood);
    for (const double x : {-half + 0.14, half - 0.14})
        s.box({x - 0.035, 0, -length + 0.03}, {x + 0.035, 0.008, -0.03}, iron);
    s.prism(withHole(box(-half, -length, half, 0), box(-half + 0.04, -length + 0.04, half - 0.04, -0.04)),
            -0.01, 0.002, iron);
    {
        const Scope ring = s.at({0, state == Rug::hatchOpen ? 0.01 : -0.004, -length + 0.1});
        const Scope lying = s.tilted(state == Rug::hatchOpen ? 0.3 : pi / 2);
        // The circle's centre is one radius from the origin, so the ring turns about a point on
        // its own rim, like a ring on a staple. A quarter turn lays it flat on the closed lid.
        s.wire(closed(circle({0, -0.05}, 0.05)), 0, 0.009, iron);
    }
}

/// Night painted over the bed: deep blue plaster, scattered with gilded stars.
Material nightSky() {
    const Material ground = plaster(midnight * grey(1.3));
    return [ground](Point p) {
        Texel texel = ground(p);
        const Cell cell = cellAt(p * 6);
        const Point offset = (p * 6 - cell.centre) * (1 / 6.0);
        // The offset is divided back by 6, so these sizes are in the wall's own units. A star
        // shows only where the cell's id passes 0.45, which makes the smallest one 0.012 + 0.009 =
        // 0.021. Its shape is the greater of a solid diamond and a thin cross whose rays fade out
        // at 2.4 times the size.
        const double size = 0.012 + 0.02 * cell.id, reach = std::abs(offset.x) + std::abs(offset.y);
        const double star = std::max(ease(size * 1.4, size * 0.6, reach),
                                     ease(0.006, 0.002, std::min(std::abs(offset.x), std::abs(offset.y))) *
                                         ease(size * 2.4, 0, reach));
        if (cell.id > 0.45) texel.colour = mix(texel.colour, tones::gold(0.75), star);
        texel.glow = star * 0.3 * (cell.id > 0.45);
        return texel;
    };
}

void bed(Solid& s, const Opening& alcove) {
    const Scope inside = s.on(alcove.plane, {0, 0});
    const Material wood = timber(tones::oak, 0.25), carved = panelling(0.3, 0.3, tones::oak);
    const double half = 1.05;
    // Depths count from the alcove's plane into the wall. The bed's ends go back to 1.18, so the
    // recess that bedchamber() makes, 1.25 deep, must not become shallower than that.
    s.box({-half, 0.12, 0.15}, {half, 0.42, 1.15}, carved);
    for (const double x : {-half + 0.05, half - 0.05}) s.box({x - 0.05, 0, 0.1}, {x + 0.05, 0.16, 0.2}, wood);
    s.box({-half + 0.08, 0.42, 0.16}, {half - 0.08, 0.6, 1.14}, cloth(linen));
    // The coverlet falls over the front of the bed.
    const Material quilt = [](Point p) {
        const Cell patch = cellAt(p * 7);
        const double edge = ease(0, 0.1, patch.edge);
        const bool trim = p.y < 0.06 || fraction(p.x * 3.5) < 0.04;
        return Texel{trim ? tones::gold(0.55) : tones::crimson(0.3 + patch.id * 0.3) * (0.75 + 0.25 * edge),
                     0.004 * edge};
    };
    s.surface(
        30, 10, {1.55, 1.5},
        [=](double u, double v) {
            const double x = -0.55 + u * 1.55, ripple = std::sin(u * 19) * 0.01;
            // The first 0.32 of v climbs the front from height 0.28 to 0.62, and the rest runs
            // back over the mattress. Both parts meet at height 0.62 and depth 0.12, give or take
            // the ripples. The wave of 0.015 keeps the cloth at 0.605 or higher, above the
            // mattress top at 0.6.
            if (v < 0.32) return Vec3{x, 0.28 + v / 0.32 * 0.34, 0.12 + ripple};
            return Vec3{x, 0.62 + std::sin(u * 7) * 0.015, 0.12 + (v - 0.32) / 0.68 * 1.0};
        },
        quilt);
    bookPile(s, {0.35, 0.64, 0.55}, 1);
    for (const double z : {0.35, 0.8}) {
        const Scope placed = s.at({-0.72, 0.68, z});
        const Scope propped = s.tilted(0, -0.5);
        pillow(s, {0.32, 0.14, 0.42}, z < 0.5 ? linen : tones::crimson);
    }
    s.box({-half - 0.06, 0, 0.12}, {-half + 0.04, 1.25, 1.18}, carved);
    s.box({half - 0.04, 0, 0.12}, {half + 0.06, 0.85, 1.18}, carved);
    for (const auto& [x, top] : {std::pair{-half - 0.01, 1.35}, {half + 0.01, 0.95}}) {
        s.lathe({x, 0, 0.12},
                {{0.06, 0}, {0.06, top - 0.1}, {0.08, top - 0.06}, {0.04, top}, {0, top + 0.04}}, wood, 12);
    }
}

void alcoveHangings(Solid& s, const Opening& alcove) {
    const double half = alcove.width / 2;
    for (const int side : {-1, 1}) {
        // Each curtain hangs from its own side of the arch, and the negated sign of its width
        // makes it spread towards the middle: the left one, side -1, gets +0.9.
        const Scope hung = s.on(alcove.plane, {side * (half + 0.02), alcove.height - 0.05});
        curtain(s, -side * 0.9, alcove.height - 0.1, tones::crimson, 0.62);
    }
    const Scope over = s.on(alcove.plane, {0, alcove.height + 0.34});
    s.slab(
        circle({}, 0.3), -0.05, 0,
        pictured(device(Emblem::hourglass, rgb(0xf8d880)), {0, 0, 0.42, 0.42}, metal(tones::crimson, 0.3)));
    s.wire(closed(circle({}, 0.31)), -0.05, 0.03, metal(tones::gold));
}

/// Isaure's own hourglass, which she turned every evening until evening stopped coming.
void hourglass(Solid& s, Vec3 foot, double height) {
    // Everything below is modelled at a height of 1 and scaled here, so the proportions hold at
    // any size. At 0.24, the wooden discs of radius 0.3 come out 0.072 in radius.
    const Scope placed = s.at(foot, 0.4, height);
    const Material brass = metal(tones::brass, 0.6), wood = timber(tones::oldOak, 0.3);
    for (const double y : {0.0, 0.92}) s.prism(circle({}, 0.3), y, y + 0.08, wood);
    for (const Point post : polygon({}, 0.25, 3))
        s.rod({post.x, 0.08, post.y}, {post.x, 0.92, post.y}, 0.025, brass);
    {
        // The setting ends with this block. Without the braces the sand built afterwards would
        // turn translucent as well.
        const Scope clear = s.as(Facet::translucent);
        s.lathe({},
                curve({{0.02, 0.08},
                       {0.2, 0.16},
                       {0.22, 0.3},
                       {0.03, 0.5},
                       {0.22, 0.7},
                       {0.2, 0.84},
                       {0.02, 0.92}}),
                plain(rgb(0xc8dce0), 0.9), 16);
    }
    s.lathe({}, {{0.16, 0.08}, {0.12, 0.2}, {0.02, 0.3}, {0, 0.3}}, plain(rgb(0xe0b060)), 12);
    s.lathe({}, {{0.12, 0.72}, {0.17, 0.8}, {0.02, 0.85}, {0, 0.85}}, plain(rgb(0xe0b060)), 12);
}

void dressingTable(Solid& s, const Room& room) {
    const Plane& back = room.wall(1);
    const Vec3 foot = camera.onGround({274, 452});
    {
        // Only x comes from the picture point. The depth is taken from the wall, so the table
        // keeps its distance of 0.3 even if the room's corners are moved.
        const Scope placed = s.at({foot.x, 0, back.origin.z - 0.3});
        table(s, {0.95, 0.78, 0.48}, tones::oak);
        bottle(s, {-0.3, 0.78, 0}, 0.2, rgb(0xe04868));
        bottle(s, {-0.16, 0.78, 0.08}, 0.14, rgb(0x60c0e8));
        candlestick(s, {0.33, 0.78, -0.05}, 0.18);
        hourglass(s, {0.1, 0.78, 0.02}, 0.24);
        s.lamp({0.3, 1.2, -0.3}, firelight * 0.45, 1.2);
    }
    const Scope hung = onWall(s, back, {274, 262});
    Canvas glass(200, 260, 1);
    gradient(glass, box(0, 0, 200, 260), {40, 0}, {160, 260}, {0x384868, 0x8aa0b8, 0xd8e4ec, 0x708098});
    // The mirror is made as a round disc with a square picture and then stretched by 1.3. The
    // canvas has that same ratio, 260 / 200, so the painted reflections regain their proportions.
    // The gold rim is stretched along with it.
    const Scope oval = s.stretched({1, 1.3, 1});
    s.slab(circle({}, 0.3), -0.02, 0, pictured(glass, {0, 0, 0.6, 0.6}, plain(grey(0.5), 0.9)));
    s.wire(closed(circle({}, 0.31)), -0.03, 0.035, metal(tones::gold));
}

/// The balcony and the valley, as they are seen through its doorway.
Canvas balconyGlimpse() {
    // Painted in the coordinates of the whole scene. The balustrade stands between x 820 and 1024
    // because the doorway that frames it spans 840 to 1020; if that doorway moves, these numbers
    // have to follow.
    Canvas c(wholeScene, 1);
    valleyFromAbove(c, 300, 7);
    const Ramp stone = walling * grey(1.15);
    fill(c, box(820, 470, 1024, 560), stone(0.45));
    for (double x = 832; x < 1024; x += 26) {
        cushion(c, {{x - 7, 468}, {x - 10, 440}, {x - 5, 420}, {x + 5, 420}, {x + 10, 440}, {x + 7, 468}}, 4,
                stone);
    }
    cushion(c, box(820, 404, 1024, 422), 3, stone);
    return c;
}

/// The tea that Isaure poured on the last evening, and never drank.
void teaTable(Solid& s, Vec3 foot) {
    const Scope placed = s.at(foot, 0.3);
    const Material wood = timber(tones::oak, 0.3);
    s.lathe({}, {{0.2, 0}, {0.18, 0.04}, {0.05, 0.1}, {0.035, 0.3}, {0.06, 0.48}, {0.03, 0.52}}, wood, 16);
    s.prism(circle({}, 0.28), 0.52, 0.56, wood);
    jug(s, {-0.07, 0.56, 0.05}, 0.19, plain(rgb(0xf0ece0), 0.6));
    for (const Point cup : {Point{0.12, -0.06}, {0.04, -0.17}}) {
        plate(s, {cup.x, 0.56, cup.y}, 0.06, plain(rgb(0xf0ece0), 0.6));
        bowl(s, {cup.x, 0.57, cup.y}, 0.04, plain(rgb(0xf0ece0), 0.6));
    }
    plate(s, {-0.14, 0.56, -0.13}, 0.07, metal(tones::brass));
}

Solid bedchamber(const View& view, Rug state) {
    Room room(view, {{-60, 600}, {198, 445}, {832, 445}, {1090, 612}}, 3.5);
    const Opening toHall = room.doorway(0, {90, 310, 180, 450}, Opening::round);
    const Opening toBalcony = room.doorway(2, {930, 310, 180, 450}, Opening::pointed);
    const Opening alcove = room.doorway(1, {512, 292, 330, 310}, Opening::round);
    const StairsDown down{toHall, 0.9};
    // Openings and floor cuts are given to the room before build(), which makes the walls and
    // floor around them. Walls are numbered 0 for the left, 1 for the back and 2 for the right.
    room.cutFloor(box(hatchPlan));
    room.cutFloor(down.plan());

    Solid s;
    const Material walls = ashlar(0.62, 0.31, walling);
    room.build(s, {walls, planks(0.21, tones::oak), timber(tones::oldOak)});
    room.band(s, 0, 1.0, 0.04, panelling(0.42, 0.86, tones::oak));
    room.band(s, 3.2, 3.35, 0.06, rock(walling * grey(1.1)));
    room.joists(s, 0.75, 0.2, timber(tones::oldOak));
    surround(s, toHall, 0.24, walling);
    down.build(s, walling, {2.6, 2.0, 1.2}, true);
    surround(s, toBalcony, 0.24, walling);
    outlook(s, toBalcony, 0.6, balconyGlimpse());
    door(s, toBalcony, {.make = Door::panelled, .hinge = Door::right, .swing = 1.3});
    recess(s, alcove, 1.25, nightSky());

    bed(s, alcove);
    alcoveHangings(s, alcove);
    dressingTable(s, room);
    {
        const Scope side = s.on(room.wall(1), {room.lengthOf(1) - 0.72, 0});
        bookcase(s, {1.15, 2.4, 0.32}, 5, tones::oak);
    }
    chandelier(s, view.atDepth({650, 105}, 3.6), 0.34, 1.3, 0.9);
    candelabrum(s, view.onGround({790, 520}), 1.5, 0.7);
    stool(s, view.onGround({330, 545}), tones::oak);
    for (const double x : {250.0, 380.0, 770.0})
        driedHerbs(s, view.atDepth({x, 12}, 5.2), x < 300 ? 0.25 : 0.15, tones::leaf * Colour{1.1, 0.9, 1.3});
    bookPile(s, view.onGround({180, 690}), 4);
    teaTable(s, view.onGround({905, 745}));
    // The hatch and rug come after all the furniture on purpose of order: fringes() draws random
    // numbers only for a flat rug, and placed earlier it would shift the numbers of whatever
    // follows, so furniture could differ between the states.
    hatch(s, state);
    rug(s, view, state != Rug::down);
    s.lamp({-1.2, 2.2, 3.2}, firelight * 0.35, 2);
    return s;
}

Canvas bedchamberCanvas() {
    Canvas c;
    c.view = {camera, {0.26, 0.23, 0.27}, {sunFrom({1, 0.45, 0.15}, afternoonSun * 1.2)}};
    c.grade.vignette = 0.55;
    return c;
}

/// A gilded crescent among the painted stars over the bed.
void paintedMoon(Canvas& c, Point centre, double radius) {
    glow(c, centre, radius * 2.2, rgb(0xf0d080), 0.25);
    paint(
        c, circle(centre, radius),
        [=](Point p) {
            // Distance from a second disc, set up and to the right, with 0.86 of the moon's
            // radius. The paint is clear inside that disc and opaque outside, which leaves a
            // crescent at the lower left. For a radius of 13 it is about 8 thick at its widest.
            const double bite = length(p - centre - Point{radius * 0.42, -radius * 0.25}) / (radius * 0.86);
            return Paint{tones::gold(0.75 - (p.y - centre.y) / radius * 0.2), ease(0.96, 1.04, bite)};
        },
        0.8);
}

void paintBedchamber(Canvas& c, Rug state) {
    render(c, bedchamber(c.view, state), {.haze = rgb(0x342420), .hazePerMetre = 0.015, .sunbeams = 0.25});
    paintedMoon(c, {546, 182}, 13);
    glow(c, {70, 500}, 130, rgb(0xffd8a0), 0.3);
    if (state == Rug::hatchOpen) {
        // The glow is painted on the finished picture and knows nothing of depth. The clip to the
        // opening's outline, projected from the floor, keeps the red off the boards around it.
        const Scope within = c.clipped(c.view.ground()(box(hatchPlan)), 2);
        glow(c, c.view.project({hatchPlan.x, 0, hatchPlan.y + 0.1}), 85, rgb(0xff4020), 0.8);
    }
    motes(c, {760, 360, 260, 300}, 80, rgb(0xfff0c8));
}

void paintBedroom(Output& out) {
    const std::string objects = "images/objects/obj_vavide_bedroom_";
    Canvas c = bedchamberCanvas();
    paintBedchamber(c, Rug::down);
    out.background("images/scenes/scene_vavide_bedroom.jpg", c);
    out.review("vavide_bedroom", {rugArea, {90, 310, 180, 450}, {930, 310, 180, 450}});
    // The canvas returned here, with the rug already rolled, is the base for the next repaint, so
    // the open hatch follows on from the lifted rug and not from the first background. The order
    // of the two calls matters.
    const Canvas lifted = repaint(out, objects + "rug_lifted.jpg", c, {651, 567, 500, 262},
                                  [](Canvas& state) { paintBedchamber(state, Rug::lifted); });
    repaint(out, objects + "door_open.jpg", lifted, {599, 461, 300, 300},
            [](Canvas& state) { paintBedchamber(state, Rug::hatchOpen); });
    out.review("vavide_bedroom_open", {rugArea});
}

const Place bedroom{"vavide_bedroom", paintBedroom};

// The balcony outside the bedroom, with the lattice that leads down to the spell-casting room's.

constexpr Camera balconyCamera{250, 1.6, 720, 512};
// Shared by the lattice in the solid and the wisteria painted over it, so that the flowers stay on
// the laths. It spans y 0 to 840 and so carries on below the picture.
constexpr Area latticeArea{219, 420, 270, 840};

Solid balcony() {
    const Plane wall = balconyCamera.wallAt(5);
    const Opening way = doorwayOn(wall, {550, 340, 160, 300}, Opening::round);
    Solid s;
    piercedWall(s, wall, box(-4.5, -6, 2.4, 6), {way}, 0.5, castleWalling());
    surround(s, way, 0.22, dressedStone);
    recess(s, way, 1.4, plaster());
    {
        const Scope within = s.on(way.plane);
        for (const int side : {-1, 1}) {
            // The curtains hang 1.2 behind the wall's face, within the recess of 1.4, and the lamp
            // at 0.9 lights them from the front.
            const Scope hung = s.at({side * (way.width / 2 - 0.02), way.height - 0.1, 1.2});
            curtain(s, -side * 0.45, way.height - 0.2, tones::crimson, 0.5);
        }
        s.lamp({0, 1.5, 0.9}, firelight * 0.35, 1.2);
    }
    door(s, way, {.make = Door::panelled, .hinge = Door::right, .swing = 1.35});
    s.box({2.3, -6, 4.9}, {2.75, 6, 5.6}, ashlar(0.45, 0.32, dressedStone));
    {
        const Scope onWall = s.on(wall);
        lattice(s, areaOn(wall, latticeArea));
    }
    // The balcony stands out from the wall on corbels; at its left end the lattice goes on down.
    const double left = -1.1, right = 2.2, front = 1.2;
    s.box({left, -0.25, front}, {right + 0.3, 0, 5}, ashlar(0.6, 0.6, dressedStone * grey(0.95)));
    s.rod({left, -0.05, front}, {left, -0.05, 5}, 0.06, rock(dressedStone));
    // Five corbels, at depths 1.6 to 4.8, under the left edge. Their tops at -0.25 meet the
    // underside of the slab, and they stand out 0.05 beyond it so that they can be seen from
    // above.
    for (double z = 1.6; z < 5; z += 0.8) {
        s.box({left - 0.05, -0.7, z - 0.12}, {left + 0.2, -0.25, z + 0.12}, rock(dressedStone));
    }
    balustrade(s, {right, 0, 1.0}, {right, 0, 4.9}, rock(dressedStone));
    {
        const Scope placed = s.at({-0.72, 0, 4.72});
        bench(s, 0.7, tones::oak);
    }
    pot(s, {1.5, 0, 4.5}, 0.55, rock(terracotta));
    pot(s, {1.85, 0, 3.6}, 0.4, rock(terracotta));
    pottedBay(s, {1.5, 0, 1.95}, 1.45);
    bucket(s, {0.75, 0, 2.15}, 0.26);
    return s;
}

/// Swifts far off over the valley.
void swifts(Canvas& c, Area area, int count) {
    const Scope seeded = c.seeded(23);
    for (int i = 0; i < count; ++i) {
        const Point at = c.random.in(area);
        const double span = c.random(5, 9), lift = c.random(-0.4, 0.5);
        // `lift` raises one wing tip as much as it lowers the other, which makes the bird bank.
        // With a span of 8 and a lift of 0.5, the left tip is 6.4 above the body and the right tip
        // 1.6 below it.
        line(c,
             curve({at + Point{-span, -span * (0.3 + lift)}, at + Point{-span * 0.4, -span * 0.1}, at,
                    at + Point{span * 0.4, -span * 0.1}, at + Point{span, -span * (0.3 - lift)}}),
             1.6, rgb(0x3c3a44), 0.8);
    }
}

void paintBalcony(Output& out) {
    Canvas c = castleCanvas(balconyCamera, {6, 4.5, -3});
    valleyFromAbove(c, 250, 12);
    swifts(c, {970, 90, 100, 120}, 5);
    render(c, balcony(), openAir);
    dapple(c, {{330, 500}, {640, 500}, {700, 768}, {240, 768}}, 30, {70, 16}, 0.35);
    {
        const Scope seeded = c.seeded(5);
        for (int i = 0; i < 45; ++i) {
            // Each petal is shifted 1.5 further left than the one before, up to 66 for the last,
            // so the fallen petals drift towards the wisteria.
            const Point at{c.random(300, 620) - i * 1.5, c.random(510, 760)},
                lie = polar(c.random(0, pi), 3.5);
            dab(c, at - lie, at + lie, 3, petals::violet(c.random(0.35, 0.85)), 0.8, c.random(-0.4, 0.4));
        }
    }
    wisteria(c, latticeArea);
    for (const Point bush : Outline{{788, 455}, {850, 420}}) floweringBush(c, bush, 70, 50, petals::rose);
    out.background("images/scenes/scene_vavide_bedroom_balcony.jpg", c);
    out.review("vavide_bedroom_balcony", {{550, 340, 160, 300}, {219, 220, 270, 430}});
}

const Place outside{"vavide_bedroom_balcony", paintBalcony};

// The hidden room under the hatch, where the red ball belongs.

constexpr Ramp redStone{0x2c1410, 0x5c2c20, 0x8c4c34, 0xbc7c58};
constexpr Ramp ember{0x400804, 0x9c1c0c, 0xe0541c, 0xf8a83c, 0xfff0a0};
// The pale limestone of the secret room, which the fire in its mosaics warms.
constexpr Ramp paleStone{0x2a2628, 0x6a625c, 0xa89c8c, 0xd8cebc, 0xf2ecdc};
constexpr Ramp slate{0x101418, 0x262c34, 0x444c56, 0x6c747c};
constexpr Camera hiddenCamera{250, 1.6, 720, 512};
constexpr Point heartAt{843, 456};

// The room's solid, the patch with the ball and hiddenRoomOfBedroom() all get the pedestal from
// here, so they agree on its place. The second point, {509, 328}, is also the middle of the ball's
// patch in paintHiddenRoom.
Pedestal redPedestal(const View& view) {
    return {view, Item::red_ball, {509, 560}, {509, 328}};
}

/// Flames of small tiles that rise from a glowing heart at (0, 0).
Material flameMosaic(double radius) {
    return [=](Point p) {
        const Cell tile = cellAt(p * 18);
        // Colour is worked out at the tile's centre and not at the point itself, so each tile has
        // a single colour and the flames get stepped edges.
        const Point at = tile.centre / 18;
        const double out = length(at) / radius, angle = angleOf(at);
        // How far out the flames reach at this angle, as a share of the radius. Seven tongues
        // swing by 0.3 about 0.55, the `out` term bends them sideways, and the last term lengthens
        // those on the side where p.y is negative. Rim tiles turn gold but still glow where a
        // tongue reaches them.
        const double tongue = 0.55 + 0.3 * std::sin(angle * 7 + out * 4) - 0.25 * std::sin(angle);
        Colour colour =
            out < tongue ? ember(0.9 - out * 0.9 + tile.id * 0.15) : redStone(0.15 + tile.id * 0.35);
        if (out > 0.9) colour = tones::gold(0.35 + tile.id * 0.4);
        return Texel{colour * (0.55 + 0.45 * ease(0, 0.12, tile.edge)), ease(0, 0.2, tile.edge) * 0.002, 0.25,
                     out < tongue ? 0.25 : 0};
    };
}

void keepsakeTable(Solid& s, const View& view) {
    // The table stands at picture x 843, the same as heartAt, because the half heart is painted
    // afterwards as a flat patch on the cushion. Moving or resizing the table means adjusting
    // heartAt.
    const Scope placed = s.at(view.onGround({843, 722}), -0.2);
    s.lathe({}, {{0.25, 0}, {0.26, 0.04}, {0.08, 0.08}, {0.05, 0.4}, {0.07, 0.66}, {0.02, 0.7}},
            timber(tones::oak, 0.2), 16);
    s.prism(circle({}, 0.42), 0.68, 0.74, timber(tones::oak, 0.3));
    s.prism(circle({}, 0.4), 0.74, 0.745, cloth(tones::parchment * grey(0.8)));
    // A gilded tray and a velvet cushion, for the half of a heart that Isaure kept from the other.
    const Scope onTop = s.at({0.02, 0.745, 0.05});
    s.lathe({}, {{0.22, 0}, {0.23, 0.015}, {0.2, 0.025}, {0, 0.02}}, metal(tones::gold), 28);
    const Scope raised = s.at({0, 0.05, 0});
    pillow(s, {0.34, 0.16, 0.28}, midnight * grey(1.8));
}

void secretShelves(Solid& s, const Room& room) {
    const Plane& back = room.wall(1);
    for (const double y : {180.0, 285.0}) {
        const Scope hung = onWall(s, back, {300, y});
        shelf(s, 0.8, 0.24, tones::oldOak);
        if (y < 200)
            bottleRow(s, {-0.36, 0, -0.12}, 0.72, 0.26);
        else
            bookRow(s, {-0.37, 0, -0.2}, 0.74, 0.3);
    }
    {
        const Scope hung = onWall(s, back, {710, 230});
        framedPicture(s, 0.78, 0.6, valleyPicture());
    }
    for (const Point foot : {Point{630, 478}, {655, 486}, {380, 484}})
        candle(s, room.wall(1).camera.onGround(foot), s.random(0.12, 0.28));
    s.lamp(back.out(0.5).at({1.5, 0.6}), firelight * 0.35, 1.2);
}

void hiddenRoom(Canvas& c) {
    // The view is set here and not by the caller, so this function can be handed out as a painter
    // that works on a plain canvas. It has to come first, since the room and the pedestal are laid
    // out from it.
    c.view = {hiddenCamera, {0.08, 0.09, 0.14}, {}};
    const View& view = c.view;
    Room room(view, {{-60, 655}, {232, 470}, {800, 470}, {1090, 655}}, 3.2);
    const Opening stair = room.doorway(0, {110, 290, 200, 550}, Opening::round);
    Solid s;
    const Material walls = ashlar(0.48, 0.26, paleStone);
    room.build(s, {walls, chequer(0.5, marble(slate), marble(linen * grey(0.9)), true), walls});
    room.band(s, 0, 0.28, 0.05, rock(slate));
    room.band(s, 2.55, 2.75, 0.06, chequer(0.1, metal(tones::gold), marble(redStone), true));
    surround(s, stair, 0.24, paleStone);
    // Cool daylight comes down the stair from the bedchamber's balcony.
    stairsUp(s, stair, paleStone, {1.1, 1.35, 1.9});
    const double back = room.wall(1).origin.z;
    for (const double x : {-1.05, 1.05}) {
        // The columns are 2.55 high, exactly where the gilded band begins, so they seem to carry
        // it. The torches hang further out, at 1.05 * 1.65 = 1.73 from the middle.
        column(s, {x, 0, back - 0.2}, 2.55, 0.11, marble(paleStone * grey(1.1)));
        const Scope hung = s.at({x * 1.65, 1.75, back});
        wallTorch(s, 0.5);
    }
    {
        const Scope apse = onWall(s, room.wall(1), {509, 205});
        s.slab(circle({}, 0.82), -0.03, 0, flameMosaic(0.82));
        s.wire(circle({}, 0.84), -0.03, 0.04, metal(tones::gold, 0.6));
        // The emblem lies 0.001 in front of the mosaic's face, so that it is not lost in the same
        // plane. Its ground is the same mosaic with the same centre, and the tiles run on unbroken
        // around the flame.
        s.sheet(box({0, 0, 0.56, 0.56}), -0.031,
                pictured(device(Emblem::flame, rgb(0xffe0a0)), {0, 0, 0.56, 0.56}, flameMosaic(0.82)));
    }
    {
        const Scope placed = s.at(view.onGround({509, 560}));
        // Raised 0.003 above the floor for the same reason. The picture point is that of the
        // pedestal's foot, which puts the pedestal in the middle of the circle.
        s.level(circle({}, 0.85), 0.003, flameMosaic(0.85));
    }
    redPedestal(view).build(s, paleStone * grey(1.1));
    secretShelves(s, room);
    keepsakeTable(s, view);
    bookPile(s, view.onGround({300, 640}), 5);
    scroll(s, view.onGround({380, 690}) + Vec3{0, 0.03, 0}, view.onGround({450, 720}) + Vec3{0, 0.03, 0});
    jug(s, view.onGround({985, 560}), 0.45, metal(copper));
    {
        const Scope hung = onWall(s, room.wall(2), {905, 110});
        castleBanner(s, 0.55, 1.3, Emblem::lion);
    }
    s.lamp({0.2, 1.9, 2.4}, {1.0, 0.66, 0.44}, 2.2);
    render(c, s, {.haze = rgb(0x1c1418), .hazePerMetre = 0.03, .sunbeams = 0.3});
    cobweb(c, {1024, 0}, pi / 2, pi, 150);
    shaft(c, {{70, -10}, {190, -10}, {270, 560}, {40, 610}}, 24, rgb(0xd0e0ff), 0.22);
    motes(c, {40, 40, 200, 480}, 70, rgb(0xe8f0ff));
}

void paintHiddenRoom(Output& out) {
    Canvas c;
    // hiddenRoom() leaves the grade alone, so another caller has to set its own vignette to get
    // the same picture.
    c.grade.vignette = 0.6;
    hiddenRoom(c);
    out.background("images/scenes/scene_vavide_bedroom_hidden_room.jpg", c);
    out.patch("images/objects/obj_red_ball_placed.jpg", c, {509, 328, 170, 170},
              [](Canvas& state) { redPedestal(state.view).paintBall(state, 90); });
    // A square of 94 turned by 8 degrees spans 94 * (0.990 + 0.139) = 106, which still fits the
    // patch of 110. A larger heart or a steeper turn needs a larger patch.
    out.patch("images/items/item_heart_right.jpg", c, {heartAt, 110, 110}, [](Canvas& state) {
        paintItem(state, Item::heart_right,
                  {.centre = heartAt, .size = 94, .turn = degrees(-8), .shadow = ItemPlacement::underfoot});
    });
    out.review("vavide_bedroom_hidden_room",
               {{110, 290, 200, 550}, {510, 430, 200, 270}, {heartAt, 110, 110}});
}

const Place hidden{"vavide_bedroom_hidden_room", paintHiddenRoom};

}  // namespace

// Pairs the pedestal with the painter of the room around it. The view made here carries only the
// camera, and it must be the one that hiddenRoom() sets, or the pedestal's points would no longer
// match the painted room.
PedestalRoom hiddenRoomOfBedroom() {
    return {redPedestal(View{hiddenCamera}), hiddenRoom};
}

}  // namespace art
