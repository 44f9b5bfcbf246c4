/*
 * Paints a hallway twice, once with its garden door shut for the background and once with it open
 * for an object picture. The painter sets the camera, ambient colour and sun on a canvas, and
 * hallway reads that view back to turn picture points into places in the room. Openings are marked
 * on the room first, the room and its furnishings then gather in one solid, and a single render
 * puts them on the canvas before the motes are laid over it.
 */
#include "kit/hall.hpp"
#include "kit/heraldry.hpp"
#include "kit/interior.hpp"
#include "puzzles/hallway_panels.hpp"

namespace art {
namespace {

constexpr Ramp stone = tones::honeyStone;
constexpr Ramp gardenGreen{0x10201c, 0x244438, 0x407058, 0x78a078};

void hallway(Canvas& c, bool doorOpen) {
    const View& view = c.view;
    Room room(view, {{-60, 640}, {398, 452}, {705, 452}, {1080, 640}}, 4.6);
    const Opening garden = room.doorway(0, {285, 325, 160, 330});
    const Opening window = room.window(0, {55, 215, 100, 270});
    const Opening ahead = room.doorway(1, {550, 290, 215, 320}, Opening::pointed);
    const Opening dining = room.doorway(2, {860, 335, 190, 380});
    // The four picture points are dropped onto the ground and their bounds taken, so the hatch is
    // a true rectangle on the floor. The floor is cut to it and the ladder shaft is built from it,
    // so the two edges meet.
    const Area hatch = bounds(view.ground().local({{425, 680}, {615, 680}, {520, 590}, {520, 722}}));
    room.cutFloor(box(hatch));

    Solid s;
    const Material walls = ashlar(0.56, 0.3, stone);
    room.build(s, {walls, ashlar(0.6, 0.6, stone * Colour{0.8, 0.78, 0.8}, 0.15), walls, 0.25});
    room.band(s, 0, 0.3, 0.05, rock(stone * grey(0.7)));
    room.band(s, 3.25, 3.38, 0.08, rock(stone));
    for (const Opening& way : {garden, ahead, dining}) surround(s, way, 0.24, stone);
    hallWindow(s, window, paleGlass, stone);
    passage(s, ahead, 7, walls, {1.6, 1.4, 1});
    passage(s, dining, 1, walls, firelight * 0.4);
    runner(s, {0.3, 0, 5.3}, {0.33, 0, 16}, 1.15);
    {
        const Scope farEnd = s.on(ahead.plane.out(-8.55), {0, 2.5});
        castleBanner(s, 1, 1.8, Emblem::lion);
    }
    s.lamp(ahead.plane.out(-2.6).at({0, 2}), firelight * 0.5, 1.6);
    ladderShaft(s, hatch, ashlar(0.3, 0.2, tones::greyStone), {0.9, 1.3, 1.6}, 0.42);

    for (const auto& [wall, at] : {std::pair{2, Point{733, 240}}, {2, {1010, 205}}}) {
        const Scope hung = onWall(s, room.wall(wall), at);
        wallTorch(s, 0.5);
    }
    for (const auto& [wall, at, emblem] :
         {std::tuple{0, Point{290, 62}, Emblem::flower}, {2, {850, 40}, Emblem::teapot}}) {
        const Scope hung = onWall(s, room.wall(wall), at);
        const Scope small = s.at({}, 0, 0.75);
        trophyOfArms(s, emblem, wall ? tones::crimson : gardenGreen);
    }
    pottedBay(s, view.onGround({135, 600}), 1.25);
    pot(s, view.onGround({985, 735}), 0.5, marble(gardenGreen));
    jug(s, view.onGround({885, 700}), 0.36, rock(terracotta));
    s.lamp({0, 2.8, 4.5}, {0.42, 0.46, 0.42}, 3);

    const Area lock = areaOn(garden.plane.out(-0.08), {288, 320, 56, 170});
    // Holds the lock's area and the door's state by reference, so it must not outlive this call.
    const auto lockPlate = [&](Solid& leaf) {
        leaf.slab(box(lock), -0.04, 0, showing(hallwayLockFace(doorOpen), lock, 64, metal(tones::brass)));
    };
    door(s, garden, {.wood = gardenGreen, .swing = doorOpen ? 0.36 : 0, .fittings = lockPlate});
    if (doorOpen) outlook(s, garden, 0.95, gardenGlimpse({290, 340, 220, 420}, 390));
    render(c, s, {.haze = rgb(0x6c5030), .hazePerMetre = 0.025, .sunbeams = 0.16});
    motes(c, {250, 400, 400, 330}, 70, rgb(0xfff0c8));
}

void paintHallway(Output& out) {
    Canvas c;
    c.view = {{270}, {0.24, 0.3, 0.4}, {sunFrom({-1, 0.85, -0.05}, afternoonSun)}};
    hallway(c, false);
    out.background("images/scenes/scene_vavide_hallway_1.jpg", c);
    out.review("vavide_hallway_1",
               {{550, 270, 275, 350}, {520, 660, 700, 210}, {240, 310, 280, 450}, {860, 310, 280, 450}});
    // The whole scene is painted anew, but this picture covers only x 177 to 437 and y 112 to 562.
    // Whatever doorOpen changes has to stay inside that to be seen.
    repaint(out, "images/objects/obj_vavide_hallway_1_door_open.jpg", c, {307, 337, 260, 450},
            [](Canvas& s) { hallway(s, true); });
    out.review("vavide_hallway_1_open");
}

const Place hallway1{"vavide_hallway_1", paintHallway};

}  // namespace
}  // namespace art
