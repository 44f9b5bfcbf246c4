// The cellar under the windmill's hatch, where the miller built a glass pipe that a puff of the bellows
// blows a wooden ball up, to let a hidden door slide open.
#include "items/items.hpp"
#include "kit/interior.hpp"
#include "places/windmill_inside.hpp"
#include "puzzles/close_up.hpp"

namespace art {
namespace {

// Renders the cellar as a solid, then paints the header board, trough and glass pipe flat on top,
// in canvas coordinates that the constants below tie together. Whatever moves or can be taken is
// left out of the background and written as its own picture: the sliding door, the ball, the
// spade, the pry bar and the bellows. The front of the pipe is a picture too, since it has to lie
// over the ball. The review at the end stacks these pieces in their drawing order.
constexpr Ramp cellarStone{0x302a26, 0x5c5046, 0x8a7a66, 0xb4a486};
// The ball, 38 across, has to fit both ways in: the hole in the header is drawn with radius 19,
// just the ball's width, and the pipe is 50 wide, which leaves 6 on either side.
constexpr double pipeX = 562, pipeTop = 138, pipeFoot = 482, pipeHalf = 25, ballSize = 38;
constexpr Area niche{447, 146, 76, 76}, header{455, 146, 330, 104};
constexpr Point hole{pipeX, 149}, bellowsAt{395, 563};
const Outline chute{{430, 338}, {545, 426}};

Solid cellar(const View& view) {
    Room room(view, {{-60, 660}, {236, 446}, {792, 446}, {1090, 660}}, 3.2);
    const Outline hatch = box(-2.6, 5.2, -1.5, 6.5);
    room.cutCeiling(hatch);
    Solid s;
    const Material walls = masonry(0.5, 0.3, cellarStone, 0.04);
    room.build(s, {walls, cobbles(0.32, cellarStone), planks(0.28, tones::oldOak)});
    room.joists(s, 1.2, 0.24, timber(tones::oldOak));
    s.prism(withHole(box(bounds(hatch).grown(0.14)), hatch), 3.16, 3.22, timber(tones::oak));
    // A glowing sheet about a metre above the ceiling stands for the light overhead. It reaches 2
    // past the hatch all round, so that a slanting look up through the hole still meets it.
    s.level(box(bounds(hatch).grown(2)), 4.2, glowing(plain(rgb(0xe8f0d8))));
    s.lamp({-2, 3.1, 5.8}, {1.1, 1.05, 0.85}, 1.8);
    ladder(s, view.onGround({128, 498}), {-2.05, 3.6, 6.2}, 0.66, tones::oak * grey(1.25));

    for (const auto& [foot, height] : {std::pair{Point{700, 470}, 0.8}, {{760, 478}, 0.7}})
        barrel(s, view.onGround(foot), height, tones::oldOak);
    crate(s, view.onGround({300, 470}), 0.5, 0.4);
    {
        const Scope hung = onWall(s, room.wall(1), {700, 240});
        shelf(s, 1.1, 0.26, tones::oldOak);
        // The jugs stand at -0.42, -0.15, 0.12 and 0.39, within a shelf that is 1.1 wide, and
        // alternate between sizes 0.16 and 0.22. A fifth would stand at 0.66, off the end.
        for (int i = 0; i < 4; ++i) jug(s, {-0.42 + i * 0.27, 0, -0.12}, 0.16 + (i % 2) * 0.06, rock(terracotta));
    }
    {
        const Scope hung = onWall(s, room.wall(2), {940, 200});
        wallTorch(s, 0.8);
    }
    strawHeap(s, view.onGround({980, 640}), 0.5, 0.08);
    s.lamp({0.3, 2.4, 5}, {0.55, 0.46, 0.36}, 2.6);
    return s;
}

/// The board at the top of the pipe, with the niche behind the sliding door.
void headerBoard(Canvas& c) {
    shadow(c, moved(box(header), {6, 8}), 8, 0.6);
    cushion(c, roundedBox(header, 6), 4, tones::oak * grey(1.05));
    // The seams fall at 120, 146 and 172. The next would be 198, the board's bottom edge, which
    // the strict comparison leaves out.
    for (double y = header.top() + 26; y < header.bottom(); y += 26)
        line(c, {{header.left() + 3, y}, {header.right() - 3, y}}, 1.5, rgb(0x2a180c), 0.6);
    for (const double y : {header.top() + 7, header.bottom() - 7}) {
        line(c, {{header.left() + 4, y}, {header.right() - 4, y}}, 7, tones::iron(0.25));
        line(c, {{header.left() + 4, y - 2}, {header.right() - 4, y - 2}}, 1.5, tones::iron(0.7), 0.8);
    }
    // The niche, deep in shadow.
    fill(c, box(niche.grown(4)), rgb(0x24160c));
    gradient(c, box(niche), {niche.x, niche.top()}, {niche.x, niche.bottom()}, {0x080604, 0x1c140c, 0x3a2a1c});
    shadow(c, box(niche.left(), niche.top(), niche.right(), niche.top() + 18), 6, 0.7);
    // Where the ball goes in.
    fill(c, circle(hole, 26), tones::brass(0.45));
    cushion(c, ring(hole, 19, 27), 3, tones::brass);
    fill(c, circle(hole, 19), rgb(0x060403));
}

/// The open trough that leads the ball in, fed from a little hopper like the ones over the millstones.
void trough(Canvas& c) {
    const Ramp wood = tones::oak * grey(1.15);
    shadow(c, moved(ribbon(chute, 34, 30), {6, 12}), 7, 0.5);
    // An iron strap holds it to the wall.
    const Point strap = mix(chute.front(), chute.back(), 0.55);
    // Painted before the trough, which then covers the strap's middle and leaves its ends showing.
    cushion(c, roundedBox({strap + Point{4, -26}, 12, 40}, 3), 2, tones::iron);
    cushion(c, ribbon(chute, 32, 28), 4, wood);
    // The bed of the channel, in the shadow of its far side, between the two boards' edges.
    fill(c, ribbon(offset(chute, 1, 1), 17, 15), rgb(0x2a180c));
    wash(c, ribbon(offset(chute, -3, -3), 8, 7), 3, wood(0.45), 0.7);
    line(c, offset(chute, 11, 10), 3, wood(0.8));
    // pipeFront draws this edge again, with the same offset of 12 and width of 7, so that the ball
    // runs behind it. Change both together.
    line(c, offset(chute, -12, -12), 7, wood(0.65));
    line(c, offset(chute, -15, -14), 2, rgb(0x2a180c), 0.6);

    // The hopper: a box that narrows downwards, its mouth open to the ceiling.
    const Point mouth = chute.front() + Point{2, -40};
    // Corners in order: back left, back right, front right, front left. The outlines below pick
    // them by index, so the order matters.
    const Outline rim{mouth + Point{-38, -10}, mouth + Point{32, -12}, mouth + Point{38, 10}, mouth + Point{-32, 12}};
    // Its last two corners lie under the first two in reverse, so front[3] is below rim[3] and
    // front[2] below rim[2]. The board seams rely on this when they mix those pairs.
    const Outline front{rim[3], rim[2], chute.front() + Point{16, 0}, chute.front() + Point{-12, 12}};
    const Outline side{rim[2], rim[1], chute.front() + Point{22, -8}, chute.front() + Point{16, 0}};
    shadow(c, moved(front, {6, 8}), 6, 0.5);
    cushion(c, side, 3, wood * grey(0.7));
    cushion(c, front, 3, wood);
    for (const double share : {0.35, 0.7})
        line(c, {mix(rim[3], front[3], share), mix(rim[2], front[2], share)}, 1.5, rgb(0x2a180c), 0.6);
    cushion(c, rim, 3, wood * grey(1.1));
    const Outline inside{mix(rim[0], rim[2], 0.1), mix(rim[1], rim[3], 0.1), mix(rim[2], rim[0], 0.1),
                         mix(rim[3], rim[1], 0.1)};
    gradient(c, inside, mouth + Point{0, -10}, mouth + Point{0, 10}, {0x5a3c22, 0x24160c, 0x0c0806});
}

void glassPipe(Canvas& c) {
    const Outline tube = box(pipeX - pipeHalf, pipeTop, pipeX + pipeHalf, pipeFoot);
    shadow(c, moved(tube, {9, 6}), 9, 0.45);
    // Tints what is already on the canvas, so the wall and header must be painted first. The pale
    // glass colour is weakest in the middle and strongest at the rims: across is 0 on the centre
    // line, giving a share of 0.15, and 1 or -1 at the edges, giving 0.5.
    glaze(c, tube, [](Point p, Colour under) {
        const double across = (p.x - pipeX) / pipeHalf;
        return mix(under * Colour{0.8, 0.92, 0.95}, rgb(0xcfe8e0), 0.15 + squared(across) * 0.35);
    });
    for (const double side : {-1, 1})
        line(c, {{pipeX + side * (pipeHalf - 1), pipeTop}, {pipeX + side * (pipeHalf - 1), pipeFoot}}, 2.5,
             rgb(0x486860), 0.8);
    trough(c);
    // The foot of the pipe and the tube to the bellows.
    const Outline feed{{pipeX, pipeFoot + 10}, {pipeX, 560}, {bellowsAt.x + 78, 560}};
    limb(c, feed, 16, 16, tones::brass);
    // This collar spans y 477 to 499 and so hides the joint between the glass, which ends at 482,
    // and the brass tube, which starts at 492.
    cushion(c, roundedBox({pipeX, pipeFoot + 6, 68, 22}, 5), 4, tones::brass);
    cushion(c, roundedBox({bellowsAt.x + 86, 560, 16, 34}, 4), 3, tones::brass);
    for (const double y : {250, 380}) {
        cushion(c, box(pipeX + pipeHalf, y - 9, pipeX + pipeHalf + 46, y + 9), 3, tones::oldOak * grey(1.3));
    }
}

/// The glass and its bands, which lie over the ball.
Canvas pipeFront(const Canvas& c) {
    Canvas front = c.layer();
    // The bands are in this layer only, not in the background. Those at 250 and 380 meet the
    // wooden brackets that glassPipe paints at the same heights. They are written as 250.0 and
    // 380.0 because a braced list in a loop needs all its values of one type.
    for (const double y : {pipeTop + 10, 250.0, 380.0, pipeFoot - 8})
        cushion(front, roundedBox({pipeX, y, 2 * pipeHalf + 10, 14}, 4), 3, tones::brass);
    wash(front, box(pipeX - pipeHalf + 6, pipeTop + 20, pipeX - pipeHalf + 13, pipeFoot - 20), 3, white, 0.8);
    wash(front, box(pipeX + pipeHalf - 10, pipeTop + 40, pipeX + pipeHalf - 7, pipeFoot - 40), 2, white, 0.5);
    const Outline lip = offset(chute, -12, -12);
    line(front, lip, 7, tones::oak(0.65));
    return front;
}

Canvas pipeDoor() {
    // Drawn in the scene's own coordinates, centred on 447, 144. It spans x 403 to 491 and y 101
    // to 187, which covers the niche from 409 to 485 and 108 to 184.
    Canvas c(Area{niche.x, 144, 88, 86});
    const Outline leaf = roundedBox(c.area().grown(-2), 4);
    fill(c, leaf, tones::iron(0.3));
    {
        // Planks and straps run past the leaf's edge and are trimmed to its rounded corners. The
        // scope closes before the rim is drawn, or the outer half of that line would be cut off as
        // well.
        const Scope inside = c.clipped(leaf);
        paint(c, leaf, [](Point p) { return tones::oak(0.45 + fbm(p.x / 30, p.y / 3) * 0.4); });
        for (const double x : {420, 447, 474}) line(c, {{x, 100}, {x, 190}}, 1.5, rgb(0x24140a), 0.7);
        for (const double y : {116, 172}) {
            fill(c, box(404, y - 5, 490, y + 5), tones::iron(0.35));
            for (const double x : {412, 482}) cushion(c, circle({x, y}, 3), 2, tones::iron);
        }
    }
    line(c, closed(leaf), 3, tones::iron(0.15));
    cushion(c, circle({474, 144}, 6), 3, tones::brass);
    return c;
}

Canvas cellarCanvas() {
    Canvas c;
    c.view = {{250, 1.6, 900, 512}, {0.16, 0.16, 0.2}, {}};
    c.grade.vignette = 0.6;
    render(c, cellar(c.view), {.haze = rgb(0x241c18), .hazePerMetre = 0.03, .sunbeams = 0.12});
    shaft(c, {{60, 0}, {230, 0}, {260, 520}, {40, 540}}, 20, rgb(0xfff0c8), 0.22);
    cobweb(c, {236, 40}, 0, 1.57, 80);
    cobweb(c, {792, 40}, 1.57, 3.14, 70);
    // The board comes before the pipe, as the glass starts at y 138, over the board, and tints
    // what lies beneath it.
    headerBoard(c);
    glassPipe(c);
    return c;
}

void paintCellar(Output& out) {
    const std::string object = "images/objects/obj_windmill_cellar_";
    const Canvas c = cellarCanvas();
    out.background("images/scenes/scene_windmill_cellar.jpg", c);
    out.cutOut(object + "pipe_cover.png", pipeFront(c), {530, 301, 190, 350});
    out.picture(object + "puzzle_door.png", withShadow(pipeDoor(), 3));
    Canvas ball = Canvas::centred(ballSize + 8, ballSize + 8);
    paintItem(ball, Item::wood_ball, {.centre = {}, .size = ballSize, .shadow = ItemPlacement::none});
    out.picture(object + "wood_ball.png", ball);

    out.patch("images/items/item_spade.jpg", c, {869, 463, 120, 260}, [](Canvas& state) {
        paintItem(state, Item::spade, {.centre = {869, 463}, .size = 236, .turn = degrees(-8)});
    });
    out.patch("images/items/item_pry_bar.jpg", c, niche.grown(4), [](Canvas& state) {
        // Keeps the bar inside the opening, although the patch itself reaches 4 further on each
        // side.
        const Scope inside = state.clipped(box(niche));
        paintItem(state, Item::pry_bar, {.centre = niche.centre(), .size = 96, .turn = degrees(45)});
    });
    const auto bellows = [](double squash) {
        // squash is captured by value, because this inner function runs after the outer call has
        // returned and its parameter is gone.
        return [squash](Canvas& state) {
            paintItem(state, Item::bellows,
                      {.centre = bellowsAt + Point{-8, 0}, .size = 160, .turn = degrees(90), .squash = squash});
        };
    };
    // Both bellows pictures use this one area, so either can replace the other without a shift.
    const Area bellowsArea{bellowsAt, 210, 150};
    out.patch(object + "bellows.jpg", c, bellowsArea, bellows(1));
    out.patch(object + "bellows_down.jpg", c, bellowsArea, bellows(0.7));
    // Later pieces lie over earlier ones: the bar goes in before the door that hides it, and the
    // ball before the glass that covers it.
    out.review("windmill_cellar", {{125, 250, 250, 500}, {520, 380, 180, 400}},
               {{"images/scenes/scene_windmill_cellar.jpg"},
                {"images/items/item_pry_bar.jpg"},
                {object + "puzzle_door.png", Point{niche.x, 144}},
                {object + "wood_ball.png", Point{pipeX, 455}},
                {object + "pipe_cover.png"},
                {"images/items/item_spade.jpg"},
                {object + "bellows.jpg"}});
}

const Place cellarPlace{"windmill_cellar", paintCellar};

}  // namespace
}  // namespace art
