// The kitchen, and the view down into its cauldron.
#include "items/items.hpp"
#include "kit/hall.hpp"
#include "kit/interior.hpp"

namespace art {
namespace {

constexpr Ramp brick{0x3c2018, 0x74402c, 0xa06444, 0xc08c68};
constexpr Ramp castIron{0x101014, 0x2c2c32, 0x54545a, 0x8c8884};

// Both false is the kitchen as the background shows it; paintKitchen turns on one at a time.
struct State {
    bool firewood = false, boiledDry = false;
};

// One noise bends the x of another to make the swirl, and cells carry the bubbles. A cell has a
// bubble only where its id passes 0.5: an id of 0.9 gives a radius of 0.24, with the full dome at
// the centre and nothing from 0.24 outwards, where saturate keeps the root from going negative.
// The dome's height is divided by 13 to undo the scaling of p.
Texel soup(Point p) {
    const double swirl = fbm(p.x * 7 + 2 * noise(p.x * 4, p.y * 4), p.y * 7, 4);
    const Point fromCentre = p * 13 - cellAt(p * 13).centre;
    const double radius = 0.6 * (cellAt(p * 13).id - 0.5),
                 bubble =
                     radius > 0 ? std::sqrt(saturate(1 - dot(fromCentre, fromCentre) / squared(radius))) : 0;
    constexpr Ramp green{0x102410, 0x305820, 0x60902c, 0xb0c860};
    return {green(swirl * 1.1 - 0.05 + bubble * 0.25), swirl * 0.012 + bubble * radius / 13, 0.35, 0.3};
}

// Wraps a material and darkens its colour with height, down to 0.3 of what it was at the most; the
// rest of the texel passes through. Noise shifts the height so that the soot's edge is ragged. The
// capture is by value because the returned material outlives this call.
Material sooty(Material material, double fromY, double toY) {
    return [=](Point p) {
        Texel texel = material(p);
        texel.colour = texel.colour * (1 - 0.7 * ease(fromY, toY, p.y + fbm(p.x * 3, p.y) * 0.8));
        return texel;
    };
}

/// The origin is the middle of its mouth.
void cauldron(Solid& s, bool boiledDry) {
    const Material iron = metal(castIron, 0.5);
    const Outline belly = curve({{0, -0.58}, {0.26, -0.53}, {0.43, -0.36}, {0.44, -0.17}, {0.39, -0.04}});
    s.lathe({}, belly, iron, 48);
    // The inner wall is the same profile drawn in a little, its bottom at -0.522 against -0.58
    // outside, which gives the pot its thickness.
    s.lathe(
        {}, scaled(belly, {0.95, 0.9}),
        [](Point p) {
            // The noise is read round a ring, with x as the angle, so the crust joins up once x
            // has run 2.64, a full turn at radius 0.42. Multiplying y by 26 squeezes the pattern
            // into level bands.
            const Point round = polar(p.x / 0.42, 5 * (p.y + 0.55));
            const double crust = fbm(round.x + 9, round.y + p.y * 26, 5), tidemark = ease(0.5, 0.7, crust);
            return Texel{mix(castIron(0.35 + crust * 0.5), rgb(0x587030), tidemark * 0.7), crust * 0.004,
                         0.25};
        },
        48);
    // A rounded lip from radius 0.365 to 0.425 covers the gap between the two shells, whose top
    // edges stand at about 0.37 and 0.39.
    s.lathe({}, arc({0.395, -0.02}, 0.03, 0.028, -pi / 2, 1.5 * pi), rock(castIron * grey(0.9)), 48);
    for (const double side : {-1, 1}) s.wire(circle({side * 0.43, 0.01}, 0.05), 0, 0.014, iron);
    // At this depth the disc's edge falls between the two shells, so no gap shows round the soup
    // and it does not poke through the outside.
    if (!boiledDry) s.level(circle({}, 0.39), -0.06, soup);
}

void hearth(Solid& s, const View& view, const Opening& mouth, State state) {
    surround(s, mouth, 0.24, tones::honeyStone);
    recess(s, mouth, 1, sooty(ashlar(0.26, 0.1, brick), 0.5, 2));
    // The first picture point gives the spot on the ground, and the second is read at that same
    // depth, so the mouth hangs straight above the ashes.
    const Vec3 foot = view.onGround({475, 474}), rim = view.atDepth({475, 328}, foot.z);
    const Material iron = metal(castIron);
    {
        const Scope hung = s.at(rim);
        cauldron(s, state.boiledDry);
        s.wire(arc({0, 0.03}, 0.44, 0.42, 0, pi), 0, 0.012, iron);
        chain(s, {0, 0.44, 0}, {0, 0.9, 0});
    }
    s.level(roughened(oval({foot.x, foot.z}, 0.5, 0.3), 0.06, 0.2), 0.003,
            plaster({0x181818, 0x484440, 0x787068}));
    const Vec3 stand = view.onGround({300, 472});
    for (const double x : {-0.2, 0.32}) s.rod(stand + Vec3{x, 0, 0}, stand + Vec3{x, 1.05, 0}, 0.014, iron);
    s.rod(stand + Vec3{-0.27, 1, 0}, stand + Vec3{0.4, 1, 0}, 0.012, iron);
    for (const double x : {-0.08, 0.06, 0.2}) {
        s.rod(stand + Vec3{x, 1, -0.02}, stand + Vec3{x, 0.45, -0.02}, 0.009, metal(tones::brass));
        s.slab(oval({stand.x + x, 0.4}, 0.055 - std::abs(x - 0.06) * 0.15, 0.07), stand.z - 0.03,
               stand.z - 0.02, metal(copper));
    }
    for (int i = 0; state.firewood && i < 7; ++i) {
        // Integer division splits the seven logs into four below and three above, 0.09 higher. The
        // lower ones draw together towards the back, the first going from -0.36 to -0.09, while
        // the upper ones cross to the other side, the fifth going from -0.27 to 0.3.
        const double lean = (i % 4 - 1.5) * 0.2, y = 0.05 + i / 4 * 0.09;
        firelog(s, foot + Vec3{lean * (i < 4 ? 1.2 : 0.9), y, -0.3},
                foot + Vec3{i < 4 ? lean * 0.3 : -lean, y + 0.04, 0.2}, 0.052);
    }
}

void hangingPan(Solid& s, double x, double radius) {
    s.rod({x, 0, -0.05}, {x, -0.25, -0.05}, 0.012, metal(castIron));
    // The centre sits one radius below -0.23, so whatever its size a pan has its top edge there,
    // just over the end of the rod at -0.25.
    const Scope placed = s.at({x, -0.23 - radius, -0.1});
    const Scope upright = s.tilted(pi / 2);
    s.lathe({}, {{0, 0}, {radius * 0.5, 0.004}, {radius * 0.85, 0.02}, {radius, 0.08}}, metal(copper, 1));
}

void workTable(Solid& s, const View& view) {
    // Finds where a picture point falls on a level 0.8 up. That must equal the height given to the
    // table below, or the things on it would float or sink.
    const auto onTop = [&](Point p) { return view.onGround(p, 0.8); };
    {
        const Scope placed = s.at({1.85, 0, 3.45});
        table(s, {1.5, 0.8, 1}, tones::oak * Colour{1.3, 1.35, 1.3});
    }
    bowl(s, onTop({965, 385}), 0.17, marble(tones::parchment));
    jug(s, onTop({770, 368}), 0.3, marble(Ramp::around(rgb(0x4870a0))));
    for (const Point loaf : {Point{960, 415}, {1010, 408}}) {
        const Scope placed = s.at(onTop(loaf), 0.4);
        const Scope drawnOut = s.stretched({1.5, 0.9, 1});
        s.ball({0, 0.025, 0}, 0.075, planks(0.06, {0x704018, 0xb87830, 0xe8b860}));
    }
    sack(s, {1.75, 0, 3.2}, 0.5);
}

void kitchen(Canvas& c, State state) {
    const View& view = c.view;
    Room room(view, {{-70, 640}, {190, 490}, {1000, 490}, {1120, 640}}, 3.4);
    const Opening way = room.doorway(0, {88, 360, 140, 380});
    const Opening mouth = room.doorway(1, {412, 350, 350, 280}, Opening::shallow);
    const Opening window = room.window(1, {865, 205, 140, 190}, Opening::round);
    Solid s;
    const Material floor = chequer(0.36, rock(terracotta), rock(tones::honeyStone * grey(0.9)));
    room.build(s, {plaster({0x887860, 0xc4b89c, 0xdcd4b8, 0xe8e0c8}), floor, planks(0.3, tones::oak), 0.15});
    room.joists(s, 0.9, 0.45, timber(tones::oldOak));
    room.band(s, 0, 0.9, 0.02, chequer(0.15, marble(Ramp::around(rgb(0x486898))), marble(tones::parchment)));
    architrave(s, way, 0.15, timber(tones::oak));
    passage(s, way, 1, ashlar(0.5, 0.28, tones::honeyStone), firelight * 0.6);
    hallWindow(s, window, paleGlass, tones::honeyStone);
    {
        const Scope breast = s.on(mouth.plane);
        s.slab({{-1.35, 2}, {1.35, 2}, {1, 3.4}, {-1, 3.4}}, -0.08, 0, ashlar(0.26, 0.1, brick));
        s.box({-1.42, 1.98, -0.28}, {1.42, 2.13, 0}, across(timber(tones::oak)));
        for (const double x : {-1.1, -0.2, 0.75})
            jug(s, {x, 2.13, -0.19}, 0.24 + x * x * 0.08, rock(x < 0 ? pewter : terracotta));
        for (const double x : {-0.65, 0.25}) pot(s, {x, 2.13, -0.19}, 0.2, metal(copper));
        candlestick(s, {1.2, 2.13, -0.19}, 0.15);
    }
    {
        const Scope rail = onWall(s, room.wall(1), {705, 205});
        s.box({-0.33, -0.03, -0.05}, {0.36, 0.03, 0}, across(timber(tones::oak)));
        hangingPan(s, -0.18, 0.13);
        hangingPan(s, 0.16, 0.17);
    }
    // The points lie above the picture's top edge, so the bunches hang down into view. Their size
    // comes from a hash of x and so is the same in each repaint.
    for (const double x : {690.0, 745.0, 960.0, 1000.0}) {
        driedHerbs(s, view.atDepth({x, -20}, 3.3), 0.12 + 0.1 * hash(int(x), 1),
                   x < 720 || x > 980 ? tones::leaf : tones::straw);
    }
    workTable(s, view);
    barrel(s, view.onGround({675, 515}), 0.68);
    sack(s, view.onGround({900, 760}), 0.55);
    crate(s, view.onGround({1030, 740}), 0.42, 0.3);
    stool(s, view.onGround({215, 640}), tones::oak);
    bucket(s, view.onGround({305, 610}));
    for (int i = 0; i < 9; ++i) {
        s.ball(view.onGround({800, 660}) + Vec3{s.random(-0.22, 0.15), 0.04, s.random(-0.15, 0.15)}, 0.042,
               marble(Ramp::around(rgb(0xb83820))));
    }
    s.lamp({0.1, 1.6, 2.7}, {1.05, 0.88, 0.62}, 2.2);
    // The hearth is the one part that looks at the state. It comes last, after the scattered fruit
    // has taken its random places, so extra logs do not disturb them.
    hearth(s, view, mouth, state);
    render(c, s, {.sunbeams = 0.2});
}

void steam(Canvas& c) {
    paint(c, box(370, 190, 580, 345), [](Point p) {
        // Here up runs from 0 at y 340 to 1 at y 190. The plume's half-width grows from 62 to 104
        // over that climb, so at its widest it spans 371 to 579, within the box. It fades at the
        // sides, at the foot and again above 0.6, so the box leaves no hard edge.
        const double up = (340 - p.y) / 150, billow = fbm(p.x / 26 + std::sin(p.y / 22) * 0.5, p.y / 30, 4);
        const double within =
            ease(1, 0.5, std::abs(p.x - 475) / (62 + up * 42)) * ease(0, 0.1, up) * ease(1, 0.6, up);
        return Paint{mix(rgb(0xa8d090), rgb(0xf8fcf0), billow + up * 0.5),
                     within * ease(0.15, 0.65, billow) * 0.92};
    });
}

void paintKitchen(Output& out) {
    const std::string object = "images/objects/obj_vavide_kitchen_";
    Canvas c;
    c.view = {{170, 1.9, 700}, {0.36, 0.37, 0.44}, {sunFrom({0.75, 0.85, 0.8}, afternoonSun)}};
    kitchen(c, {});
    out.background("images/scenes/scene_vavide_kitchen.jpg", c);
    out.patch("images/items/item_trowel.jpg", c, {844, 388, 124, 80}, [](Canvas& state) {
        paintItem(state, Item::trowel,
                  {.centre = {844, 386}, .size = 104, .turn = degrees(-68), .squash = 0.75});
    });
    out.review("vavide_kitchen", {{100, 366, 186, 387}, {320, 367, 200, 265}, {495, 364, 130, 250}});
    repaint(out, object + "firewood.jpg", c, {475, 451, 190, 110},
            [](Canvas& s) { kitchen(s, {.firewood = true}); });
    repaint(out, object + "water_gone.jpg", c, {475, 330, 170, 64},
            [](Canvas& s) { kitchen(s, {.boiledDry = true}); });
    out.patch(object + "steam.jpg", c, {475, 299, 220, 220}, steam);
    out.review("vavide_kitchen_boiling");
}

Canvas intoCauldron(bool boiledDry) {
    Canvas c;
    c.view = {{385, 0, 2100}, {0.2, 0.21, 0.27}, {}};
    Solid s;
    const Scope placed = s.at({0, 0, 2});
    // The scene is tipped to show the pot's inside. The floor and wall below share the tilt, as
    // they are added while this scope lives.
    const Scope fromAbove = s.tilted(-0.95);
    {
        const Scope seamHidden = s.at({}, pi);
        cauldron(s, boiledDry);
    }
    s.level(box(-2, -1.5, 2, 1), -0.9, ashlar(0.36, 0.36, tones::honeyStone * grey(0.6)));
    s.sheet(box(-2, -1, 2, 1.5), 0.7, ashlar(0.26, 0.1, brick * grey(0.7)));
    s.lamp({0.35, 1.1, -0.35}, {1.7, 1.45, 1.05}, 1.5);
    s.lamp({-0.9, 0.2, -0.6}, {0.3, 0.4, 0.6}, 1.2);
    if (!boiledDry) s.lamp({0, 0.1, 0}, {0.15, 0.35, 0.08}, 0.5);
    render(c, s, {.nookSize = 0.1});
    return c;
}

void paintCauldron(Output& out) {
    out.background("images/scenes/scene_vavide_kitchen_couldron.jpg", intoCauldron(false));
    out.review("vavide_kitchen_couldron", {{500, 428, 750, 400}});
    // Kept in a variable because the ball's patch is laid over this same dry picture.
    const Canvas dry = intoCauldron(true);
    out.background("images/objects/obj_vavide_kitchen_couldron_empty.jpg", dry);
    out.patch("images/items/item_green_ball.jpg", dry, {512, 530, 230, 220}, [](Canvas& state) {
        glow(state, {512, 530}, 125, rgb(0x40e070), 0.7);
        paintItem(state, Item::green_ball,
                  {.centre = {512, 526}, .size = 150, .shadow = ItemPlacement::underfoot});
    });
    out.review("vavide_kitchen_couldron_empty");
}

const Place kitchenPlace{"vavide_kitchen", paintKitchen}, closeUp{"vavide_kitchen_couldron", paintCauldron};

}  // namespace
}  // namespace art
