// The tower room, bolted from inside: a scholar's retreat with the blue pedestal and the chalk.
#include "places/vavide_tower_room.hpp"

#include "items/items.hpp"
#include "kit/castle.hpp"
#include "kit/climbing.hpp"
#include "kit/hall.hpp"
#include "kit/heraldry.hpp"
#include "kit/interior.hpp"
#include "places/vavide_tower_stairs.hpp"

namespace art {
namespace {

constexpr Ramp stone = tones::honeyStone;
constexpr Area doorArea{125, 300, 250, 390}, windowArea{830, 262, 196, 216};
constexpr Point chalkAt{944, 496};

void bolt(Solid& s) {
    const Material iron = metal(tones::iron, 0.4);
    s.box({0.18, 1.02, -0.05}, {0.5, 1.1, -0.01}, iron);
    s.rod({0.1, 1.06, -0.06}, {0.58, 1.06, -0.06}, 0.022, metal(tones::steel, 0.5));
    s.rod({0.34, 1.06, -0.07}, {0.34, 0.96, -0.09}, 0.014, metal(tones::steel, 0.5));
}

/// The writing table by the window, where the chalk lies.
void desk(Solid& s, const View& view) {
    const Scope placed = s.at(view.onGround({930, 640}), -0.9);
    table(s, {0.9, 0.68, 0.55}, tones::oak);
    bookPile(s, {-0.25, 0.68, 0.05}, 3);
    candlestick(s, {0.3, 0.68, 0.15}, 0.22);
    // A slate to draw on, where the chalk was left.
    s.box({-0.02, 0.68, -0.2}, {0.3, 0.695, 0.12}, plain(rgb(0x20242a), 0.2));
}

/// The landing, seen through the open door.
Canvas landingGlimpse() {
    return glimpse(towerStairs(0.6), doorArea, 60, {300, 330}, 0.55, 0.85);
}

Room roomShell(const View& view) {
    return Room(view, {{-220, 780}, {272, 498}, {700, 498}, {1180, 700}}, 3.4);
}

Solid room(const View& view, bool doorOpen) {
    Room room = roomShell(view);
    const Opening door = room.doorway(0, doorArea);
    const Opening window = room.window(2, windowArea, Opening::round);
    Solid s;
    const Material walls = masonry(0.42, 0.24, stone);
    room.build(s, {walls, planks(0.2, tones::oak * grey(0.85)), plaster()});
    room.band(s, 0, 0.14, 0.05, rock(stone * grey(0.7)));
    room.joists(s, 0.8, 0.2, timber(tones::oldOak));
    surround(s, door, 0.26, stone);
    {
        const Scope through = s.on(door.plane);
        s.sides(door.outline(), 0, 0.6, walls);
    }
    if (doorOpen) outlook(s, door, 0.65, landingGlimpse());
    s.lamp(door.plane.out(-1).at({0, 1.6}), firelight * 0.4, 1.2);
    ::art::door(s, door, {.make = Door::planked, .wood = tones::oak, .hinge = Door::left,
                          .swing = doorOpen ? 1.35 : 0, .fittings = bolt});
    surround(s, window, 0.24, stone);
    Canvas far(wholeScene, 1);
    valleyFromAbove(far, 270, 23);
    outlook(s, window, 0.5, far);

    {
        const Scope placed = s.at(view.onGround({508, 600}));
        rug(s, 2.2, 1.6, tones::crimson * grey(0.7));
    }
    towerRoomPedestal(view).build(s, stone * grey(1.15));
    {
        const Scope hung = onWall(s, room.wall(1), {340, 470});
        bookcase(s, {0.9, 1.9, 0.32}, 4, tones::oak);
    }
    {
        const Scope hung = onWall(s, room.wall(1), {640, 140});
        tapestry(s, 0.9, 1.2, Emblem::lion, tones::crimson);
    }
    {
        const Scope hung = onWall(s, room.wall(1), {420, 250});
        wallTorch(s, 0.7);
    }
    desk(s, view);
    bookPile(s, view.onGround({130, 690}), 4);
    {
        const Scope placed = s.at(view.onGround({370, 740}), 2.3, 0.95);
        chair(s, tones::oak, tones::crimson);
    }
    stool(s, view.onGround({760, 600}), tones::oak);
    s.lamp({0.6, 2.2, 4.5}, {0.6, 0.62, 0.72}, 2.4);
    return s;
}

}  // namespace

Canvas towerRoomCanvas() {
    Canvas c;
    c.view = {{300, 1.6, 900, 520}, {0.22, 0.22, 0.3}, {sunFrom({1, 0.7, -0.5}, {1.45, 1.2, 0.8})}};
    return c;
}

Pedestal towerRoomPedestal(const View& view) {
    return {view, Item::blue_ball, {508, 568}, {508, 330}};
}

void paintTowerRoom(Canvas& c, bool doorOpen) {
    fill(c, box(c.area()), rgb(0x14100c));
    render(c, room(c.view, doorOpen), {.sunbeams = 0.12, .nookSize = 0.5});
    cobweb(c, {1024, 0}, 1.6, 3.1, 110);
    motes(c, {780, 360, 260, 320}, 50, rgb(0xfff0c8));
}

namespace {

void paintRoomScene(Output& out) {
    const std::string object = "images/objects/obj_vavide_tower_room_";
    Canvas c = towerRoomCanvas();
    paintTowerRoom(c);
    out.background("images/scenes/scene_vavide_tower_room.jpg", c);
    out.patch(object + "ball.jpg", c, {508, 330, 120, 120},
              [](Canvas& state) { towerRoomPedestal(state.view).paintBall(state, 60); });
    out.patch(object + "rope.jpg", c, {819, 251, 160, 246}, [](Canvas& state) {
        const Scope seeded = state.seeded(5);
        // It hangs outside, from the window above, so only the far end of the opening shows it.
        Opening window = roomShell(state.view).window(2, windowArea, Opening::round);
        const Scope within = state.clipped(window.onCanvas());
        window.plane = window.plane.out(-0.4);
        const Scope beyond = state.clipped(window.onCanvas());
        paintRope(state, {{836, 120}, {838, 220}, {841, 300}, {845, 380}}, 8);
    });
    out.patch("images/items/item_chalk.jpg", c, {chalkAt, 90, 90}, [](Canvas& state) {
        paintItem(state, Item::chalk, {.centre = chalkAt, .size = 78, .turn = degrees(68), .squash = 0.8});
    });
    repaint(out, object + "door_open.jpg", c, {114, 305, 260, 440}, [](Canvas& state) { paintTowerRoom(state, true); });
    out.review("vavide_tower_room", {{125, 300, 250, 390}, {500, 440, 170, 260}, {830, 260, 200, 220}, {chalkAt, 90, 90}});
}

const Place towerRoom{"vavide_tower_room", paintRoomScene};

}  // namespace
}  // namespace art
