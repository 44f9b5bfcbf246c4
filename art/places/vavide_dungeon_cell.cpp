/*
 * Paints a dungeon cell with its wall plaster whole, then three more times with the plaster
 * further broken, and adds a separate picture of a horseshoe. The cell function builds the room as
 * a solid model, renders it and draws flat details on top. The stroke count passes from paintCell
 * through cell to plasterPatch, the one place that reads it, so the states differ just in the
 * plaster and its rubble. The view's horizon and lamps must be set before cell runs, because the
 * room is laid out and lit from them.
 */
#include "items/items.hpp"
#include "kit/interior.hpp"
#include "puzzles/cottage_tiles.hpp"

namespace art {
namespace {

constexpr Ramp stone{0x2c303c, 0x505868, 0x7c8088, 0xa8a8a4};
constexpr Ramp daub{0x645844, 0x968868, 0xb8aa88, 0xd0c4a4};
constexpr Area drawingArea{408, 385, 150, 112};

/// Plaster over the prisoner's drawing, which cracks and falls a little more with each stroke.
void plasterPatch(Solid& s, const Plane& wall, int strokes) {
    const Area area = areaOn(wall, drawingArea);
    const Scope placed = s.on(wall, area.centre());
    const Outline edge =
        roughened(roundedBox({0, 0, area.width + 0.36, area.height + 0.36}, 0.25), 0.07, 0.22);
    const Material hidden = rock(stone * grey(0.55));
    // The drawing lies within the plaster's thickness, between -0.04 and 0, so it stays covered
    // until a hole opens in front of it.
    s.sheet(edge, -0.004,
            showing(cellDrawingFace(), {0, 0, area.width, area.height}, drawingArea.width, hidden));
    const Material cracked = [strokes, whole = plaster(daub)](Point p) {
        Texel texel = whole(p);
        // Cracks widen and spread with the strokes: the base width goes from 0.045 at none to 0.12
        // at three, and the radius from 0.62 to 1.07.
        const double gap = (0.045 + strokes * 0.025) * ease(0.62 + strokes * 0.15, 0.1, length(p));
        // Where the gap shrinks to nothing both limits of the ease would meet at zero, so such
        // points count as closed.
        const double open =
            gap > 0.004
                ? ease(gap, gap * 0.4, cellAt(p * 4.5 + Point{1, -1} * (0.3 * fbm(p.x * 14, p.y * 14))).edge)
                : 0;
        return Texel{texel.colour * (1 - open * 0.85), texel.height - open * 0.008};
    };
    // Indexed by the stroke count, which must stay within 0 to 3. The last hole is 0.88 of the
    // patch, leaving a ragged rim of plaster.
    constexpr double fallen[]{0, 0.2, 0.48, 0.88};
    const Outline hole = roughened(scaled(edge, Point{1, 1} * fallen[strokes]), 0.04, 0.1);
    // With no strokes the hole is scaled down to a point, so the whole edge is used instead.
    s.slab(strokes ? withHole(edge, hole) : edge, -0.04, 0, cracked);
    // One heap for each stroke, at -0.25, 0 and 0.25 across. The origin is the patch's centre, so
    // -area.y drops the heap to the wall's foot.
    for (int i = 0; i < strokes; ++i) rubble(s, {(i - 1) * 0.25, -area.y, -0.25}, 0.2, 14, daub);
}

void tallies(Canvas& c, Point from) {
    // A fixed seed keeps the scratches the same in each state of the cell.
    const Scope seeded = c.seeded(3);
    for (int group = 0; group < 11; ++group) {
        // Whole-number division sets four groups to a row: group 10 falls in column 2 of row 2,
        // offset by 60 and 50.
        const Point at = from + Point{group % 4 * 30, group / 4 * 25};
        for (int i = 0; i < 4; ++i) {
            line(c, {at + Point{i * 5, c.random(-2, 2)}, at + Point{i * 5 + c.random(-2, 2), 16}}, 1.1,
                 rgb(0xd8dce0), 0.45);
        }
        line(c, {at + Point{-3, 13}, at + Point{19, 3}}, 1.1, rgb(0xd8dce0), 0.45);
    }
}

void cell(Canvas& c, int strokes) {
    const View& view = c.view;
    Room room(view, {{-50, 660}, {275, 495}, {900, 495}, {1080, 640}}, 3.9);
    const Opening gate = room.doorway(0, {130, 390, 170, 370});
    const Opening window = room.window(1, {790, 135, 120, 135}, Opening::round);
    Solid s;
    const Material walls = masonry(0.6, 0.32, stone, 0.08);
    room.build(s, {walls, masonry(0.7, 0.55, stone, 0.05), walls, 0.12});
    surround(s, gate, 0.25, stone);
    recess(s, gate, 2.2, walls);
    door(s, gate, {.make = Door::barred, .swing = 0.55});
    s.lamp(gate.plane.out(-0.9).at({-0.2, 1.4}), firelight, 1.8);
    surround(s, window, 0.18, stone);
    daylight(s, window, 0.4, {0xf8e8b0, 0xd0e4e0, 0xa0c8e8});
    {
        const Scope within = s.on(window.plane);
        for (const double x : {-0.22, 0.0, 0.22}) s.rod({x, 0, 0.1}, {x, 1, 0.1}, 0.022, metal(tones::iron));
    }

    strawHeap(s, view.onGround({740, 545}), 1.15, 0.62);
    strawHeap(s, view.onGround({590, 560}), 0.45, 0.14);
    for (const Point bolt : {Point{950, 250}, {1005, 260}}) {
        const Scope side = onWall(s, room.wall(2), bolt);
        shackle(s, {}, 0.6);
    }
    stool(s, view.onGround({330, 690}), tones::oldOak);
    candle(s, view.onGround({335, 690}) + Vec3{0, 0.48, 0}, 0.07);
    s.lamp(view.onGround({335, 690}) + Vec3{0, 0.8, 0}, firelight * 0.4, 1);
    bowl(s, view.onGround({470, 660}), 0.13, timber(tones::oak));
    jug(s, view.onGround({525, 640}), 0.26, rock(terracotta));
    // The centre is raised by the ball's own radius, so it rests on the floor.
    s.ball(view.onGround({900, 680}) + Vec3{0, 0.14, 0}, 0.14, metal(tones::iron));
    chain(s, view.onGround({900, 680}) + Vec3{-0.12, 0.03, 0}, view.onGround({720, 640}) + Vec3{0, 0.02, 0});
    s.lamp(view.onGround({650, 560}) + Vec3{0, 1.3, -0.5}, {0.75, 0.62, 0.4}, 1.8);
    s.lamp({-0.5, 2, 4.6}, {0.3, 0.36, 0.45}, 2);
    plasterPatch(s, room.wall(1), strokes);

    render(c, s, {.sunbeams = 0.45});
    // Drawn on the rendered picture in canvas pixels, so the tallies must be moved by hand if the
    // back wall moves.
    tallies(c, {560, 255});
    cobweb(c, {900, 0}, 1.5, 3.1, 110);
    motes(c, {740, 300, 160, 300}, 70, rgb(0xfff0c8));
}

void paintCell(Output& out) {
    Canvas c;
    c.view.horizon = 270;
    c.view.ambient = {0.19, 0.24, 0.36};
    c.view.lamps = {sunFrom({0.55, 1.35, 0.95}, {1.5, 1.25, 0.8})};
    cell(c, 0);
    out.background("images/scenes/scene_vavide_dungeon_cell.jpg", c);
    out.review("vavide_dungeon_cell", {{400, 380, 200, 180}, {730, 490, 430, 180}, {125, 400, 250, 430}});
    for (int strokes = 1; strokes <= 3; ++strokes) {
        // The area runs down to 543, past the back wall's foot at 495, to take in the fallen
        // rubble as well as the plaster.
        repaint(out, "images/objects/obj_vavide_dungeon_cell_cracks_" + std::to_string(strokes) + ".jpg", c,
                {411, 413, 250, 260}, [&](Canvas& state) { cell(state, strokes); });
    }
    out.patch("images/items/item_dungeon_cell_horseshoe.jpg", c, {722, 486, 110, 110}, [](Canvas& state) {
        shadow(state, circle({722, 488}, 34), 12, 0.6);
        paintItem(state, Item::horseshoe_3, {.centre = {722, 486}, .size = 66, .turn = degrees(-20)});
    });
    out.review("vavide_dungeon_cell_broken");
}

const Place dungeonCell{"vavide_dungeon_cell", paintCell};

}  // namespace
}  // namespace art
