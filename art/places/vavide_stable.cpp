// The stable behind the courtyard: its aisle, with the arrows on a peg, and the stall at its end, where
// the hay hides the flint and the little cupboard of horseshoes stands on the back wall.
#include "items/items.hpp"
#include "kit/castle.hpp"
#include "kit/hall.hpp"
#include "kit/heraldry.hpp"
#include "kit/interior.hpp"
#include "kit/masses.hpp"
#include "puzzles/close_up.hpp"
#include "puzzles/horseshoe_doors.hpp"
#include "puzzles/lion_shelf.hpp"

namespace art {
namespace {

// Paints two stable scenes, each modelled as a Solid in metres, rendered to a Canvas, then
// finished with straw, light and cobwebs placed in picture pixels. The prop builders add their
// shapes in the frame of whichever Scope is live, so a caller places a prop by opening a Scope
// first and closing it afterwards. Each paint function writes its background before its patches,
// which show the removable or changing things against that same picture. The stall also reuses the
// cupboard's close-up drawing, shrunk to fit its wall.
constexpr Ramp whitewash{0x7c6c54, 0xb4a484, 0xd8caa8, 0xece2c8};

Material boards() {
    return planks(0.22, tones::oak);
}
Material beams() {
    return timber(tones::oak);
}

/// A saddle on a bracket along the wall, seen from its near side, its seat at the origin.
void saddleOnRack(Solid& s) {
    const Material leather = cloth({0x241008, 0x5c2814, 0x94502a, 0xc8844c});
    s.bar({-0.34, -0.06, -0.16}, {0.34, -0.06, -0.16}, 0.07, 0.07, beams());
    const auto layer = [&](double grow, const Material& material, double lift, double depth) {
        s.surface(
            18, 14, {0.8, 0.6},
            [=](double u, double v) {
                // along runs from -1 to 1 over the saddle's length, and round from -1.45 to 1.45
                // radians across it, from one flap's edge to the other's.
                const double along = (u - 0.5) * 2, round = (v - 0.5) * 2.9;
                // The fourth power keeps the middle almost flat and lifts the ends sharply: to
                // 0.15 where along is -1, but only to 0.1 where it is 1.
                const double seat = 0.05 * along * along + (along < 0 ? 0.1 : 0.05) * std::pow(along, 4);
                // Nothing hangs until round passes 0.8; from there the drop grows evenly and is
                // complete at 1.45. For the leather that is 0.3 half-way along and 0.3 - 0.14 =
                // 0.16 at the ends, which curves the lower edge. With grow at 0.25 it hangs a
                // quarter further.
                const double flap =
                    std::max(0.0, std::abs(round) - 0.8) / 0.65 * (0.3 - 0.14 * along * along) * (1 + grow);
                const double r = 0.1 + grow * 0.1;
                // Past 0.9 the clamped cosine stops lowering the point, and past 1.1 the clamped
                // sine stops moving it outwards, so from there flap acts alone and the side hangs
                // straight down.
                return Vec3{along * (0.3 + grow * 0.5),
                            lift + r * std::cos(std::clamp(round, -0.9, 0.9)) + seat - flap,
                            -0.16 + depth * std::sin(std::clamp(round, -1.1, 1.1))};
            },
            material);
    };
    // The cloth lies 0.06 lower than the leather and is longer, with a half-length of 0.425
    // against 0.3, so it shows beyond both ends of the saddle.
    layer(0.25, cloth(tones::crimson * grey(1.1)), -0.06, 0.1);
    layer(0, leather, 0, 0.14);
    const Material strap = cloth({0x1c0c06, 0x4c2410, 0x7c4424, 0xa86c3c});
    s.rod({0.02, 0.02, -0.32}, {0.03, -0.5, -0.33}, 0.009, strap);
    s.wire(arc({0.03, -0.56}, 0.06, 0.06, 0, pi), -0.33, 0.011, metal(tones::steel));
    s.rod({-0.03, -0.56, -0.33}, {0.09, -0.56, -0.33}, 0.014, metal(tones::steel));
}

/// The castle's crimson and gold, folded over a rail by its middle.
void horseBlanket(Solid& s, double width, double drop) {
    s.bar({-width / 2 - 0.08, 0, -0.06}, {width / 2 + 0.08, 0, -0.06}, 0.06, 0.06, beams());
    // The emblem is placed in the cloth's own measure, so half of width and half of drop centre it
    // for any size of blanket. It stays 0.5 across, so a much smaller blanket would crop it.
    const Material woven =
        pictured(device(Emblem::hourglass), {width / 2, drop / 2, 0.5, 0.5}, cloth(tones::crimson * grey(1.15)));
    s.surface(
        24, 10, {width, drop},
        [=](double u, double v) {
            // Multiplying by v leaves the cloth smooth at the rail and lets the ripples deepen
            // towards the hem; 19 radians across the width make about three of them.
            const double x = (u - 0.5) * width, fold = 0.018 * std::sin(u * 19) * v;
            return Vec3{x, 0.03 - v * drop, -0.1 - fold - 0.03 * std::cos(v * 1.5)};
        },
        woven);
    // The fringe straddles the hem, from 0.03 above it to 0.03 below, so no gap opens between
    // cloth and tassels.
    for (double u = 0.04; u < 1; u += 0.08)
        s.rod({(u - 0.5) * width, -drop + 0.03, -0.13}, {(u - 0.5) * width, -drop - 0.03, -0.13}, 0.008,
              cloth(tones::gold));
}

/// Bridles and a coil of rope on pegs.
void tack(Solid& s, const Plane& wall, Point at) {
    // The point is in picture pixels, but everything after this is in metres from that spot on the
    // wall, with negative z coming out into the room.
    const Scope hung = onWall(s, wall, at);
    s.box({-0.45, -0.04, -0.05}, {0.45, 0.04, 0}, across(beams()));
    for (const double x : {-0.3, 0.0, 0.3}) s.rod({x, 0, -0.03}, {x, 0.02, -0.12}, 0.015, beams());
    const Material strap = cloth({0x1c0c06, 0x4c2410, 0x7c4424, 0xa86c3c});
    s.wire(arc({-0.3, -0.22}, 0.12, 0.24, -pi * 0.95, pi * 0.05), -0.1, 0.012, strap);
    s.wire(circle({-0.3, -0.4}, 0.04), -0.1, 0.008, metal(tones::steel));
    // Each turn is a little wider, shifted sideways and further from the wall than the last, so
    // the loops read as separate strands instead of merging into one.
    for (int turn = 0; turn < 5; ++turn)
        s.wire(oval({0.0 + turn * 0.004, -0.22}, 0.12 + turn * 0.01, 0.2), -0.08 - turn * 0.01, 0.014,
               cloth(tones::straw));
    s.wire(arc({0.3, -0.2}, 0.1, 0.2, -pi, 0), -0.1, 0.012, strap);
}

/// The lower leaf of a stable door, swung back into the stall, at an opening's sill.
void halfDoor(Solid& s, double width, double swing) {
    // The frame's origin is the hinge, at the left jamb, so the x values below are distances from
    // the hinge and the whole leaf turns as one. The swing is in radians: the aisle's 0.75 is
    // about 43 degrees.
    const Scope hinged = s.at({-width / 2, 0, 0.1}, swing);
    s.box({0, 0.05, 0}, {width - 0.04, 1.15, 0.05}, boards());
    for (const double y : {0.2, 0.95}) s.box({0.02, y, -0.02}, {width - 0.06, y + 0.1, 0}, across(beams()));
    s.bar({0.08, 0.28, -0.02}, {width - 0.12, 0.92, -0.02}, 0.09, 0.02, beams());
    s.box({0, 1.1, -0.03}, {width - 0.04, 1.18, 0.08}, across(beams()));
}

// The handle runs from foot to top and the tines carry on 0.28 in the same direction, so leaning
// the handle leans the head too. The tines are spread along x only, whatever the lean. The two
// ends must differ, or there is no direction to take.
void pitchfork(Solid& s, Vec3 foot, Vec3 top) {
    s.rod(foot, top, 0.018, timber(tones::oak * grey(1.3)));
    const Vec3 along = unit(top - foot);
    for (const double x : {-0.06, 0.0, 0.06})
        s.rod(top + Vec3{x, 0, 0}, top + Vec3{x * 1.2, 0, 0} + along * 0.28, 0.007, metal(tones::steel));
    s.rod(top + Vec3{-0.07, 0, 0}, top + Vec3{0.07, 0, 0}, 0.01, metal(tones::steel));
}

// The aisle, with the stall to the left and the way back to the courtyard to the right.

constexpr Area stallWay{190, 392, 226, 440}, courtyardWay{858, 380, 196, 450};

/// The sunny courtyard beyond the door, by the aisle's own camera.
Canvas courtyardGlimpse(const Camera& camera) {
    // Using the aisle's camera makes the yard's ground and horizon continue the aisle's
    // perspective when outlook sets this picture behind the door.
    Canvas c = castleCanvas(camera, {-6, 5, 5});
    summerSky(c, camera.horizon, 21);
    Solid s;
    s.level(box(-10, 2, 30, 40), 0, courtyardPaving([](Point p) { return 0.6 - std::abs(p.x - 13) * 0.2; }));
    curtainWall(s, {2, 0, 22}, {30, 0, 22}, 4.6);
    roundTower(s, {12, 0, 21}, 1.5, 8, TowerTop::cone);
    barrel(s, camera.onGround({800, 470}), 0.8);
    bucket(s, camera.onGround({850, 460}));
    mound(s, camera.onGround({905, 520}), {0.5, 0.4, 0.4}, hay());
    render(c, s, openAir);
    // This straw is painted on the finished picture, so it has to follow render. It sits where the
    // mound above was placed, in pixels.
    strawOver(c, oval({905, 505}, 70, 40), 12);
    return c;
}

Solid aisle(const View& view) {
    // The four points are the floor's corners in the picture, from the near left round to the near
    // right, which makes wall 0 the left, 1 the back and 2 the right. The near corners lie outside
    // the 1024-pixel frame, so the side walls run off its edges. The doorways are taken before
    // room.build, which raises the walls around them.
    Room room(view, {{-160, 760}, {318, 575}, {716, 575}, {1190, 760}}, 3.2);
    const Opening stall = room.doorway(0, stallWay, Opening::square);
    const Opening out = room.doorway(2, courtyardWay, Opening::shallow);

    Solid s;
    room.build(s, {plaster(whitewash), cobbles(0.2, tones::honeyStone * grey(0.8)), boards(), 0.25});
    room.band(s, 0, 1.25, 0.03, boards());
    room.joists(s, 0.95, 0.22, beams());
    architrave(s, stall, 0.16, beams());
    architrave(s, out, 0.16, beams());
    recess(s, stall, 2.4, planks(0.22, tones::oak * grey(1.2), false));
    outlook(s, out, 0.3, courtyardGlimpse(view));
    // A negative distance from out lies beyond the wall, so this lamp stands 0.6 outside the door
    // and shines in through it.
    s.lamp(out.plane.out(-0.6).at({0, 1.6}), afternoonSun * 0.8, 2.4);
    {
        // In this frame positive z leads away from the aisle into the recess, which is 2.4 deep,
        // so the hay at 1.0 stands well inside it.
        const Scope behind = s.on(stall.plane);
        halfDoor(s, stall.width, 0.75);
        s.lamp({0, 2, 1.6}, afternoonSun * 0.45, 1.6);
        mound(s, {0.3, 0, 1.0}, {0.65, 0.8, 0.45}, hay());
        strawHeap(s, {0, 0, 0.5}, 0.6, 0.05);
        // A quarter turn lays the coil along the side of the recess instead of across it, 0.02 in
        // from the surface.
        const Scope farSide = s.at({stall.width / 2 - 0.02, 0, 1.05}, pi / 2);
        s.rod({0, 1.75, 0}, {0, 1.77, 0.12}, 0.02, beams());
        for (int turn = 0; turn < 5; ++turn)
            s.wire(oval({turn * 0.004, 1.52}, 0.13 + turn * 0.01, 0.24 + turn * 0.008), 0.06 + turn * 0.01,
                   0.014, cloth(tones::straw));
    }
    const Plane back = room.wall(1);
    tack(s, back, {435, 300});
    {
        // The arrows are no part of the model. They are painted in paintStable as a patch around
        // (568, 386), so this peg and that patch have to move together.
        const Scope peg = onWall(s, back, {566, 394});
        s.rod({0, 0, 0}, {0, 0.03, -0.14}, 0.022, beams());
    }
    {
        const Scope rail = onWall(s, back, {676, 372});
        // The second Scope works inside the first and enlarges the saddle about its seat, so it
        // grows without leaving its place on the wall.
        const Scope larger = s.at({}, 0, 1.2);
        saddleOnRack(s);
    }
    {
        const Scope rail = onWall(s, back, {405, 415});
        horseBlanket(s, 0.9, 0.75);
    }
    {
        const Scope hook = onWall(s, back, {520, 200});
        s.rod({0, 0, 0}, {0, 0, -0.2}, 0.012, metal(tones::iron));
        lantern(s, {0, -0.35, -0.2}, firelight * 0.5);
    }
    barrel(s, view.onGround({478, 660}), 0.75);
    bucket(s, view.onGround({392, 640}));
    sack(s, view.onGround({712, 640}), 0.55);
    crate(s, view.onGround({640, 610}), 0.4, 0.2);
    pitchfork(s, view.onGround({352, 600}), view.onGround({352, 600}) + Vec3{0.1, 1.45, 0.3});
    strawHeap(s, view.onGround({560, 680}), 0.5, 0.06);
    strawHeap(s, view.onGround({140, 740}), 0.7, 0.08);
    s.lamp({0.3, 2.5, 3.5}, {0.4, 0.34, 0.27}, 3);
    return s;
}

void paintStable(Output& out) {
    Canvas c;
    c.view = {{300, 1.65, 700}, {0.2, 0.18, 0.2}, {sunFrom({-0.9, 0.7, -0.4}, afternoonSun * 1.2)}};
    c.grade.vignette = 0.6;
    render(c, aisle(c.view), {.haze = rgb(0x3c3020), .hazePerMetre = 0.03, .sunbeams = 0.16});
    strawOver(c, box(0, 540, 1024, 768), 14, 0.25);
    strawOver(c, box(stallWay.left(), 380, stallWay.right(), 640), 16);
    illuminate(c, loop({{770, 600}, {930, 640}, {900, 760}, {640, 740}}), 40, {1.35, 1.2, 0.95});
    shaft(c, {{790, 170}, {950, 190}, {900, 740}, {620, 720}}, 36, rgb(0xfff0c0), 0.12);
    cobweb(c, {318, 40}, 0.2, 1.4, 70);
    motes(c, {760, 420, 320, 400}, 90, rgb(0xfff0c8));
    out.background("images/scenes/scene_vavide_stable.jpg", c);
    // The background has already been written, so it shows the bare peg; the arrows exist only in
    // this patch.
    out.patch("images/items/item_arrows.jpg", c, {568, 386, 90, 150}, [](Canvas& state) {
        paintItem(state, Item::arrows, {.centre = {568, 392}, .size = 140, .turn = degrees(-8)});
    });
    out.review("vavide_stable", {{190, 400, 380, 600}, {840, 400, 340, 600}, {568, 386, 90, 150}});
}

// The stall: the cupboard of horseshoes high on its back wall, the heap of hay, and a feed box.

// The stall shows the cupboard just as its close-up does, scaled down about the first socket.
constexpr double panelScale = 49.0 / 253;
// The same socket's centre in both pictures. It is the fixed point of the scaling, so an error
// here shifts the whole cupboard.
constexpr Point firstSocketInStall{372, 188}, firstSocketInCloseUp{394, 283};
// Centre and size: the panel covers x from 334 to 460 and y from 155 to 263, with the four sockets
// grouped about its middle.
constexpr Area panelArea{397, 209, 126, 108};
// The order gives the horseshoe patches their numbers: upper left, upper right, lower left, lower
// right. The first entry must equal firstSocketInStall, and the 49 pixels between columns are the
// 49 in panelScale.
constexpr std::array<Point, 4> socketsInStall{{{372, 188}, {421, 188}, {372, 231}, {421, 231}}};
constexpr Colour stallLight{0.92, 0.84, 0.72};

// Maps close-up coordinates to the stall's picture while the returned Scope lives. The offset
// comes to about (295.7, 133.2), so the close-up's (394, 283), scaled to (76.3, 54.8), lands on
// (372, 188) as it should.
Scope asInCloseUp(Canvas& c) {
    return c.at(firstSocketInStall - firstSocketInCloseUp * panelScale, panelScale);
}

Solid stallBox(const View& view) {
    Room room(view, {{-120, 760}, {96, 598}, {930, 598}, {1150, 760}}, 3);
    const Opening window = room.window(0, {30, 236, 62, 150}, Opening::round);
    Solid s;
    room.build(s, {planks(0.24, tones::oak * grey(1.1), false), cobbles(0.22, tones::honeyStone * grey(0.75)),
                   boards(), 0.2});
    room.joists(s, 0.85, 0.2, beams());
    daylight(s, window, 0.3, {0xf8e8b0, 0xd0e4e0, 0xa0c8e8});
    const Plane back = room.wall(1);
    // At y 598 these points lie on the foot of the back wall, so each post rises from the floor
    // through the room's full height of 3.
    for (const double x : {96.0, 640.0}) {
        const Scope post = onWall(s, back, {x, 598});
        s.box({-0.09, 0, -0.14}, {0.09, 3, -0.02}, beams());
    }
    // The studs either side of the cupboard, its rope, and the shelf of straw under it, as its close-up
    // shows them.
    for (const double x : {306.0, 487.0}) {
        // The studs have to stay clear of panelArea, which ends at 334 and 460, or the cupboard
        // would be painted over them.
        const Scope stud = onWall(s, back, {x, 598});
        s.box({-0.05, 0, -0.07}, {0.05, 3, 0}, beams());
    }
    {
        const Scope hung = onWall(s, back, {324, 176});
        s.rod({0, 0, 0}, {0, 0, -0.05}, 0.012, metal(tones::iron));
        for (const double spread : {0.0, 0.03, 0.06})
            s.wire(oval({0, -0.13 - spread / 2}, 0.02 + spread / 2, 0.12 + spread), -0.04, 0.009,
                   cloth(tones::straw));
    }
    {
        const Scope ledge = onWall(s, back, {397, 284});
        s.box({-0.56, -0.04, -0.2}, {0.56, 0, 0}, across(beams()));
        strawHeap(s, {0.1, 0, -0.1}, 0.3, 0.03);
    }
    {
        const Scope rail = onWall(s, back, {513, 420});
        s.box({-2.4, -0.06, -0.1}, {2.4, 0.06, 0}, across(beams()));
    }
    {
        // The feed box, on whose lid something bright has been left.
        const Scope placed = s.at(view.onGround({290, 640}));
        s.box({-0.62, 0, -0.2}, {0.62, 0.72, 0.45}, planks(0.16, tones::oak * grey(0.95), false));
        s.box({-0.66, 0.72, -0.24}, {0.66, 0.78, 0.47}, across(beams()));
        for (const double x : {-0.6, 0.6}) s.box({x - 0.04, 0, -0.23}, {x + 0.04, 0.72, -0.2}, beams());
    }
    {
        const Scope hung = onWall(s, back, {160, 300});
        s.rod({0, 0, 0}, {0, 0, -0.22}, 0.012, metal(tones::iron));
        lantern(s, {0, -0.4, -0.22}, firelight * 0.5);
    }
    {
        const Scope hung = onWall(s, back, {860, 250});
        for (int turn = 0; turn < 6; ++turn)
            s.wire(oval({turn * 0.005, -0.26}, 0.14 + turn * 0.012, 0.24 + turn * 0.01), -0.06 - turn * 0.012,
                   0.016, cloth(tones::straw));
        s.rod({0, 0, 0}, {0, 0.02, -0.14}, 0.02, beams());
    }
    // The flint's patch at (714, 464) lies near the top of this largest heap, so the heap's place
    // and height matter to it.
    mound(s, view.onGround({740, 640}), {1.3, 1.0, 0.7}, hay());
    mound(s, view.onGround({870, 630}), {0.8, 0.7, 0.5}, hay());
    mound(s, view.onGround({600, 660}), {0.75, 0.55, 0.5}, hay());
    mound(s, view.onGround({905, 660}), {0.6, 0.45, 0.45}, hay());
    tack(s, back, {590, 290});
    {
        // The height of 420 is that of the long rail above, so the blanket hangs from it.
        const Scope rail = onWall(s, back, {468, 420});
        horseBlanket(s, 0.55, 0.62);
    }
    pitchfork(s, view.onGround({975, 640}), view.onGround({975, 640}) + Vec3{-0.25, 1.5, 0.25});
    bucket(s, view.onGround({110, 700}), 0.34);
    strawHeap(s, view.onGround({450, 700}), 0.7, 0.05);
    s.lamp(window.plane.out(0.5).at({0, 1.2}), afternoonSun * 0.5, 2.2);
    s.lamp({0.5, 2.4, 2.2}, {0.4, 0.35, 0.28}, 2.6);
    return s;
}

/// Each socket sits on a smooth painted square, so that a horseshoe's roundel looks the same at any quarter.
void socketPlates(Canvas& c) {
    constexpr Colour iron = rgb(0x7a3222);
    for (const Point at : socketsInStall) {
        const Outline rim = circle(at, 19.6);
        // The fill leaves the round hole open, so the panel's own drawing still shows inside the
        // rim. Plates 42 wide just fit the rows, which are 43 apart.
        fill(c, withHole(box(Area{at, 42, 42}), rim), iron);
        line(c, closed(box(Area{at, 41, 41})), 0.8, rgb(0x120e0c));
        for (const Point corner : {Point{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}) {
            // At 18.2 along both axes a rivet is about 25.7 from the centre, outside the rim's
            // 19.6 and inside the plate's edge.
            fill(c, circle(at + corner * 18.2, 1.3), rgb(0x8a7a5c));
        }
        line(c, rim, 1.6, rgb(0x120e0c), 0.6);
    }
}

void panelShut(Canvas& c) {
    {
        // The scaling must end with this block, because socketPlates works in the stall's own
        // pixels.
        const Scope placed = asInCloseUp(c);
        drawRaised(c, horseshoePanelFace(false), 14);
    }
    socketPlates(c);
    // The light comes last so that it tints the panel and the plates alike.
    illuminate(c, box(panelArea.grown(4)), 0, stallLight);
}

void paintStall(Output& out) {
    const std::string object = "images/objects/obj_vavide_stable_stall_";
    Canvas c;
    c.view = {{330, 1.6, 760}, {0.19, 0.17, 0.19}, {sunFrom({0.8, 0.75, 0.5}, afternoonSun)}};
    c.grade.vignette = 0.6;
    render(c, stallBox(c.view), {.haze = rgb(0x3c3020), .hazePerMetre = 0.03, .sunbeams = 0.16});
    shaft(c, {{8, 176}, {60, 166}, {860, 470}, {640, 640}}, 30, rgb(0xffe0a0), 0.26);
    strawOver(c, box(0, 600, 1024, 768), 14, 0.3);
    strawOver(c, loop({{470, 700}, {560, 560}, {650, 460}, {720, 420}, {800, 430}, {900, 500}, {1000, 600}, {1024, 700}}), 20);
    strawOver(c, box(300, 262, 494, 290), 9);
    illuminate(c, oval({720, 480}, 190, 80), 60, {1.4, 1.22, 0.92});
    cobweb(c, {96, 70}, 0.1, 1.5, 60);
    motes(c, {300, 330, 500, 300}, 60, rgb(0xfff0c8));
    // Kept from before the shut panel is painted, because the open cupboard needs the plain wall
    // behind it.
    const Canvas bare = c;
    panelShut(c);
    out.background("images/scenes/scene_vavide_stable_stall.jpg", c);

    for (int i = 0; i < 4; ++i) {
        const Point at = socketsInStall[i];
        out.patch(object + "horseshoe_" + std::to_string(i + 1) + ".jpg", c, {at, 40, 40},
                  [at](Canvas& state) {
                      {
                          // The tile is drawn about its own origin, so placing it needs only the
                          // socket's centre and not the close-up's offset.
                          const Scope placed = state.at(at, panelScale);
                          draw(state, horseshoeTileFace());
                      }
                      illuminate(state, circle(at, 21), 0, stallLight);
                  });
    }
    // The returned canvas has the cupboard open, and the lion's patch starts from it; started from
    // c, the lion would stand before shut doors.
    Canvas open = out.patch(object + "puzzle_open.jpg", c, panelArea, [&bare](Canvas& state) {
        // The clip confines the bare wall, the open doors and the widened light to the panel,
        // leaving the surroundings as they were.
        const Scope within = state.clipped(box(panelArea));
        draw(state, bare);
        {
            const Scope placed = asInCloseUp(state);
            drawRaised(state, horseshoePanelFace(true), 14);
        }
        illuminate(state, box(panelArea.grown(4)), 0, stallLight);
    });
    out.patch(object + "lion.jpg", open, {395, 229, 44, 58}, [](Canvas& state) {
        {
            const Scope placed = asInCloseUp(state);
            const Scope stood = state.at({518, 602}, 0.82);
            drawRaised(state, lionFigure(3), 9);
        }
        illuminate(state, box({395, 229, 44, 58}), 0, stallLight);
    });
    out.patch("images/items/item_heart_left.jpg", c, {289, 457, 96, 86}, [](Canvas& state) {
        paintItem(state, Item::heart_left,
                  {.centre = {289, 468}, .size = 92, .turn = degrees(-10), .squash = 0.62});
    });
    out.patch("images/items/item_flint.jpg", c, {714, 464, 96, 80}, [](Canvas& state) {
        paintItem(state, Item::flint, {.centre = {714, 464}, .size = 76, .turn = degrees(12)});
        // Straw painted after the flint covers its lower edge, between y 477 and 499, so it looks
        // sunk in the hay.
        strawOver(state, oval({714, 488}, 40, 11), 10, 0.5);
    });
    out.review("vavide_stable_stall", {{512, 660, 838, 186},
                                       {404, 214, 175, 160},
                                       {727, 482, 428, 200},
                                       {289, 457, 96, 86},
                                       {714, 464, 96, 80}});
}

// Each Place ties a scene's name to the function that paints it; nothing else here calls those
// functions.
const Place stable{"vavide_stable", paintStable}, stall{"vavide_stable_stall", paintStall};

}  // namespace
}  // namespace art
