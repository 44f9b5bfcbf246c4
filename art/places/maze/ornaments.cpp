/*
 * Builds the garden's ornaments, such as the fountain, bench, hives and topiary, each by a
 * function that fills the Garden it is given. place() moves the origin of the garden's three
 * layers (things for masonry and wood, greenery for clipped yew, touches for flat painted details)
 * and then calls the ornament, so the functions work around zero, with y up and the front towards
 * negative z. Several rest on plinth(), whose top lies exactly at the height passed in, so the
 * parts above start from that same number. A Scope moves whatever is added while it lives.
 */
#include "places/maze/ornaments.hpp"

#include "kit/heraldry.hpp"
#include "kit/nature.hpp"

namespace art::maze {
namespace {

constexpr Ramp paleStone{0x6c6450, 0xa89c7c, 0xd4c8a4, 0xf0e6c8};
constexpr Ramp whitewash{0x8c8878, 0xd0ccb8, 0xf4f0e0};
constexpr Ramp springWater{0x2c6c78, 0x64b0b8, 0xc8f0ec};

// The foot takes up 0.13 and the cap 0.08, so the height must exceed 0.21 for any shaft to remain
// between them. birdBath passes 0.24, which leaves 0.03.
void plinth(Solid& s, double half, double height) {
    s.box({-half - 0.07, 0, -half - 0.07}, {half + 0.07, 0.13, half + 0.07}, gardenStone());
    s.box({-half, 0.13, -half}, {half, height - 0.08, half}, gardenStone());
    s.box({-half - 0.05, height - 0.08, -half - 0.05}, {half + 0.05, height, half + 0.05}, gardenStone());
}

// The profile climbs the outside, crosses the rim at 1 and returns inside to 0.9, with x a share
// of the radius and y of the height. The water at 0.97 lies between those two. In birdBath the rim
// comes to 0.24 + 0.95 = 1.19, and the doves stand at 1.2.
void basin(Solid& s, double base, double height, double radius) {
    const Outline profile{{0.45, 0},   {0.42, 0.08}, {0.18, 0.16}, {0.26, 0.36}, {0.14, 0.66}, {0.3, 0.74},
                          {0.8, 0.84}, {1, 0.96},    {1, 1},       {0.9, 1},     {0.86, 0.9}};
    s.lathe({0, base, 0}, scaled(profile, {radius, height}), gardenStone(), 28);
    s.level(circle({}, radius * 0.9), base + height * 0.97, glowing(marble(springWater), 0.4));
}

// The bird is drawn facing right, with its feet near the canvas's origin. facing scales x, so 1
// keeps it as drawn, -1 mirrors it, and other values would stretch or squash it.
void dove(Solid& s, Vec3 feet, double facing) {
    s.flourish(feet, [facing](Canvas& c) {
        const Scope turnedTo = c.at({}, Point{facing, 1});
        cushion(c, loop({{-22, -13}, {-6, -12}, {3, -15}, {6, -24}, {12, -22}, {11, -8}, {2, -1}, {-9, -5}}),
                4, whitewash);
        dab(c, {11, -21}, {17, -19}, 2.5, rgb(0xe09040));
        dab(c, {3, -10}, {-15, -10}, 5, whitewash(0.3));
        fill(c, circle({9, -21}, 0.9), black);
    });
}

void tub(Solid& s) {
    s.lathe({}, {{0.24, 0}, {0.33, 0.36}, {0.37, 0.37}, {0.37, 0.44}, {0.3, 0.44}, {0, 0.4}},
            rock(terracotta));
    s.rod({}, {0, 1.5, 0}, 0.035, timber(tones::oldOak));
}

}  // namespace

void place(Garden& garden, Ornament ornament, Vec3 foot, double turn, double scale) {
    // All three layers need the same placing, and the scopes must last through the call; a layer
    // left out would keep its parts at the garden's previous origin.
    const Scope greenery = garden.greenery.at(foot, turn, scale),
                things = garden.things.at(foot, turn, scale);
    const Scope touches = garden.touches.at(foot, turn, scale);
    ornament(garden);
}

Material gardenStone() {
    // The closure owns its rock, so the returned material stays valid after this call. Green
    // enters where the noise passes 0.55 and from 0.75 on makes up 55 per cent of the colour.
    return [stone = rock(paleStone, 2)](Point p) {
        Texel texel = stone(p);
        texel.colour = mix(texel.colour, tones::meadow(0.4), ease(0.55, 0.75, fbm(p.x * 4, p.y * 3)) * 0.55);
        texel.height *= 0.4;
        return texel;
    };
}

void fountain(Garden& garden) {
    Solid& s = garden.things;
    s.lathe({}, {{0.98, 0}, {0.92, 0.08}, {0.92, 0.28}, {1, 0.32}, {1, 0.39}, {0.85, 0.39}, {0.85, 0.2}},
            gardenStone(), 32);
    s.level(circle({}, 0.86), 0.3, glowing(marble(springWater), 0.4));
    basin(s, 0.3, 0.85, 0.56);
    basin(s, 1.12, 0.6, 0.3);
    garden.touches.flourish({0, 1.72, -0.1}, [](Canvas& c) {
        for (int i = 0; i < 70; ++i) {
            const double side = c.random(-1, 1);
            // Three stages of one fall: the jet, the drop from the upper bowl, and the drop from
            // the lower one. i % 3 shares the 70 strands out as 24, 23 and 23, and side spreads
            // them to left and right.
            const Outline falls[]{{{0, 0}, {side * 7, -34}, {side * 17, -26}, {side * 24, 2}},
                                  {{side * 29, 2}, {side * 35, 18}, {side * 38, 58}},
                                  {{side * 55, 62}, {side * 62, 90}, {side * 66, 148}}};
            line(c, curve(falls[i % 3]), c.random(0.5, 1.4), rgb(0xe8fcff), 0.42);
        }
    });
}

void stoneBench(Garden& garden) {
    Solid& s = garden.things;
    for (const double x : {-0.72, 0.72}) {
        s.slab(arch(x - 0.09, x + 0.09, 0.62, 0.09), -0.22, 0.25, gardenStone());
        s.ball({x, 1.05, 0.22}, 0.09, gardenStone());
    }
    s.box({-0.7, 0.36, -0.26}, {0.7, 0.46, 0.2}, gardenStone());
    s.slab(arch(-0.8, 0.8, 0.95, 0.3), 0.16, 0.28,
           pictured(device(Emblem::hourglass, paleStone(0.05)), {0, 0.84, 0.5, 0.5}, gardenStone()));
    s.lathe({0.3, 0.465, -0.05}, {{0.22, 0}, {0.11, 0.02}, {0.1, 0.1}, {0, 0.13}}, cloth(tones::straw));
    s.lathe({0.3, 0.485, -0.05}, {{0.118, 0}, {0.112, 0.04}}, cloth(tones::crimson));
}

void beehives(Garden& garden) {
    Solid& s = garden.things;
    s.box({-0.9, 0.45, -0.28}, {0.9, 0.52, 0.28}, across(timber(tones::oldOak * grey(1.3))));
    for (const double x : {-0.58, 0.0, 0.58}) {
        s.box({x - 0.05, 0, -0.22}, {x + 0.05, 0.45, 0.22}, timber(tones::oldOak));
        Outline coils;
        // Each fourth point lacks the extra 0.018, which pinches the dome into eight coils. The
        // last point, i = 32, is one of these, so the radius there is exactly 0 and the top
        // closes. Dividing by 32.0 avoids whole-number division.
        for (int i = 0; i <= 32; ++i)
            coils.push_back({0.25 * std::sqrt(1 - std::pow(i / 32.0, 3)) + (i % 4 ? 0.018 : 0), i * 0.018});
        s.lathe({x, 0.52, 0}, coils, cloth(tones::straw * grey(1.25)));
        // The hive is at most 0.25 + 0.018 = 0.268 in radius, so an entrance reaching to -0.275
        // just shows in front of the straw.
        s.slab(arch(x - 0.05, x + 0.05, 0.57, 0.05, 0.52), -0.275, 0, plain(rgb(0x201408)));
    }
    garden.touches.flourish({0, 1.3, -0.3}, [](Canvas& c) {
        sunSpecks(c, {0, 0, 170, 90}, 24, rgb(0xffc830));
    });
}

void gardenersCorner(Garden& garden) {
    Solid& s = garden.things;
    {
        // On its side, so that nobody hopes to climb it.
        const Scope raised = s.at({-1.7, 0.3, 0.1}), lying = s.tilted(0, pi / 2);
        ladder(s, {}, {0, 2.1, 0.05}, 0.55, tones::oak * grey(1.6));
    }
    bucket(s, {0.45, 0, -0.1}, 0.42);
    sack(s, {0.85, 0, -0.1}, 0.85);
    pot(s, {-0.5, 0, -0.4}, 0.42, rock(terracotta));
    garden.greenery.ball({0.45, 0.42, -0.1}, 0.15, yew());
}

void birdBath(Garden& garden) {
    plinth(garden.things, 0.26, 0.24);
    basin(garden.things, 0.24, 0.95, 0.58);
    dove(garden.touches, {-0.5, 1.2, -0.1}, 1);
    dove(garden.touches, {0.42, 1.2, 0.2}, -1);
}

void stoneHourglass(Garden& garden) {
    Solid& s = garden.things;
    plinth(s, 0.4, 0.5);
    // The glass runs from 0.58 to 1.66, so both ends are buried in the discs, which fill 0.5 to
    // 0.6 and 1.64 to 1.74.
    s.lathe({0, 0.5, 0}, curve({{0.16, 0.08}, {0.28, 0.25}, {0.04, 0.62}, {0.28, 0.99}, {0.16, 1.16}}),
            marble(springWater));
    for (const double y : {0.5, 1.64}) s.prism(circle({}, 0.42), y, y + 0.1, gardenStone());
    for (const Point post : polygon({}, 0.36, 3))
        s.rod({post.x, 0.5, -post.y}, {post.x, 1.7, -post.y}, 0.035, gardenStone());
    dove(garden.touches, {0.05, 1.74, 0}, 1);
}

void armillary(Garden& garden) {
    Solid& s = garden.things;
    const Material brass = metal(tones::gold);
    plinth(s, 0.24, 0.95);
    s.lathe({0, 0.95, 0}, {{0.18, 0}, {0.05, 0.08}, {0.04, 0.2}}, brass);
    const Scope centre = s.at({0, 1.66, 0});
    s.wire(circle({}, 0.52), 0, 0.03, brass);
    // Opened after the outer ring, so that ring stays upright while the rod, the ball and the
    // three inner rings share the tilt. Each inner ring adds its own turn, undone at the end of
    // its pass.
    const Scope axis = s.tilted(0, 0.5);
    s.rod({0, -0.68, 0}, {0, 0.75, 0}, 0.018, brass);
    s.ball({}, 0.11, brass);
    for (const auto& [turn, lean] : {std::pair{0.9, 0.0}, {0.0, 1.25}, {-0.7, 0.7}}) {
        const Scope swung = s.at({}, turn), leaning = s.tilted(lean);
        s.wire(circle({}, 0.46), 0, 0.024, brass);
    }
}

void dovecote(Garden& garden) {
    Solid& s = garden.things;
    s.box({-0.06, 0, -0.06}, {0.06, 1.5, 0.06}, timber(whitewash));
    s.prism(polygon({}, 0.38, 6), 1.5, 2.2, planks(0.1, whitewash));
    for (const double y : {1.48, 1.84}) {
        s.prism(polygon({}, 0.47, 6), y, y + 0.03, timber(whitewash));
        for (const double turn : {-pi / 6, pi / 6, -pi / 2}) {
            const Scope side = s.at({0, y + 0.03, 0}, turn);
            // A hexagon of radius 0.38 has its faces 0.38 * cos(30°), about 0.329, from the axis,
            // so a sheet at 0.335 lies just in front of the wall.
            s.sheet(arch(-0.07, 0.07, 0.14, 0.07), -0.335, plain(rgb(0x201818)));
        }
    }
    s.lathe({0, 2.2, 0}, {{0.54, 0}, {0.25, 0.24}, {0, 0.62}}, masonry(0.12, 0.08, terracotta));
    dove(garden.touches, {-0.48, 1.51, -0.15}, -1);
    dove(garden.touches, {0.3, 2.4, -0.2}, 1);
}

void obelisk(Garden& garden) {
    Solid& s = garden.things;
    plinth(s, 0.3, 0.75);
    s.sheet(box({0, 0.4, 0.44, 0.44}), -0.302,
            pictured(device(Emblem::lion, paleStone(0)), {0, 0.4, 0.44, 0.44}, gardenStone()));
    for (int side = 0; side < 4; ++side) {
        const Scope facing = s.at({0, 0.75, 0}, side * pi / 2), foot = s.at({0, 0, -0.24});
        // The frame is turned to a side, moved out to its lower edge and then leaned inwards. A
        // run of 0.24 over a height of 1.9 gives a slope length of 1.915, the height of the
        // triangle, so the four tips meet on the axis, where the ball covers them.
        const Scope leaning = s.tilted(std::atan(0.24 / 1.9));
        s.sheet({{-0.24, 0}, {0.24, 0}, {0, 1.915}}, 0, gardenStone());
    }
    s.ball({0, 2.55, 0}, 0.1, metal(tones::gold));
}

void wheelbarrow(Garden& garden) {
    Solid& s = garden.things;
    const Material wood = timber(tones::oak * grey(1.3));
    const Point hub{-0.62, 0.28};
    s.wire(circle(hub, 0.26), 0, 0.035, wood);
    for (const Point rim : polygon(hub, 0.26, 8)) s.rod({hub.x, hub.y, 0}, {rim.x, rim.y, 0}, 0.015, wood);
    for (const double z : {-0.27, 0.27}) {
        s.bar({hub.x, hub.y, z * 0.3}, {0.95, 0.58, z * 1.1}, 0.05, 0.05, wood);
        s.bar({0.35, 0.45, z}, {0.42, 0, z}, 0.05, 0.05, wood);
    }
    s.slab({{-0.3, 0.36}, {0.42, 0.46}, {0.52, 0.8}, {-0.52, 0.76}}, -0.25, 0.25,
           planks(0.12, {0x1c3c48, 0x38707c, 0x74a8a8}, false));
    // Subtracting x * x makes a heap: 0.2 in the middle, about 0.14 at either end.
    for (const double x : {-0.25, 0.0, 0.24}) garden.greenery.ball({x, 0.8, 0}, 0.2 - x * x, yew());
}

void flowerUrn(Garden& garden) {
    Solid& s = garden.things;
    plinth(s, 0.2, 0.55);
    s.lathe({0, 0.55, 0},
            {{0.16, 0}, {0.06, 0.08}, {0.07, 0.14}, {0.22, 0.24}, {0.21, 0.42}, {0.31, 0.55}, {0, 0.52}},
            gardenStone());
    garden.touches.flourish({0, 1.2, -0.2}, [](Canvas& c) {
        foliage(c, {0, -4}, 30, 16, 6);
        blossoms(c, {0, -8}, 32, 20, 46, 4.5, petals::poppy);
    });
}

void lanternPost(Garden& garden) {
    plinth(garden.things, 0.13, 1.35);
    const Scope larger = garden.things.at({0, 1.35, 0}, 0, 1.5);
    lantern(garden.things, {}, firelight * 0.1);
}

void gatePost(Garden& garden) {
    plinth(garden.things, 0.1, 0.8);
    garden.things.ball({0, 0.89, 0}, 0.1, gardenStone());
}

void spiralTopiary(Garden& garden) {
    tub(garden.things);
    for (int i = 0; i < 60; ++i) {
        // Over 60 balls the angle grows by 7 pi, three and a half turns, while the distance from
        // the stem and the balls themselves shrink towards the top.
        const double up = i / 60.0;
        const Point out = polar(up * 7 * pi, 0.26 * (1 - up));
        garden.greenery.ball({out.x, 0.68 + up * 1.9, out.y}, mix(0.19, 0.08, up), yew(0.45));
    }
}

void tieredTopiary(Garden& garden) {
    tub(garden.things);
    for (const auto& [y, radius] : {std::pair{0.88, 0.34}, {1.52, 0.25}, {1.96, 0.16}})
        garden.greenery.ball({0, y, 0}, radius, yew(0.45));
}

void peacockTopiary(Garden& garden) {
    const Material golden = yew(0.56);
    Solid& s = garden.greenery;
    plinth(garden.things, 0.32, 0.7);
    s.tube({{0, 0.7, 0}, {0, 1, 0}}, 0.07, 0.1, golden);
    s.ball({-0.05, 1.2, 0}, 0.29, golden);
    s.tube({{-0.18, 1.3, 0}, {-0.36, 1.55, 0}, {-0.34, 1.95, 0}}, 0.15, 0.06, golden);
    s.ball({-0.38, 2, 0}, 0.11, golden);
    s.tube({{-0.42, 2, 0}, {-0.64, 1.94, 0}}, 0.04, 0.01, golden);
    for (const double angle : {0.1, 0.5, 0.9}) {
        const Point tip = polar(angle, 0.8);
        s.tube({{0.1, 1.2, 0}, {0.1 + tip.x, 1.2 + tip.y, 0}}, 0.05, 0.09, golden);
    }
}

}  // namespace art::maze
