/*
 * Builds a stone guard room as a solid model and paints it with cold light falling through a hatch
 * in the ceiling. The view must be set up first, because guardRoom uses it to turn picture points
 * into positions in the room. The finished solid is rendered once, and the cobwebs, glow, light
 * shaft and motes are then painted flat over the result. The background is written before the
 * torch is added, so the torch appears only in its own patch.
 */
#include "items/items.hpp"
#include "kit/interior.hpp"

namespace art {
namespace {

constexpr Ramp stone = tones::greyStone;

void grille(Solid& s) {
    s.slab(withHole(box(-0.27, 1.58, 0.27, 2.02), box(-0.22, 1.63, 0.22, 1.97)), -0.02, 0,
           metal(tones::iron));
    s.sheet(box(-0.22, 1.63, 0.22, 1.97), -0.002, plain(rgb(0x05070c)));
    for (const double x : {-0.11, 0.0, 0.11})
        s.rod({x, 1.6, -0.015}, {x, 2, -0.015}, 0.012, metal(tones::steel));
}

void drain(Solid& s, Vec3 at) {
    const Scope placed = s.at(at);
    s.level(circle({}, 0.27), 0.002, plain(black));
    s.prism(ring({}, 0.25, 0.3), 0, 0.015, metal(tones::iron));
    for (double x = -0.2; x < 0.21; x += 0.08) {
        // Half the chord of a circle with radius sqrt(0.07), about 0.265. That lies between the
        // ring's radii of 0.25 and 0.3, so the bars end under the iron. The six bars run from x
        // -0.2 to 0.2, where the root is still well above zero.
        const double half = std::sqrt(0.07 - x * x);
        s.rod({x, 0.005, -half}, {x, 0.005, half}, 0.014, metal(tones::iron));
    }
}

Solid guardRoom(const View& view) {
    Room room(view, {{-60, 655}, {318, 440}, {905, 440}, {1060, 610}}, 3.3);
    const Opening toWindmill = room.doorway(0, {168, 340, 190, 420});
    const Opening onward = room.doorway(1, {722, 290, 250, 300});
    // The hole is cut before room.build makes the ceiling. The wooden frame and the bright sheet
    // above take their size from this outline, but the ladder and the lamp have their own numbers
    // and must be moved by hand.
    const Outline hatch = box(-1.4, 6.3, -0.45, 7.55);
    room.cutCeiling(hatch);

    Solid s;
    const Material walls = masonry(0.52, 0.28, stone, 0.06);
    room.build(s, {walls, masonry(0.62, 0.46, stone, 0.02), planks(0.3, tones::oldOak)});
    surround(s, toWindmill, 0.28, stone);
    door(s, toWindmill, {.wood = tones::oak, .fittings = grille});
    surround(s, onward, 0.28, stone);
    passage(s, onward, 4.4, walls, {0.5, 1.4, 1.6});

    s.prism(withHole(box(bounds(hatch).grown(0.14)), hatch), 3.26, 3.32, timber(tones::oldOak));
    // The sheet lies at 4, above the ceiling at 3.3, and reaches 2 past the hatch on each side, so
    // that its edge stays out of sight from below.
    s.level(box(bounds(hatch).grown(2)), 4, glowing(plain(rgb(0xc8e4f4))));
    s.lamp({-1, 3.2, 6.6}, {0.3, 0.55, 1}, 1.3);
    ladder(s, view.onGround({391, 458}), {-1, 3.9, 7.4}, 0.72, tones::oak * grey(1.3));
    {
        const Scope back = onWall(s, room.wall(1), {522, 178});
        wallTorch(s, 1.2);
    }
    for (const Point bolt : {Point{945, 150}, {1000, 135}}) {
        const Scope side = onWall(s, room.wall(2), bolt);
        shackle(s, {}, 0.7);
    }

    barrel(s, view.onGround({516, 460}), 0.7);
    barrel(s, view.onGround({10, 830}), 0.62, tones::oldOak);
    bucket(s, view.onGround({300, 500}));
    strawHeap(s, view.onGround({860, 500}), 0.45, 0.1);
    strawHeap(s, view.onGround({150, 700}), 0.4, 0.08);

    drain(s, view.onGround({755, 660}));
    s.lamp({1.4, 1.5, 4.2}, firelight * 0.5, 1.4);
    s.lamp({-0.9, 1.6, 2.6}, {0.25, 0.3, 0.42}, 1.6);
    return s;
}

void paintDungeon(Output& out) {
    Canvas c;
    c.view.horizon = 250;
    c.view.ambient = {0.11, 0.14, 0.24};
    c.grade.vignette = 0.6;
    render(c, guardRoom(c.view), {.haze = rgb(0x14343c), .hazePerMetre = 0.04});
    cobweb(c, {905, 48}, 1.4, 3.1, 80);
    cobweb(c, {0, 0}, 0, 1.57, 135);
    glow(c, {391, 15}, 120, rgb(0xb0dcff), 0.5);
    shaft(c, {{335, 10}, {450, 10}, {520, 520}, {290, 540}}, 16, rgb(0x70b0e8), 0.25);
    motes(c, {395, 220, 160, 380}, 70, rgb(0xd8ecff));
    out.background("images/scenes/scene_vavide_dungeon_1.jpg", c);

    out.patch("images/items/item_torch.jpg", c, {970, 476, 108, 180}, [](Canvas& state) {
        paintItem(state, Item::unlit_torch, {.centre = {968, 476}, .size = 150, .turn = degrees(14)});
    });
    out.review("vavide_dungeon_1", {{170, 350, 300, 500}, {391, 230, 192, 436}, {716, 275, 310, 330}});
}

const Place dungeon{"vavide_dungeon_1", paintDungeon};

}  // namespace
}  // namespace art
