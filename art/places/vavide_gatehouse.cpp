// The gatehouse's winch room: the crank and gears that lift the portcullis, and the stair to the roof.
#include "kit/castle.hpp"
#include "kit/climbing.hpp"
#include "kit/hall.hpp"
#include "kit/heraldry.hpp"
#include "kit/model/figurine.hpp"

namespace art {
namespace {

constexpr Camera camera{300, 1.7, 700, 540};
constexpr Point crankHub{642, 365}, largeHub{465, 145}, smallHub{545, 90};
constexpr double largeScale = 0.7, smallScale = 0.4;
// The winch stands this deep, in front of the back wall; its gear guard a little nearer.
constexpr double frameDepth = 4.3, guardDepth = 4.12;
constexpr Area coverArea{510, 47, 300, 170};
constexpr Ramp greasedIron{0x08080a, 0x1c1c20, 0x3c3a3c, 0x6c6660, 0xb0a898};

Vec3 onFrame(Point p, double depth = frameDepth) { return camera.atDepth(p, depth); }

/// The guard that boxes in the gears' meshing teeth, as it lies on the canvas, `margin` larger all round.
Outline guardShape(double margin = 0) {
    Outline shape;
    for (double t = 0; t <= 1.0001; t += 0.05) {
        const double x = mix(380.0, 650.0, t);
        // Deepest over the teeth where the two wheels meet.
        const double dip = 62 + 58 * std::exp(-squared((x - 522) / 62));
        shape.push_back({x, dip + margin});
    }
    shape.push_back({650 + margin, -20});
    shape.push_back({380 - margin, -20});
    return shape;
}

Outline toWorld(const Outline& onCanvas, double depth) {
    Outline world;
    for (const Point p : onCanvas) {
        const Vec3 at = camera.atDepth(p, depth);
        world.push_back({at.x, at.y});
    }
    return world;
}

void gearGuard(Solid& s) {
    const Material boards = planks(0.16, tones::oldOak * grey(1.2), false), iron = metal(greasedIron, 0.5);
    s.sheet(toWorld(guardShape(), guardDepth), guardDepth, boards);
    Outline rim;
    for (const Point p : guardShape(-3)) {
        if (p.y > 0) rim.push_back(p);
    }
    const Outline band = toWorld(rim, guardDepth - 0.01);
    s.wire(band, guardDepth - 0.015, 0.022, iron);
    for (size_t i = 1; i < band.size(); i += 3) s.ball({band[i].x, band[i].y + 0.05, guardDepth - 0.03}, 0.018, iron);
    // The big wheel's shaft goes on through the guard into a bearing.
    s.rod(onFrame(largeHub, guardDepth + 0.05), onFrame(largeHub, frameDepth + 0.3), 0.05, iron);
}

/// The oak frame that carries the gears high up and the drum and crank low down.
void winchFrame(Solid& s) {
    const Material oak = timber(tones::oldOak * grey(1.25)), iron = metal(greasedIron, 0.5);
    for (const double x : {372.0, 712.0}) {
        const Vec3 base = onFrame({x, 0});
        s.bar({base.x, -0.05, frameDepth + 0.1}, {base.x, 3.7, frameDepth + 0.1}, 0.24, 0.24, oak);
    }
    const double left = onFrame({372, 0}).x, right = onFrame({712, 0}).x;
    // A board behind the wheels, black with grease, and the crossbeams that brace it.
    s.box({left, onFrame({0, 230}).y, frameDepth + 0.2}, {right, 3.7, frameDepth + 0.26},
          planks(0.2, tones::oldOak * grey(0.75), false));
    for (const double y : {250.0, 470.0}) {
        const double at = onFrame({0, y}).y;
        s.box({left - 0.1, at - 0.09, frameDepth - 0.04}, {right + 0.1, at + 0.09, frameDepth + 0.1}, across(oak));
    }
    s.bar({left + 0.1, 0.05, frameDepth}, {right - 0.1, onFrame({0, 470}).y - 0.05, frameDepth}, 0.14, 0.12, oak);
    // The drum that the crank turns, seen end on, and its bearing block.
    const Vec3 hub = onFrame(crankHub);
    s.box(hub + Vec3{-0.22, -0.62, 0.1}, hub + Vec3{0.22, 0.25, 0.3}, oak);
    s.rod(hub + Vec3{0, 0, -0.02}, hub + Vec3{0, 0, 0.14}, 0.36, planks(0.09, tones::oak * grey(1.1)));
    s.wire(circle({hub.x, hub.y}, 0.36), hub.z - 0.025, 0.02, iron);
    s.wire(circle({hub.x, hub.y}, 0.2), hub.z - 0.025, 0.014, iron);
    for (int i = 0; i < 8; ++i) {
        const Point p = Point{hub.x, hub.y} + polar(i * pi / 4, 0.3);
        s.ball({p.x, p.y, hub.z - 0.03}, 0.02, iron);
    }
    // The chain that carries the drum's turn up to the small wheel.
    const Vec3 top = onFrame(smallHub, frameDepth + 0.02);
    for (const double side : {-1, 1}) {
        chain(s, hub + Vec3{side * 0.3, 0.1, 0.05}, top + Vec3{side * 0.16, 0, 0}, 0.02, 0.06);
    }
    // The portcullis chains, wound on the big wheel's shaft, go up through the vault towards the gate.
    const Vec3 shaft = onFrame(largeHub, frameDepth + 0.15);
    for (const double dz : {0.0, 0.12}) chain(s, shaft + Vec3{-0.24, 0, dz}, shaft + Vec3{-0.3, 2.2, dz}, 0, 0.08);
    // A pawl and its ratchet teeth, which hold the portcullis wherever it is left.
    s.bar(hub + Vec3{0.35, 0.5, -0.02}, hub + Vec3{0.2, 0.3, -0.02}, 0.05, 0.03, iron);
}

/// The first courtyard in the sun, as it shows through the open door.
Canvas courtyard() {
    Canvas c = castleCanvas(camera, {-5, 6, -3});
    summerSky(c, camera.horizon, 4);
    Solid s;
    s.level(box(2, -4, 24, 30), 0, courtyardPaving([](Point p) { return p.x - 7.5; }));
    curtainWall(s, {11, 0, 30}, {11, 0, -4}, 4.6);
    roundTower(s, {9.5, 0, 9}, 1.4, 6.4, TowerTop::cone);
    // Stores for the gatekeepers, stood against the wall in the sun.
    for (const auto& [foot, height] : {std::pair{Point{938, 424}, 0.7}, {{962, 420}, 0.6}})
        barrel(s, camera.onGround(foot), height);
    render(c, s, openAir);
    oakTree(c, {1000, 330}, 300);
    const Scope seeded = c.seeded(15);
    for (const double x : {850, 900, 958}) floweringBush(c, {x, 410 - (x - 850) * 0.25}, 44, 34, x < 900 ? petals::rose : petals::daisy);
    for (int i = 0; i < 4; ++i) flowerSpire(c, {872 + i * 11, 412}, c.random(40, 62), i % 2 ? petals::rose : petals::violet);
    return c;
}

Solid winchRoom(const View& view) {
    Room room(view, {{-90, 730}, {318, 540}, {780, 540}, {1120, 720}}, 3.7);
    const Opening stair = room.doorway(0, {170, 390, 170, 420});
    const Opening out = room.doorway(2, {900, 400, 170, 440});
    Solid s;
    const Material walls = masonry(0.5, 0.28, castleStone * grey(0.92), 0.05);
    room.build(s, {walls, masonry(0.62, 0.46, tones::greyStone * Colour{1.1, 1.02, 0.92}, 0.02), planks(0.3, tones::oldOak)});
    room.joists(s, 0.85, 0.28, timber(tones::oldOak));
    surround(s, stair, 0.28, dressedStone);
    stairsUp(s, stair, castleStone, firelight * 0.55);
    surround(s, out, 0.3, dressedStone);
    door(s, out, {.hinge = Door::right, .swing = 1.45});
    outlook(s, out, 0.5, courtyard());

    winchFrame(s);
    gearGuard(s);
    {
        const Scope bracket = onWall(s, room.wall(1), {340, 262});
        wallTorch(s, 1.1);
    }
    {
        const Scope hung = onWall(s, room.wall(1), {748, 100});
        castleBanner(s, 0.36, 1.1, Emblem::lion);
    }
    {
        const Scope hung = onWall(s, room.wall(0), {236, 118});
        castleBanner(s, 0.5, 1.3, Emblem::hourglass);
    }
    // What the gatekeepers keep by the winch: grease, a coil of spare rope, a bench to wait on.
    barrel(s, view.onGround({745, 585}), 0.72);
    bucket(s, view.onGround({455, 600}), 0.3);
    crate(s, view.onGround({360, 620}), 0.42, 0.35);
    sack(s, view.onGround({840, 690}), 0.5);
    {
        const Scope placed = s.at(view.onGround({520, 735}), 0.12);
        bench(s, 1.3, tones::oak);
    }
    strawHeap(s, view.onGround({250, 690}), 0.4, 0.06);
    s.lamp({0.4, 2.6, 3}, firelight * 0.35, 2.4);
    s.lamp({-0.6, 1.8, 2.2}, {0.3, 0.32, 0.42}, 2.4);
    return s;
}

Canvas winchRoomPainting() {
    Canvas c;
    c.view = {camera, {0.2, 0.2, 0.27}, {sunFrom({1, 0.42, 0.12}, afternoonSun * 1.1)}};
    c.grade.vignette = 0.55;
    render(c, winchRoom(c.view), {.haze = rgb(0x2c2418), .hazePerMetre = 0.02, .sunbeams = 0.15});
    // The wheels cast round shadows on the greasy board, whatever way they are turned.
    for (const auto& [hub, scale] : {std::pair{largeHub, largeScale}, {smallHub, smallScale}}) {
        shadow(c, circle(hub + Point{9, 11} * scale, 98 * scale), 14 * scale, 0.6);
    }
    cobweb(c, {318, 0}, 0, 1.57, 90);
    cobweb(c, {780, 0}, 1.57, 3.14, 70);
    motes(c, {900, 420, 200, 420}, 60, rgb(0xfff0c0));
    return c;
}

/// An iron wheel with spokes, about (0, 0); the game turns and scales it.
Canvas gearWheel() {
    using namespace model;
    Canvas c = Canvas::centred(200, 200);
    c.grade.vignette = 0;
    model::Shape wheel = cog({0, 0}, 97, 84, 20);
    for (int gap = 0; gap < 6; ++gap) {
        const double from = gap * 60 + 9, to = gap * 60 + 51;
        Outline window;
        for (double a = from; a <= to + 0.1; a += 6) window.push_back(around(a, 72));
        for (double a = to - 8; a >= from + 8 - 0.1; a -= 6) window.push_back(around(a, 30));
        wheel = wheel + model::Shape(window);
    }
    const Figurine figure(c);
    figure.at({2, 3}).solid(wheel, finish::charcoal, 1);
    figure.solid(wheel, finish::iron, 3.5);
    figure.engrave(disc({0, 0}, 78), 0.8);
    for (int bolt = 0; bolt < 6; ++bolt) figure.ball(around(bolt * 60 + 30, 80), 2.6, finish::iron);
    figure.solid(disc({0, 0}, 24), finish::iron, 4);
    figure.solid(rounded({0, 0}, 22, 22, 3), finish::steel, 2.5);
    figure.hollow(disc({0, 0}, 5), finish::charcoal, 1.5);
    return c;
}

/// The crank on the drum's axle, about its pivot, with its handle hanging down to the left.
Canvas crankHandle() {
    using namespace model;
    Canvas c = Canvas::centred(230, 230);
    c.grade.vignette = 0;
    const Figurine figure(c);
    const Point grip = around(218, 92);
    figure.at({3, 4}).rod(segment({0, 0}, grip), 20, 14, finish::charcoal);
    figure.rod(segment({0, 0}, grip), 19, 13, finish::iron);
    figure.solid(disc({0, 0}, 26), finish::iron, 5);
    figure.solid(rounded({0, 0}, 26, 26, 4), finish::steel, 3);
    figure.ball({0, 0}, 5, finish::steel);
    figure.at({4, 5}).solid(disc(grip, 21), finish::charcoal, 1);
    figure.solid(disc(grip, 20), finish::oak, 9);
    figure.solid(disc(grip, 9), finish::oak, 5);
    figure.ball(grip, 3, finish::iron);
    return c;
}

void paintGatehouse(Output& out) {
    const std::string objects = "images/objects/obj_vavide_gatehouse_", scene = "images/scenes/scene_vavide_gatehouse.jpg";
    const Canvas c = winchRoomPainting();
    out.background(scene, c);
    out.cutOut(objects + "gear_cover.png", c, coverArea, guardShape(1.5));
    out.picture(objects + "gear.png", finished(gearWheel()));
    out.picture(objects + "crank.png", finished(crankHandle()));
    out.review("vavide_gatehouse", {{150, 370, 300, 550}, {905, 400, 230, 500}, {600, 410, 200, 200}},
               {{scene},
                {objects + "gear.png", smallHub, 0, smallScale},
                {objects + "gear.png", largeHub, 0, largeScale},
                {objects + "crank.png", crankHub},
                {objects + "gear_cover.png", Point{coverArea.x, coverArea.y}}});
}

const Place gatehouse{"vavide_gatehouse", paintGatehouse};

}  // namespace
}  // namespace art
