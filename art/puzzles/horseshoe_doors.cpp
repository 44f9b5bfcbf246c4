/*
 * Paints the stable stall wall with its pair of doors, the parchment that shows how the horseshoes
 * hang, and two faces for use elsewhere. One roundel underlies both the empty socket and the
 * horseshoe tile, so the two pictures cover each other exactly. The angles in
 * solutions::vavideStableStall turn the shoes in the panel's preview and on the parchment alike,
 * which keeps clue and answer in step. Panel pictures are saved in stages from one canvas: the
 * bare niche first, then the doors drawn over it.
 */
#include "puzzles/horseshoe_doors.hpp"

#include "puzzles/close_up.hpp"
#include "puzzles/lion_shelf.hpp"

namespace art {
namespace {

constexpr Area opening{520, 392, 564, 470};
// In the order of solutions::vavideStableStall: socket i takes the turn at index i.
constexpr std::array<Point, 4> sockets{{{394, 283}, {647, 283}, {394, 505}, {647, 505}}};
constexpr Ramp barnRed{0x200c08, 0x481c14, 0x743020, 0x9c5438, 0xc08860};
constexpr Ambience stableLight{.source = {300, 160}, .near = {1.35, 1.22, 1}, .far = {0.68, 0.68, 0.74}};

Relief roundel() {
    Relief r({0, 0, 200, 200});
    r.slab(circle({}, 96), stuff::wood(tones::oak * grey(0.95)), 8, 4);
    ropework(r, circle({}, 90), 9, stuff::brass());
    return r;
}

Canvas emptySocket() {
    Relief r = roundel();
    engrave(r, Emblem::horseshoe, {{}, 134}, 7);
    // The scale of 1.34 goes with the emblem size of 134, so the dark fill lands on the engraved
    // shape. Change both together.
    const Scope placed = r.pigment.at({}, 1.34);
    shadow(r.pigment, figureOf(Emblem::horseshoe).masses.front(), 0, 0.7, rgb(0x180c08));
    return withShadow(r.lit(), 3);
}

Canvas niche() {
    // Growing by 38 on each side turns the 564 by 470 opening into a picture of 640 by 546.
    Relief r(opening.grown(38));
    const Stuff oak = stuff::wood(tones::oldOak * grey(1.25), false);
    r.slab(roughened(box(opening.grown(36)), 2, 60), oak, 36, 6);
    ropework(r, closed(box(opening.grown(18))), 13, stuff::stone(tones::straw, 0.3));
    r.slab(box(opening), stuff::enlarged(masonry(0.5, 0.26, tones::honeyStone * grey(0.5)), 300), 0, 1);
    r.slab(box(opening.left(), 600, opening.right(), opening.bottom()), oak, 20, 4);
    return r.lit();
}

Canvas doors() {
    Relief r(opening);
    const Stuff iron = stuff::iron();
    // The dark backing shows between the leaves: they are 279 wide on centres 282 apart, so 3
    // units stay uncovered around x = 520.
    r.slab(box(opening.grown(9)), stuff::wood(tones::iron), 0);
    for (const double x : {379, 661}) {
        r.slab(box({x, 392, 279, 468}), stuff::enlarged(planks(0.175, barnRed), 400), 10, 3);
        moulding(r, closed(box({x, 392, 262, 452})), 8, iron);
        cornerRivets(r, {x, 392, 228, 418}, 7, stuff::brass());
    }
    return r.lit();
}

void strewStraw(Canvas& c, Area area, int count) {
    for (int i = 0; i < count; ++i) {
        const Point from = c.random.in(area),
                    to = from + polar(c.random(-0.7, 0.7) + (i % 2) * pi, c.random(40, 100));
        // The shadow goes first, so that a stalk covers its own shadow while that shadow still
        // falls on earlier stalks.
        dab(c, from + Point{2, 4}, to + Point{2, 4}, 2.4, black, 0.3);
        // Later stalks are lighter, so the top of the heap catches the light: of 3200, stalk 1600
        // gets a tone between 0.5 and 0.7.
        dab(c, from, to, 1.9, tones::straw(0.2 + 0.6 * i / count + c.random(0, 0.2)), 1,
            c.random(-0.15, 0.15));
    }
}

void paintPanel(Output& out) {
    const std::string scene = "images/scenes/scene_vavide_stable_stall_puzzle.jpg",
                      folder = "images/puzzles/vavide_stable_stall/";
    Relief wall = backdrop(stuff::enlarged(planks(0.28, tones::oldOak * grey(1.15), false), 420));
    for (const double x : {54, 984})
        wall.slab(roughened(box({x, 384, 90, 820}), 4, 90), stuff::wood(tones::oldOak), 26, 10);
    for (const double spread : {0, 9, 18})
        ropework(wall, oval({146, 330 + spread * 2}, 18 + spread, 110 + spread * 2), 10,
                 stuff::stone(tones::straw, 0.3));
    rivet(wall, {146, 226}, 10, stuff::iron());
    Canvas c = wall.lit();
    drawRaised(c, niche(), 12);
    strewStraw(c, {512, 760, 1100, 100}, 3200);
    cornerWeb(c, {938, 0}, 130, pi / 2);
    stableLight.light(c);
    out.background(scene, c);
    out.patch("images/items/item_lion_statue.jpg", c, {521, 490, 200, 270}, [](Canvas& state) {
        const Scope placed = state.at({518, 602}, 0.82);
        drawRaised(state, lionFigure(3), 9);
    });
    // The side strips end exactly where the opening begins: 119 + 119 = 238 on the left and 913 -
    // 111 = 802 on the right.
    out.cutOut(folder + "mask_left.jpg", c, {119, 392, 238, 480});
    out.cutOut(folder + "mask_right.jpg", c, {913, 392, 222, 480});
    out.review("vavide_stable_stall_puzzle_open");

    // The wall already has its light, so the doors are lit on their own; lighting c again would
    // apply it twice to the wall.
    draw(c, stableLight(doors()));
    out.cutOut(folder + "door_left.jpg", c, {379, 392, 282, 470});
    out.cutOut(folder + "door_right.jpg", c, {661, 392, 282, 470});
    out.picture(folder + "tile_empty.png", emptySocket());
    out.picture(folder + "tile.png", horseshoeTileFace());
    std::vector<Shown> shown{{scene},
                             {folder + "door_left.jpg"},
                             {folder + "door_right.jpg"},
                             {folder + "tile_empty.png", sockets[0]}};
    // Starts at 1 because socket 0 is shown empty in the preview.
    for (int i = 1; i < 4; ++i)
        shown.push_back({folder + "tile.png", sockets[i], degrees(solutions::vavideStableStall[i])});
    out.review("vavide_stable_stall_puzzle", {}, shown);
}

void paintParchment(Output& out) {
    Canvas sheet = parchmentSheet({512, 385, 760, 540}, 5);
    // 402 and 622 are 512 minus and plus 110, the columns of the 220 wide grid below, so each door
    // carries one column of shoes.
    for (const double x : {402, 622}) {
        const Outline door = box({x, 385, 214, 430});
        watercolour(sheet, door, rgb(0xc87860), 0.6);
        inkLine(sheet, closed(door), 3);
    }
    const std::vector<Point> places = gridAbout({512, 385}, 2, 2, {220, 208});
    for (size_t i = 0; i < places.size(); ++i) {
        fill(sheet, circle(places[i], 90), tones::parchment(0.8), 0.85);
        inkLine(sheet, circle(places[i], 90), 2.4);
        const Setting shoe{places[i], 126, degrees(solutions::vavideStableStall[i])};
        stamp(sheet, Emblem::horseshoe, shoe, rgb(0x78808c), sepiaInk);
    }
    for (double y = 200; y < 590; y += 27) {
        for (const double x : {166, 748}) scribble(sheet, {x, y}, 112, 10);
    }
    Canvas c = studyingCloth({0x0c180c, 0x24401c, 0x446030, 0x6c884c});
    drawRaised(c, sheet, 8);
    out.background("images/clues/clue_horseshoe_puzzle_parchment.jpg", Ambience{.near = {1.12, 1.08, 1}}(c));
    out.review("clue_horseshoe_puzzle_parchment");
}

// These pair a name with its painter and are the only use of the two functions.
const Place panel{"vavide_stable_stall_puzzle", paintPanel},
    parchment{"clue_horseshoe_puzzle_parchment", paintParchment};

}  // namespace

Canvas horseshoePanelFace(bool open) {
    Canvas c = niche();
    if (open) return c;
    draw(c, doors());
    const Canvas socket = emptySocket();
    for (const Point centre : sockets) draw(c, socket, {centre, 200, 200});
    return c;
}

// Lit head on because the tile is shown turned: light from one side would turn along with the
// picture.
Canvas horseshoeTileFace() {
    Relief r = roundel();
    emboss(r, Emblem::horseshoe, {{}, 134}, stuff::polished(tones::steel * Colour{1.1, 1.02, 0.92}, 0.8));
    const Scope placed = r.pigment.at({}, 1.34);
    r.raise(figureOf(Emblem::horseshoe).masses.front(), 7, 9);
    r.groove(path("M-28 -28 C-44 20 -18 37 0 37 C18 37 44 20 28 -28"), 3.2, 3);
    return withShadow(r.lit(headOn), 3);
}

}  // namespace art
