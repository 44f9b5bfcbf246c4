// The first secret passage, closed by a wall that a crank lifts.
#include "kit/heraldry.hpp"
#include "kit/interior.hpp"

namespace art {
namespace {

// Paints a passage whose end wall is a separate picture, so that it can be raised to uncover the
// tunnel behind. One model, passageway, serves the background, the three crank positions and the
// wall's own layer, which keeps their perspective and light in agreement. The background has
// neither crank nor wall; paintPassage writes it first, then the crank patches, then the cut-out
// wall.
constexpr Ramp stone{0x242c34, 0x48545c, 0x6c7c80, 0x9ca8a0};
constexpr Ramp ironwork = tones::iron * grey(2);
// This is 380 wide and 484 high, centred on x 521. The gap, the slab and the cut-out all take
// their width from it, so they change together.
constexpr Area liftingWall = Area::between({331, 0}, {711, 484});
constexpr Point socketCentre{887, 352};

// Each tooth takes four rim points, two raised and two sunk, and the angle step of a quarter tooth
// closes the circle after teeth * 4 of them. The count is cut to a whole number: radius 0.28 gives
// 11 teeth and 0.37 gives 15. A radius below 1/42 would give none and leave the rim empty.
void cog(Solid& s, Point centre, double radius, const Ramp& ramp) {
    const int teeth = int(radius * 42);
    Outline rim;
    for (int i = 0; i < teeth * 4; ++i)
        rim.push_back(centre + polar(i * pi / 2 / teeth, radius + (i % 4 < 2 ? 0.04 : -0.02)));
    s.slab(withHole(rim, circle(centre, radius * 0.72)), -0.1, -0.04, metal(ramp));
    for (const Point spoke : polygon(centre, radius * 0.8, 5))
        s.bar({centre.x, centre.y, -0.07}, {spoke.x, spoke.y, -0.07}, 0.045, 0.04, metal(ramp));
    s.rod({centre.x, centre.y, -0.13}, {centre.x, centre.y, 0}, 0.055, metal(ironwork));
}

void winch(Solid& s, std::optional<double> crankTurn) {
    s.slab(roundedBox({0, 0, 0.52, 0.52}, 0.05), -0.05, 0, metal(ironwork));
    for (const Point corner : box({0, 0, 0.4, 0.4}))
        s.ball({corner.x, corner.y, -0.05}, 0.026, metal(tones::brass));
    s.slab(withHole(circle({}, 0.13), box({0, 0, 0.09, 0.09})), -0.1, 0, metal(tones::brass * grey(1.2)));
    // Slightly larger than the brass plate's hole and set 0.04 behind its front, this closes the
    // square socket with darkness and hides its own edges in the brass.
    s.sheet(box({0, 0, 0.1, 0.1}), -0.06, plain(black));
    cog(s, {0.02, 0.62}, 0.28, tones::brass * grey(0.7));
    cog(s, {-0.18, 1.27}, 0.37, ironwork);
    // The chains hang at the upper cog's centre plus and minus its radius, -0.18 - 0.37 and -0.18
    // + 0.37, so they leave it at its sides.
    for (const double x : {-0.55, 0.19}) chain(s, {x, 1.27, -0.14}, {x, 3.2, -0.14}, 0, 0.09);
    // An empty crankTurn means a bare socket; a turn of 0 still draws the crank, pointing up.
    if (!crankTurn) return;
    const Scope large = s.at({}, 0, 1.15);
    // The turn is about the socket, this frame's origin, and comes after the enlarging, so both
    // affect the crank alone and not the plate or cogs.
    const Scope turned = s.tilted(0, *crankTurn);
    s.tube({{0, 0, -0.05},
            {0, 0, -0.19},
            {0, 0.06, -0.23},
            {0, 0.28, -0.23},
            {0, 0.34, -0.27},
            {0, 0.34, -0.32}},
           0.04, 0.03, glowing(metal(tones::steel * grey(1.3)), 0.4));
    s.rod({0, 0.34, -0.3}, {0, 0.34, -0.33}, 0.048, metal(tones::brass));
    s.tube({{0, 0.34, -0.33}, {0, 0.34, -0.52}}, 0.04, 0.052, timber(tones::oak * grey(1.4)));
    s.ball({0, 0.34, -0.52}, 0.052, timber(tones::oak * grey(1.4)));
}

// The two points must match the back corners given to Room in passageway, or the slab would stand
// off the gap it closes.
Plane endWall(const View& view) {
    return view.wallBetween({240, 484}, {780, 484});
}

Solid passageway(const View& view, std::optional<double> crankTurn) {
    Room room(view, {{-80, 620}, {240, 484}, {780, 484}, {1100, 580}}, 4.6);
    const Opening gap = room.doorway(1, {521, 220, liftingWall.width, 528}, Opening::square);
    Solid s;
    const Material walls = masonry(0.62, 0.34, stone, 0.08);
    room.build(s, {walls, masonry(0.55, 0.6, stone, 0.03), walls});
    {
        const Scope grooves = s.on(gap.plane);
        for (const double side : {-1, 1}) {
            s.box({side * gap.width / 2, 0, -0.12}, {side * (gap.width / 2 + 0.12), 4.5, 0.1},
                  metal(ironwork));
            for (double y = 0.2; y < 4; y += 0.35)
                s.ball({side * (gap.width / 2 + 0.06), y, -0.12}, 0.03, metal(tones::brass));
        }
    }
    // The tunnel starts 0.4 behind the gap and is 0.3 narrower, which leaves room in front of it
    // for the slab; the sheet below fills the wall around its mouth.
    const Opening tunnel{gap.plane.out(-0.4), gap.width - 0.3, 3.3};
    {
        const Scope behind = s.on(tunnel.plane);
        s.sheet(withHole(box(-2, -0.1, 2, 4.6), tunnel.outline()), 0, walls);
    }
    surround(s, tunnel, 0.25, stone);
    passage(s, tunnel, 5.6, walls, firelight);

    ladder(s, view.onGround({125, 600}), view.onGround({118, 575}) + Vec3{0, 3.2, 0.1}, 0.55,
           tones::oak * grey(1.3));
    s.lamp({-1.7, 2.9, 3.6}, {1.3, 1.05, 0.65}, 1.6);
    const Vec3 lamp = view.atDepth({775, 215}, 5.4);
    lantern(s, lamp, {0.7, 1.5, 1.45});
    chain(s, lamp + Vec3{0, 0.42, 0}, lamp + Vec3{0, 2, 0});
    crate(s, view.onGround({265, 535}), 0.5, 0.4, tones::oldOak);
    pot(s, view.onGround({265, 535}) + Vec3{0, 0.5, 0}, 0.25, rock(terracotta));
    barrel(s, view.onGround({985, 680}), 0.55, tones::oldOak);
    for (int coil = 0; coil < 4; ++coil) {
        s.lathe(view.onGround({830, 610}), circle({0.2 - coil % 2 * 0.02, 0.02 + coil * 0.035}, 0.02),
                cloth(tones::straw));
    }
    s.lamp({0.9, 1.5, 3.6}, {1.15, 0.8, 0.5}, 2);
    const Scope mounted = onWall(s, room.wall(2), socketCentre + Point{6, 0});
    winch(s, crankTurn);
    return s;
}

Solid slab(const View& view) {
    Solid s;
    const Area face = areaOn(endWall(view), liftingWall);
    const Scope placed = s.on(endWall(view), {face.x, 0});
    // The extra 0.1 on each side tucks the slab's edges into the iron grooves, which are 0.12
    // wide.
    const double half = face.width / 2 + 0.1;
    s.sheet(box(-half, -0.1, half, 4.5), 0, ashlar(0.98, 0.55, stone * Colour{1.2, 1.12, 1}));
    for (const double y : {0.0, 2.9}) {
        s.box({-half, y, -0.03}, {half, y + 0.16, 0}, metal(ironwork));
        for (double x = -1.3; x < 1.4; x += 0.26) s.ball({x, y + 0.08, -0.03}, 0.03, metal(tones::brass));
    }
    const Area badge{0, 1.6, 0.95, 0.95};
    s.slab(circle(badge.centre(), 0.66), -0.05, 0,
           pictured(device(Emblem::lion, rgb(0xb09858)), badge, rock(stone)));
    s.wire(circle(badge.centre(), 0.66), -0.05, 0.05, rock(stone * grey(1.3)));
    for (const double x : {-0.95, 0.95}) chain(s, {x, 3, -0.08}, {x, 4.3, -0.08}, 0, 0.13);
    return s;
}

void paintPassage(Output& out) {
    const std::string object = "images/objects/obj_vavide_throne_passage_1_";
    Canvas c;
    c.view = {{330, 1.2, 900, 521}, {0.13, 0.17, 0.25}, {}};
    const auto withCrank = [](std::optional<double> turn) {
        return [=](Canvas& s) { render(s, passageway(s.view, turn)); };
    };
    // The shaft and the cobweb are added to c after this render, and both lie well away from the
    // crank's area, so its repaints need not include them.
    withCrank({})(c);
    shaft(c, {{50, 0}, {190, 0}, {240, 600}, {30, 620}}, 18, rgb(0xffd890), 0.2);
    cobweb(c, {1024, 0}, pi / 2, pi, 130);
    out.background("images/scenes/scene_vavide_throne_passage_1.jpg", c);
    const Area crank{socketCentre, 230, 230};
    repaint(out, object + "handle_down.jpg", c, crank, withCrank(pi));
    repaint(out, object + "handle_turning.jpg", c, crank, withCrank(pi / 2));
    repaint(out, object + "handle_up.jpg", c, crank, withCrank(0));
    out.review("vavide_throne_passage_1_open");

    // The passageway goes in unseen and the slab is added as the visible part, so the layer holds
    // the wall alone and can be cut out with clear surroundings.
    Solid lifting = passageway(c.view, {}).unseen();
    lifting.add(slab(c.view));
    Canvas layer = c.layer();
    render(layer, lifting);
    out.cutOut(object + "wall.png", layer, {521, 242, liftingWall.width - 4, liftingWall.height});
    out.review("vavide_throne_passage_1", {{906, 350, 200, 200}, {110, 350, 220, 590}, {520, 320, 520, 450}},
               {{"images/scenes/scene_vavide_throne_passage_1.jpg"}, {object + "wall.png"}});
}

const Place firstPassage{"vavide_throne_passage_1", paintPassage};

}  // namespace
}  // namespace art
