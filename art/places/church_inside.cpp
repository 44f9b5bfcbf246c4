// The nave, looking west: the way out, the door up into the tower, and the hymn board.
#include "kit/hall.hpp"
#include "kit/interior.hpp"
#include "kit/nature.hpp"
#include "paint/compose.hpp"
#include "puzzles/basement_wheels.hpp"

namespace art {
namespace {

constexpr Ramp stone = tones::honeyStone * Colour{1.12, 1.1, 1.04};
// The outside portal's door is painted with this same crimson mix, so a change here alone makes
// the two sides of the door disagree.
constexpr Ramp doorWood = tones::crimson * Colour{0.9, 1.2, 1};
// An area is given by its centre, width and height in canvas pixels, so this one spans x 876 to
// 1004 and y 384 to 496.
constexpr Area boardArea{940, 440, 128, 112};

/// The stone basin by the way in.
void font(Solid& s, Vec3 foot) {
    const Material carved = rock(stone * grey(1.05), 3);
    // Profile points are radius and height. The outline climbs the outside to the rim at 0.97,
    // then comes back down inside to 0.86 on the axis, which hollows the bowl.
    s.lathe(foot, {{0, 0}, {0.3, 0}, {0.3, 0.1}, {0.16, 0.16}, {0.13, 0.62}, {0.32, 0.72}, {0.38, 0.95},
                   {0.33, 0.97}, {0.3, 0.88}, {0, 0.86}},
            carved, 32);
    // At height 0.9 the bowl's inner wall is about 0.307 from the axis, so a water disc of radius
    // 0.3 just fits under the rim.
    s.level(circle({foot.x, foot.z}, 0.3), foot.y + 0.9, plain(rgb(0x3c4c50), 0.9));
}

/// Backless benches that face the altar, behind the viewer.
void pew(Solid& s, Vec3 foot, double width) {
    const Material oak = timber(tones::oak * grey(1.15), 0.2);
    const Scope placed = s.at(foot);
    s.box({-width / 2, 0.42, -0.2}, {width / 2, 0.47, 0.2}, across(oak));
    s.box({-width / 2, 0.47, 0.18}, {width / 2, 0.95, 0.23}, planks(0.24, tones::oak * grey(1.15), false));
    for (const double x : {-width / 2, width / 2}) {
        const Scope end = s.at({x, 0, 0}, pi / 2);
        s.slab({{-0.26, 0}, {0.24, 0}, {0.24, 1.0}, {0.16, 1.06}, {-0.02, 0.62}, {-0.26, 0.56}}, -0.04, 0.04, oak);
    }
}

/// Wedge-shaped steps about a newel, climbing to the left from the front.
void spiralStair(Solid& s, Vec3 centre, double radius, int steps, const Material& stone) {
    constexpr double rise = 0.19;
    s.rod(centre, centre + Vec3{0, steps * rise + 1, 0}, 0.09, stone);
    const Outline wedge{{0.06, -0.07}, {radius, -0.26}, {radius, 0.26}, {0.06, 0.07}};
    for (int i = 0; i < steps; ++i) {
        // Each step turns 0.5 radians further and sits 0.19 higher. A wedge spans about 0.64
        // radians, so neighbours overlap and leave no gap. With 14 steps the last has turned 6.5
        // radians, just over a full circle, and hangs 2.47 above the first.
        const Scope placed = s.at(centre + Vec3{0, i * rise, 0}, pi / 2 - i * 0.5);
        s.prism(wedge, 0, rise, stone);
    }
}

// Positive z runs into the wall here: the planks fill 0.08 to 0.14 and the iron lies on their near
// face, from 0.06 to 0.08.
void shutLeaf(Solid& s, const Opening& opening) {
    const Scope placed = s.on(opening.plane);
    const Material iron = metal(tones::iron * grey(1.4), 0.4);
    s.slab(opening.outline(0.01), 0.08, 0.14, planks(0.2, doorWood * grey(0.8)));
    for (const double y : {0.35, opening.spring() - 0.2}) {
        s.box({-opening.width / 2, y - 0.04, 0.06}, {opening.width * 0.3, y + 0.04, 0.08}, iron);
        for (double x = -opening.width / 2 + 0.1; x < opening.width * 0.3; x += 0.2)
            s.ball({x, y, 0.06}, 0.02, metal(tones::steel));
    }
    // The plate's centre is one ring radius, 0.08, above the ring's centre, so the ring hangs from
    // the middle of the plate.
    const Point ring{opening.width * 0.3, 1.05};
    s.slab(circle(ring + Point{0, 0.08}, 0.06), 0.06, 0.08, iron);
    s.wire(closed(polygon(ring, 0.08, 16)), 0.05, 0.013, metal(tones::brass));
}

/// The forecourt in the sun, as seen through the way out.
Canvas forecourt(Area area, double groundY) {
    Canvas c(area);
    const Scope seeded = c.seeded(41);
    // Sky seed 31 and valley seed 4 are the ones the outdoor scene uses. Layers go on from far to
    // near, since each covers what lies behind it.
    summerSky(c, groundY - 40, 31);
    valley(c, groundY - 36, 4);
    woodland(c, {{area.left() - 40, groundY - 30}, {area.right() + 40, groundY - 34}}, 50, 0.25);
    meadow(c, box(area.left(), groundY - 34, area.right(), area.bottom()));
    oakTree(c, {area.left() + 60, groundY + 6}, 330, hazed(tones::leaf, 0.05));
    poplarTree(c, {area.right() - 30, groundY - 10}, 260, tones::needles);
    track(c, {{area.left(), area.bottom()}, {area.left() + 40, groundY + 40}, {area.left() + 150, groundY - 26},
              {area.left() + 200, groundY - 26}, {area.right() + 20, groundY + 90}, {area.right(), area.bottom()}});
    wildflowers(c, {area.x, groundY + 30, area.width, 40}, 40, petals::daisy);
    return c;
}

/// Three shafts bundled against a wall, as they frame the hymn board.
void clusteredShaft(Solid& s, const Plane& wall, Point foot, double height) {
    const Material dressed = ashlar(0.7, 0.4, stone * grey(1.05));
    const Scope placed = onWall(s, wall, foot);
    s.box({-0.26, 0, -0.2}, {0.26, 0.4, 0}, dressed);
    s.box({-0.22, 0.4, -0.17}, {0.22, 0.48, 0}, dressed);
    for (const double x : {-0.13, 0.13}) s.rod({x, 0.48, -0.05}, {x, height, -0.05}, 0.06, dressed);
    s.rod({0, 0.48, -0.09}, {0, height, -0.09}, 0.095, dressed);
}

struct Nave {
    bool towerDoorOpen = false;
};

Solid nave(const View& view, Nave state) {
    // Wall i runs from corner i to corner i + 1: 0 is the left wall, 1 the far wall and 2 the
    // right wall. The outer corners lie off the canvas, so the side walls run out of the picture.
    Room room(view, {{-420, 930}, {330, 600}, {770, 600}, {1420, 920}}, 8);
    const Opening way = room.doorway(0, {170, 350, 300, 500}, Opening::pointed);
    const Opening tower = room.window(1, {550, 300, 250, 350}, Opening::pointed);
    const Opening lancet = room.window(2, {806, 190, 56, 250}, Opening::pointed);

    Solid s;
    const Material walls = ashlar(0.62, 0.3, stone);
    room.build(s, {walls, ashlar(0.7, 0.7, stone * grey(0.82)), timber(tones::oldOak)});
    room.band(s, 0, 0.3, 0.06, ashlar(0.7, 0.3, stone * grey(0.9)));

    // The way out, with its door standing open on the forecourt.
    surround(s, way, 0.3, stone);
    // The view is painted 340 wide for an opening of 300, which leaves 20 spare pixels at either
    // side.
    outlook(s, way, 0.7, forecourt({170, 360, 340, 560}, 520));
    door(s, way, {.wood = doorWood, .hinge = Door::left, .swing = 1.2});

    // The tower door stands at the head of a few steps.
    surround(s, tower, 0.26, stone);
    recess(s, tower, 1.8, ashlar(0.4, 0.22, stone * grey(0.45)));
    if (state.towerDoorOpen) {
        door(s, tower, {.wood = doorWood, .hinge = Door::left, .swing = 1.3});
    } else {
        shutLeaf(s, tower);
    }
    if (state.towerDoorOpen) {
        // The stair winds up into the tower, lit from a slit high above.
        const Scope within = s.on(tower.plane);
        s.lamp({0.5, 2.6, 0.6}, {0.9, 0.95, 1.1}, 0.9);
        spiralStair(s, {0.05, 0, 0.95}, 0.78, 14, ashlar(0.5, 0.2, stone * grey(0.75)));
    }
    {
        const double rise = tower.plane.origin.y;
        // Rounds to the nearest whole number of steps, then divides the real rise among them so
        // that the top meets the sill. A rise of 0.9 gives 5.79, cut to 5 steps of 0.18. The rise
        // must be at least 0.085, or the count is 0 and the division below fails.
        const int steps = int(rise / 0.17 + 0.5);
        const Vec3 sill = tower.plane.origin;
        const Scope placed = s.at({sill.x, 0, sill.z - 0.05 - steps * 0.32});
        stairs(s, tower.width + 0.6, steps, rise / steps, 0.32, ashlar(0.6, 0.3, stone * grey(0.95)));
    }

    surround(s, lancet, 0.16, stone);
    glazing(s, lancet, stainedGlass, rock(stone * grey(0.6)));
    clusteredShaft(s, room.wall(2), {872, 652}, room.height());

    runner(s, view.onGround({560, 790}) - Vec3{0, 0, 0.6}, view.onGround({560, 612}), 1.0);
    font(s, view.onGround({385, 700}));
    {
        // Candles lit by those who came to remember someone.
        const Vec3 stand = view.onGround({76, 772});
        const Scope placed = s.at(stand, 0.5);
        table(s, {0.6, 0.75, 0.4}, tones::oak * grey(0.9));
        for (int i = 0; i < 7; ++i)
            candle(s, {-0.24 + i * 0.08, 0.75, (i % 2) * 0.12 - 0.06}, 0.05 + hash(i, 9) * 0.08);
        s.lamp({0, 1.05, -0.1}, firelight * 0.35, 0.8);
    }
    candelabrum(s, view.onGround({730, 640}), 1.6, 0.7);
    candelabrum(s, view.onGround({370, 636}), 1.6, 0.5);
    for (const double z : {3.3, 4.4}) pew(s, {2.0, 0, z}, 2.0);
    // Height 0.47 is the top of a pew's seat, so the books must move along with the pews.
    bookPile(s, {1.45, 0.47, 3.25}, 2);
    bookPile(s, {2.3, 0.47, 4.35}, 1);
    chandelier(s, {1.45, 2.75, 3.7}, 0.42, 1.6, 0.6);
    s.lamp({0.6, 2.8, 3.2}, {0.5, 0.45, 0.42}, 4);
    return s;
}

void paintNave(Canvas& c, Nave state) {
    render(c, nave(c.view, state), {.haze = rgb(0x382c24), .hazePerMetre = 0.02, .sunbeams = 0.2});
}

void hymnBoard(Canvas& c) {
    // These are the corners of the room's right wall in nave() and must change with them, or the
    // board leaves the wall's perspective.
    const Plane wall = c.view.wallBetween({770, 600}, {1420, 920});
    const Canvas face = hymnBoardFace();
    drawShadow(c, face, {boardArea.centre() + Point{6, 5}, boardArea.width, boardArea.height}, 5, 0.6);
    drawOnPlane(c, face, wall, areaOn(wall, boardArea), 0.6);
}

void paintChurchInside(Output& out) {
    const std::string scene = "images/scenes/scene_church_inside.jpg";
    Canvas c;
    c.view = {{380, 1.5, 900, 550}, {0.3, 0.29, 0.3}, {sunFrom({-0.9, 0.8, -0.3}, afternoonSun)}};
    paintNave(c, {});
    hymnBoard(c);
    motes(c, {300, 330, 300, 400}, 60, rgb(0xfff0c8));
    cobweb(c, {330, 0}, 0, 1.4, 90);
    out.background(scene, c);
    out.review("church_inside", {{170, 350, 300, 500}, {550, 300, 250, 350}, {940, 440, 150, 150}});
    // The whole nave is rendered again, but only x 411 to 691 and y 114 to 494 matter, a little
    // more than the tower doorway. The hymn board starts at x 876, so it need not be drawn again.
    repaint(out, "images/objects/obj_church_inside_door_open.jpg", c, {551, 304, 280, 380},
            [](Canvas& state) { paintNave(state, {.towerDoorOpen = true}); });
    out.review("church_inside_open");
}

const Place churchInside{"church_inside", paintChurchInside};

}  // namespace
}  // namespace art
