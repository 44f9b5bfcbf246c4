/*
 * Paints a door with a square grid of lamps, the glows that light them, and the tablet that shows
 * which ones to light. One table of flags, indexed by dot along the rows, decides the lit lamps on
 * the door and the gold dots on the tablet. Both walk the same pairs of neighbours to join lit
 * dots, so they agree for any table. The door's background is saved dark, and its glows are saved
 * as separate pictures centred on the origin.
 */
#include "puzzles/dot_grid.hpp"

#include "puzzles/close_up.hpp"

namespace art {
namespace {

constexpr int side = 5;
constexpr Area doorArea{514, 384, 596, 596};
constexpr Ramp slate{0x1c2028, 0x343c48, 0x525c68, 0x7c8690};
constexpr Colour lamplight = rgb(0xffb838);
// Holds a flag for each of the 25 dots, row by row. It is unrelated to `Relief::lit()`, which
// turns a relief into a picture.
constexpr auto lit = solutions::vavideThronePassageRoom;

/// Calls `visit(from, to)` with the indices of each pair of neighbours in a row or column.
void forEachLink(auto&& visit) {
    // Looking just right and down visits each pair once, 20 across and 20 down, with `from` below
    // `to`. Dot 7 gives 7-8 and 7-12, while dot 4 ends its row and gives 4-9 alone.
    for (int dot = 0; dot < side * side; ++dot) {
        if (dot % side < side - 1) visit(dot, dot + 1);
        if (dot / side < side - 1) visit(dot, dot + side);
    }
}

// `dots` needs all 25 points in row order. The grooves run from centre to centre, so the sockets
// come afterwards to cover their ends.
void carveGrid(Relief& r, const std::vector<Point>& dots, double radius) {
    forEachLink([&](int from, int to) { r.groove({dots[from], dots[to]}, radius * 0.42, 5); });
    for (const Point dot : dots) {
        r.mount(circle(dot, radius * 1.22), stuff::bronze(), 6, 3);
        r.mount(circle(dot, radius), stuff::enamel(rgb(0x12141c)), -4, radius * 0.6);
    }
}

Canvas glowingDot() {
    Canvas c = Canvas::centred(92, 92);
    wash(c, circle({}, 30), 14, lamplight, 0.7);
    // The ramp starts from {-4, -5} instead of the centre, which puts the brightest spot up and to
    // the left. The radius of 23 is that of the door's sockets.
    paint(c, circle({}, 23), [](Point p) {
        return Ramp{0xfffce8, 0xffe890, 0xf09820}(length(p + Point{4, 5}) / 27);
    });
    return c;
}

// Drawn lying and turned for the upright kind. Lamps 100 apart with a radius of 23 leave a gap of
// 54, so the bar of 60 reaches 3 units into each.
Canvas glowingLink(bool upright) {
    Canvas c = upright ? Canvas::centred(36, 80) : Canvas::centred(80, 36);
    const Scope turning = c.at({}, 1, upright ? pi / 2 : 0);
    wash(c, box(-30, -7, 30, 7), 8, lamplight, 0.75);
    line(c, {{-30, 0}, {30, 0}}, 5, rgb(0xfff0b0));
    return c;
}

void lightSolution(Canvas& c) {
    const std::vector<Point> dots = gridAbout(doorArea.centre(), side, side, {100, 100});
    const auto put = [&](const Canvas& picture, Point centre) {
        const Scope placed = c.at(centre);
        draw(c, picture);
    };
    forEachLink([&](int from, int to) {
        // Indices that differ by `side` lie one above the other, so their link is upright. The
        // dots are drawn later and cover the ends of the links.
        if (lit[from] && lit[to]) put(glowingLink(to - from == side), mix(dots[from], dots[to], 0.5));
    });
    for (size_t i = 0; i < dots.size(); ++i) {
        if (lit[i]) put(glowingDot(), dots[i]);
    }
}

void paintDoor(Output& out) {
    const std::string folder = "images/puzzles/vavide_throne_passage_room/";
    const Stuff stone = stuff::stone(tones::greyStone);
    Relief r = masonryBackdrop(tones::greyStone * grey(0.85));
    for (const double x : {160, 868}) {
        r.slab(box({x, 384, 96, 640}), stone, 24, 8);
        for (const double flute : {-26, 0, 26}) r.groove({{x + flute, 130}, {x + flute, 640}}, 15, 7);
    }
    // The beams come after the pillars and stand higher, 32 against 24, so they cover the pillars'
    // ends at y 64 and 704.
    for (const double y : {50, 718}) {
        r.slab(roughened(box({514, y, 850, 70}), 2, 30), stone, 32, 8);
        vineScroll(r, {120, y}, {908, y}, 44, stone);
    }
    Canvas c = r.lit();
    drawRaised(c, dotDoorFace(false), 5);
    cornerWeb(c, {210, 86}, 90, 0);
    creepingMoss(c, 0.6);
    Ambience{{440, 260}, {1.3, 1.24, 1.06}, {0.5, 0.62, 0.62}}.light(c);
    out.background("images/scenes/scene_vavide_throne_passage_room_puzzle.jpg", c);
    out.picture(folder + "glow_dot.png", glowingDot());
    out.picture(folder + "glow_horz.png", glowingLink(false));
    out.picture(folder + "glow_vert.png", glowingLink(true));
    out.review("vavide_throne_passage_room_puzzle");
}

void paintTablet(Output& out) {
    Canvas c = studyingCloth({0x0c180c, 0x24401c, 0x446030, 0x6c884c});
    drawRaised(c, dotTabletFace(), 16);
    out.background("images/clues/clue_throne_passage_room.jpg", Ambience{.source = {380, 200}}(c));
    out.review("clue_throne_passage_room");
}

const Place door{"vavide_throne_passage_room_puzzle", paintDoor},
    tablet{"clue_throne_passage_room", paintTablet};

}  // namespace

Canvas dotDoorFace(bool solved) {
    Relief r(doorArea.grown(2));
    const Stuff brass = stuff::brass();
    r.slab(box(doorArea), stuff::stone(slate, 0.7), 14, 5);
    ropework(r, closed(box(doorArea.grown(-14))), 11, brass);
    carveGrid(r, gridAbout(doorArea.centre(), side, side, {100, 100}), 23);
    // One dot fewer each way about the same centre shifts this grid by half a step, so the
    // rosettes fall in the middle of four lamps.
    for (const Point between : gridAbout(doorArea.centre(), side - 1, side - 1, {100, 100}))
        rosette(r, between, 15, stuff::stone(slate), 4);
    emboss(r, Emblem::hourglass, {{514, 130}, 42}, stuff::gold());
    for (const double x : {394, 634}) flourish(r, {x, 130}, 160, brass);
    runes(r, {320, 630}, 390, 20);
    Canvas c = r.lit();
    // The glows go onto the finished picture, so the relief's shading does not dim them.
    if (solved) lightSolution(c);
    return c;
}

Canvas dotTabletFace() {
    Relief r({512, 385, 470, 520});
    const Stuff gold = stuff::gold();
    r.slab(roughened(roundedBox({512, 385, 452, 502}, 30), 6, 50), stuff::stone(slate), 20, 12);
    emboss(r, Emblem::hourglass, {{512, 192}, 58}, gold);
    for (const double x : {396, 628}) flourish(r, {x, 194}, 140, stuff::brass());
    const std::vector<Point> dots = gridAbout({512, 420}, side, side, {80, 80});
    carveGrid(r, dots, 18);
    forEachLink([&](int from, int to) {
        if (lit[from] && lit[to]) moulding(r, {dots[from], dots[to]}, 8, gold);
    });
    for (size_t i = 0; i < dots.size(); ++i) {
        // The dome's radius of 21 covers the socket of 18 and leaves just a sliver of its bronze
        // ring, which reaches 18 * 1.22 = 21.96.
        if (lit[i]) r.mount(circle(dots[i], 21), gold, 14, 16);
    }
    crack(r, {734, 230}, 2.6, 30);
    return r.lit();
}

}  // namespace art
