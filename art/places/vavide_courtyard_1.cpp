// Just inside the gate: the gatehouse, its door, and the archery lawn.
#include "kit/butts.hpp"
#include "kit/castle.hpp"
#include "kit/heraldry.hpp"

namespace art {
namespace {

constexpr Camera camera{385, 1.7, 800};

// The defaults describe the closed scene that the background uses. Each extra picture sets one
// flag by name and leaves the others false, so it differs from the background in one thing.
struct State {
    bool doorOpen = false, targetSlid = false, portcullisUp = false;
};

void gate(Solid& s, bool portcullisUp) {
    const Plane wall = camera.wallBetween({-140, 618}, {330, 540});
    // The four numbers are the centre, width and height in picture units, so the opening ends at y
    // 380 + 200 = 580. At x 112 the wall's foot line is at about 576, so the gateway reaches the
    // ground.
    const Opening way = doorwayOn(wall, {112, 380, 210, 400}, Opening::round);
    const double span = wall.local(Point{330, 540}).x;
    piercedWall(s, wall, box(0, -0.1, span, 5.6), {way}, 0.75, castleWalling());
    surround(s, way, 0.32, dressedStone);
    Canvas beyond = afternoonCanvas(400);
    summerSky(beyond, 400, 3);
    valley(beyond, 392, 5);
    meadow(beyond, box(0, 440, 300, 768));
    track(beyond, pathAlong(beyond, {{60, 442}, {90, 480}, {110, 620}}, 2));
    outlook(s, way, 0.8, beyond);
    {
        // Lowered, the grid starts at the foot and has the full height of the opening. Raised, it
        // starts 0.75 below the top and is 1.5 tall, so its lower edge still shows under the arch.
        const Scope hung = s.on(way.plane, {0, portcullisUp ? way.height - 0.75 : 0});
        const Scope inGroove = s.at({0, 0, 0.25});
        portcullis(s, way.width, portcullisUp ? 1.5 : way.height);
    }
    const Scope bracket = onWall(s, wall, {282, 350});
    wallTorch(s, 0.15);
}

void stairTurret(Solid& s, bool doorOpen) {
    const Plane wall = camera.wallBetween({318, 536}, {572, 536});
    const Opening way = doorwayOn(wall, {443, 440, 116, 196}, Opening::round);
    const double span = wall.local(Point{572, 536}).x;
    piercedWall(s, wall, box(0, -0.1, span, 4.7), {way}, 0.4, castleWalling());
    surround(s, way, 0.26, dressedStone);
    recess(s, way, 2.2, castleWalling());
    door(s, way, {.swing = doorOpen ? 1.2 : 0});
    battlements(s, wall.at({0, 4.7}), wall.at({span, 4.7}));
    // The battlements take scene positions from wall.at, so they come before this scope; inside it
    // they would be moved by the wall's frame a second time.
    const Scope placed = s.on(wall);
    s.box({0, 2.6, 0.4}, {span, 4.7, 2.5}, castleWalling());
    if (doorOpen) s.lamp({span * 0.62, 1.5, 1.7}, firelight * 0.5, 0.9);
    const Scope hung = s.at({span / 2, 4.15, 0});
    castleBanner(s, 0.8, 1.35, Emblem::lion);
}

void stores(Solid& s) {
    barrel(s, camera.onGround({566, 556}), 0.85);
    barrel(s, camera.onGround({622, 540}), 0.8);
    crate(s, camera.onGround({300, 574}), 0.55, 0.5);
    sack(s, camera.onGround({342, 572}), 0.5);
    bucket(s, camera.onGround({606, 566}));
}

void buildings(Canvas& c, State state) {
    Solid s;
    // The min keeps the part that is both beyond y 10.5 and left of x 9.5, and the max joins it to
    // a disc of radius 0.9. The result is positive inside either shape: at (0, 12) it is min(1.5,
    // 9.5) = 1.5, while at (0, 8) it is -2.5.
    s.level(box(-8, 2, 16, 20), 0, courtyardPaving([](Point p) {
        return std::max(std::min(p.y - 10.5, 9.5 - p.x), 0.9 - length(p - Point{-2.3, 3.7}));
    }));
    stores(s);
    stairTurret(s, state.doorOpen);
    curtainWall(s, {0, 0, 19}, {15, 0, 19}, 4.2);
    roundTower(s, {10.6, 0, 19}, 1.5, 6, TowerTop::cone);
    {
        // The picture point marks the spot at targetHeight, so the origin is lowered by that much
        // and the butt is built up from its foot.
        const Scope placed = s.at(camera.atDepth({786, 424}, 16) - Vec3{0, targetHeight, 0});
        archeryButt(s);
        archeryTarget(s, state.targetSlid);
    }
    gate(s, state.portcullisUp);
    {
        // The keep, out of sight on the right, shades the foreground.
        const Scope hidden = s.as(Facet::unseen);
        curtainWall(s, {7.2, 0, -4}, {7.9, 0, 1.5}, 4);
    }
    render(c, s, openAir);
}

// These plants are painted flat, in picture coordinates, over the finished render. They have to
// follow buildings, or the walls would cover them.
void greenery(Canvas& c) {
    grass(c, box(575, 474, 1024, 530), 0.1);
    grass(c, box(0, 640, 420, 775));
    ivy(c, {{332, 540}, {326, 400}, {340, 260}, {322, 130}}, 46, 8);
    ivy(c, {{556, 490}, {560, 330}, {530, 220}, {545, 150}}, 50, 7);
    ivy(c, {{660, 470}, {650, 380}, {690, 290}}, 90, 5);
    for (const double x : {672, 706}) floweringBush(c, {x, 482}, 52, 40, x < 700 ? petals::rose : petals::daisy);
    for (int i = 0; i < 6; ++i) flowerSpire(c, {905 + i * 13, 484}, c.random(50, 80), i % 2 ? petals::rose : petals::violet);
    wildflowers(c, {90, 730, 220, 70}, 30, petals::daisy);
    wildflowers(c, {110, 730, 240, 70}, 16, petals::buttercup);
}

void paintCourtyard(Output& out) {
    const std::string object = "images/objects/obj_vavide_courtyard_1_";
    Canvas c = castleCanvas(camera, {7, 5.2, -6});
    summerSky(c, 385, 21);
    // The tree goes on before the buildings, so that they hide whatever part of it stands behind
    // them.
    oakTree(c, {660, 430}, 430);
    buildings(c, {});
    greenery(c);
    out.background("images/scenes/scene_vavide_courtyard_1.jpg", c);
    out.review("vavide_courtyard_1", {{120, 380, 240, 480}, {945, 490, 200, 550}, {440, 430, 165, 210}, {780, 430, 130, 150}});
    repaint(out, object + "door_open.jpg", c, {443, 416, 140, 260}, [](Canvas& s) { buildings(s, {.doorOpen = true}); });
    repaint(out, object + "target_open.jpg", c, {810, 424, 140, 86}, [](Canvas& s) { buildings(s, {.targetSlid = true}); });
    repaint(out, object + "portcullis_up.jpg", c, {44, 385, 400, 480}, [](Canvas& s) { buildings(s, {.portcullisUp = true}); });
    out.review("vavide_courtyard_1_open");
}

const Place courtyard{"vavide_courtyard_1", paintCourtyard};

}  // namespace
}  // namespace art
