// Halfway down the outside of the tower, on the rope, beside the window of the tower room.
#include "kit/castle.hpp"
#include "kit/climbing.hpp"
#include "places/vavide_tower_room.hpp"
#include "puzzles/close_up.hpp"

namespace art {

namespace {

constexpr Area roomWindow{590, 360, 160, 300};
const Outline rope{{744, -20}, {742, 140}, {739, 300}, {741, 450}, {747, 560}, {752, 610}};

/// The tower room as it shows through its window, dim beside the daylight.
Canvas roomGlimpse() {
    Canvas room(wholeScene, 0.6);
    room.view = towerRoomCanvas().view;
    paintTowerRoom(room, true);
    return glimpse(room, roomWindow, 40, {470, 400}, 0.46, 0.6);
}

Solid towerFace(const View& view) {
    const Plane wall = view.plane({-4, -10, 2.8}, unit(Vec3{1, 0, 0.5}), {0, 1, 0});
    const double edge = wall.local({885, 384}).x;
    const Plane turning = wall.from({edge, 0});
    Solid s;
    const Material walling = castleWalling(0.34);
    const Opening window = openingOn(wall, roomWindow, Opening::round);
    piercedWall(s, wall, box(-1, 0, edge, 22), {window}, 0.9, walling);
    {
        // The tower rounds away out of sight.
        const Scope placed = s.on(Plane{view, turning.origin, unit(Vec3{0.5, 0, 1}), {0, 1, 0}});
        s.slab(box(0, 0, 1.5, 22), 0, 0.9, walling);
    }
    surround(s, window, 0.2, castleStone);
    {
        // The shutter, folded back against the wall.
        const Scope placed = s.on(window.plane);
        const double edge = -window.width / 2 - 0.24, width = window.width * 0.62, top = window.spring();
        s.box({edge - width, 0.04, -0.07}, {edge, top, -0.02}, planks(0.13, tones::oldOak * grey(1.2)));
        for (const double y : {0.25, top - 0.25})
            s.box({edge - width + 0.03, y - 0.03, -0.085}, {edge + 0.05, y + 0.03, -0.065}, metal(tones::iron, 0.3));
    }
    outlook(s, window, 0.95, roomGlimpse());
    {
        // Far below, the castle's other towers and walls.
        roundTower(s, {17, -27, 36}, 2.4, 15, TowerTop::cone);
        curtainWall(s, {12, -27, 27}, {17, -27, 36}, 9);
        curtainWall(s, {17, -27, 36}, {30, -27, 40}, 9);
        roundTower(s, {30, -27, 40}, 2, 13, TowerTop::crenels);
    }
    {
        // A string course below the window.
        const Scope placed = s.on(wall);
        const double below = window.plane.origin.y - wall.origin.y - 0.5;
        s.box({-1, below, -0.12}, {edge, below + 0.18, 0.2}, rock(dressedStone));
    }
    return s;
}

void paintWindow(Output& out) {
    Canvas c = castleCanvas({330, 1.6, 800, 512}, {-6, 3, -6});
    valleyFromAbove(c, 330, 31);
    render(c, towerFace(c.view), openAir);
    shadow(c, box(800, -10, 900, 780), 70, 0.4);
    // Swifts wheeling round the tower.
    for (const auto& [at, size] : {std::pair{Point{948, 72}, 1.0}, {{985, 110}, 0.8}, {{930, 168}, 0.65}}) {
        const Scope placed = c.at(at, size);
        line(c, curve({{-11, -2}, {-5, -3}, {0, 2}, {5, -3}, {11, -2}}), 2.2, rgb(0x34343c));
    }
    ivySpray(c, {{-20, 700}, {60, 560}, {30, 420}, {110, 300}, {60, 160}}, 70);
    ivySpray(c, {{420, 790}, {460, 660}, {400, 600}}, 30);
    shadow(c, ribbon(moved(rope, {28, 8}), 11, 11), 5, 0.4);
    {
        const Scope seeded = c.seeded(3);
        paintRope(c, rope, 13);
    }
    out.background("images/scenes/scene_vavide_tower_window.jpg", c);
    out.review("vavide_tower_window", {roomWindow, {740, 240, 90, 480}});
}

const Place window{"vavide_tower_window", paintWindow};

}  // namespace
}  // namespace art
