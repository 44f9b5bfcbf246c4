// Inside the hollow tree: a workshop carved out of the heartwood, where a machine of gears lifts a prism
// into the light that a pipe brings in from the forest, and a brass bowl catches what comes out of it.
#include "items/items.hpp"
#include "kit/interior.hpp"
#include "kit/model/figurine.hpp"
#include "kit/nature.hpp"

namespace art {
namespace {

using model::around;
using model::cog;
using model::disc;
using model::ellipse;
using model::Figurine;
using model::hoop;
using model::rounded;
namespace finish = model::finish;

// Builds the room inside the hollow tree as a Solid, renders it, and then paints over it what
// belongs to the surface: gloom, moss, knots, ivy and glints. The machine's moving pieces are
// drawn one by one on small canvases and written as cut-outs, while the bowl's contents become
// patches of the scene. Points measured on the canvas tie the two halves together: the frame, the
// pipe and the lift are worked back from pixels into the room, so that flat pieces and beams meet
// them. The reviews at the end put the pieces together in three states of the machine.
constexpr Ramp heartwood{0x160a06, 0x3c2010, 0x6c4424, 0xa0723e, 0xd2a868};
constexpr Ramp sapwood{0x1c120a, 0x4a3018, 0x7c5830, 0xb08c54, 0xdcc088};
constexpr Colour sunlight = rgb(0xfff2c4);

// Where the game puts the machine's pieces.
constexpr Point largeGearAt{534, 310}, smallGearAt{600, 376}, maskAt{568, 322};
// The patch for the glowing powder has its centre higher than the heap, to leave room for the
// sparks above it.
constexpr Point powderAt{770, 460}, glowAt{771, 439};
constexpr Point holderAt{777, 410}, prismAt{768, 349};
constexpr Point fullBeamAt{546, 324}, prismBeamAt{810, 305};
constexpr double lift = 150;
// The beams start and end here, and furnished builds the brass pipe so that its open end falls on
// the same pixel.
constexpr Point pipeMouth{872, 154}, beamFoot{214, 498};
constexpr Point raisedPrism{prismAt.x, prismAt.y - lift};

// The teeth of the two gears meet halfway: the small one turns two and a half times as fast.
constexpr double largeRadius = 66, smallRadius = 27;
// Puts the large gear's axle 89 percent of the way across the area and 93 percent of the way down,
// so the lever can reach up to the left from there.
constexpr Area leverArea{534 - 0.89 * 130 + 65, 310 - 0.93 * 150 + 75, 130, 150};
constexpr Area holderArea{holderAt, 112, 90};
constexpr Area maskArea{maskAt, 250, 230};

constexpr Camera camera{300, 1.6, 900};

Canvas forestBeyond() {
    Canvas c = forestCanvas(330);
    forestDepths(c, 160, 21);
    forestGiant(c, {40, 470}, 60, -10);
    undergrowth(c, {130, 560, 260, 80}, 8);
    glow(c, {150, 300}, 220, rgb(0xd8f0b0), 0.6);
    return c;
}

// Nine corners along the floor, in canvas coordinates, make eight walls counted from 0. Furnished
// picks walls by number, so an added corner shifts the door, shelves and herbs; mossAndLichen
// repeats the corners it needs.
Room treeRoom(const View& view) {
    return Room(view,
                {{-300, 820}, {40, 600}, {232, 508}, {380, 468}, {530, 455}, {690, 456}, {830, 476},
                 {950, 520}, {1320, 730}},
                4.4);
}

/// The standing parts of the machine: its back board, its posts and its foot.
void machineFrame(Solid& s, const View& view) {
    const Material oak = timber(tones::oak * grey(1.1));
    const Material dark = timber(tones::oldOak);
    const Material iron = metal(tones::iron, 0.4);
    const Vec3 foot = view.onGround({560, 470});
    // Pixels per unit at the depth of the foot. The two helpers below divide by it to turn canvas
    // positions into heights and offsets, which are exact at that depth and only close for parts a
    // little before or behind it.
    const double scale = view.scaleAt(foot);
    const auto up = [&](double canvasY) { return (view.project(foot).y - canvasY) / scale; };
    const auto across = [&](double canvasX) { return (canvasX - 560) / scale; };
    const Scope placed = s.at(foot);
    // A round board behind the gears, as if sawn from the trunk itself.
    s.slab(circle({across(552), up(330)}, 1.02), 0.14, 0.22, timber(sapwood));
    for (const double x : {across(455), across(668)}) s.box({x - 0.09, 0, -0.05}, {x + 0.09, up(200), 0.2}, oak);
    s.box({across(440), 0, -0.12}, {across(684), up(440), 0.2}, dark);
    s.box({across(448), up(200) - 0.12, -0.08}, {across(676), up(200), 0.2}, oak);
    // The axles stand where the gear cut-outs have their centres, so that the flat wheels appear
    // to be mounted on them.
    for (const Point axle : {largeGearAt, smallGearAt})
        s.rod({across(axle.x), up(axle.y), 0.14}, {across(axle.x), up(axle.y), -0.02}, 0.07, iron);
    // The drive goes over to the lift along a shaft.
    s.rod({across(600), up(376), 0.05}, {across(800), up(376), 0.3}, 0.045, metal(tones::brass, 0.6));
    s.box({across(740), up(395), 0.18}, {across(790), up(356), 0.34}, iron);
}

/// The lift's rails and the pedestal of the bowl; the bowl is painted in its own states.
void liftAndPedestal(Solid& s, const View& view) {
    const Material brass = metal(tones::brass, 0.6);
    const Material stone = ashlar(0.4, 0.22, tones::greyStone * Colour{0.86, 0.96, 1.12});
    const Vec3 base = view.onGround({777, 480});
    // The lift stands at another depth than the machine, so it needs a scale of its own.
    const double scale = view.scaleAt(base);
    const auto up = [&](double canvasY) { return (view.project(base).y - canvasY) / scale; };
    const Scope placed = s.at(base);
    for (const double x : {-0.34, 0.34}) {
        s.bar({x, 0, 0.3}, {x, up(150), 0.3}, 0.07, 0.07, brass);
        s.ball({x, up(150) + 0.05, 0.3}, 0.07, brass);
    }
    s.bar({-0.4, up(170), 0.3}, {0.4, up(170), 0.3}, 0.06, 0.06, brass);
    s.box({-0.3, 0, 0.34}, {0.3, up(165), 0.38}, timber(tones::oak * grey(0.85)));
    s.bar({0, 0.05, 0.32}, {0, up(175), 0.32}, 0.06, 0.03, metal(tones::iron, 0.4));
    // The teeth of the rack, one every 0.09 until just below the top of the bar.
    for (double y = 0.12; y < up(175); y += 0.09) s.bar({-0.05, y, 0.31}, {0.05, y, 0.31}, 0.025, 0.02, metal(tones::iron, 0.4));
    s.rod({0, up(190), 0.2}, {0, up(190), 0.4}, 0.11, brass);
    const Vec3 pedestal = view.onGround({770, 560});
    // This scope lies inside the one at base, so it takes the difference between the two points;
    // the pedestal itself would count base twice.
    const Scope toPedestal = s.at(pedestal - base);
    s.lathe({}, {{0.32, 0}, {0.32, 0.1}, {0.2, 0.16}, {0.14, 0.3}, {0.14, 0.62}, {0.24, 0.72}, {0.3, 0.76}}, stone,
            28);
}

/// A brass bowl seen from a little above, with whatever lies in it.
void brassBowl(Canvas& c, const std::function<void(Canvas&)>& contents = {}) {
    // The bowl is painted into the scene and again in both powder patches. The fixed seed makes it
    // come out alike, so that nothing but the contents changes.
    const Scope placed = c.seeded(41);
    const Figurine f(c);
    const Figurine bowl = f.at(powderAt + Point{0, 4});
    bowl.at({0, 34}).solid(ellipse({0, 0}, 40, 8), finish::bronze, 3);
    bowl.solid(model::Shape("M -62 -6 C -60 22 -34 36 0 36 C 34 36 60 22 62 -6 Z"), finish::brass, 10);
    // Squashing the ring to 0.24 turns it into the ellipse of a tilted rim, 62 wide and about 15
    // high from its centre. The dark wash below fills its opening.
    bowl.at({0, -6}).stretched({1, 0.24}).solid(hoop({}, 62, 55), finish::brass, 3);
    bowl.wash(ellipse({0, -6}, 55, 12), 0x2a1808, 0.9);
    // The contents go between the dark inside and the front highlight. They get the canvas itself
    // and place themselves from powderAt. With nothing passed the bowl stays empty; calling an
    // empty std::function would throw.
    if (contents) contents(c);
    bowl.line(model::Shape("M -58 10 C -40 26 40 26 58 10"), 1.2, 0xfff0b0, 0.4);
}

void powderHeap(Canvas& c, bool glowing) {
    const Figurine heap = Figurine(c).at(powderAt + Point{0, -2});
    // The halo has to come first, so that it shines from behind the heap.
    if (glowing) heap.glow({0, -8}, 70, 0x80ffe0, 0.8);
    // The clip joins the bowl's mouth to a block above it: the heap may rise over the rim, but its
    // lower edge follows the curve of the mouth.
    heap.within(ellipse({0, -2}, 54, 12) + rounded({0, -14}, 80, 28, 14))
        .solid("~ -50 0 -30 -10 -8 -18 12 -16 34 -8 50 0 30 8 -30 8 Z", glowing ? finish::luminous : finish::dust,
               10);
    // Plain powder ends here; the white core and the sparks belong to the glowing heap.
    if (!glowing) return;
    heap.glow({0, -10}, 36, 0xffffff, 0.5);
    for (const Point mote : {Point{-30, -30}, Point{18, -42}, Point{40, -20}, Point{-6, -56}})
        heap.sparkle(mote, 7);
}

Canvas gear(Point centre, double radius, int teeth, int spokes) {
    Canvas c(Area{centre, radius * 2 + 12, radius * 2 + 12});
    const Figurine f = Figurine(c).at(centre);
    const double outer = radius + 7, inner = radius - 5;
    model::Shape wheel = cog({}, outer, inner, teeth);
    const double hub = radius * 0.26, rim = inner - radius * 0.14;
    for (int spoke = 0; spoke < spokes; ++spoke) {
        // Nine degrees are taken off both sides, so 18 degrees stay free between neighbours. With
        // six spokes a wedge covers 21 degrees to either side of its middle; with four it covers
        // 36.
        const double a = spoke * 360.0 / spokes, half = 180.0 / spokes - 9;
        wheel = wheel + model::Shape(Outline{around(a - half, hub + 3), around(a - half * 0.8, rim),
                                             around(a + half * 0.8, rim), around(a + half, hub + 3)});
    }
    // The shadow is offset and painted before the wheel, so it shows along the lower right.
    f.at({3, 5}).wash(disc({}, outer), 0x000000, 0.45, 6);
    f.solid(wheel, finish::brass, 2.5);
    f.engrave(disc({}, rim + 1), 0.8);
    // The bolts sit half a step round from the wedges, at 30, 90 and so on for six spokes, which
    // is the middle of the free strips.
    for (int bolt = 0; bolt < spokes; ++bolt) f.ball(around(bolt * 360.0 / spokes + 180.0 / spokes, rim - 4), 2.2, finish::iron);
    // The hub covers a radius of 0.26 of the wheel, and the wedges begin 3 outside it.
    f.solid(disc({}, hub), finish::bronze, 3);
    f.ball({}, hub * 0.45, finish::iron);
    return c;
}

/// The wooden lever from the temple, fitted to the large gear's axle with its knob up to the left.
Canvas fittedLever() {
    Canvas c(leverArea);
    // The knob's end, set in a little from the upper left corner of the area.
    const Point top{leverArea.left() + 16, leverArea.top() + 14};
    const Point length = top - largeGearAt;
    const double size = std::hypot(length.x, length.y) * 1.02;
    // The item is centred halfway between axle and knob and made 2 percent longer than the
    // distance, about 163 for 160. With y pointing down, atan2(x, -y) measures the turn from
    // upright: here about -38 degrees, a lean to the left.
    paintItem(c, Item::lever,
              {.centre = largeGearAt + length * 0.5, .size = size,
               .turn = std::atan2(length.x, -length.y), .light = grey(1.05)});
    const Figurine f(c);
    // The iron boss goes on last to cover the lever's lower end.
    f.solid(disc(largeGearAt, 13), finish::iron, 3);
    f.ball(largeGearAt, 5, finish::steel);
    return c;
}

/// The carriage that rides up the rails, with its cradle for something three-sided.
Canvas prismHolder() {
    Canvas c(holderArea);
    const Figurine f = Figurine(c).at(holderAt);
    // Everything here is placed relative to holderAt, so the whole carriage can be shown higher by
    // moving the cut-out alone.
    f.at({2, 4}).wash(rounded({0, 0}, 96, 30, 8), 0x000000, 0.4, 5);
    for (const double x : {-40.0, 40.0}) f.solid(rounded({x, 0}, 16, 50, 5), finish::bronze, 3);
    f.solid(rounded({0, 2}, 96, 20, 6), finish::brass, 4);
    f.solid("M -30 -8 L -36 -30 -28 -30 -18 -12 18 -12 28 -30 36 -30 30 -8 Z", finish::brass, 3);
    for (const double x : {-40.0, 40.0}) f.ball({x, 2}, 3, finish::iron);
    f.line("M -44 12 L 44 12", 1.2, 0x2c1808, 0.6);
    return c;
}

Canvas prismIn(Point centre) {
    // The same width and height are given again when the prism is cut out, and the two must agree.
    // It casts no shadow, since it is shown at two heights.
    Canvas c(Area{centre, 74, 78});
    paintItem(c, Item::prism, {.centre = centre, .size = 72, .shadow = ItemPlacement::none});
    return c;
}

/// Light in dusty air, narrowing away from the pipe's mouth.
void lightBeam(Canvas& c, Point from, Point to, double startWidth, double endWidth) {
    // Three washes, from broad and faint to narrow and strong. For a start width of 22 they begin
    // at about 48, 26 and 10.
    for (const auto& [spread, amount] : {std::pair{2.2, 0.16}, {1.2, 0.3}, {0.45, 0.55}}) {
        wash(c, ribbon({from, to}, startWidth * spread, endWidth * spread), startWidth * spread * 0.4, sunlight,
             amount);
    }
    motes(c, bounds(Outline{from, to}), 40, sunlight);
}

Canvas fullBeam() {
    // Centred on the point where the game puts the beam and made large enough for both ends: 2 *
    // (872 - 546) + 80 = 732 wide and 2 * (498 - 324) + 80 = 428 high, which leaves 40 beyond the
    // mouth.
    Canvas c(Area{fullBeamAt, 2 * (pipeMouth.x - fullBeamAt.x) + 80, 2 * (beamFoot.y - fullBeamAt.y) + 80});
    lightBeam(c, pipeMouth, beamFoot, 22, 40);
    wash(c, oval(beamFoot + Point{0, 6}, 60, 16), 14, sunlight, 0.5);
    glow(c, pipeMouth, 50, sunlight, 0.7);
    return c;
}

Canvas bentBeam() {
    Canvas c(Area{prismBeamAt, 210, 380});
    // Aims at the prism in its raised position, 150 above where it rests.
    lightBeam(c, pipeMouth, raisedPrism, 22, 24);
    constexpr uint32_t colours[] = {0xff5a48, 0xffa838, 0xfff060, 0x68e878, 0x50b0ff, 0xa070ff};
    for (int i = 0; i < 6; ++i) {
        // The six colours leave the prism 3 apart and reach the powder 12 apart, so they fan out
        // from red on the left to violet on the right.
        const Point out = raisedPrism + Point{-6.0 + i * 3, 18};
        const Point in = glowAt + Point{-30.0 + i * 12, -8};
        wash(c, ribbon({out, in}, 4, 12), 5, rgb(colours[i]), 0.55);
    }
    glow(c, raisedPrism, 46, white, 0.6);
    glow(c, glowAt, 60, rgb(0xc0fff0), 0.4);
    glow(c, pipeMouth, 50, sunlight, 0.7);
    return c;
}

Solid furnished(const View& view) {
    const Room room = treeRoom(view);
    // The doorway is cut into a copy before the walls are built from it. The uncut room stays at
    // hand for hanging things on its walls.
    Room cut = room;
    const Opening way = cut.doorway(1, {124, 318, 150, 470});

    Solid s;
    const Material walls = timber(heartwood);
    cut.build(s, {walls, planks(0.26, tones::oldOak * grey(1.1), false), timber(heartwood * Colour{0.34, 0.4, 0.5}),
                  0.7});
    cut.band(s, 0, 0.22, 0.08, timber(sapwood * grey(0.8)));
    outlook(s, way, 0.5, forestBeyond());
    architrave(s, way, 0.22, timber(sapwood));
    s.lamp(way.plane.out(0.6).at({0, 1.4}), rgb(0xa8d4d0) * 1.1, 2.8);

    machineFrame(s, view);
    liftAndPedestal(s, view);

    {  // The pipe comes in high on the right, from the clearing where the bracket stands.
        const Material brass = metal(tones::brass * grey(1.25), 0.65);
        // A depth is chosen for each pixel of the pipe, so it comes forward to the right yet still
        // ends exactly at pipeMouth on the canvas.
        const Vec3 mouth = view.atDepth(pipeMouth, 6.1);
        const Vec3 elbow = view.atDepth({940, 110}, 5.9), inWall = view.atDepth({1012, 92}, 5.5);
        s.tube({inWall + Vec3{0.5, 0.05, -0.2}, inWall, elbow, mouth}, 0.12, 0.12, brass);
        const Vec3 aim = unit(mouth - elbow), along = unit(elbow - inWall);
        // A flaring collar round the open end, along the direction of the last stretch.
        s.tube({mouth - aim * 0.1, mouth + aim * 0.06}, 0.15, 0.2, brass);
        // Inside this loop, way is the direction of the pipe and hides the doorway of the same
        // name.
        for (const auto& [at, way] : {std::pair{inWall, along}, {elbow, aim}})
            s.tube({at - way * 0.04, at + way * 0.04}, 0.16, 0.16, brass);
        s.rod(view.atDepth({960, 60}, 5.8), elbow + Vec3{0, 0.1, 0}, 0.015, metal(tones::iron));
    }
    {  // Shelves carved into the wood on the left, with the tree-keeper's jars.
        // Within this scope positions are measured from the chosen spot on the wall, and negative
        // z comes out into the room.
        const Scope hung = onWall(s, room.wall(2), {300, 232});
        shelf(s, 1.3, 0.3, tones::oak);
        bottleRow(s, {-0.55, 0, -0.15}, 1.1, 0.3);
    }
    {
        const Scope hung = onWall(s, room.wall(6), {890, 300});
        shelf(s, 1.1, 0.3, tones::oak);
        bookRow(s, {-0.45, 0, -0.15}, 0.6, 0.3);
        jug(s, {0.3, 0, -0.15}, 0.26, metal(copper, 0.5));
    }
    for (const auto& [wall, at, drop] : {std::tuple{3, Point{440, 150}, 0.5}, {6, Point{960, 190}, 0.6}}) {
        const Scope hung = onWall(s, room.wall(wall), at);
        driedHerbs(s, {0, 0, -0.1}, drop, tones::leaf);
    }
    // The lantern's spot is repeated by the rod below, and nearly so by coolCeiling and the glow
    // in paintTreeRoom, so move them together.
    lantern(s, view.atDepth({660, 120}, 5.2), firelight * 1.1);
    s.rod(view.atDepth({660, 120}, 5.2) + Vec3{0, 0.3, 0}, view.atDepth({660, 120}, 5.2) + Vec3{0, 2.4, 0}, 0.01,
          metal(tones::iron));
    crate(s, view.onGround({330, 520}), 0.5, 0.3, tones::oldOak);
    {
        const Scope laid = s.at(view.onGround({560, 610}));
        rug(s, 2.6, 1.8, Ramp::around(rgb(0x2a5058)), tones::straw);
    }
    sack(s, view.onGround({420, 520}), 0.5);
    bucket(s, view.onGround({905, 600}), 0.34);
    bookPile(s, view.onGround({990, 620}), 4);
    // Uses the crate's ground point and goes up by the crate's 0.5, so that the candle stands on
    // its lid.
    candlestick(s, view.onGround({330, 520}) + Vec3{0.05, 0.5, 0}, 0.3);
    stool(s, view.onGround({860, 660}), tones::oak);
    s.lamp(view.atDepth({520, 300}, 3.2), firelight * 0.3, 2.6);
    s.lamp({0, 5, 6}, rgb(0x90b0a0) * 0.4, 4);
    return s;
}

/// Knots in the heartwood, where branches once grew out of the trunk.
void knots(Canvas& c) {
    // Knots, ivy, tufts and lichen each have a seed of their own, so a change in one leaves the
    // others where they were.
    const Scope seeded = c.seeded(5);
    for (const auto& [centre, size] : {std::pair{Point{250, 372}, 16.0}, {{604, 84}, 20.0}, {{968, 420}, 22.0},
                                       {{700, 236}, 12.0}, {{420, 180}, 10.0}}) {
        // Rings go from the outside in: a knot of size 16 has its outer ring at 24 by about 62 and
        // its inner one at 8 by about 21.
        for (int ring = 3; ring >= 1; --ring) {
            const Outline grain = roughened(oval(centre, size * ring * 0.5, size * ring * 1.3), 2.5, 14);
            line(c, closed(grain), 1.4, heartwood(0.1), 0.22);
        }
        cushion(c, oval(centre, size * 0.45, size * 0.8), 4, heartwood * grey(0.7));
        fill(c, oval(centre + Point{1, 2}, size * 0.2, size * 0.45), heartwood(0), 0.8);
    }
    // Daylight finds its way down through a crack far up the hollow.
    shaft(c, {{410, -10}, {440, -10}, {560, 640}, {480, 650}}, 22, rgb(0xffe8b0), 0.12);
}

/// Ivy that has crept in at the doorway, and what the damp brings up.
void ivyAndMoss(Canvas& c) {
    const Scope seeded = c.seeded(7);
    ivy(c, {{40, 600}, {30, 400}, {60, 180}, {130, 90}}, 70, 10, tones::forestLeaf);
    ivy(c, {{215, 520}, {212, 360}, {196, 200}}, 44, 10, tones::forestLeaf);
    fallenLeaves(c, {240, 640, 300, 120}, 26, tones::copperLeaf * grey(0.8));
    toadstools(c, {112, 646}, 24, tones::parchment);
    toadstools(c, {985, 585}, 20);
    // The forest's cool daylight falls in at the doorway and across the boards.
    glaze(c, loop({{130, 560}, {236, 526}, {560, 660}, {520, 768}, {40, 768}}),
          [](Point, Colour under) { return under * Colour{1.1, 1.4, 1.6}; }, 60);
    shaft(c, {{150, 300}, {230, 300}, {560, 740}, {240, 768}}, 40, rgb(0xc8ecf0), 0.18);
}

/// Green moss creeps up from the damp floor, and grey-green lichen spots the bark higher up.
void mossAndLichen(Canvas& c) {
    // The room's floor corners as far as the picture's right edge. The last point replaces a
    // corner outside the picture: the wall's foot passes x 1024 at about y 562.
    const Outline foot{{40, 600}, {232, 508}, {380, 468}, {530, 455}, {690, 456}, {830, 476}, {950, 520}, {1024, 560}};
    const auto footAt = [&](double x) {
        // Straight interpolation between corners: at x 300 the foot lies at about 490. Left of the
        // first corner the first stretch simply goes on, and right of the last its height is kept.
        for (size_t i = 1; i < foot.size(); ++i)
            if (x <= foot[i].x)
                return foot[i - 1].y + (foot[i].y - foot[i - 1].y) * (x - foot[i - 1].x) / (foot[i].x - foot[i - 1].x);
        return foot.back().y;
    };
    constexpr Ramp moss{0x142008, 0x2c4414, 0x4c6c20, 0x7c9a34, 0xb4c860};
    // The machine, the lift, the crate with its candle, the sack and the doorway stand clear of the bark.
    const auto bare = [](Point p) {
        return (p.x > 430 && p.x < 820 && p.y > 130 && p.y < 560) || (p.x > 50 && p.x < 150 && p.y > 90);
    };
    // Nothing between x 284 and 462, half at 18 pixels outside that strip and full from 36.
    const auto besideCrate = [](Point p) { return ease(0, 36, std::max({284 - p.x, p.x - 462, 0.0})); };
    const auto cover = [&](Point p) {
        const double above = footAt(p.x) - p.y;
        // Written as 0.0 because a lambda without a stated return type needs the same type from
        // each return.
        if (above < -4 || bare(p)) return 0.0;
        const double blot = fbm(p.x / 40, p.y / 26, 4);
        // Patches of noise decide where moss grows and how high it climbs. Where blot is 0.5 the
        // height limit is at full strength up to 55 pixels above the floor and fades out at 215.
        return ease(0.35, 0.55, blot) * ease(170, 10, above - blot * 90) * ease(-4, 8, above) * besideCrate(p);
    };
    glaze(c, box(0, 0, 1024, 620), [&](Point p, Colour under) {
        const double green = cover(p);
        if (green <= 0) return under;
        // Taking the bark's brightness into account keeps the moss dark in shaded corners, so the
        // gloom must be painted first.
        const double light = luminance(under) * 1.4 + 0.05;
        return mix(under, moss(0.25 + 0.5 * fbm(p.x / 6, p.y / 6, 2)) * (light + 0.3), green * 0.6);
    }, 0);
    {  // Tufts, thickest where the moss is deepest.
        // The block ends this seed before the lichen sets its own.
        const Scope seeded = c.seeded(11);
        for (int i = 0; i < 5200; ++i) {
            const Point at{c.random(220, 1024), c.random(300, 620)};
            const double green = cover(at);
            // Thin moss is skipped, and elsewhere the amount of cover is the chance of a tuft, so
            // 5200 tries give far fewer tufts.
            if (green < 0.25 || !c.random.chance(green)) continue;
            const Point tip = at + Point{c.random(-3, 3), -c.random(3, 8)};
            dab(c, at, tip, c.random(1.2, 2.2), moss(c.random(0.15, 0.6)), 0.7);
        }
    }
    // Lichen grows in crusted rosettes, grey-green with here and there a mustard one.
    const Scope seeded = c.seeded(13);
    for (const auto& [centre, spread] : {std::pair{Point{262, 430}, 34.0}, {{300, 150}, 26.0}, {{880, 400}, 40.0},
                                         {{960, 260}, 30.0}, {{1000, 470}, 26.0}, {{380, 230}, 18.0},
                                         {{860, 220}, 20.0}, {{200, 80}, 24.0}}) {
        for (int i = 0; i < 16; ++i) {
            const Point at = centre + c.random.inDisc() * Point{spread, spread * 0.8};
            // Spots shrink outwards, from 1.2 times the drawn size in the middle of a rosette to
            // 0.7 at its edge.
            const double size = c.random(2.5, 6.5) * (1.2 - length(at - centre) / spread * 0.5);
            const Colour body = c.random.chance(0.2) ? rgb(0xc8a040) : rgb(0xa8b890) * c.random(0.85, 1.1);
            const Outline crust = roughened(circle(at, size), size * 0.3, size * 0.6);
            // Painted into the bark's own light, so that lichen in the gloom stays dim.
            glaze(c, crust, [=](Point p, Colour under) {
                // Even black bark counts as 0.04, so lichen there keeps a trace of colour.
                const double light = luminance(under) * 2.2 + 0.04;
                return mix(under, body * light * (0.85 + 0.3 * noise(p.x / 2, p.y / 2)), 0.75);
            }, 0.6);
            line(c, closed(crust), 0.7, rgb(0x1c140c), 0.3);
        }
    }
}

/// The hollow rises into cool gloom over the lantern, and the bark cools as it turns away from its light.
void coolCeiling(Canvas& c) {
    constexpr Point lanternAt{660, 150};
    glaze(c, box(0, 0, 1024, 768), [=](Point p, Colour under) {
        // The first runs from nothing at y 300 to full at the top, the second from 200 to 620
        // pixels away from the lantern.
        const double high = ease(300, 0, p.y), far = ease(200, 620, length(p - lanternAt));
        // Full within 80 pixels of the doorway and gone at 200. It cancels the dimming by distance
        // there, but not the gloom of the ceiling.
        const double doorway = ease(200, 80, length(p - Point{110, 400}));
        return under * mix(white, Colour{0.5, 0.58, 0.8}, high * 0.85) *
               mix(white, Colour{0.78, 0.84, 0.98}, far * (1 - doorway));
    }, 0);
}

/// The lantern's light runs along the brass rails, the pipe and the glass on the shelf.
void glints(Canvas& c) {
    // The same ground point and rail offsets as in liftAndPedestal; if the rails move, these have
    // to follow or the light will hang in the air.
    const Vec3 base = c.view.onGround({777, 480});
    for (const double x : {-0.34, 0.34}) {
        const Point foot = c.view.project(base + Vec3{x, 0, 0.3});
        wash(c, ribbon({{foot.x - 2, 160}, {foot.x - 2, foot.y - 10}}, 2.5, 1.5), 1.5, rgb(0xfff0c0), 0.4);
        glow(c, {foot.x, 150}, 12, rgb(0xfff4c8), 0.6);
    }
    for (const Point bottle : {Point{274, 212}, Point{296, 216}, Point{316, 212}, Point{332, 214}, Point{350, 214}})
        glow(c, bottle, 9, rgb(0xfff8e0), 0.35);
    // Follows the upper side of the pipe, whose bends lie at (940, 110) and (1012, 92).
    line(c, curve({{880, 128}, {920, 104}, {960, 90}, {1010, 76}}), 3, rgb(0xfff2c0), 0.35);
}

void paintTreeRoom(Output& out) {
    const std::string stem = "images/objects/obj_forest_2_room_", scene = "images/scenes/scene_forest_2_room.jpg";
    Canvas c;
    // Must be set before furnished is called, because the room is worked out from the view.
    c.view = {camera, {0.12, 0.1, 0.1}, {sunFrom({-0.4, 0.5, -1}, rgb(0x504838))}};
    c.grade.vignette = 0.6;
    render(c, furnished(c.view), {.haze = rgb(0x2c2418), .hazePerMetre = 0.03, .sunbeams = 0.08});
    // Directly after the render, so that it dims the wood and the furniture but not what is
    // painted below. Moss and lichen then read the dimmed bark.
    coolCeiling(c);
    mossAndLichen(c);
    knots(c);
    ivyAndMoss(c);
    glints(c);
    // Darkens the inside of the pipe at the point where the beams will start.
    fill(c, oval(pipeMouth, 16, 20), rgb(0x140c06));
    glow(c, {660, 135}, 90, firelight, 0.35);
    cobweb(c, {1024, 0}, 1.57, 3.14, 90);
    glow(c, {128, 300}, 160, rgb(0xc8e8a0), 0.25);
    // The scene holds the bowl empty; the powder patches repaint it in place.
    brassBowl(c);
    out.background(scene, c);

    // The items stand about the room.
    out.patch("images/items/item_telescope.jpg", c, {58, 503, 116, 200}, [](Canvas& state) {
        paintItem(state, Item::telescope,
                  {.centre = {62, 493}, .size = 176, .turn = degrees(-10), .shadow = ItemPlacement::behind});
    });
    out.patch("images/items/item_rusty_lever.jpg", c, {365, 345, 96, 150}, [](Canvas& state) {
        // A peg and a short cord, painted first so that the lever hangs over the cord's end.
        line(state, {{365, 278}, {365, 292}}, 1.4, rgb(0xc0a070));
        fill(state, circle({365, 278}, 3.5), rgb(0x2a1c10));
        paintItem(state, Item::rusty_lever, {.centre = {366, 348}, .size = 130, .turn = degrees(4)});
    });

    // The moving pieces, each painted alone.
    out.cutOut(stem + "gear_large.png", gear(largeGearAt, largeRadius, 22, 6),
               {largeGearAt, 2 * largeRadius + 12, 2 * largeRadius + 12});
    // With 9 teeth against 22 the small wheel matches the large one tooth for tooth, since 27 to
    // 66 is the same ratio. Its area has to equal the one that gear uses for its canvas.
    out.cutOut(stem + "gear_small.png", gear(smallGearAt, smallRadius, 9, 4),
               {smallGearAt, 2 * smallRadius + 12, 2 * smallRadius + 12});

    // The front of the frame hides the lower teeth.
    Canvas front = c.layer();
    {
        const Figurine f(front);
        f.solid(rounded({560, 412}, 236, 26, 4), finish::oak, 4);
        for (const double x : {470.0, 650.0}) f.ball({x, 412}, 4, finish::iron);
        f.solid(rounded({664, 300}, 26, 220, 4), finish::oak, 4);
        f.solid(rounded({634, 376}, 66, 16, 6), finish::bronze, 3);
        for (const double x : {616.0, 652.0}) f.ball({x, 376}, 2.6, finish::iron);
        f.ball(smallGearAt, 7, finish::iron);
    }
    out.cutOut(stem + "gear_mask.png", front, maskArea);
    out.cutOut(stem + "lever.png", fittedLever(), leverArea);
    out.cutOut(stem + "prism_holder.png", prismHolder(), holderArea);
    out.cutOut(stem + "prism.png", prismIn(prismAt), {prismAt, 74, 78});
    // The size comes from the canvas itself, so it needs no second copy here. The beam is painted
    // again just to ask for it.
    out.cutOut(stem + "light_beam_full.png", fullBeam(), fullBeam().area());
    out.cutOut(stem + "light_beam_prism.png", bentBeam(), bentBeam().area());

    const Canvas filled = out.patch(stem + "powder.jpg", c, {powderAt, 150, 80}, [](Canvas& state) {
        brassBowl(state, [](Canvas& in) { powderHeap(in, false); });
    });
    // Starts from the scene with the empty bowl, so no plain powder lies beneath the glowing heap.
    out.patch(stem + "powder_glow.jpg", c, {glowAt, 150, 132}, [](Canvas& state) {
        brassBowl(state, [](Canvas& in) { powderHeap(in, true); });
    });

    const std::vector<Area> areas{{100, 300, 200, 540}, {530, 310, 150, 170}, {910, 120, 120, 120},
                                  {770, 460, 130, 70},  holderArea,           {58, 503, 116, 200},
                                  {365, 345, 96, 150}};
    const auto piece = [&](const std::string& name, std::optional<Point> at = {}, double turn = 0) {
        // With no point given the piece is shown where it was cut out.
        return Shown{stem + name, at, turn};
    };
    out.review("forest_2_room", areas,
               {{scene}, {"images/items/item_telescope.jpg"}, {"images/items/item_rusty_lever.jpg"},
                piece("gear_large.png"), piece("gear_small.png"), piece("gear_mask.png"),
                piece("prism_holder.png")});
    // The machine at work: the wheels turn opposite ways, -100 and 250 degrees, and the carriage
    // and the prism are both raised by lift to meet the beam.
    out.review("forest_2_room_lit", {},
               {{scene}, piece("gear_large.png", largeGearAt, degrees(-100)),
                piece("gear_small.png", smallGearAt, degrees(250)), piece("gear_mask.png"), piece("powder_glow.jpg"),
                piece("lever.png"), piece("prism_holder.png", holderAt - Point{0, lift}),
                piece("prism.png", raisedPrism), piece("light_beam_prism.png")});
    // Here the prism is still down, so the beam passes over it and runs on to the floor.
    out.review("forest_2_room_beam", {},
               {{scene}, piece("gear_large.png"), piece("gear_small.png"), piece("gear_mask.png"),
                piece("powder.jpg"), piece("lever.png"), piece("prism_holder.png"), piece("prism.png"),
                piece("light_beam_full.png")});
}

const Place hollowRoom{"forest_2_room", paintTreeRoom};

}  // namespace
}  // namespace art
