/*
 * Paints the base of a throne, with twelve square tiles in three blocks of four, and a stone
 * tablet that shows the same tiles already turned right. Base and tablet both take positions from
 * tileCentre, carving from carveTile and angles from solutions::vavideThroneRoom, so the clue
 * stays true to the lock when that table changes. The scene's background is painted from emptyBase
 * with bare sockets, while a single loose tile picture is saved beside it for all twelve places.
 */
#include "puzzles/throne_tiles.hpp"

#include "puzzles/close_up.hpp"

namespace art {
namespace {

constexpr int tileCount = 12;
constexpr Area baseArea{515, 378, 856, 356};

Point blockCentre(int block) {
    return {275 + 240 * block, 378};
}

Point tileCentre(int tile) {
    // Tiles count through one block before the next: tile 6 is place 2 of block 1, whose centre is
    // {515, 378}.
    return gridAbout(blockCentre(tile / 4), 2, 2, {100, 100}).at(tile % 4);
}

// The same after half a turn, as the lock expects.
void carveTile(Relief& r, Point centre, double turn, const Stuff& ground, const Stuff& band) {
    // The shapes below are given about {0, 0}; this moves and turns them until the function
    // returns.
    const Scope placed = r.pigment.at(centre, 1, turn);
    r.mount(roundedBox({0, 0, 97, 97}, 4), ground, 5, 3);
    // Corners come in pairs through the centre, as {-47, 30} and {47, -30}; move one and its
    // opposite must move too, or the half turn shows.
    r.mount({{-47, 47}, {-47, 30}, {30, -47}, {47, -47}, {47, -30}, {-30, 47}}, band, 7, 4);
    beading(r, {{-35, 35}, {40, -40}}, 4, band);
    for (const double side : {-1, 1}) rosette(r, Point{27, 27} * side, 10, band, 4);
}

Canvas turningTile() {
    Relief r({0, 0, 98, 98});
    carveTile(r, {}, 0, stuff::enamel(rgb(0x8c1824)), stuff::gold());
    // One picture serves at every angle, so it can't carry light from one side that would turn
    // with it.
    return r.lit(headOn);
}

Canvas emptyBase() {
    Relief r(baseArea.grown(2));
    const Stuff gold = stuff::gold();
    r.slab(box(baseArea), stuff::enlarged(marble({0x6c6458, 0xa89c88, 0xd4c8b0, 0xece4d0}), 300), 16, 5);
    moulding(r, closed(box(baseArea.grown(-10))), 8, gold);
    for (int block = 0; block < 3; ++block) {
        const Area socket{blockCentre(block), 204, 204};
        r.slab(box(socket), stuff::stone(tones::iron), 6);
        moulding(r, closed(box(socket.grown(4))), 8, gold);
        flourish(r, socket.centre() + Point{0, 137}, 190, gold);
        // The middle block goes without its upper flourish, which would sit at y 241, where the
        // throne emblem is.
        if (block != 1) flourish(r, socket.centre() - Point{0, 137}, 190, gold);
    }
    emboss(r, Emblem::throne, {{515, 242}, 50}, gold);
    for (const double x : {132, 898}) vineScroll(r, {x, 236}, {x, 520}, 34, gold);
    return r.lit();
}

Canvas throneFoot() {
    Relief r = backdrop(stuff::velvet(tones::crimson * grey(0.6)));
    const Stuff gold = stuff::gold(), step = stuff::enlarged(marble(tones::greyStone), 300);
    r.slab(box(-20, 610, 1044, 690), step, 44, 8);
    r.slab(box(-20, 686, 1044, 790), step, 56, 8);
    r.slab(box(300, 612, 730, 790), stuff::velvet(tones::crimson), 66, 4);
    for (const double x : {316, 714}) ropework(r, {{x, 618}, {x, 780}}, 10, gold);
    r.mound(roundedBox({515, 50, 780, 190}, 70), stuff::velvet(tones::crimson), 14, 40, 60);
    for (const double y : {172, 584}) {
        r.slab(roundedBox({515, y, 900, 58}, 12), gold, 42, 10);
        vineScroll(r, {170, y}, {860, y}, 38, gold);
    }
    for (const double x : {96, 934}) {
        r.slab(box({x, 60, 70, 180}), gold, 44, 30);
        emboss(r, Emblem::lion, {{x, 140}, 130}, gold);
    }
    Canvas c = r.lit();
    draw(c, emptyBase());
    // This straddles the base's upper edge at y 200 (378 - 178), so it has to follow the drawing
    // of the base.
    shadow(c, box(87, 190, 943, 212), 9, 0.55);
    return c;
}

void paintBase(Output& out) {
    const std::string scene = "images/scenes/scene_vavide_throne_room_puzzle.jpg",
                      tile = "images/puzzles/throne_room/tile.png";
    out.background(scene, Ambience{.source = {420, 260}, .near = {1.15, 1.08, 0.96}}(throneFoot()));
    out.picture(tile, turningTile());
    std::vector<Shown> solved{{scene}};
    for (int i = 0; i < tileCount; ++i)
        solved.push_back({tile, tileCentre(i), degrees(solutions::vavideThroneRoom[i])});
    out.review("vavide_throne_room_puzzle", {}, solved);
}

void paintTablet(Output& out) {
    Canvas c = studyingCloth({0x1c140c, 0x44301c, 0x6c5030, 0x98784c}), tablet = throneTabletFace();
    // Moss grows before the tablet is laid down, which keeps it off the cloth.
    creepingMoss(tablet, 2.2);
    drawRaised(c, tablet, 16);
    out.background("images/clues/clue_throne_room.jpg", Ambience{.far = {0.75, 0.8, 0.88}}(c));
    out.review("clue_throne_room");
}

const Place base{"vavide_throne_room_puzzle", paintBase}, tablet{"clue_throne_room", paintTablet};

}  // namespace

Canvas throneTilesFace(bool solved) {
    Canvas c = emptyBase();
    const Canvas tile = turningTile();
    for (int i = 0; i < tileCount; ++i) {
        const Scope placed = c.at(tileCentre(i), 1, solved ? degrees(solutions::vavideThroneRoom[i]) : 0);
        draw(c, tile);
    }
    return c;
}

Canvas throneTabletFace() {
    Relief r({515, 385, 820, 480});
    const Ramp riverStone{0x28342e, 0x4c5c50, 0x788470, 0xa4ac94};
    const Stuff stone = stuff::stone(riverStone);
    r.slab(roughened(arch(118, 912, 290, -136, 614), 7, 56), stone, 22, 14);
    emboss(r, Emblem::throne, {{515, 236}, 112}, stuff::gold());
    for (const double x : {330, 700}) flourish(r, {x, 264}, 200, stone);
    runes(r, {250, 560}, 540, 22);
    crack(r, {850, 236}, 2.2, 60);
    crack(r, {170, 610}, -1, 50);
    // Moves the blocks from y 378 to 422; what is carved above stays where it is because the shift
    // starts here.
    const Scope lowered = r.pigment.at({0, 44});
    for (int block = 0; block < 3; ++block) r.raise(box({blockCentre(block), 212, 212}), -8, 3);
    for (int i = 0; i < tileCount; ++i) {
        carveTile(r, tileCentre(i), degrees(solutions::vavideThroneRoom[i]),
                  stuff::stone(riverStone * grey(0.55), 0.5), stuff::gold());
    }
    return r.lit();
}

}  // namespace art
