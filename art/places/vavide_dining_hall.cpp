// The hall where supper never came, and the close-up of its table.
#include "items/items.hpp"
#include "kit/hall.hpp"
#include "kit/heraldry.hpp"
#include "kit/interior.hpp"
#include "puzzles/hutch_stones.hpp"

namespace art {
namespace {

constexpr Ramp walnut{0x1c0e0a, 0x3e2014, 0x683a22, 0x966038, 0xc89860};
constexpr Ramp linen{0x787060, 0xc0b8a0, 0xece4cc, 0xfffcf0};
// Centre, width and height in picture units. The hutch, the sideboard under it and the repainted
// areas all use this one value, so they move together.
constexpr Area hutchArea{739, 229, 156, 134};
constexpr double tableHeight = 0.78;

Material tableCloth(Point size) {
    // The returned material is used after this function has ended, so size and the weave are
    // captured by value.
    return [=, weave = cloth(linen)](Point p) {
        // Distance to the nearest edge of the cloth. On a cloth of 0.8 by 1.1, the point (0.05,
        // 0.4) has inset 0.05 and falls in the wide stripe; a thin line follows at about 0.08.
        const double inset = std::min({p.x, size.x - p.x, p.y, size.y - p.y});
        Texel texel = weave(p);
        if ((inset > 0.03 && inset < 0.06) || std::abs(inset - 0.08) < 0.005)
            texel.colour = texel.colour * rgb(0xc03038);
        return texel;
    };
}

/// Spread over the key, or pushed back in folds to the right of it. The key lies at the origin.
void coveringCloth(Solid& s, bool lifted) {
    // The bell curve raises a bump over the key at the origin. Its share of the height is 0.09 in
    // the middle and about 0.018 at a distance of 0.2. The constant 0.015 lifts the flat part off
    // the table.
    const auto spread = [](double u, double v) {
        const Point p{(u - 0.5) * 0.8, (v - 0.5) * 1.1};
        return Vec3{p.x, 0.015 + 0.09 * std::exp(-dot(p, p) * 40) + 0.025 * noise(u * 7 + v * 3, v * 4), p.y};
    };
    // The cloth is squeezed into a strip that starts near x 0.15, which leaves the origin bare.
    // The cosine moves x and the sine moves the height with the same phase, so the folds roll over
    // instead of only rippling. The factor 3.14 is just under pi, so for u from 0 to 1 the sine
    // stays at or above zero and the square root is valid.
    const auto bunched = [](double u, double v) {
        const double fold = u * 19 + noise(u * 3, v * 6) * 7;
        return Vec3{
            0.15 + u * 0.26 + 0.05 * noise(v * 5, u * 2) + std::cos(fold) * 0.018 + squared(v - 0.5) * 0.16,
            0.006 + (0.04 + 0.03 * std::sin(fold)) * std::sqrt(std::sin(u * 3.14)) *
                        ease(0.62, 0.3, std::abs(v - 0.5)),
            (v - 0.5) * 1.1};
    };
    // Both shapes use the same grid and the same cloth size, so the stripes keep their place on
    // the fabric when it is pushed back.
    s.surface(
        110, 70, {0.8, 1.1}, [&](double u, double v) { return lifted ? bunched(u, v) : spread(u, v); },
        tableCloth({0.8, 1.1}));
}

void placeSetting(Solid& s, Vec3 at) {
    plate(s, at, 0.13, metal(pewter));
    goblet(s, at + Vec3{0.12, 0, 0.19}, 0.17, metal(tones::gold));
}

void fruitBowl(Solid& s, Vec3 foot) {
    bowl(s, foot, 0.16, metal(copper));
    for (const Point p : polygon({}, 0.08, 5)) {
        s.ball(foot + Vec3{p.x, 0.1, p.y}, 0.046,
               marble(Ramp::around(rgb(p.x > 0.01 ? 0x90a030 : 0xb82820))));
    }
    s.ball(foot + Vec3{0, 0.155, 0}, 0.046, marble(Ramp::around(rgb(0xe09020))));
}

void sideboard(Solid& s, const Plane& wall, const HutchState& hutch) {
    plaque(s, wall, hutchArea, 0.3, hutchFace(hutch), timber(walnut * grey(0.5)));
    // The hutch's picture area is measured again on the plane of its front, 0.3 out from the wall.
    // Heights on the wall grow upwards, so top(), the smaller value, is the hutch's lower edge.
    // The cabinet therefore ends at top(), and the jugs stand on the hutch at bottom().
    const Area above = areaOn(wall.out(0.3), hutchArea);
    const Scope placed = s.on(wall, {above.x, 0});
    s.box({-0.75, 0, -0.42}, {0.75, above.top() - 0.06, 0}, panelling(0.5, 0.45, walnut));
    s.box({-0.8, above.top() - 0.06, -0.47}, {0.8, above.top(), 0}, across(timber(walnut, 0.2)));
    for (const double x : {-0.5, 0.5}) jug(s, {x, above.bottom(), -0.16}, 0.3, metal(pewter));
}

void longTable(Solid& s, Vec3 centre, double length, int sideSeated) {
    const Scope placed = s.at(centre);
    {
        const Scope lengthways = s.at({}, pi / 2);
        table(s, {length, tableHeight, 1.35}, walnut * grey(1.25));
    }
    // For length 3.7 the chairs stand at z -1.35, -0.45, 0.45 and 1.35. sideSeated must be 1 or
    // -1: it picks the side of the table and also turns the chair to match.
    for (double z = 0.5 - length / 2; z < length / 2; z += 0.9) {
        const Scope seat = s.at({sideSeated * 0.85, 0, z}, -sideSeated * pi / 2);
        chair(s, walnut, tones::crimson);
    }
}

void lowTable(Solid& s, Vec3 centre) {
    const Scope placed = s.at(centre);
    table(s, {1.6, 0.72, 0.8}, walnut * grey(1.25));
    for (const double x : {-0.55, 0.5}) placeSetting(s, {x, 0.72, -0.15});
    fruitBowl(s, {-0.1, 0.72, -0.1});
    jug(s, {0.22, 0.72, 0.2}, 0.28, metal(pewter));
    const Scope behind = s.at({0, 0, 0.85});
    bench(s, 1.7, walnut * grey(1.25));
}

struct State {
    bool doorOpen = false, clothLifted = false;
    HutchState hutch;
};

void diningHall(Canvas& c, const State& state) {
    const View& view = c.view;
    Room room(view, {{-60, 640}, {255, 402}, {860, 402}, {1120, 520}}, 4.3);
    // The openings are asked for before room.build, because the walls are built with these gaps in
    // them.
    const Opening hallway = room.doorway(0, {115, 330, 160, 400});
    const Opening kitchen = room.doorway(1, {440, 275, 140, 254});
    const Opening window = room.window(2, {955, 150, 105, 240});
    Solid s;
    const Material stone = ashlar(0.5, 0.28, tones::honeyStone);
    room.build(s, {plaster({0x98886c, 0xd0c4a0, 0xe8e0c0, 0xf0e8d0}),
                   ashlar(0.7, 0.7, tones::greyStone * grey(1.15), 0.1), planks(0.3, walnut), 0.2});
    room.band(s, 0, 1.2, 0.04, panelling(0.45, 0.6, walnut));
    room.band(s, 1.2, 1.27, 0.08, across(timber(walnut)));
    room.joists(s, 1.3, 0.6, timber(walnut));
    surround(s, hallway, 0.24, tones::honeyStone);
    passage(s, hallway, 1, stone, {1.3, 1.2, 1});
    architrave(s, kitchen, 0.17, timber(walnut * grey(1.2)));
    recess(s, kitchen, 2.6, ashlar(0.25, 0.1, terracotta));
    hallWindow(s, window, paleGlass, tones::honeyStone);
    {
        // The 2.6 equals the depth of the kitchen recess, so the shelf hangs on its back wall. The
        // frame is 1.5 above the floor, and the barrel's y of -1.5 takes it back down.
        const Scope beyond = s.on(kitchen.plane.out(-2.6), {-0.1, 1.5});
        shelf(s, 1.1, 0.25, tones::oak);
        for (const double x : {-0.3, 0.05, 0.35}) pot(s, {x, 0, -0.14}, 0.24, metal(copper));
        barrel(s, {-0.2, -1.5, -0.4}, 0.8);
        s.lamp({0.2, 0.3, -1}, {1.3, 1.1, 0.8}, 1.3);
    }
    {
        const Scope hung = onWall(s, room.wall(1), {594, 168});
        tapestry(s, 1.05, 1.6, Emblem::bird, Ramp::around(rgb(0x204858)));
    }
    {
        const Scope hung = onWall(s, room.wall(1), {303, 190});
        framedPicture(s, 0.6, 0.48, valleyPicture());
    }
    {
        const Scope placed = s.at({-0.1, 0, 4.3});
        rug(s, 2.6, 2.6, Ramp::around(rgb(0x245048)));
    }
    chandelier(s, {0.1, 2.55, 5}, 0.5, 1.8, 0.9);

    // The picture point is projected onto the plane at tableHeight and not onto the floor. The
    // long table is placed from the result, and the cloth uses it as its origin, so key, cloth and
    // table stay together.
    const Vec3 key = view.onGround({862, 381}, tableHeight);
    longTable(s, {key.x + 0.1, 0, 5.1}, 3.7, 1);
    for (const Point p : {Point{745, 352}, {850, 350}, {880, 450}, {945, 495}})
        placeSetting(s, view.onGround(p, tableHeight));
    fruitBowl(s, view.onGround({1000, 450}, tableHeight));
    candelabrum(s, view.onGround({985, 420}, tableHeight), 0.4, 0.35);
    lowTable(s, {-0.1, 0, 3.15});
    {
        const Scope head = s.at({1.25, 0, 6.6}, pi / 2 - 0.5);
        chair(s, walnut * grey(1.2), tones::crimson);
    }
    sideboard(s, room.wall(1), state.hutch);
    door(s, kitchen, {.make = Door::panelled, .swing = state.doorOpen ? 1.45 : 0});
    const Scope onTable = s.at(key);
    coveringCloth(s, state.clothLifted);
    render(c, s, {.sunbeams = 0.1});
}

void paintDiningHall(Output& out) {
    const std::string object = "images/objects/obj_vavide_dining_hall_";
    Canvas c;
    c.view = {{200, 1.9}, {0.3, 0.33, 0.42}, {sunFrom({1, 0.75, 0.5}, afternoonSun)}};
    diningHall(c, {});
    out.background("images/scenes/scene_vavide_dining_hall.jpg", c);
    out.review("vavide_dining_hall",
               {{440, 260, 180, 280}, {730, 200, 146, 140}, {115, 340, 230, 560}, {850, 360, 250, 120}});
    // The inner function is handed on and called later, so it keeps its own copy of state.
    const auto inState = [](State state) { return [=](Canvas& s) { diningHall(s, state); }; };
    repaint(out, object + "door_open.jpg", c, {439, 253, 180, 330}, inState({.doorOpen = true}));

    const Area cloth{851, 376, 270, 110};
    // The first picture shows the table without the key. The key is then painted on the returned
    // canvas, and the second picture takes the same area from it, so the two line up.
    Canvas lifted = repaint(out, object + "cloth_lifted.jpg", c, cloth, inState({.clothLifted = true}));
    paintItem(lifted, Item::pewter_key,
              {.centre = {852, 381}, .size = 56, .turn = 0.2, .light = grey(1.2), .squash = 0.7});
    out.patch(object + "cloth_lifted_key.jpg", lifted, c, cloth);

    for (int piece = 0; piece < 5; ++piece) {
        HutchState hutch;
        // One piece is set for each picture. The index starts at 0 and the file names at 1, so
        // piece 0 goes into glass_1.
        hutch.glassPlaced[piece] = true;
        repaint(out, object + "glass_" + std::to_string(piece + 1) + ".png", c, {739, 228, 120, 110},
                inState({.hutch = hutch}));
    }
    out.review("vavide_dining_hall_open");
    repaint(out, object + "hutch_open.jpg", c, hutchArea.grown(3),
            inState({.hutch = {.glassDoorRisen = true}}));
    // These values are given by position: the first member keeps its default and the next two
    // become true. Reordering the members of HutchState would change what this picture shows.
    repaint(out, object + "hutch_puzzle_2_open.jpg", c, hutchArea.grown(3),
            inState({.hutch = {{}, true, true}}));
}

void paintTable(Output& out) {
    Canvas c;
    c.view = {{341, 0, 1300, 503}, {0.33, 0.36, 0.44}, {sunFrom({0.55, 0.6, -0.8}, afternoonSun * 0.65)}};
    Solid s;
    // The whole table is moved away and then tilted towards the viewer, so the code below can
    // treat the table top as level at height 0.
    const Scope placed = s.at({0, 0, 1.35});
    const Scope fromAbove = s.tilted(-0.85);
    const Material boards = planks(0.55, walnut * Colour{0.85, 0.95, 1.05});
    s.level(box(-1.2, -0.6, 1.2, 1.2), 0, [&](Point p) { return Texel{boards(p * 2.5).colour, 0, 0.08}; });
    coveringCloth(s, true);
    plate(s, {-0.36, 0, -0.14}, 0.15, plain(pewter(0.55), 0.7));
    for (const Point grape :
         {Point{-0.37, -0.13}, {-0.345, -0.15}, {-0.375, -0.165}, {-0.34, -0.115}, {-0.4, -0.14}}) {
        s.ball({grape.x, 0.022, grape.y}, 0.017, plain(rgb(0x582858), 0.8));
    }

    goblet(s, {-0.25, 0, 0.17}, 0.19, metal(tones::gold));
    fruitBowl(s, {-0.55, 0, 0.33});
    candlestick(s, {0.02, 0, 0.36}, 0.12);
    s.lamp({0, 0.4, 0.25}, firelight * 0.25, 0.6);
    render(c, s, {.nookSize = 0.07});
    out.background("images/scenes/scene_vavide_dining_hall_table.jpg", c);
    // The key is painted in the patch and not in the background, so the scene can be shown with or
    // without it. Its centre repeats the 503 and 341 of c.view above.
    out.patch("images/items/item_pewter_key.jpg", c, {503, 341, 270, 190}, [](Canvas& state) {
        paintItem(state, Item::pewter_key, {.centre = {503, 341}, .size = 220, .turn = 0.25, .squash = 0.9});
    });
    out.review("vavide_dining_hall_table");
}

const Place hall{"vavide_dining_hall", paintDiningHall}, hallTable{"vavide_dining_hall_table", paintTable};

}  // namespace
}  // namespace art
