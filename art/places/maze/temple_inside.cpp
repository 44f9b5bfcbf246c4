// The temple's one room, where the violet ball belongs.
#include "items/items.hpp"
#include "kit/hall.hpp"
#include "kit/heraldry.hpp"
#include "kit/interior.hpp"
#include "kit/nature.hpp"
#include "kit/pedestal.hpp"
#include "puzzles/close_up.hpp"
#include "puzzles/passage_discs.hpp"
#include "puzzles/temple_ring.hpp"

namespace art::maze {
namespace {

// Models the room in metres from positions read off the canvas through this camera, and renders it
// for two scenes. paintInside renders it with the ring shut, takes the ball's patch from that,
// then renders it with the ring open and lays the lever's patch on the result. paintPedestal looks
// at the same model through a second, closer camera, which it shifts until the ball falls on a
// chosen pixel.
constexpr Camera camera{300, 1.75, 720, 507};
// The temple's outside view places the ball's picture by the same centre, so both have to change
// together.
constexpr Point pedestalFoot{504, 552}, ballCentre{504, 384};
constexpr Ramp stone = tones::templeStone;
constexpr Ramp amethyst{0x1c1030, 0x382858, 0x604888, 0x9880b8};
constexpr Ramp moonGlass{0x5838a0, 0x9070d8, 0x70d0d0, 0xe0f0e0};
constexpr Air air{.haze = rgb(0x305058), .hazePerMetre = 0.04, .sunbeams = 0.3};

Canvas shadedCanvas(const Camera& from) {
    Canvas c;
    // The hole that sanctuary cuts in the ceiling is placed to suit this direction.
    c.view = {from, {0.33, 0.39, 0.41}, {sunFrom({1.5, 4.4, -0.2}, afternoonSun * 0.6)}};
    return c;
}

/// A round labyrinth in small tiles about (0, 0).
Texel labyrinthMosaic(Point p) {
    // The pattern is sampled at the middle of a tile, so a tile is wholly wall or wholly path.
    const Cell tile = cellAt(p * 22);
    const Point at = tile.centre / 22;
    // Counts rings 0.24 wide, whose inner 48% is wall. At 0.5 from the centre `out` is 2.08, which
    // is wall; at 0.6 it is 2.5, which is path.
    const double out = length(at) / 0.24;
    // The factor 1.5 / pi gives three gaps to a full turn, a whole number, so no seam shows where
    // the angle wraps. The hash turns them differently from ring to ring.
    const bool gap = fraction(angleOf(at) / pi * 1.5 + hash(int(out), 5)) < 0.14 / (1 + out * 0.3);
    const bool wall = fraction(out) < 0.48 && !gap;
    const Colour colour = wall ? amethyst(0.45 + tile.id * 0.45) : stone(0.6 + tile.id * 0.4);
    return {colour * (0.6 + 0.4 * ease(0, 0.12, tile.edge)), 0, 0.15};
}

void discStele(Solid& s) {
    const Scope placed = s.at(camera.onGround({836, 556}), -0.4);
    const Area carving{0, 0.5, 0.76, 0.58};
    s.box({-0.48, 0, -0.14}, {0.48, 0.14, 0.2}, rock(stone));
    // Begun after the base is built, so only the slab and its carving lean.
    const Scope leaning = s.tilted(0.16);
    s.slab(arch(-0.42, 0.42, 0.82, 0.14), -0.06, 0.1, rock(stone));
    s.sheet(box(carving), -0.065, showing(templeDiscsFace(), carving, 120, rock(stone)));
}

void moonPhases(Solid& s, const Plane& wall) {
    const Scope centred = onWall(s, wall, {508, 238});
    for (int i = 0; i < 7; ++i) {
        const Point at = polar(pi * (1 - i / 6.0), 1.12);
        // Runs from -0.165 to 0.165 and is 0 for the full moon in the middle. The dark disc sits
        // 0.24 less this amount to the side: at i = 4 it is 0.185 away and takes a thin bite, at i
        // = 6 only 0.075 away, leaving a crescent.
        const double waxing = (i - 3) * 0.055;
        s.slab(circle(at, 0.12), -0.03, 0, [=](Point p) {
            const bool dark =
                waxing != 0 && length(p - at - Point{std::copysign(0.24, waxing) - waxing, 0}) < 0.12;
            return dark ? Texel{amethyst(0.2)} : Texel{tones::gold(0.8), 0, 0.4, 0.3};
        });
    }
}

Solid sanctuary(bool ringOpen) {
    // Six floor points make five walls, numbered from the left: the windows are in 1 and 3, the
    // ring hangs on 2.
    Room room(camera, {{-70, 560}, {130, 492}, {335, 462}, {680, 462}, {885, 492}, {1090, 560}}, 4.7);
    const Opening windows[]{room.window(1, {232, 235, 84, 230}, Opening::round),
                            room.window(3, {783, 235, 84, 230}, Opening::round)};
    const Vec3 centre = camera.onGround(pedestalFoot);
    // The offset follows the sun's direction, (1.5, 4.4, -0.2), down from the ceiling, so the
    // shaft of light falls on the pedestal. The cut must come before build, which makes the
    // masonry.
    room.cutCeiling(circle({centre.x + 1.45, centre.z - 0.2}, 0.7));
    Solid s;
    const Material walls = masonry(0.62, 0.34, stone, 0.08);
    room.build(s, {walls, masonry(0.8, 0.7, stone * grey(0.8), 0.1), walls});
    room.band(s, 0, 0.35, 0.08, rock(stone * grey(0.7)));
    room.band(s, 4.1, 4.3, 0.1, rock(stone));
    for (const Point corner : {Point{125, 500}, {335, 468}, {680, 468}, {890, 500}})
        column(s, camera.onGround(corner), 4.1, 0.19, marble(stone));
    for (const Opening& window : windows) hallWindow(s, window, moonGlass, stone);
    const Opening apse = doorwayOn(room.wall(2), {508, 270, 270, 370}, Opening::round);
    surround(s, apse, 0.16, stone);
    {
        const Scope placed = s.on(apse.plane);
        // The small offset keeps this sheet clear of the wall's plane; the mosaic below is raised
        // off the floor for the same reason.
        s.sheet(apse.outline(), -0.005, ashlar(0.3, 0.2, amethyst, 0.2));
    }
    {
        const Scope placed = onWall(s, room.wall(2).out(0.06), {508, 238});
        s.slab(circle({}, 0.84), 0, 0.06,
               showing(templeRingFace(ringOpen), {0, 0, 1.7, 1.7}, 160, rock(stone)));
    }
    moonPhases(s, room.wall(2));
    {
        const Scope placed = s.at(centre);
        s.level(circle({}, 1.3), 0.004, labyrinthMosaic);
    }
    Pedestal(camera, Item::violet_ball, pedestalFoot, ballCentre).build(s, stone * grey(1.1));
    discStele(s);
    rubble(s, camera.onGround({170, 560}), 0.5, 14, stone);
    s.lamp({0.6, 1.9, 2.6}, {1.05, 0.92, 0.55}, 2.6);
    s.lamp({1.7, 1.1, 3.9}, {0.8, 0.7, 0.45}, 1);
    s.lamp({0, 2.2, 6.2}, {0.5, 0.45, 0.6}, 1.4);
    return s;
}

void overgrow(Canvas& c) {
    const Ramp shaded = tones::leaf * Colour{0.7, 0.82, 0.85};
    ivy(c, {{110, -10}, {135, 140}, {112, 300}, {135, 440}}, 44, 9, shaded);
    ivy(c, {{930, -10}, {885, 120}, {900, 300}}, 50, 9, shaded);
    ivy(c, {{325, 470}, {342, 360}, {328, 250}}, 22, 7, shaded);
    hangingLeaves(c, {730, -10, 260, 20}, 130, 8, tones::leaf);
    hangingLeaves(c, {190, -10, 300, 20}, 90, 8, shaded);
    // Height follows perspective: a foot at y = 492 gives 58 pixels, one at 580 gives 90.
    for (const Point foot : Outline{{95, 560}, {300, 492}, {700, 486}, {985, 580}})
        fern(c, foot, (foot.y - 330) * 0.36, shaded);
    for (const Point foot : Outline{{20, 790}, {1010, 790}}) fern(c, foot, 190);
    motes(c, {600, 260, 240, 440}, 110, rgb(0xfff0c8));
}

void paintInside(Output& out) {
    const std::string objects = "images/objects/obj_maze_temple_inside_";
    Canvas c = shadedCanvas(camera);
    render(c, sanctuary(false), air);
    overgrow(c);
    out.background("images/scenes/scene_maze_temple_inside.jpg", c);
    out.review("maze_temple_inside", {{834, 488, 100, 120}, {507, 238, 150, 150}, {507, 460, 142, 212}});
    out.patch(objects + "ball.jpg", c, {504, 384, 126, 126}, [](Canvas& state) {
        Pedestal(camera, Item::violet_ball, pedestalFoot, ballCentre).paintBall(state, 66);
    });
    // The ring belongs to the model, so opening it takes a new render. The lever is then painted
    // on the returned canvas, behind which the ring is already open.
    const Canvas open = repaint(out, objects + "puzzle_open.jpg", c, {509, 241, 156, 156},
                                [](Canvas& state) { render(state, sanctuary(true), air); });
    out.patch(objects + "lever.jpg", open, {516, 257, 90, 50}, [](Canvas& state) {
        paintItem(state, Item::lever,
                  {.centre = {514, 262}, .size = 64, .turn = degrees(88), .light = grey(1.15)});
    });
    out.review("maze_temple_inside_open");
}

void paintPedestal(Output& out) {
    // Seen from higher up, which keeps the ring, open or shut, out of the picture.
    constexpr Point ballInCloseUp{485, 384};
    // The first camera gives the foot a depth of 1.75 * 720 / 252 = 5 m; the ball is taken at that
    // same depth, above it.
    const Vec3 foot = camera.onGround(pedestalFoot), ball = camera.atDepth(ballCentre, foot.z);
    Camera close{0, 2.75, 2150, 0};
    // Centre and horizon are merely added to a projected point, so starting both at 0 lets one
    // subtraction find them. The ball projects to about (-9, 681), which gives a centre of 494 and
    // a horizon of -297, far above the picture.
    const Point shift = ballInCloseUp - close.project(ball);
    close.centre = shift.x;
    close.horizon = shift.y;
    Canvas c = shadedCanvas(close);
    render(c, sanctuary(false), air);
    motes(c, {600, 300, 600, 600}, 120, rgb(0xfff0c8));
    ivySpray(c, {{-10, 420}, {70, 250}, {40, 90}, {160, -10}}, 60);
    out.background("images/scenes/scene_maze_temple_inside_pedistal.jpg", c);
    out.patch(
        "images/objects/obj_pedistal_violet_ball_placed.jpg", c, {ballInCloseUp, 420, 420},
        [&](Canvas& state) {
            // The foot is projected again because pedestalFoot holds only for the first camera.
            Pedestal(close, Item::violet_ball, close.project(foot), ballInCloseUp).paintBall(state, 215);
        });
    out.review("maze_temple_inside_pedistal", {{510, 430, 620, 380}});
}

const Place inside{"maze_temple_inside", paintInside}, pedestal{"maze_temple_inside_pedistal", paintPedestal};

}  // namespace
}  // namespace art::maze
