/*
 * Paints the cupboard puzzle and two clues to it: a nearer look at the plate inside, and the chalk
 * drawing on a cell wall. The cupboard is drawn complete and open, and the door and tiles go over
 * it afterwards, so the open state has to be saved before the door is drawn. Tiles and chalk
 * drawing look up their emblems in one table by tile number, which keeps the clue and the puzzle
 * in step. The `Place` objects join the three painters to their scene names.
 */
#include "puzzles/cottage_tiles.hpp"

#include "items/items.hpp"
#include "puzzles/cliff_dial.hpp"
#include "puzzles/close_up.hpp"

namespace art {
namespace {

struct TileDesign {
    Emblem emblem;
    uint32_t colour;
};

// Tile n is entry n - 1, so tile 4 is the key. Reordering the entries changes the tiles and the
// cell drawing alike.
constexpr std::array<TileDesign, 9> designs{{{Emblem::apple, 0xb83828},
                                             {Emblem::fish, 0x3c8088},
                                             {Emblem::cat, 0x3c3438},
                                             {Emblem::key, 0x9c6c20},
                                             {Emblem::mushroom, 0xc86428},
                                             {Emblem::bird, 0x6c4424},
                                             {Emblem::teapot, 0x345898},
                                             {Emblem::heart, 0xa82848},
                                             {Emblem::leaf, 0x487830}}};
// Centre, width and height. The plate ends at y 270 + 80 = 350, which is the top edge of the upper
// shelf, so the two must move together.
constexpr Area doorArea{519, 369, 574, 400}, plateArea{520, 270, 160, 160};
constexpr Ramp paintedPine{0x142424, 0x2c4c48, 0x4c786c, 0x88a890};
constexpr Ambience hearthLight{.source = {760, 200}, .near = {1.3, 1.18, 0.98}, .far = {0.7, 0.68, 0.74}};

// Cells run along the rows from the top left: index 5 is {616, 368}. The tiles touch and fill x
// 366 to 666, one unit inside the door's dark bed.
Point cellCentre(int index) {
    return gridAbout({516, 368}, 3, 3, {100, 100}).at(index);
}

// The shapes are in hundredths of the height with the foot at the origin; the scope on the pigment
// places the relief as well as the paint.
void crock(Relief& r, Point foot, double height, Colour glaze) {
    const Scope placed = r.pigment.at(foot, height / 100);
    r.mound(symmetric(path("M0 -88 L20 -88 C18 -74 40 -68 40 -40 C40 -18 30 -8 24 0 L0 0")),
            stuff::enamel(glaze), 6, 30, 34);
    r.mound(roundedBox({0, -90, 52, 10}, 5), stuff::enamel(glaze * 1.2), 18, 8, 6);
    r.mound(roundedBox({0, -98, 34, 9}, 3), stuff::stone(tones::straw), 16, 6, 5);
    line(r.pigment, path("M-38 -52 Q0 -42 38 -52"), 3, rgb(0xf0e4c4), 0.8);
    for (const double x : {-22, 0, 22})
        stamp(r.pigment, Emblem::flower, {{x, -28}, 16}, rgb(0xf0e4c4), glaze);
}

/// `view` brings it nearer, for the look at the plate.
Canvas cupboard(Area canvas, const Transform& view) {
    Relief r(canvas);
    const Scope seen = r.pigment.transformed(view);
    const Stuff oak = stuff::wood(tones::oak, false);
    r.slab(roundedBox(doorArea.grown(36), 6), oak, 34, 6);
    // The frame is a full box, not a ring, so the back boards must come after it to bring the
    // opening down to level 0.
    r.slab(box(doorArea), stuff::enlarged(planks(0.2, paintedPine * grey(0.7)), 360), 0, 1);
    ropework(r, closed(box(doorArea.grown(18))), 11, oak);
    crock(r, {384, 350}, 96, rgb(0x98502c));
    crock(r, {296, 350}, 128, rgb(0x788050));
    crock(r, {660, 350}, 112, rgb(0x3c5880));
    emboss(r, Emblem::teapot, {{752, 314}, 90}, stuff::polished({0x30140c, 0x7c3c20, 0xc07848, 0xf0c090}));
    for (const Point peg : {Point{470, 514}, {548, 490}}) r.slab(circle(peg, 6), oak, 18, 5);
    crock(r, {296, 556}, 140, rgb(0x80603c));
    crock(r, {742, 556}, 110, rgb(0x98502c));
    for (const double y : {358, 562}) r.slab(box({519, y, 574, 16}), oak, 30, 3);
    // Scallops 26 wide at steps of 26 meet edge to edge. The first starts at 233 and the last,
    // centred on 792, ends at 805, inside the opening of 232 to 806.
    for (double x = 246; x < 800; x += 26) {
        r.slab(arc({x, 364}, 13, 15, 0, pi), stuff::stone(tones::parchment, 0.1), 32, 1);
        for (const Point hole : arc({x, 365}, 8, 9, 0.4, 2.8))
            fill(r.pigment, circle(hole, 0.5), tones::oak(0.3), 0.4);
    }
    Canvas c = r.lit();
    // The lit picture is a new canvas without the relief's view, so the view is set again for the
    // plate and the web.
    const Scope alike = c.transformed(view);
    const Canvas plate = dialPlateFace();
    drawShadow(c, plate, {plateArea.centre() + Point{7, 2}, plateArea.width, plateArea.height}, 6, 0.7);
    draw(c, plate, plateArea);
    cornerWeb(c, doorArea.at(1, 0), 60, pi / 2);
    return c.cropped(canvas);
}

Canvas slidingDoor() {
    Relief r(doorArea);
    const Stuff pine = stuff::wood(paintedPine), lime = stuff::wood(tones::straw, false);
    r.slab(box(doorArea), pine, 10, 3);
    for (const double x : {294, 742}) {
        fieldedPanel(r, {x, 369, 92, 350}, 5);
        for (const double y : {240, 498}) emboss(r, Emblem::bud, {{x, y}, 58, y > 369 ? pi : 0}, lime);
        flourish(r, {x, 369}, 170, lime, pi / 2);
    }
    r.slab(box(358, 210, 674, 526), lime, 16, 4);
    r.slab(box(365, 217, 667, 519), stuff::wood(tones::iron), 6);
    r.slab(box(610, 174, 636, 204), stuff::stone(tones::crimson), 15);
    r.slab({{344, 214}, {516, 172}, {688, 214}}, stuff::wood(tones::straw), 20, 6);
    flourish(r, {516, 547}, 170, lime);
    return r.lit();
}

// Takes 1 to 9; `at` throws for other numbers.
Canvas tile(int number) {
    Relief r({0, 0, 100, 100});
    const auto [emblem, colour] = designs.at(number - 1);
    // A jpg has no transparency, so the corners outside the rounded edge show the same stuff as
    // the door's bed. The box runs past the canvas, which keeps its own edges out of sight.
    r.slab(box(-60, -60, 60, 60), stuff::wood(tones::iron), 0);
    r.slab(roundedBox({0, 0, 98, 98}, 6), stuff::wood({0x9c7848, 0xd0b078, 0xecd8a8, 0xf8ecc8}, number % 2),
           6, 4);
    r.groove(closed(roundedBox({0, 0, 86, 86}, 10)), 2, 1.5);
    emboss(r, emblem, {{}, 72}, stuff::enamel(rgb(colour)));
    return r.lit();
}

void paintCupboard(Output& out) {
    const std::string scene = "images/scenes/scene_cottage_inside_puzzle.jpg",
                      folder = "images/puzzles/cottage_inside/";
    Relief wall = backdrop(stuff::enlarged(plaster(), 330));
    for (const double x : {70, 965})
        wall.slab(roughened(box({x, 384, 96, 820}), 4, 90), stuff::wood(tones::oldOak), 22, 9);
    for (const double y : {30, 722})
        wall.slab(roughened(box({512, y, 1100, 100}), 4, 90), stuff::wood(tones::oldOak, false), 30, 9);
    crack(wall, {130, 90}, 1.2, 120);
    crack(wall, {900, 660}, -2.2, 90);
    Canvas c = wall.lit();
    drawRaised(c, cottageCupboardFace(true), 9);
    hearthLight.light(c);
    out.background(scene, c);
    out.patch("images/items/item_pruning_knife.jpg", c, {516, 477, 230, 150}, [](Canvas& state) {
        paintItem(state, Item::pruning_knife, {.centre = {516, 474}, .size = 190, .turn = degrees(72)});
    });
    // Cut before the door goes on. It starts at the door's right edge, 915 - 109 = 806, and
    // reaches 1024, so laid over the door it hides whatever slides out to the right.
    out.cutOut(folder + "mask.jpg", c, {915, 366, 218, 420});
    out.review("cottage_inside_puzzle_open", {{520, 288, 330, 120}});

    draw(c, hearthLight(slidingDoor()));
    out.cutOut(folder + "door.jpg", c, doorArea);
    std::vector<Shown> solved{{scene}, {folder + "door.jpg"}};
    for (int number = 1; number <= 9; ++number) {
        const std::string name = folder + "tile_" + std::to_string(number) + ".jpg";
        out.picture(name, tile(number));
        // This table goes by tile number and gives a position, while `cottageTilesByCell` goes by
        // cell and gives a number. Both must describe one arrangement, or the clue contradicts the
        // solved view.
        const auto [x, y] = solutions::cottageInsidePuzzle.at(number - 1);
        solved.push_back({name, Point{x, y}});
    }
    out.picture(folder + "tile_glow.png", chosenTileGlow());
    out.review("cottage_inside_puzzle", {}, solved);
}

void paintPlate(Output& out) {
    constexpr double nearer = 2.9;
    // Enlarges about the plate: x becomes 512 + 2.9 * (x - 520). The plate's centre lands on {512,
    // 385} and its left edge moves from 440 to 280.
    const Transform view{Point{512, 385} - plateArea.centre() * nearer, {nearer, 0}, {0, nearer}};
    writeClue(out, "cottage_inside_puzzle_clue", "cottage_inside_puzzle",
              hearthLight(cupboard(wholeScene, view)), {512, 385, 720, 540});
}

void paintCellDrawing(Output& out) {
    const Ramp stone{0x24282c, 0x40484a, 0x646a64, 0x8c8e80};
    Relief r = masonryBackdrop(stone, 0.02);
    r.slab(roughened(roundedBox({512, 388, 700, 530}, 40), 9, 70), stuff::stone(stone), 10, 14);
    crack(r, {800, 130}, 1.9, 90);
    rosette(r, {86, 150}, 30, stuff::iron(), 4);
    // Face-on links come first, and a second pass lays the edge-on ones across them, six units
    // higher. Link 0 ends at 206 and link 1 starts at 191; a single pass would bury the lower ends
    // of the edge-on links.
    for (int link = 0; link < 11; ++link) {
        const Point at{86, 182 + link * 33};
        if (link % 2 == 0)
            r.mound(withHole(roundedBox({at, 30, 48}, 14), roundedBox({at, 13, 31}, 6)), stuff::iron(), 16, 6,
                    4);
    }
    for (int link = 1; link < 11; link += 2)
        r.mound(roundedBox({86, 182 + link * 33, 10, 48}, 5), stuff::iron(), 22, 7, 5);
    r.mound(ring({86, 566}, 30, 44), stuff::iron(), 18, 8, 6);
    Canvas c = r.lit();
    draw(c, cellDrawingFace());
    creepingMoss(c, 0.8);
    // The first pane spans 330 to 450 at the top and the next starts at 490, which leaves 40 dark
    // between them. They follow the moss and the chalk in order to brighten both.
    for (int pane = 0; pane < 3; ++pane) {
        illuminate(c, moved({{330, 90}, {450, 60}, {330, 640}, {200, 690}}, {pane * 160, pane * -6}), 22,
                   {1.34, 1.26, 1.08});
    }
    writeClue(out, "vavide_dungeon_cell_clue", "dungeon_cell",
              Ambience{{520, 260}, {1.1, 1.08, 1.02}, {0.4, 0.48, 0.66}}(c), {512, 388, 720, 540});
}

// Nothing else here names the painters, so these objects matter although no code here reads them.
const Place cupboardPuzzle{"cottage_inside_puzzle", paintCupboard},
    plateClue{"cottage_inside_puzzle_clue", paintPlate},
    cellClue{"vavide_dungeon_cell_clue", paintCellDrawing};

}  // namespace

Canvas cottageCupboardFace(bool solved) {
    Canvas c = cupboard(doorArea.grown(38), {});
    if (solved) return c;
    draw(c, slidingDoor());
    // Unsolved, tile n lies in cell n - 1, whatever the solution tables say.
    for (int number = 1; number <= 9; ++number) draw(c, tile(number), {cellCentre(number - 1), 100, 100});
    return c;
}

Canvas cellDrawingFace() {
    constexpr double side = 114;
    Canvas drawing(Area{512, 385, 640, 470});
    const std::vector<Point> cells = gridAbout({512, 432}, 3, 3, {side, side});
    for (size_t i = 0; i < cells.size(); ++i) {
        inkLine(drawing, closed(box({cells[i], side, side})), 2.6, chalkWhite);
        sketch(drawing, designs.at(solutions::cottageTilesByCell[i] - 1).emblem,
               {cells[i], 86, drawing.random(-0.06, 0.06)}, 3.4, chalkWhite);
    }
    // The base at y 260 meets the top of the grid at 432 - 171 = 261, so the nine cells become the
    // front of a house.
    const Outline roof{{312, 260}, {512, 166}, {712, 260}};
    inkLine(drawing, closed(roof), 3.6, chalkWhite);
    hatch(drawing, roof, 11, chalkWhite);
    inkLine(drawing, path("M612 212 L612 180 L642 180 L642 226"), 3, chalkWhite);
    inkLine(drawing, path("M628 174 C640 150 670 184 690 166 C704 154 720 170 742 160"), 2, chalkWhite);
    for (const Point tally : {Point{216, 310},
                              {276, 316},
                              {220, 372},
                              {272, 378},
                              {226, 440},
                              {720, 470},
                              {772, 476},
                              {730, 534}}) {
        for (int day = 0; day < 4; ++day)
            inkLine(drawing, moved({{0, 0}, {-2, 34}}, tally + Point{day * 9, day % 2 * 2}), 1.8, grey(0.72));
        inkLine(drawing, moved({{-8, 26}, {34, 8}}, tally), 1.8, grey(0.72));
    }
    // The crisp lines are just the source; callers get a worn copy on an empty layer of the same
    // area.
    Canvas c = drawing.layer();
    drawWorn(c, drawing, 0.55);
    return c;
}

}  // namespace art
