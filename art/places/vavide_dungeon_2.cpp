// The chamber of the iron maiden, and the close-up of the hollow for her heart.
#include "items/items.hpp"
#include "kit/interior.hpp"

namespace art {
namespace {

constexpr Ramp stone{0x2c302c, 0x50584c, 0x787c68, 0xa0a088};
constexpr Ramp maidenIron{0x14161c, 0x343840, 0x60646c, 0x989490, 0xc8c0b0};
// The maiden's place in the room, the hollow, both heart halves and the close-up all start from
// this picture point.
constexpr Point heartCentre{506, 392};
constexpr double heartSize = 54;

struct State {
    bool gateOpen = false, lockRattled = false, maidenOpen = false;
};

/// Her half width at each height.
Outline maidenProfile() {
    // Each pair is a half width and a height. The last half width is 0, so the mirrored outline
    // and the curved shell both close at the top.
    return curve({{0.5, 0},
                  {0.44, 0.3},
                  {0.41, 0.8},
                  {0.45, 1.2},
                  {0.44, 1.4},
                  {0.31, 1.53},
                  {0.28, 1.72},
                  {0.2, 1.92},
                  {0, 2}});
}

Material rivetedPlates() {
    return [](Point p) {
        // band is the distance to the middle of the nearest strap. Straps repeat every 0.36, with
        // middles at 0.18, 0.54, 0.9 and 1.26. The limit of 1.5 on the next line drops the one at
        // 1.62, which would cross the head.
        const double rust = fbm(p.x * 7, p.y * 4, 5), band = std::abs(fraction(p.y / 0.36) - 0.5) * 0.36;
        const double strap = p.y < 1.5 ? ease(0.034, 0.028, band) : 0;
        // Rivets sit every 0.085 along the strap, and multiplying by strap keeps them off the
        // plates. The pleats use 1 - strap and so stop where a strap crosses them.
        const double rivet =
            strap * ease(0.018, 0.004, length(Point{(fraction(p.x / 0.085) - 0.5) * 0.085, band}));
        const double pleat = std::abs(std::sin(p.x * 26)) * (1 - strap) * 0.008;
        const Colour iron =
            mix(maidenIron(0.3 + rust * 0.5 + rivet * 0.3), rgb(0x7c4424), ease(0.55, 0.75, rust) * 0.7);
        return Texel{mix(iron, tones::brass(rust + rivet * 0.3), strap * 0.7),
                     strap * 0.012 + rivet * 0.012 + pleat + rust * 0.004, 0.6};
    };
}

/// A calm face with closed eyes, for x and y from -1 to 1.
Texel maidenFeatures(Point p) {
    // Using the distance from the middle line mirrors each feature, so one eye, brow and nostril
    // are enough for both sides.
    const double x = std::abs(p.x);
    const auto swell = [&](Point centre, Point size) {
        const Point d{(x - centre.x) / size.x, (p.y - centre.y) / size.y};
        return std::exp(-dot(d, d));
    };
    // The closed lid follows a curve that is lowest at x 0.38, y 0.13 and rises towards both
    // corners. The brow below has the opposite sign and arches downwards at its ends.
    const double lash = ease(0.035, 0.01, std::abs(p.y - 0.13 - squared(x - 0.38) * 1.8)) *
                        ease(0.24, 0.18, std::abs(x - 0.38));
    const double brow =
        ease(0.035, 0.01, std::abs(p.y - 0.42 + squared(x - 0.4) * 1.1)) * ease(0.32, 0.2, std::abs(x - 0.4));
    const double mouth = ease(0.025, 0.005, std::abs(p.y + 0.5)) * ease(0.3, 0.2, x);
    const double height = swell({0, -0.14}, {0.15, 0.14}) * 0.02 + swell({0, 0.1}, {0.09, 0.3}) * 0.014 -
                          swell({0.36, 0.26}, {0.26, 0.13}) * 0.012 +
                          swell({0.38, 0.19}, {0.17, 0.07}) * 0.007 + swell({0, -0.5}, {0.24, 0.09}) * 0.012 +
                          swell({0.45, -0.2}, {0.3, 0.25}) * 0.008 - mouth * 0.003;
    const double tone = 0.66 + fbm(p.x * 3, p.y * 3) * 0.3 - std::max({lash, mouth, brow * 0.6}) * 0.65 -
                        swell({0.1, -0.26}, {0.08, 0.04}) * 0.5;
    return {maidenIron(tone), height, 0.4};
}

void maidenLid(Solid& s, bool open) {
    const Outline profile = maidenProfile();
    const Material brass = metal(tones::brass), iron = metal(maidenIron);
    // u sweeps half a turn and v climbs the profile, so this is only the front half of the body.
    // Depth is scaled by 0.55: at the foot the half width is 0.5 and the shell comes 0.275
    // forward.
    const auto shell = [&](double u, double v) {
        const Point at = along(profile, v), round = polar(u * pi, at.x);
        return Vec3{-round.x, at.y, -round.y * 0.55};
    };
    s.surface(24, 60, {1.2, 2}, shell, rivetedPlates());
    const auto face = [](double u, double v) {
        const Point round = polar(v * pi - pi / 2);
        return Vec3{-std::cos(u * pi) * round.x * 0.16, 1.65 + round.y * 0.21,
                    -0.16 - std::sin(u * pi) * round.x * 0.11};
    };
    // With a size of pi by pi, the material receives the angles u * pi and v * pi. The two
    // products repeat the x and y that face uses before scaling, so the features fit the dome from
    // -1 to 1. At u = v = 0.5 this gives (0, 0), the middle of the face at height 1.65.
    s.surface(20, 20, {pi, pi}, face, [](Point p) {
        return maidenFeatures({-std::cos(p.x) * std::sin(p.y), -std::cos(p.y)});
    });
    s.wire(arc({0, 1.65}, 0.178, 0.228, -0.9, pi + 0.9), -0.18, 0.028, brass);
    // Seven rays form the crown. The squared term lowers the outer ones: the middle tip is at 2.06
    // and the outermost are at about 1.93.
    for (int i = -3; i <= 3; ++i) {
        s.tube({{i * 0.05, 1.87 - i * i * 0.008, -0.15}, {i * 0.085, 2.06 - i * i * 0.014, -0.15}}, 0.026,
               0.002, brass);
    }
    for (const double side : {-1, 1}) {
        s.tube({{side * 0.38, 1.36, -0.1},
                {side * 0.42, 1.1, -0.15},
                {side * 0.38, 0.93, -0.22},
                {side * 0.2, 0.8, -0.27}},
               0.08, 0.045, iron);
        s.ball({side * 0.37, 1.36, -0.1}, 0.095, iron);
        for (const double y : {0.0, 0.024, 0.048, 0.072}) {
            s.tube({{side * 0.22, 0.77 + y, -0.28},
                    {side * 0.12, 0.76 + y, -0.325},
                    {side * (0.02 + y), 0.77 + y, -0.33}},
                   0.018, 0.011, iron);
        }
    }
    s.rod({0, 1.03, -0.3}, {0, 1.03, -0.1}, 0.225, metal(maidenIron * grey(0.7)));
    s.wire(circle({0, 1.03}, 0.225), -0.3, 0.014, brass);
    // The spikes exist only when the lid is open, since open is part of the loop condition. They
    // stand in three columns and seven rows: i = 20 gives x 0.2 and, by whole-number division, y
    // 0.25 + 6 * 0.19 = 1.39. They point to positive z, towards the inside.
    for (int i = 0; open && i < 21; ++i) {
        const Vec3 root{(i % 3 - 1) * 0.2, 0.25 + (i / 3) * 0.19, -0.17};
        s.tube({root, root + Vec3{0, 0, 0.3}}, 0.022, 0.002, metal(tones::steel));
    }
}

void ironMaiden(Solid& s, Vec3 foot, bool open) {
    const Scope placed = s.at(foot);
    const Outline body = symmetric(maidenProfile());
    s.slab(withHole(body, scaled(body, {0.88, 0.94}, {0, 0.1})), 0, 0.5, metal(maidenIron * grey(0.7)));
    // The frame moves to the left edge, turns there and moves back by the same 0.48. The lid
    // therefore swings about its edge and not its middle, and when closed it sits centred on the
    // body. These scopes must stay in this order.
    const Scope hinge = s.at({-0.48, 0, -0.01}, open ? -2.15 : 0);
    const Scope centred = s.at({0.48, 0, 0});
    maidenLid(s, open);
}

void padlock(Solid& s, Point at, bool rattled) {
    // The origin is 0.12 above the given point, up at the shackle, so the tilt makes the lock
    // swing from where it hangs.
    const Scope hung = s.at({at.x, at.y + 0.12, -0.05});
    const Scope swung = s.tilted(0, rattled ? 0.45 : 0);
    const Material dull = glowing(metal(pewter * grey(1.15)), 0.3);
    s.wire(arch(-0.055, 0.055, -0.02, 0.055, -0.1), 0, 0.015, dull);
    s.slab(roundedBox({0, -0.14, 0.2, 0.18}, 0.05), -0.04, 0.02, dull);
    s.sheet(symmetric({{0, -0.09}, {0.022, -0.115}, {0.008, -0.14}, {0.018, -0.19}}), -0.042, plain(black));
}

void rack(Solid& s, Vec3 foot) {
    const Material wood = timber(tones::oak);
    const Scope placed = s.at(foot, 0.55);
    const Scope leaning = s.tilted(0.3);
    for (const double x : {-0.36, 0.36}) s.bar({x, 0, 0}, {x, 1.85, 0}, 0.1, 0.12, wood);
    for (double y = 0.45; y < 1.5; y += 0.19) s.bar({-0.36, y, 0.03}, {0.36, y, 0.03}, 0.13, 0.03, wood);
    for (const double y : {0.2, 1.65}) {
        s.rod({-0.46, y, -0.06}, {0.5, y, -0.06}, 0.075, across(wood));
        for (const double x : {-0.18, 0.18}) {
            s.rod({x - 0.05, y, -0.06}, {x + 0.05, y, -0.06}, 0.09, planks(0.02, tones::straw, false));
            shackle(s, {x, y > 1 ? y - 0.08 : 0.62, -0.02}, 0.2);
        }
    }
    // The spoke points are used as y and z, which sets the wheel upright across the end of the
    // upper roller.
    for (const Point spoke : polygon({}, 0.32, 6))
        s.rod({0.48, 1.65, -0.06}, {0.48, 1.65 + spoke.x, spoke.y - 0.06}, 0.02, wood);
}

void hangingCage(Solid& s, Vec3 base) {
    const Scope placed = s.at(base);
    const Material iron = metal(maidenIron * grey(0.7));
    // Each hoop gives two uprights on opposite sides, so six steps of pi / 6, half a turn, make
    // twelve evenly spaced bars.
    for (int bar = 0; bar < 6; ++bar) {
        const Scope turnedRound = s.at({}, bar * pi / 6);
        s.wire(closed(arch(-0.26, 0.26, 0.7, 0.28)), 0, 0.01, iron);
    }
    for (const double y : {0.0, 0.35, 0.7}) s.lathe({}, {{0.275, y}, {0.275, y + 0.045}}, iron);
    chain(s, {0, 0.98, 0}, {0, 3, 0});
}

void chamber(Canvas& c, State state) {
    const View& view = c.view;
    Room room(view, {{-70, 640}, {290, 530}, {715, 530}, {1090, 640}}, 3.7);
    // The stair is built in every state. Its x of 506 is also that of heartCentre, so the maiden
    // stands in front of it. Her body is a hollow frame, and the closed lid is what covers the
    // opening.
    const Opening secretStair = room.doorway(1, {506, 420, 104, 220});
    const Opening gate = room.doorway(2, {878, 425, 215, 300});
    Solid s;
    const Material walls = masonry(0.46, 0.25, stone, 0.1);
    room.build(s, {walls, cobbles(0.3, stone), walls});
    // The rib at z 4.9 spans x -2.7 to 2.7, and the one at 6.05 only -1.55 to 1.55. The two
    // columns further down stand at about 1.54 with height 2.2, so they meet the ends of the far
    // rib.
    for (const double z : {6.05, 4.9})
        rib(s, {-2.7 + (z - 4.9), 2.2, z}, {2.7 - (z - 4.9), 2.2, z}, 1.2, 0.3, rock(stone));
    surround(s, gate, 0.24, stone);
    recess(s, gate, 2, walls);
    recess(s, secretStair, 1.9, walls);
    {
        const Scope within = s.on(secretStair.plane);
        stairs(s, 0.8, 7, 0.15, 0.27, rock(stone * grey(1.3)));
        s.lamp({0, 1.25, 0.5}, {1.2, 0.8, 2}, 0.9);
    }
    s.lamp(gate.plane.out(-1.3).at({0, 1.5}), {0.4, 0.8, 1.3}, 1.2);

    rack(s, view.onGround({165, 612}));
    hangingCage(s, view.atDepth({52, 345}, 3.9));
    brazier(s, view.onGround({680, 575}), 0.8);
    for (const Point bolt : {Point{345, 270}, {385, 250}}) {
        const Scope back = onWall(s, room.wall(1), bolt);
        shackle(s, {}, 0.55);
    }
    chain(s, {-1.3, 3.3, 5.6}, {0.9, 3.3, 5.4}, 0.75, 0.1);
    strawHeap(s, view.onGround({300, 585}), 0.3, 0.06);
    bucket(s, view.onGround({330, 720}));
    for (const double x : {-1.62, 1.62}) column(s, {x * 0.95, 0, 6.05}, 2.2, 0.11, rock(stone));
    s.lamp({-1.3, 2.3, 3.4}, {0.75, 0.85, 1.1}, 2.2);

    // The lock is handed to door as a fitting and drawn on the leaf, at a picture point turned
    // into the gate's coordinates. It is left out once the gate is open.
    const auto lock = [&](Solid& leaf) {
        if (!state.gateOpen) padlock(leaf, gate.plane.local({944, 487}), state.lockRattled);
    };
    door(s, gate,
         {.make = Door::barred, .swing = state.gateOpen ? -0.55 : 0, .inset = 0.04, .fittings = lock});
    ironMaiden(s, view.onGround({heartCentre.x, 549}), state.maidenOpen);
    // The light is set here and not by the callers, so the background, the repainted states and
    // the close-up all get the same value.
    c.view.ambient = {0.12, 0.15, 0.2};
    render(c, s);
    cobweb(c, {292, 130}, 0.2, 1.6, 90);
}

void heartHalves(Canvas& c, bool left, bool right) {
    const ItemPlacement placement{.centre = heartCentre, .size = heartSize, .shadow = ItemPlacement::none};
    if (left) paintItem(c, Item::heart_left, placement);
    if (right) paintItem(c, Item::heart_right, placement);
    if (left && right) glow(c, heartCentre, heartSize * 0.8, rgb(0xff5040), 0.5);
}

void heartHollow(Canvas& c) {
    // Both halves are drawn on a separate canvas that serves only as a stencil. Its alpha gives
    // the outline of the whole heart, so the hollow fits the items exactly.
    Canvas shape(Area{heartCentre, 80, 80}, 8);
    for (const Item half : {Item::heart_left, Item::heart_right}) {
        paintItem(shape, half, {.centre = heartCentre, .size = heartSize, .shadow = ItemPlacement::none});
    }
    paint(c, box(shape.area()), [&](Point p) {
        // Dividing the distance from the centre by scale enlarges the stencil: at 1.1, a point 11
        // units out reads the value 10 units out. The band between the two sizes becomes the brass
        // rim.
        const auto within = [&](Point shift, double scale) {
            return shape.sample(mix(heartCentre, p + shift, 1 / scale)).alpha;
        };
        // The lookup is shifted up and to the left, so near those edges it falls outside the heart
        // and depth drops to 0. That leaves a strip of shadow there, which makes the shape look
        // sunk.
        const double depth = within({-2.5, -3}, 1) * (0.25 + 0.2 * noise(p.x, p.y));
        const Colour rim = tones::brass(0.6 + (p.y - heartCentre.y) / 110);
        return Paint{mix(rim, tones::crimson(depth) * 0.55, within({}, 1)),
                     std::max(within({}, 1.1), within({}, 1))};
    });
}

Canvas chamberCanvas() {
    Canvas c;
    c.view.horizon = 300;
    c.grade.vignette = 0.55;
    return c;
}

void paintChamber(Output& out) {
    const std::string object = "images/objects/obj_vavide_dungeon_2_";
    Canvas c = chamberCanvas();
    chamber(c, {});
    heartHollow(c);
    out.background("images/scenes/scene_vavide_dungeon_2.jpg", c);
    repaint(out, object + "lock_moved.jpg", c, {944, 487, 110, 110},
            [](Canvas& s) { chamber(s, {.lockRattled = true}); });
    const Area heart{heartCentre, 80, 80};
    out.patch(object + "heart_left.jpg", c, heart, [](Canvas& s) { heartHalves(s, true, false); });
    out.patch(object + "heart_right.jpg", c, heart, [](Canvas& s) { heartHalves(s, false, true); });
    out.patch(object + "heart_both.jpg", c, heart, [](Canvas& s) { heartHalves(s, true, true); });
    out.review("vavide_dungeon_2", {{160, 400, 260, 350}, {510, 400, 200, 330}, {870, 420, 290, 330}});
    repaint(out, object + "gate_open.jpg", c, {882, 433, 284, 400},
            [](Canvas& s) { chamber(s, {.gateOpen = true}); });
    // The hollow is not painted in this state. It is drawn flat at heartCentre, and the lid has
    // swung away from that spot.
    repaint(out, object + "iron_maiden_open.jpg", c, {502, 382, 460, 480},
            [](Canvas& s) { chamber(s, {.maidenOpen = true}); });
    out.review("vavide_dungeon_2_open");
}

void paintMaiden(Output& out) {
    constexpr double zoom = 3.1;
    // The shift makes heartCentre land on (548, 377) after scaling: 506 * 3.1 = 1568.6, and 548 -
    // 1568.6 = -1020.6 is the offset in x. The same room code can then draw the close-up without
    // any changes.
    const auto closeUp = [](Canvas& c) { return c.at(Point{548, 377} - heartCentre * zoom, zoom); };
    Canvas c = chamberCanvas();
    {
        const Scope near = closeUp(c);
        chamber(c, {});
        heartHollow(c);
    }
    out.background("images/scenes/scene_vavide_dungeon_2_iron_maiden.jpg", c);
    for (const std::string halves : {"both", "right", "left"}) {
        // The heart area of 80 becomes 248 at this zoom, so a patch of 250 just holds it. A change
        // to zoom needs a new size here.
        out.patch("images/objects/obj_iron_maiden_heart_" + halves + "_added.jpg", c, {548, 377, 250, 250},
                  [&](Canvas& s) {
                      const Scope near = closeUp(s);
                      // Each test leaves out the opposite half: "right" turns off the left one,
                      // "left" turns off the right one, and "both" passes both tests and so also
                      // gets the glow.
                      heartHalves(s, halves != "right", halves != "left");
                  });
    }
    out.review("vavide_dungeon_2_iron_maiden", {{550, 380, 350, 300}});
}

const Place dungeon{"vavide_dungeon_2", paintChamber}, maiden{"vavide_dungeon_2_iron_maiden", paintMaiden};

}  // namespace
}  // namespace art
