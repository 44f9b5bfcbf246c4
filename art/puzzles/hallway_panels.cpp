/*
 * Paints a door whose lock has six panels, each a bud or a flower, and the stone in the mine on
 * which a worn carving shows the right choice. The lock and the carving read the same table of six
 * flags, from top to bottom, where true means a flower. The lock is saved once with all buds, and
 * the flowering panels are saved singly to lie over it. The carving is drawn as flat marks, which
 * are first worn into the stone and then brought out by rubbing.
 */
#include "puzzles/hallway_panels.hpp"

#include "puzzles/close_up.hpp"

namespace art {
namespace {

using Panels = std::array<bool, 6>;

constexpr double lockX = 478;

Canvas lockPlate(const Panels& inFlower) {
    Relief r({lockX, 378, 250, 650});
    const Stuff bronze = stuff::bronze(), brass = stuff::brass();
    const Outline plate = pointedArch(lockX - 118, lockX + 118, 170, -112, 696);
    r.slab(plate, bronze, 10, 5);
    moulding(r, closed(scaled(plate, {0.95, 0.98}, {lockX, 390})), 6, brass);
    for (const double side : {-1, 1})
        vineScroll(r, {lockX + side * 89, 170}, {lockX + side * 89, 676}, 30, brass);
    rosette(r, {lockX, 96}, 19, brass);
    flourish(r, {lockX, 668}, 130, brass);
    for (size_t i = 0; i < inFlower.size(); ++i) {
        // Panels of 74 at steps of 90 leave 16 between them: the first is centred on y 161 and the
        // last on 611.
        const Area panel{lockX, 161 + 90 * i, 118, 74};
        r.slab(roundedBox(panel, 9), inFlower[i] ? stuff::enamel(rgb(0x1c7048)) : stuff::iron(), 9, 3);
        moulding(r, closed(roundedBox(panel, 9)), 5, brass);
        if (!inFlower[i]) {
            emboss(r, Emblem::bud, {panel.centre(), 54}, stuff::polished(tones::steel * grey(0.62)));
            continue;
        }
        // Painted into the pigment before the leaves and the flower are set, so it shines from
        // behind them.
        glow(r.pigment, panel.centre(), 34, rgb(0xd0ff80), 0.5);
        for (const double side : {-1, 1})
            r.mount(leafShape(panel.centre(), panel.centre() + Point{side * 54, 0}, 9),
                    stuff::enamel(rgb(0x90c850)), 3, 3);
        emboss(r, Emblem::flower, {panel.centre(), 68}, stuff::enamel(rgb(0xfff0d0)));
        rivet(r, panel.centre(), 10, stuff::gold());
    }
    return r.lit();
}

Canvas gardenDoor() {
    Relief r = masonryBackdrop(tones::honeyStone * grey(0.8));
    const Stuff iron = stuff::iron();
    // The planks lie 16 below the wall, and the iron bands at -6 stand out from them yet remain
    // behind the stone.
    r.slab(box(130, -20, 900, 790), stuff::enlarged(planks(0.27, tones::oak), 400), -16);
    for (int course = 0; course < 5; ++course) {
        for (const double x : {96, 934}) {
            // Courses alternate between 130 and 100 wide, so the blocks at the sides of the
            // doorway interlock.
            r.slab(roughened(box({x, 60 + course * 166, course % 2 ? 100 : 130, 162}), 2, 30),
                   stuff::stone(tones::honeyStone), 22, 8);
        }
    }
    for (const double y : {130, 640}) {
        r.slab(box(164, y - 19, 868, y + 19), iron, -6, 3);
        for (double x = 200; x < 860; x += 63) rivet(r, {x, y}, 7, iron);
    }
    for (const double x : {256, 690}) flourish(r, {x, 385}, 400, iron, x < 512 ? pi / 2 : -pi / 2);
    emboss(r, Emblem::lion, {{800, 360}, 96}, stuff::brass());
    r.mound(ring({800, 420}, 30, 41), stuff::brass(), -2, 9, 6);
    return r.lit();
}

void paintDoor(Output& out) {
    const std::string folder = "images/puzzles/vavide_hallway_1/";
    const Ambience torchlight{.source = {330, 240}};
    const Canvas door = torchlight(gardenDoor());
    out.background("images/scenes/scene_vavide_hallway_1_door.jpg", door);
    // Starts from an empty layer of the door's size, so the result holds just the plate and its
    // shadow. The light is applied in scene coordinates, which makes it match the door behind.
    const auto board = [&](const Panels& panels) {
        Canvas c = door.layer();
        drawRaised(c, torchlight(lockPlate(panels)), 7);
        return c;
    };
    const Canvas shut = board({}), flowering = board({true, true, true, true, true, true});
    out.cutOut(folder + "back.png", shut, {512, 384, 340, 680});
    std::vector<Shown> solved{{"images/scenes/scene_vavide_hallway_1_door.jpg"}, {folder + "back.png"}};
    for (int i = 0; i < 6; ++i) {
        const std::string name = folder + std::to_string(i + 1) + ".jpg";
        // The height of 90 equals the step between panels, so the pieces meet without overlapping:
        // the first covers y 121 to 211 and the next starts at 211.
        out.cutOut(name, flowering, {479, 166 + 90 * i, 134, 90});
        // Buds already show on the plate beneath, so the solved view adds just the panels that the
        // table marks as flowers.
        if (solutions::vavideHallway1Door[i]) solved.push_back({name});
    }
    out.review("vavide_hallway_1_door", {}, solved);
}

// The marks are in the coordinates of the stone's close-up, so the worn trace and the chalk
// rubbing fall on the same lines.
Canvas doorCarving() {
    Canvas c(Area{521, 394, 400, 450});
    line(c, closed(pointedArch(366, 676, 300, -122, 610)), 6, white);
    for (const double y : {330, 540}) {
        for (const double x : {376, 596}) line(c, {{x, y}, {x + 70, y}}, 9, white, 0.6);
    }
    line(c, circle({632, 440}, 17), 5, white, 0.7);
    for (int i = 0; i < 6; ++i) {
        const Area panel{521, 250 + 64 * i, 112, 56};
        if (solutions::vavideHallway1Door[i]) {
            // A flower's panel is filled and the flower left dark on it, while a bud is a mere
            // outline, so the two differ even when faint.
            fill(c, roundedBox(panel, 7), white);
            stamp(c, Emblem::flower, {panel.centre(), 52}, black, white);
        } else {
            line(c, closed(roundedBox(panel, 7)), 3, white);
            sketch(c, Emblem::bud, {panel.centre(), 42}, 2, white);
        }
    }
    return c;
}

void paintMineStone(Output& out) {
    Relief r = rockBackdrop({0x241e1c, 0x483c34, 0x6c5c4c, 0x94806a});
    for (const double x : {92, 944})
        r.slab(roughened(box({x, 384, 110, 820}), 5, 90), stuff::wood(tones::oldOak), 40, 16);
    r.slab(roughened(box(-20, -30, 1050, 56), 5, 90), stuff::wood(tones::oldOak, false), 52, 14);
    for (const double x : {92, 944}) {
        r.slab(box({x, 96, 116, 34}), stuff::iron(), 46, 3);
        cornerRivets(r, {x, 96, 70, 0}, 6, stuff::iron());
    }
    Canvas c = r.lit();
    drawRaised(c, mineStoneFace(false), 14);
    Relief rubble;
    // Each lump lies 1.2 lower in the picture and 0.4 higher in the relief than the one before, so
    // the pile comes forward as it goes down.
    for (int i = 0; i < 60; ++i) {
        const Point at{c.random(120, 910), 706 + i * 1.2};
        const Outline lump = roughened(oval(at, c.random(20, 48), c.random(14, 28)), 7, 26);
        rubble.mound(lump,
                     stuff::stone(tones::greyStone * Colour{1, 0.9, 0.8} * grey(c.random(0.7, 1.1)), 1.5),
                     i * 0.4, 16, 18);
    }
    drawRaised(c, rubble.lit(), 4);
    cornerWeb(c, {148, 58}, 120, 0);
    // Has to precede the background and the rubbing, since both are taken from `c` and must share
    // its light.
    Ambience{{300, 260}, {1.5, 1.24, 0.9}, {0.45, 0.5, 0.68}}.light(c);
    out.background("images/scenes/scene_mine_1_clue.jpg", c);
    out.photo("mine_1",
              writeRubbing(out, "images/objects/obj_mine_1_clue_chalk_", c, doorCarving(),
                           {521, 394, 440, 490}, true),
              {521, 394, 720, 540});
    out.review("mine_1_clue", {{512, 384, 600, 500}});
}

const Place door{"vavide_hallway_1_door", paintDoor}, stone{"mine_1_clue", paintMineStone};

}  // namespace

Canvas hallwayLockFace(bool solved) {
    // An empty `Panels{}` is all false, which gives six buds.
    return lockPlate(solved ? solutions::vavideHallway1Door : Panels{});
}

Canvas mineStoneFace(bool rubbed) {
    Relief r({521, 404, 580, 640});
    const Stuff stone = stuff::stone(tones::greyStone);
    r.slab(roughened(arch(244, 798, 230, -136, 716), 7, 60), stone, 24, 12);
    const Outline field = arch(296, 746, 240, -94, 640);
    r.slab(field, stuff::stone({0x1c1e22, 0x30343a, 0x484e52, 0x646a6c}, 0.5), 16);
    // Enlarged by 1.06, the rope runs about 13 units outside the field at the sides, on the paler
    // stone.
    ropework(r, closed(scaled(field, {1.06, 1.055}, {521, 394})), 13, stone);
    runes(r, {340, 668}, 360, 20);
    // Must follow the field, whose slab would otherwise cover the trace.
    wornCarving(r, doorCarving());
    crack(r, {700, 130}, 2, 40);
    Canvas c = r.lit();
    if (rubbed) rubChalk(c, doorCarving(), box(doorCarving().area()));
    return c;
}

}  // namespace art
