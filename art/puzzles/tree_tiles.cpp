/*
 * Paints a hollow tree's door with a four by four grid of tiles, blank or with a bird facing left
 * or right, and the garden plaque that shows which goes where. Door and plaque both run through
 * solutions::forest2TreeTiles in the order gridAbout gives the cells, and both carve with
 * carveTile, so they agree tile for tile. The door scene is lit and finished first, then layTiles
 * adds blanks, and the bird tiles are saved as separate pictures of the same size to cover them.
 */
#include "puzzles/tree_tiles.hpp"

#include "puzzles/close_up.hpp"

namespace art {
namespace {

using dv::TreeTile;

constexpr Area gridArea{512, 377, 400, 400};
constexpr Ramp beech{0x5c4024, 0x8c6838, 0xb89458, 0xdcc088};

// Every bird looks the way its tile is named, and the two kinds differ in colour too.
void carveTile(Relief& r, Point centre, double side, TreeTile mark, const Stuff& ground) {
    // Shapes are drawn for a cell of 100; the plaque passes 92, so its 96 unit plate comes out
    // about 88 wide.
    const Scope placed = r.pigment.at(centre, side / 100);
    r.mount(roundedBox({0, 0, 96, 96}, 8), ground, 7, 4);
    r.groove(path("M-40 36 Q0 30 40 36"), 5, -3);
    if (mark == TreeTile::blank) return;
    const bool left = mark == TreeTile::left;
    // The bird and its beak at x 28 to 43 are drawn looking right, and a factor of -1 across
    // mirrors both for a left tile.
    const Scope facing = r.pigment.at({}, Point{left ? -1 : 1, 1});
    emboss(r, Emblem::bird, {{0, -2}, 80}, stuff::enamel(rgb(left ? 0xc83820 : 0x204c90)));
    r.mount({{28, -27}, {43, -20}, {28, -15}}, stuff::gold(), 3, 2);
}

Canvas tile(TreeTile mark) {
    Relief r({0, 0, 100, 100});
    // Reaches past the 100 unit picture on all sides, so the tile's rounded corners show dark
    // wood; a jpg can't keep them transparent.
    r.slab(box(-60, -60, 60, 60), stuff::wood(tones::iron), 0);
    carveTile(r, {}, 100, mark, stuff::wood(beech, false));
    return r.lit();
}

void layTiles(Canvas& c, bool solved) {
    // Indexed by the value of TreeTile, so the order here has to follow the enumerators, with
    // blank at 0 for the unsolved door.
    const std::array looks{tile(TreeTile::blank), tile(TreeTile::left), tile(TreeTile::right)};
    const std::vector<Point> cells = gridAbout(gridArea.centre(), 4, 4, {100, 100});
    for (size_t i = 0; i < cells.size(); ++i)
        draw(c, looks.at(solved ? size_t(solutions::forest2TreeTiles[i]) : 0), {cells[i], 100, 100});
}

void carvedBoughs(Relief& r, Point centre, double radius, double fromAngle, double toAngle,
                  const Stuff& stuff) {
    Random random(5);
    for (const Point at : resampled(arc(centre, radius, radius, fromAngle, toAngle), 5)) {
        const Point stalk = at + random.inDisc() * 20;
        r.mount(leafShape(stalk, stalk + polar(angleOf(at - centre) + random(-1.2, 1.2), 32), 8), stuff, 4,
                4);
    }
}

Canvas bareDoor() {
    Relief r({512, 400, 520, 720});
    const Stuff oak = stuff::wood(tones::oldOak * grey(1.2));
    r.slab(arch(258, 766, 230, -184, 756), stuff::enlarged(planks(0.25, tones::oldOak * grey(1.2)), 400), 10,
           5);
    r.slab(box(gridArea.grown(1)), stuff::wood(tones::iron), 4);
    const Outline rim = closed(box(gridArea.grown(22)));
    // The fourth side needs rim[4], which is there because closed repeats the first corner at the
    // end.
    for (size_t i = 0; i < 4; ++i) vineScroll(r, rim[i], rim[i + 1], 34, stuff::bronze());
    moulding(r, closed(box(gridArea.grown(4))), 7, oak);
    emboss(r, Emblem::tree, {{512, 98}, 72}, stuff::brass());
    r.slab(box(260, 664, 764, 696), stuff::iron(), 16, 3);
    for (double x = 292; x < 750; x += 55) rivet(r, {x, 680}, 7, stuff::iron());
    return r.lit();
}

Stuff bark() {
    return {[](Point p) {
        const Point warped{(p.x + 50 * fbm(p.x / 70, p.y / 110, 4)) / 44,
                           p.y / 230 + noise(p.x / 30, p.y / 40) * 0.2};
        const Cell ridge = cellAt(warped);
        // Crest is 0 on a cell's edge and 1 from 0.3 inwards; it feeds both the colour and the
        // value beside it, so the two follow the same cracks.
        const double grain = fbm(p.x / 6, p.y / 26, 4), crest = ease(0, 0.3, ridge.edge);
        return Texel{tones::oldOak(0.1 + crest * 0.3 + grain * 0.4 + ridge.id * 0.1), crest * 13 + grain * 5};
    }};
}

void paintDoor(Output& out) {
    const std::string scene = "images/scenes/scene_forest_2_tree_puzzle.jpg",
                      folder = "images/puzzles/forest_2_tree/";
    Canvas c = backdrop(stuff::wood(tones::iron)).lit();
    draw(c, bareDoor());
    Relief trunk;
    const Outline hollow = roughened(arch(262, 762, 230, -180, 800), 6, 60);
    // The outer edge lies 80 units outside the scene, so the rounding shows just around the
    // hollow, which is a little narrower than the door and hides its edge.
    trunk.mound(withHole(box(wholeScene.grown(80)), hollow), bark(), 0, 30, 36);
    drawRaised(c, trunk.lit(), 10);
    creepingMoss(c, 1.5);
    ivySpray(c, {{60, 790}, {170, 560}, {130, 330}, {230, 110}, {380, 20}}, 110);
    ivySpray(c, {{1030, 200}, {900, 330}, {880, 560}}, 50);
    Ambience{{480, 260}, {1.25, 1.3, 1.15}, {0.4, 0.62, 0.72}}.light(c);
    // The blank tiles go in last and unfinished, exactly like the pictures that replace them.
    c = finished(c);
    layTiles(c, false);
    out.picture(scene, c);
    out.picture(folder + "left.jpg", tile(TreeTile::left));
    out.picture(folder + "right.jpg", tile(TreeTile::right));
    Canvas turning = Canvas::centred(100, 100);
    fill(turning, roundedBox(turning.area().grown(-1), 8), rgb(0x0c0804), 0.8);
    out.picture(folder + "shadow.png", turning);

    std::vector<Shown> solved{{scene}};
    const std::vector<Point> cells = gridAbout(gridArea.centre(), 4, 4, {100, 100});
    for (size_t i = 0; i < cells.size(); ++i) {
        const TreeTile mark = solutions::forest2TreeTiles[i];
        // The scene already holds blanks everywhere, so just the birds are added; nameOf must give
        // the left and right used in the file names above.
        if (mark != TreeTile::blank)
            solved.push_back({folder + std::string(nameOf(mark)) + ".jpg", cells[i]});
    }
    out.review("forest_2_tree_puzzle", {}, solved);
}

void paintPlaque(Output& out) {
    Canvas c;
    fill(c, box(wholeScene), tones::darkLeaf(0.1));
    for (int i = 0; i < 9000; ++i) {
        const Point p = c.random.in(wholeScene.grown(20));
        // Later leaves lie on top and are lighter: i adds 0 for the first and nearly 0.36 for the
        // last, which gives the foliage depth.
        const double tone =
            i / 9000.0 * 0.36 + fbm(p.x / 110, p.y / 90, 3) * 0.5 - 0.14 + c.random(-0.07, 0.07);
        const Point tip = p + polar(c.random(0, 2 * pi), c.random(22, 34));
        fill(c, leafShape(p, tip, 8), tones::leaf(tone));
        line(c, {p, mix(p, tip, 0.8)}, 0.8, tones::leaf(tone + 0.15));
    }
    Canvas plaque = gardenPlaqueFace();
    creepingMoss(plaque, 1.3);
    drawRaised(c, plaque, 18);
    ivySpray(c, {{330, 790}, {250, 640}, {236, 420}}, 44);
    for (const Point at :
         {Point{120, 180}, {176, 262}, {90, 470}, {880, 220}, {930, 400}, {850, 560}, {900, 620}}) {
        Relief rose({at, 80, 80});
        for (int petal = 0; petal < 19; ++petal) {
            // Petals wind inwards, 2.4 radians apart: the first is 21 from the middle with radius
            // 13, the last 1.2 with radius about 5.4, and the rising petal * 0.5 below lays later
            // ones on top.
            const Outline shape = circle(at + polar(petal * 2.4, 21 - petal * 1.1), 13 - petal * 0.42);
            rose.mound(shape, stuff::enamel(mix(rgb(0xf8a8b8), rgb(0xd84868), petal / 19.0)), petal * 0.5, 3,
                       5);
        }
        drawRaised(c, rose.lit(), 4);
    }
    writeClue(out, "vavide_garden_clue", "vavide_garden", Ambience{}(c), {512, 384, 820, 615});
}

const Place door{"forest_2_tree_puzzle", paintDoor}, plaque{"vavide_garden_clue", paintPlaque};

}  // namespace

Canvas treeDoorFace(bool solved) {
    Canvas c = bareDoor();
    layTiles(c, solved);
    return c;
}

Canvas gardenPlaqueFace() {
    Relief r({512, 390, 560, 620});
    const Stuff stone = stuff::stone(tones::honeyStone), wood = stuff::wood(tones::oak * grey(1.2));
    r.slab(roughened(arch(240, 784, 270, -184, 694), 3, 36), stone, 20, 8);
    r.mount(
        symmetric(path("M512 220 L716 220 C706 400 700 590 760 668 Q660 640 630 676 Q570 644 512 672"), 512),
        wood, 10, 14);
    const Stuff foliage = stuff::stone({0x1c3420, 0x3c6030, 0x6c9040, 0xa0b858}, 0.3);
    for (const double radius : {310, 276})
        carvedBoughs(r, {512, 450}, radius, degrees(-133), degrees(-47), foliage);
    // Four cells of 92 make 368, so 2 units of dark wood remain on each side.
    r.slab(box({512, 424, 372, 372}), stuff::wood(tones::iron), 22);
    const std::vector<Point> cells = gridAbout({512, 424}, 4, 4, {92, 92});
    for (size_t i = 0; i < cells.size(); ++i) {
        carveTile(r, cells[i], 92, solutions::forest2TreeTiles[i], stuff::stone(tones::parchment, 0.3));
    }
    return r.lit();
}

}  // namespace art
