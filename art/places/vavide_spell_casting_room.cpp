// The spell-casting room at the top of the tower: the mirror that opens on the other world, the dais with
// its five stones and its button, and the balcony outside, where the lattice climbs to the bedroom.
#include "items/items.hpp"
#include "kit/castle.hpp"
#include "kit/climbing.hpp"
#include "kit/hall.hpp"
#include "kit/heraldry.hpp"
#include "kit/interior.hpp"
#include "kit/ornament.hpp"
#include "kit/pedestal.hpp"
#include "places/maze/otherworld.hpp"

namespace art {
namespace {

constexpr Ramp towerStone{0x2c2834, 0x5a5060, 0x857a8a, 0xb4a8b4};
constexpr Ramp slate{0x1c1c28, 0x343448, 0x565a70, 0x8c90a4};
// The mirror's rectangle is 168 by 330, the size of the oval glass in mirrorFace. portalArea is
// larger on all four sides, and haloArea reaches on to x 344 for the light that spreads into the
// room.
constexpr Area mirrorOnCanvas{110, 292, 168, 330}, portalArea{104, 313, 210, 380},
    haloArea{174, 316, 340, 470}, buttonArea{507, 473, 96, 64};

struct Stone {
    Item ball;
    // A canvas point on the top of the dais, not on the floor: resolve it at daisHeight, or the
    // stone lands too far away.
    Point at;
    std::string name;
};

// This order also colours the bottles on the shelf in tower, from left to right, and that loop
// reads exactly five. dais sorts its own copy, so the gold lines do not depend on it.
const std::array<Stone, 5> stones{{
    {Item::violet_ball, {655, 461}, "violet"},
    {Item::yellow_ball, {605, 522}, "yellow"},
    {Item::red_ball, {414, 522}, "red"},
    {Item::green_ball, {363, 456}, "green"},
    {Item::blue_ball, {509, 431}, "blue"},
}};

constexpr double daisHeight = 0.16;

/// The mirror's face, 260 by 500 about its centre: gilt, with the sun over it. Open, its glass is the way
/// through, swirling with the other world's colours.
Canvas mirrorFace(bool open) {
    // Margin 0 is the glass, 18 the outside of the frame, and 9 the beading midway between.
    const auto rim = [](double margin) { return oval({0, 0}, 84 + margin, 165 + margin); };
    Canvas c = Canvas::centred(260, 500);
    {
        const Scope glass = c.clipped(rim(0));
        if (open) {
            paint(c, rim(0), [](Point p) {
                // r is 0 in the middle and 1 at the rim of the oval. Adding r * 5.5 to the angle
                // twists the colours further the farther out they lie, which makes the swirl.
                const double r = length(Point{p.x / 84, p.y / 165}), turn = std::atan2(p.y, p.x) + r * 5.5;
                // The noise is read at the cosine and sine of the turn, not at the turn itself,
                // because atan2 jumps from pi to -pi on the left and would leave a seam there.
                const double swirl = fbm(std::cos(turn) * 2.2 + r * 3, std::sin(turn) * 2.2, 4);
                const Colour deep = mix(rgb(0x281458), rgb(0x7848c8), swirl);
                // Turquoise fades with 1 - r, to nothing at the rim; the near-white heart is
                // strongest in the middle and gone by r 0.35.
                return mix(mix(deep, maze::turquoise, ease(0.45, 0.8, swirl) * (1 - r) * 1.2), rgb(0xfff4ff),
                           ease(0.35, 0, r) * 0.8);
            });
            maze::floatingIsland(c, {-20, 70}, 40, 0.6, true);
            maze::floatingIsland(c, {28, -60}, 26, 0.7);
            for (int i = 0; i < 18; ++i) {
                // Steps of 2.4 in angle scatter the glints round a widening spiral. The last is 20
                // + 17 * 3.6 = 81.2 from the middle, still inside the glass, whose half-width is
                // 84.
                const Point at = polar(i * 2.4, 20 + i * 3.6);
                maze::glint(c, at, 3 + i % 4, i % 3 ? white : maze::turquoise);
            }
        } else {
            gradient(c, rim(0), {-60, -150}, {60, 150}, {0x201c2c, 0x3c3850, 0x5c5874, 0x2c283c});
            for (const double y : {-90.0, -20.0})
                wash(c, ribbon({{-70, y + 60}, {70, y - 40}}, 22 - y * 0.05, 16), 8, white, 0.14);
        }
    }
    Relief r({0, 10, 260, 500});
    const Stuff gold = stuff::gold();
    r.slab(withHole(rim(18), rim(0)), gold, 12, 7);
    beading(r, rim(9), 3.4, gold);
    flourish(r, {0, -180}, 150, gold);
    flourish(r, {0, 172}, 150, gold, pi);
    // Low on the crown, so that the sun stays in sight on the widest screens.
    emboss(r, Emblem::sun, {{0, -188}, 42}, gold);
    draw(c, r.lit());
    return c;
}

/// The dais, by the canvas points of its stones: a ring of slate with its five coloured stones, each
/// carved with its ball's sign, and the button in the middle.
void dais(Solid& s, const View& view, bool pressed) {
    const Vec3 centre = view.onGround({509, 478}, daisHeight);
    const Material rim = ashlar(0.45, 0.16, towerStone * grey(1.1));
    {
        // The centre is found at the height of the dais's top and then dropped to height 0, so the
        // drum stands on the floor while its top is where the canvas point asks.
        const Scope placed = s.at({centre.x, 0, centre.z});
        s.prism(polygon({}, 1.24, 24), 0, daisHeight, rim);
        s.level(polygon({}, 1.17, 24), daisHeight + 0.002, marble(slate));
        s.prism(polygon({}, 1.36, 24), 0, 0.05, rim);
    }
    // Gold runs in the slate from each stone to the button, and round through all five.
    const Vec3 middle = view.onGround({507, 480}, daisHeight);
    std::vector<Vec3> ring;
    for (const Stone& stone : stones) ring.push_back(view.onGround(stone.at, daisHeight));
    // The rods below join neighbours, so the stones must go round the button in order or the lines
    // would cross. The table is in such an order now; the sort keeps the ring right if it changes.
    std::ranges::sort(ring, {}, [&](Vec3 p) { return std::atan2(p.z - middle.z, p.x - middle.x); });
    for (size_t i = 0; i < ring.size(); ++i) {
        // The remainder closes the ring: with five stones, i = 4 joins back to 0.
        s.rod(ring[i], ring[(i + 1) % ring.size()], 0.012, metal(tones::gold));
        s.rod(mix(ring[i], middle, 0.25), mix(ring[i], middle, 0.8), 0.009, metal(tones::gold));
    }
    for (const Stone& stone : stones) {
        const Vec3 at = view.onGround(stone.at, daisHeight);
        const Colour colour = colourOfBall(stone.ball);
        const Material face = pictured(device(emblemOfBall(stone.ball), rgb(0xf0d890)), {0, 0, 0.3, 0.3},
                                       marble(Ramp::around(colour * grey(0.55))));
        const Scope placed = s.at(at);
        s.prism(polygon({}, 0.2, 8), -0.01, 0.03, metal(tones::gold));
        s.prism(polygon({}, 0.17, 8), 0, 0.05, face);
    }
    const Vec3 at = view.onGround({507, 480}, daisHeight);
    const Scope placed = s.at(at);
    s.prism(circle({}, 0.19), -0.01, 0.04, metal(tones::gold));
    // Pressing lowers the profile and keeps its radii. The button's edge stands at 0.03 + 0.04 =
    // 0.07 when up and at 0.03 + 0.01 = 0.04 when pressed, level with the top of the gold collar.
    s.lathe({0, 0.03, 0},
            {{0.15, 0},
             {0.15, pressed ? 0.01 : 0.04},
             {0.11, pressed ? 0.02 : 0.065},
             {0, pressed ? 0.025 : 0.08}},
            marble(Ramp::around(rgb(0xb8a0e0))), 32);
}

Solid tower(const View& view, bool pressed) {
    // paintRoom repeats these four corners and the height to find the mirror's wall; change both,
    // or the mirror leaves it. Wall 0 is the mirror's, 1 the back, 2 the balcony's.
    Room room(view, {{-70, 482}, {250, 430}, {780, 430}, {1100, 504}}, 4.2);
    const Opening balcony = room.doorway(2, {922, 300, 168, 420}, Opening::pointed);
    const Opening rose = room.window(1, {515, 150, 170, 170}, Opening::round);
    Solid s;
    const Material walls = ashlar(0.55, 0.3, towerStone);
    room.build(s, {walls, ashlar(0.7, 0.7, towerStone * grey(0.8), 0.2), planks(0.3, tones::oldOak), 0.3});
    room.joists(s, 1.1, 0.28, timber(tones::oldOak));
    room.band(s, 0, 0.3, 0.04, ashlar(0.8, 0.3, towerStone * grey(0.7)));
    surround(s, balcony, 0.26, towerStone);
    outlook(s, balcony, 4, [] {
        Canvas c;
        valleyFromAbove(c, 300, 12);
        illuminate(c, box(wholeScene), 0, {1.1, 0.82, 0.95});
        return c;
    }());
    s.lamp(balcony.plane.out(-0.8).at({0, 1.8}), rgb(0xffc890) * 0.9, 2.6);
    hallWindow(s, rose, stainedGlass, towerStone);
    const Plane back = room.wall(1);
    for (const auto& [at, emblem] :
         {std::pair{Point{392, 40}, Emblem::lion}, {{640, 40}, Emblem::hourglass}}) {
        const Scope hung = onWall(s, back, at);
        castleBanner(s, 0.5, 1.5, emblem);
    }
    {
        const Scope placed = onWall(s, back, {310, 430});
        bookcase(s, {0.95, 2, 0.35}, 5, tones::oldOak);
    }
    {
        const Scope placed = onWall(s, back, {725, 430});
        bookcase(s, {0.95, 2, 0.35}, 5, tones::oldOak);
    }
    {
        const Scope shelved = onWall(s, back, {515, 330});
        shelf(s, 1.1, 0.22, tones::oldOak);
        for (int i = 0; i < 5; ++i)
            bottle(s, {-0.45 + i * 0.22, 0, -0.1}, 0.16 + 0.05 * (i % 2), colourOfBall(stones[i].ball));
    }
    candelabrum(s, view.onGround({232, 520}), 1.6, 0.6);
    candelabrum(s, view.onGround({806, 520}), 1.6, 0.6);
    bookPile(s, view.onGround({860, 640}), 4);
    bookPile(s, view.onGround({150, 700}), 3);
    {
        const Scope laid = s.at(view.onGround({512, 712}));
        rug(s, 2.6, 1.1, {0x140c2c, 0x2c1c58, 0x48308c, 0x7858b8}, tones::gold);
    }
    scroll(s, view.onGround({700, 690}), view.onGround({790, 676}));
    {
        // The balcony, beyond the door.
        const Plane outside = balcony.plane.out(-1.4);
        balustrade(s, outside.at({-1.6, 0}), outside.at({1.6, 0}), ashlar(0.5, 0.3, dressedStone));
    }
    dais(s, view, pressed);
    s.lamp({0, 3.2, 3.6}, rgb(0xc8a0ff) * 0.3, 3);
    s.lamp(view.onGround({509, 478}, 0.6), rgb(0xb088ff) * 0.35, 1.2);
    return s;
}

// Paints the room without its mirror, which paintRoom draws on afterwards. The button's picture
// can call this alone because buttonArea, x 459 to 555, is well clear of the mirror.
void room(Canvas& c, bool pressed) {
    render(c, tower(c.view, pressed), {.haze = rgb(0x281c3c), .hazePerMetre = 0.035, .sunbeams = 0.12});
}

void mirror(Canvas& c, const Plane& wall, bool open) {
    // areaOn turns the canvas rectangle into the wall's own measure, so that the face takes the
    // slant of the side wall.
    drawOnPlane(c, mirrorFace(open), wall, areaOn(wall, mirrorOnCanvas), 0.35);
}

/// Light alone, on a transparent canvas wide enough that it fades out before its edges.
Canvas stoneGlow(const Stone& stone) {
    // This leaves 80 above and below the stone. The wide glow reaches 56, and the shaft 66 plus
    // its softening of 8, that is 74, so neither is cut at the canvas's edge.
    Canvas c({stone.at, 180, 160}, 1);
    const Colour colour = colourOfBall(stone.ball);
    glow(c, stone.at, 56, colour, 1);
    glow(c, stone.at, 28, mix(colour, white, 0.5), 0.9);
    shine(
        c, oval(stone.at, 24, 10), [&](Point) { return mix(colour, white, 0.3) * 0.6; }, 3);
    shaft(c,
          {stone.at + Point{-20, 0}, stone.at + Point{20, 0}, stone.at + Point{12, -66},
           stone.at + Point{-12, -66}},
          8, colour, 0.45);
    return c;
}

void paintRoom(Output& out) {
    const std::string object = "images/objects/obj_vavide_spell_casting_room_",
                      folder = "images/puzzles/vavide_spell_casting_room/";
    Canvas c;
    c.view = {{267, 1.3, 700}, {0.13, 0.12, 0.22}, {sunFrom({1, 0.38, 0.5}, rgb(0xffa860) * 1.6)}};
    c.grade.vignette = 0.6;
    const Room shell(c.view, {{-70, 482}, {250, 430}, {780, 430}, {1100, 504}}, 4.2);
    room(c, false);
    mirror(c, shell.wall(0), false);
    motes(c, {512, 300, 500, 300}, 60, rgb(0xf0d8ff));
    illuminate(c, oval({850, 505}, 130, 34), 40, {1.35, 1.15, 0.9});
    shaft(c, {{872, 130}, {1000, 170}, {930, 530}, {760, 520}}, 30, rgb(0xffc888), 0.16);
    motes(c, {860, 380, 220, 260}, 50, rgb(0xffe0b0));
    out.background("images/scenes/scene_vavide_spell_casting_room.jpg", c);
    repaint(out, object + "button_down.jpg", c, buttonArea, [](Canvas& state) { room(state, true); });
    // patch gives back the canvas it painted, and the glow below starts from that, so its picture
    // has the open mirror in it too.
    const Canvas portal = out.patch(object + "portal.jpg", c, portalArea,
                                    [&](Canvas& state) { mirror(state, shell.wall(0), true); });
    out.patch(object + "portal_glow.jpg", portal, haloArea, [](Canvas& state) {
        shine(
            state, oval({112, 300}, 80, 170), [](Point) { return rgb(0x9060e0) * 0.5; }, 40);
        illuminate(state, oval({190, 480}, 120, 50), 30, {1.4, 1.2, 1.7});
        glow(state, {110, 300}, 150, maze::turquoise, 0.25);
    });
    for (const Stone& stone : stones)
        out.picture(folder + "stone_glow_" + stone.name + ".png", stoneGlow(stone));
    out.review("vavide_spell_casting_room",
               {{920, 320, 200, 460}, {110, 290, 200, 360}, {506, 505, 440, 150}, {506, 475, 120, 80}});
}

// The balcony: the tower's face with the door in, and the lattice that climbs to the balcony above.

constexpr Camera balconyCamera{330, 1.6, 800};
constexpr Area doorArea{550, 340, 150, 290};

void wateringCan(Solid& s, Vec3 foot) {
    const Scope placed = s.at(foot, -0.5);
    const Material tin = metal(tones::steel * Colour{0.9, 0.95, 1}, 0.4);
    // Pairs are radius and height. The spout starts at 0.1, inside the body's 0.12, and so does
    // the handle, which leaves no gap at the joints.
    s.lathe({}, {{0.11, 0}, {0.12, 0.02}, {0.12, 0.24}, {0.1, 0.26}, {0, 0.26}}, tin, 24);
    s.tube({{0.1, 0.05, 0}, {0.24, 0.2, 0}, {0.32, 0.34, 0}}, 0.022, 0.014, tin);
    s.lathe({0.33, 0.34, 0}, {{0.015, 0}, {0.04, 0.03}, {0, 0.035}}, tin, 12);
    s.tube({{-0.1, 0.2, 0}, {-0.05, 0.38, 0}, {0.06, 0.38, 0}, {0.08, 0.26, 0}}, 0.012, 0.012, tin);
}

// withRoom adds the recess and the violet light behind the door; without it the wall is still
// pierced and the door still hung.
void balconySolid(Solid& s, bool withRoom) {
    const Plane face = balconyCamera.wallBetween({-200, 566}, {760, 566});
    const Opening way = doorwayOn(face, doorArea, Opening::pointed);
    // The 550 is doorArea's centre, written again: the small window and the lantern are placed
    // from doorX, so move both together. span is the wall's right-hand end, where the quoins go.
    const double span = face.local(Point{760, 566}).x, doorX = face.local(Point{550, 566}).x;
    piercedWall(s, face, box(-1, -0.5, span, 9), {way}, 0.6, castleWalling(0.5));
    surround(s, way, 0.24, dressedStone);
    if (withRoom) {
        recess(s, way, 2.2, ashlar(0.55, 0.3, towerStone));
        s.lamp(way.plane.out(-1.4).at({0, 1.6}), rgb(0xc090ff) * 0.8, 1.6);
    }
    door(s, way, {.wood = tones::oak * Colour{1.1, 0.9, 0.85}, .hinge = Door::left, .swing = 1.15});
    {
        const Scope onFace = s.on(face);
        // Quoins of dressed stone finish the tower's corner.
        for (int course = 0; course < 16; ++course) {
            // Courses are 0.34 apart and their stones 0.32 high, leaving joints of 0.02. Even
            // courses are 0.58 wide and odd ones 0.34, which gives the corner its toothed edge.
            const double y = course * 0.34, width = course % 2 ? 0.34 : 0.58;
            s.box({span - width, y, -0.04}, {span + 0.02, y + 0.32, 0.6}, ashlar(0.6, 0.34, dressedStone));
        }
        const double latticeX = face.local(Point{226, 566}).x;
        // Centred at half its height, 1.85, the lattice runs from the ground to 3.7, just under
        // the balcony's floor at 3.72.
        lattice(s, {latticeX, 1.85, 1.55, 3.7});
        // The wisteria's bed, at the lattice's foot.
        s.box({latticeX - 1.05, 0, -0.55}, {latticeX + 1.05, 0.42, 0}, ashlar(0.45, 0.21, dressedStone));
        s.level(box(latticeX - 0.95, -0.45, latticeX + 0.95, -0.08), 0.4,
                plaster({0x1c140c, 0x3c2c1c, 0x5c4428, 0x74583a}));
        // The bedroom's balcony, overhead.
        s.box({latticeX - 1.6, 3.72, -1.3}, {latticeX + 1.6, 4.1, 0}, ashlar(0.6, 0.35, dressedStone));
        for (const double x : {-1.4, -0.5, 0.4, 1.3})
            s.box({latticeX + x - 0.1, 3.4, -0.9}, {latticeX + x + 0.1, 3.72, 0},
                  ashlar(0.3, 0.3, dressedStone));
        lancet(s, {doorX, 2.95, 0}, 0.36, 0.8);
        s.rod({doorX + 1.05, 2.3, 0}, {doorX + 1.05, 2.3, -0.3}, 0.015, metal(tones::iron));
        s.rod({doorX + 1.05, 2.05, 0}, {doorX + 1.05, 2.3, -0.3}, 0.012, metal(tones::iron));
        lantern(s, {doorX + 1.05, 1.9, -0.3}, firelight * 0.25);
    }
    const Material flags = ashlar(0.6, 0.6, dressedStone * grey(0.85));
    s.level(box(-6, 2, 8, 12), 0, flags);
    const Vec3 nearRight = balconyCamera.onGround({1000, 780}), farRight = balconyCamera.onGround({785, 566});
    balustrade(s, farRight + Vec3{0.2, 0, 0}, nearRight + Vec3{0.2, 0, 0}, ashlar(0.5, 0.3, dressedStone));
    s.box(Vec3{farRight.x + 0.05, -0.3, farRight.z}, Vec3{nearRight.x + 0.35, 0, nearRight.z - 2}, flags);
    pottedBay(s, balconyCamera.onGround({720, 610}), 1.1);
    wateringCan(s, balconyCamera.onGround({405, 610}));
}

void paintBalcony(Output& out) {
    Canvas c = castleCanvas(balconyCamera, {4, 2.2, -5});
    valleyFromAbove(c, 330, 12);
    // Tinted before the tower is rendered, so that the warm colour falls on the valley alone.
    illuminate(c, box(wholeScene), 0, {1.08, 0.86, 0.92});
    Solid s;
    balconySolid(s, true);
    render(c, s, openAir);
    // Painted flat over the render, centred on x 226, the same canvas point from which latticeX is
    // found.
    wisteria(c, {226, 345, 250, 430});
    out.background("images/scenes/scene_vavide_spell_casting_room_balcony.jpg", c);
    out.review("vavide_spell_casting_room_balcony", {{550, 340, 160, 300}, {226, 480, 270, 580}});
}

const Place spellRoom{"vavide_spell_casting_room", paintRoom},
    balcony{"vavide_spell_casting_room_balcony", paintBalcony};

}  // namespace
}  // namespace art
