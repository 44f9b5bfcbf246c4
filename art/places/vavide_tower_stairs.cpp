// The landing in the tower's stairway, outside the bolted door of the tower room.
#include "places/vavide_tower_stairs.hpp"
#include "kit/climbing.hpp"
#include "kit/hall.hpp"
#include "kit/heraldry.hpp"
#include "kit/interior.hpp"
#include "places/vavide_tower_room.hpp"

namespace art {
namespace {

// Models the landing as a solid, renders it and lays flat touches over the result. The place at
// the end leads to paintStairsScene, which writes the background with the door shut, then paints
// the landing again with it open for a smaller picture. Both states, and the copy from
// towerStairs, share the view from stairsView.
constexpr Ramp stone = tones::honeyStone;
constexpr Area roomDoor{650, 270, 190, 380};

/// The tower room, seen across from its door.
Canvas roomGlimpse() {
    Canvas room(wholeScene, 0.6);
    room.view = towerRoomCanvas().view;
    paintTowerRoom(room, true);
    return glimpse(room, roomDoor, 60, {720, 330}, 0.62, 0.9);
}

// The points mark the foot of the walls on the canvas and make three walls, numbered 0 to 2 from
// the left. An opening must lie on the wall it names: wall 1 runs from x 372 to 790, and roomDoor,
// centred on 650 and 190 wide, spans 555 to 745.
Room shell(const View& view) {
    return Room(view, {{-240, 590}, {372, 474}, {790, 474}, {1240, 800}}, 3.6);
}

constexpr Area wayDown{190, 400, 280, 420};

Solid landing(const View& view, bool doorOpen) {
    Room room = shell(view);
    const Opening down = room.doorway(0, wayDown);
    // This name hides the function door for the rest of the method, hence the call to ::art::door
    // further down.
    const Opening door = room.doorway(1, roomDoor);
    const Opening slit = room.window(1, {452, 190, 34, 120}, Opening::pointed);
    const Opening up = room.doorway(2, {905, 300, 190, 560});
    const StairsDown stairs{down, 0.7};
    room.cutFloor(stairs.plan());

    Solid s;
    const Material walls = masonry(0.42, 0.24, stone);
    room.build(s, {walls, ashlar(0.6, 0.6, stone * grey(0.8)), walls});
    room.band(s, 0, 0.14, 0.05, rock(stone * grey(0.7)));
    surround(s, down, 0.26, stone);
    stairs.build(s, stone, firelight * 0.9, true);
    surround(s, up, 0.26, stone);
    stairsUp(s, up, stone, {1.3, 1.2, 1.05});
    surround(s, door, 0.24, stone);
    {
        const Scope through = s.on(door.plane);
        s.sides(door.outline(), 0, 0.9, walls);
    }
    // The picture hangs at 0.95, just behind the doorway's sides, which run back to 0.9. A shut
    // door skips painting the tower room altogether.
    if (doorOpen) outlook(s, door, 0.95, roomGlimpse());
    s.lamp(door.plane.out(-1.2).at({0.2, 1.4}), {1.3, 1.15, 0.85}, 1.2);
    ::art::door(
        s, door,
        {.make = Door::planked, .wood = tones::oak, .hinge = Door::right, .swing = doorOpen ? 1.3 : 0});
    surround(s, slit, 0.14, stone);
    daylight(s, slit, 0.4, {0xf8e8b0, 0xd0e4e0, 0xa0c8e8});
    {
        const Scope hung = onWall(s, room.wall(1), {505, 240});
        wallTorch(s, 0.9);
    }
    {
        const Scope hung = onWall(s, room.wall(1), {650, 40});
        trophyOfArms(s, Emblem::hourglass, tones::crimson);
    }
    lantern(s, view.onGround({520, 520}));
    bucket(s, view.onGround({450, 500}), 0.28);
    {
        const Scope placed = s.at(view.onGround({470, 490}));
        bench(s, 1.1, tones::oldOak);
    }
    sack(s, view.onGround({395, 505}), 0.5);
    runner(s, view.onGround({150, 600}), view.onGround({840, 585}), 0.9);
    crate(s, view.onGround({760, 520}), 0.42, 0.4);
    s.lamp({0.4, 2.2, 3.6}, {0.5, 0.52, 0.62}, 2.2);
    return s;
}

void paintStairs(Canvas& c, bool doorOpen) {
    fill(c, box(c.area()), rgb(0x14100c));
    render(c, landing(c.view, doorOpen), {.sunbeams = 0.1, .nookSize = 0.5});
    // landing keeps its Room to itself, so the doorway is asked for again from the same shell and
    // wayDown; with other values the shade would miss the opening.
    shadeWayDown(c, shell(c.view).doorway(0, wayDown).onCanvas());
    cobweb(c, {0, 0}, 0, pi / 2, 120);
    motes(c, {452, 300, 120, 260}, 30, rgb(0xfff0c8));
}

View stairsView() {
    return {{290, 1.6, 800, 560}, {0.2, 0.2, 0.28}, {sunFrom({0.3, 1, -1}, {1.2, 1.05, 0.8})}};
}

void paintStairsScene(Output& out) {
    Canvas c;
    c.view = stairsView();
    paintStairs(c, false);
    out.background("images/scenes/scene_vavide_tower_stairs.jpg", c);
    repaint(out, "images/objects/obj_vavide_tower_stairs_door_open.jpg", c, {682, 300, 250, 420},
            [](Canvas& state) { paintStairs(state, true); });
    out.review("vavide_tower_stairs", {{180, 460, 340, 600}, roomDoor, {900, 300, 230, 580}});
}

const Place stairs{"vavide_tower_stairs", paintStairsScene};

}  // namespace

// The door must stay shut here. An open one would paint the tower room with its own door open, and
// that room shows this landing, so the two would paint each other without end.
Canvas towerStairs(double density) {
    Canvas c(wholeScene, density);
    c.view = stairsView();
    paintStairs(c, false);
    return c;
}

}  // namespace art
