/*
 * Paints the knight's armour with its two front panels, the parchment that explains the handles
 * and the books that explain the dials. Both panels start from blankPanel, and dialScale and
 * swordDial draw the dials for panel and books alike, so a change of design reaches both. Answers
 * come from the solutions tables: handle heights go directly to the preview and the parchment,
 * while dial ranges pass through studOf first. Shapes are laid on a relief from back to front, and
 * the relief is lit once they are in place.
 */
#include "puzzles/knight_panels.hpp"

#include "items/items.hpp"
#include "puzzles/close_up.hpp"

namespace art {
namespace {

// Spans x 110 to 910 and y 208 to 598. The velvet recess in armour and the mask in paintKnight are
// fitted to these edges.
constexpr Area panelArea{510, 403, 800, 390};
constexpr std::array<double, 4> handleX{229, 418, 607, 797};
constexpr std::array<double, 3> dialX{279, 509, 741};
constexpr double dialY = 399;
constexpr auto notches = dv::knightHandleNotches;
constexpr Ambience hallLight{.source = {300, 120}, .near = {1.25, 1.17, 1.02}, .far = {0.7, 0.72, 0.82}};

/// The stud, counted clockwise from the top, that a dial's sword must point to.
int studOf(int dial) {
    // A range with its middle at 92 degrees gives 92 / 45 = 2.04, so stud 2. A middle of 337.5 or
    // more rounds to 8, which is the same direction as 0 once multiplied by pi / 4.
    return int(std::lround(solutions::knightPuzzle2Dials.at(dial).middle() / 45.0));
}

// The brass trim runs along the closed outline and lies 3 above the plate's own level, so it
// follows any shape passed in.
void armourPlate(Relief& r, const Outline& shape, double level, double rise, double bevel) {
    r.mound(shape, stuff::steel(), level, rise, bevel);
    r.mound(ribbon(resampled(closed(shape), 1.5), 7, 7), stuff::brass(), level + 3, 5, 3.5);
}

Canvas armour() {
    Relief r = backdrop(stuff::velvet(tones::crimson * grey(0.55)));
    // Puts x = 0 on the middle of the armour until the function returns. The symmetric outlines
    // and the mirrored scopes below depend on it.
    const Scope middle = r.pigment.at({510, 0});
    armourPlate(r, symmetric(path("M0 690 L350 690 L390 800 L0 800")), 10, 20, 40);
    armourPlate(r, symmetric(path("M0 100 L330 110 C450 180 456 480 420 620 Q380 700 0 735")), 16, 50, 70);
    for (const double side : {-1, 1}) {
        const Scope mirrored = r.pigment.at({}, Point{side, 1});
        armourPlate(r, roundedBox({505, 640, 130, 330}, 50), 20, 34, 50);
        // Starts with the lowest lame, so that each overlaps the one beneath it: lame 3 is shifted
        // by (9, 198) at level 36, and lame 0 stays in place at level 54.
        for (int lame = 3; lame >= 0; --lame) {
            armourPlate(
                r, moved(path("M424 190 Q480 150 560 190 L560 290 Q490 310 432 276"), {lame * 3, lame * 66}),
                54 - lame * 6, 20, 34);
        }
        armourPlate(r, path("M250 110 C290 10 480 10 560 130 L560 226 C470 170 330 200 250 110"), 62, 36, 60);
        rosette(r, {400, 112}, 40, stuff::gold());
    }
    // The widest ring, 1.4 times across, goes first at level 68 and the narrowest last at 80.
    for (int lame = 2; lame >= 0; --lame) {
        const Outline collar = symmetric(path("M0 40 L150 50 L176 92 Q110 140 0 142"));
        armourPlate(r, scaled(collar, {1 + lame * 0.2, 1 + lame * 0.26}, {0, 40}), 80 - lame * 6, 12, 18);
    }
    armourPlate(r, symmetric(path("M0 -60 L150 -60 C154 30 90 90 0 118")), 92, 44, 80);
    for (const Point breath : gridAbout({0, 34}, 8, 2, {26, 30})) {
        // Holes are lifted by a quarter of their distance from the middle, 22.75 for the outermost
        // at 91, so the rows curve up at the sides.
        const Outline hole = roundedBox({breath - Point{0, std::abs(breath.x) * 0.25}, 7, 18}, 3);
        r.raise(hole, -8, 2);
        fill(r.pigment, hole, black, 0.85);
    }
    flourish(r, {0, 660}, 420, stuff::gold());
    // At 788 by 380 this is smaller than the 800 by 390 panels, by 6 at the sides and 5 above and
    // below, so a panel hides its edge.
    r.slab(roundedBox({0, 403, 788, 380}, 14), stuff::velvet(tones::crimson), 30);
    r.slab(roundedBox({0, 200, 820, 14}, 6), stuff::brass(), 84, 6);
    r.raise(circle({-4, 419}, 84), -10, 14);
    wreath(r, {-4, 419}, 122, 24, stuff::gold());
    return r.lit();
}

// Returns the relief unlit, so that callers can still add their own parts.
Relief blankPanel(const Stuff& ground) {
    Relief r(panelArea);
    r.slab(roundedBox(panelArea, 16), ground, 10, 5);
    moulding(r, closed(roundedBox(panelArea.grown(-7), 12)), 9, stuff::brass());
    cornerRivets(r, panelArea.grown(-28), 7, stuff::brass());
    emboss(r, Emblem::helm, {{510, 553}, 62}, stuff::gold());
    for (const double x : {310, 710}) flourish(r, {x, 556}, 240, stuff::brass());
    return r;
}

Canvas handlePlate() {
    Relief r = blankPanel(stuff::polished(tones::steel * Colour{0.6, 0.62, 0.64}, 0.5));
    for (const double x : handleX) {
        r.slab(roundedBox({x, 370, 118, 286}, 20), stuff::enamel(rgb(0x1c2840)), 11, 3);
        // The notch bars go on before the channel, which then cuts through their middles.
        for (const int y : notches) {
            r.slab(roundedBox({x, y, 76, 9}, 4), stuff::brass(), 13, 3);
        }
        r.slab(roundedBox({x, 370, 26, 256}, 12), stuff::brass(), 14, 3);
        r.slab(roundedBox({x, 370, 13, 244}, 6), stuff::enamel(grey(0.02)), 2);
    }
    // One emblem for each gap, three in all; 94.5 is half of the usual 189 between handles.
    for (size_t i = 0; i + 1 < handleX.size(); ++i)
        emboss(r, Emblem::fleur, {{handleX[i] + 94.5, 370}, 46}, stuff::brass());
    return r.lit();
}

Canvas handleKnob() {
    Relief r({0, 0, 112, 64});
    r.slab(roundedBox({0, 0, 92, 26}, 12), stuff::gold(), 10, 11);
    for (const double x : {-34, -27, 27, 34}) r.groove({{x, -12}, {x, 12}}, 2, 2);
    gem(r, {}, 17, rgb(0xc01828));
    return withShadow(r.lit(), 6);
}

void dialScale(Relief& r, Point centre) {
    r.mount(circle(centre, 108), stuff::enamel(rgb(0x181c28)), 3, 2);
    moulding(r, circle(centre, 107), 6, stuff::brass());
    for (int stud = 0; stud < 8; ++stud) rivet(r, centre + polar(stud * pi / 4, 93), 7, stuff::gold());
}

// At turn 0 the sword points up. Its tip reaches 82, four short of the studs, whose inner edge
// lies at 93 - 7 = 86. The discs are round, so only the sword needs the turned scope.
void swordDial(Relief& r, Point centre, double turn) {
    r.mount(circle(centre, 79), stuff::brass(), 8, 4);
    r.mount(circle(centre, 70), stuff::enamel(rgb(0x801420)), -2, 2);
    const Scope placed = r.pigment.at(centre, 1, turn);
    r.mount(symmetric(path("M0 -82 L13 -54 L10 26 L0 26")), stuff::polished(tones::steel * grey(1.25), 0.1),
            12, 10);
    r.mount(box(-6, 28, 6, 56), stuff::gold(), 9, 5);
    r.mount(symmetric(path("M0 21 Q20 24 34 16 L36 28 Q18 36 0 33")), stuff::gold(), 10, 5);
    rivet(r, {0, 59}, 9, stuff::gold());
}

void paintKnight(Output& out) {
    const std::string scene = "images/scenes/scene_vavide_main_hall_1_knight.jpg",
                      handles = "images/puzzles/knight_1/", dials = "images/puzzles/knight_2/";
    const Canvas c = hallLight(armour());
    out.background(scene, c);
    // The outline ends at y = 207, the lower edge of the brass bar and one above the top of the
    // panels.
    out.cutOut("images/objects/obj_knight_mask.png", c, {512, 118, 1024, 236}, box(90, -9, 930, 207));
    out.patch("images/items/item_glass_piece_5.jpg", c, {506, 419, 190, 190}, [](Canvas& state) {
        paintItem(state, Item::glass_piece_5, {.centre = {506, 419}, .size = 150});
    });
    out.review("vavide_main_hall_1_knight_open");

    out.picture(handles + "bg.png", hallLight(handlePlate()));
    out.picture(handles + "knob.png", handleKnob());
    std::vector<Shown> shown{{scene}, {handles + "bg.png", panelArea.centre()}};
    for (int i = 0; i < 4; ++i)
        shown.push_back({handles + "knob.png", Point{handleX[i], solutions::knightPuzzle1Handles[i]}});
    out.review("vavide_main_hall_1_knight_handles", {}, shown);

    Relief plate = blankPanel(stuff::bronze()), knob({0, 0, 176, 176});
    for (int i = 0; i < 3; ++i) {
        dialScale(plate, {dialX[i], dialY});
        plate.mount(numeral(i + 1, {dialX[i], 257}, 44), stuff::gold(), 4, 2);
    }
    swordDial(knob, {}, 0);
    out.picture(dials + "bg.png", hallLight(plate.lit()));
    // Lit head on and kept apart from the plate, because this picture is turned while the studs
    // stay still.
    out.picture(dials + "knob.png", withShadow(knob.lit(headOn), 5));
    shown = {{scene}, {dials + "bg.png", panelArea.centre()}};
    for (int i = 0; i < 3; ++i)
        shown.push_back({dials + "knob.png", Point{dialX[i], dialY}, studOf(i) * pi / 4});
    out.review("vavide_main_hall_1_knight_dials", {}, shown);
}

void paintParchment(Output& out) {
    Canvas sheet = parchmentSheet({512, 385, 780, 540}, 2);
    inkLine(sheet, closed(roundedBox({512, 420, 660, 330}, 16)), 3);
    watercolour(sheet, circle({512, 196}, 48), rgb(0x90a4c0));
    sketch(sheet, Emblem::helm, {{512, 194}, 96}, 2.6, sepiaInk);
    for (const double y : {176, 200, 224}) {
        for (const double x : {190, 590}) scribble(sheet, {x, y}, 245, 11);
    }
    scribble(sheet, {300, 618}, 420, 11);
    // Maps panel coordinates to the sheet. 513 is midway between the outer handles, so x = 229
    // goes to 273.44 and 797 to 750.56, equally far from 512. Notches and knobs both pass through
    // here, which keeps a knob level with the same notch as on the panel.
    const auto onSheet = [](double x, double y) {
        return Point{512 + (x - 513) * 0.84, 420 + (y - 370) * 1.05};
    };
    for (size_t i = 0; i < handleX.size(); ++i) {
        const Outline slot = roundedBox({onSheet(handleX[i], 370), 16, 280}, 8);
        hatch(sheet, slot, 4);
        inkLine(sheet, closed(slot), 2.2);
        for (const int y : notches)
            inkLine(sheet, {onSheet(handleX[i] - 38, y), onSheet(handleX[i] + 38, y)}, 3);
        const Point knob = onSheet(handleX[i], solutions::knightPuzzle1Handles[i]);
        for (const auto& [shape, colour] :
             {std::pair{roundedBox({knob, 96, 26}, 12), rgb(0xd8a030)}, {circle(knob, 20), redInk}}) {
            fill(sheet, shape, colour);
            inkLine(sheet, closed(shape), 2.6);
        }
    }
    Canvas c = studyingCloth({0x0c1420, 0x1c3048, 0x345070, 0x587898});
    drawRaised(c, sheet, 8);
    out.background("images/clues/clue_knight_puzzle_parchment.jpg", Ambience{.near = {1.12, 1.08, 1}}(c));
    out.review("clue_knight_puzzle_parchment");
}

Stuff leather(Colour dye) {
    return stuff::stone(Ramp::around(dye) * grey(0.8), 0.35);
}

// Fills a shelf from left to right, with foot as the y on which the books stand. The last book may
// stick out past the end by up to its own width. The generator is taken by reference, so
// successive calls continue one sequence, and reordering them changes the books that follow.
void spines(Relief& r, double from, double to, double foot, Random& random) {
    constexpr std::array dyes{0x5c2420u, 0x2c4430u, 0x604424u, 0x2c3450u, 0x48283cu, 0x786040u};
    for (double x = from; x < to;) {
        const double width = random(34, 58), height = random(250, 360);
        const Area spine{x + width / 2, foot - height / 2, width - 2, height};
        // The bound of 6 has to match the number of dyes above.
        r.slab(roundedBox(spine, 5), leather(rgb(dyes.at(random.below(6)))), random(18, 28), 14);
        for (const double down : {0.1, 0.16, 0.42, 0.84, 0.9})
            moulding(r, {spine.at(0.05, down), spine.at(0.95, down)}, 4, stuff::brass());
        rosette(r, spine.at(0.5, 0.29), 11, stuff::brass(), 4);
        x += width;
    }
}

void paintBooks(Output& out) {
    Relief r = backdrop(stuff::enlarged(planks(0.3, tones::oak * grey(0.5)), 400));
    Random random(4);
    spines(r, -20, 90, 584, random);
    spines(r, 896, 1030, 584, random);
    spines(r, -10, 1030, 96, random);
    spines(r, -10, 1030, 950, random);
    // Laid after the books so that the boards cover their feet: the upper edges, at 93 and 583,
    // lie just above the feet at 96 and 584.
    for (const double y : {114, 604}) {
        r.slab(box({512, y, 1100, 42}), stuff::wood(tones::oak, false), 44, 6);
        beading(r, {{0, y + 8}, {1030, y + 8}}, 4, stuff::wood(tones::oak, false));
    }
    Canvas c = r.lit();
    {
        // Stops the books' shadow at the shelf. The block ends the clip before the web is drawn.
        const Scope aboveShelf = c.clipped(box(0, 0, 1024, 584));
        drawRaised(c, knightBooksFace(), 12);
    }
    cornerWeb(c, {1024, 136}, 150, pi / 2);
    writeClue(out, "vavide_alchemy_room_books", "alchemy_room_books",
              Ambience{{420, 330}, {1.35, 1.2, 1}, {0.42, 0.5, 0.62}}(c));
}

const Place knight{"vavide_main_hall_1_knight", paintKnight},
    parchment{"clue_knight_puzzle_parchment", paintParchment}, books{"vavide_alchemy_room_books", paintBooks};

}  // namespace

Canvas knightPanelFace() {
    Canvas c = handlePlate();
    const Canvas knob = handleKnob();
    // Puts all four handles at the last entry of notches, not at the solution.
    for (const double x : handleX) draw(c, knob, {x, notches.back(), knob.area().width, knob.area().height});
    return c;
}

Canvas knightBooksFace() {
    constexpr std::array dyes{0x2c5c44u, 0x30487cu, 0x6c4424u};
    Relief r({512, 385, 760, 400});
    for (int i = 0; i < 3; ++i) {
        const Area cover{260 + i * 252, 390, 238, 388};
        r.slab(box({cover.centre() + Point{5, 0}, 236, 376}), stuff::wood(tones::parchment), 6);
        r.slab(roundedBox(cover.grown(-1), 8), leather(rgb(dyes[i])), 16, 6);
        r.groove({cover.at(0.07, 0), cover.at(0.07, 1)}, 6, 4);
        const Area tooled{cover.x + 7, cover.y, 200, 360};
        moulding(r, closed(box(tooled)), 3, stuff::gold());
        for (const Point corner : box(tooled.grown(-15))) rosette(r, corner, 12, stuff::brass(), 4);
        r.mount(numeral(i + 1, {tooled.x, 256}, 52), stuff::gold(), 4, 2);
        emboss(r, Emblem::helm, {{tooled.x, 528}, 66}, stuff::steel());
        // Lasts to the end of the loop body, so the gem below is placed in the same frame as the
        // dial, scaled to 0.86.
        const Scope placed = r.pigment.at({tooled.x, 392}, 0.86);
        dialScale(r, {});
        swordDial(r, {}, studOf(i) * pi / 4);
        // polar counts from the right and studOf from the top, a quarter turn or two studs apart.
        // Stud 0 therefore gives -pi / 2, straight up.
        gem(r, polar((studOf(i) - 2) * pi / 4, 95), 10, rgb(0xe02030));
    }
    return r.lit();
}

}  // namespace art
