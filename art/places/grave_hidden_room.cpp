// The vault under the fourth grave: the ladder up to the daylight, the carved slab, and the bellows.
#include "items/items.hpp"
#include "kit/interior.hpp"
#include "paint/compose.hpp"
#include "puzzles/close_up.hpp"
#include "puzzles/windmill_safe.hpp"

namespace art {
namespace {

// The same stone as the slab's own close-up.
constexpr Ramp vaultStone{0x28241e, 0x484034, 0x6c6250, 0x948868};
// Picture pixels with the centre first, so the slab covers x 468 to 712 and y 173.5 to 306.5. Its
// shadow and carved face both follow this area, while the ledge and lamp in vault repeat the 590
// by hand.
constexpr Area slabArea{590, 240, 244, 133};

/// A stone tomb chest, with its lid a little askew.
void tombChest(Solid& s, Vec3 foot, double turn) {
    const Scope placed = s.at(foot, turn);
    const Material carved = ashlar(0.5, 0.3, vaultStone * grey(1.2));
    s.box({-1, 0, -0.45}, {1, 0.7, 0.45}, carved);
    // The lid rests on the chest's top at 0.7 and ends at 0.8, the height at which vault sets down
    // its lantern, so the two must change together.
    s.box({-1.08, 0.7, -0.5}, {1.08, 0.8, 0.5}, rock(vaultStone * grey(1.3), 2));
    for (const double x : {-0.6, 0.0, 0.6})
        s.slab(roundedBox({x, 0.36, 0.4, 0.36}, 0.05), -0.47, -0.45, rock(vaultStone * grey(1.1), 4));
}

// One fixed seed makes the same roots grow on each run. A root that lands on the hatch is dropped
// after a single draw and not replaced, so moving that gap also reshapes the roots after it.
void roots(Canvas& c, double ceilingY) {
    const Scope seeded = c.seeded(11);
    for (int root = 0; root < 14; ++root) {
        const double x = c.random(0, 1024);
        if (x > 250 && x < 460) continue;  // The hatch.
        const double reach = c.random(40, 110);
        // Braced lists are evaluated from left to right, which keeps the three sideways draws in a
        // fixed order.
        const Outline knots{{x, ceilingY - 20},
                            {x + c.random(-20, 20), ceilingY + reach * 0.4},
                            {x + c.random(-26, 26), ceilingY + reach * 0.7},
                            {x + c.random(-24, 24), ceilingY + reach}};
        shadow(c, ribbon(moved(curve(knots), {6, 8}), 10, 2), 5, 0.5);
        limb(c, knots, c.random(6, 14), 1, tones::oldOak * grey(1.2));
    }
}

Solid vault(const View& view) {
    // The picture points are the feet of the walls from left to right, which makes wall 1 the back
    // wall and wall 2 the right one.
    Room room(view, {{-300, 720}, {110, 440}, {910, 440}, {1330, 720}}, 2.4);
    // In metres on the floor plan. The ceiling hole, frame and shaft follow it, but the ladder's
    // top, the lamp and the light painted in paintVault have their own numbers and must be moved
    // by hand.
    const Outline hatch = box(-1.35, 5.1, -0.45, 5.85);
    room.cutCeiling(hatch);
    const Opening niche = room.window(2, {975, 250, 70, 130}, Opening::round);

    Solid s;
    const Material walls = masonry(0.55, 0.3, vaultStone, 0.12);
    room.build(s, {walls, masonry(0.6, 0.5, vaultStone * grey(0.85), 0.06), masonry(0.5, 0.3, vaultStone * grey(0.7))});
    // The daylight of the cemetery, above the hatch.
    s.prism(withHole(box(bounds(hatch).grown(0.14)), hatch), 2.34, 2.42, timber(tones::oldOak));
    // This sky lies just above the shaft's end at 2.98 and reaches 2 metres past the hatch, so a
    // slanting look up the hole still ends in light.
    s.level(box(bounds(hatch).grown(2)), 3.0, glowing(plain(rgb(0xd8ecf8))));
    s.prism(withHole(box(bounds(hatch).grown(0.4)), hatch), 2.42, 2.98, masonry(0.4, 0.25, vaultStone * grey(1.2)));
    s.lamp({-0.9, 2.3, 5.5}, {0.9, 1.0, 1.1}, 1.6);
    ladder(s, view.onGround({352, 452}), {-0.9, 2.9, 5.7}, 0.6, tones::oldOak * grey(1.3));

    recess(s, niche, 0.3, walls);
    {
        const Scope within = s.on(niche.plane);
        candle(s, {0, 0, 0.15}, 0.14);
        s.lamp(niche.plane.at({0, 0.3}) + Vec3{-0.2, 0, 0}, firelight * 0.5, 1.1);
    }
    tombChest(s, view.onGround({990, 640}), -1.2);
    lantern(s, view.onGround({960, 600}) + Vec3{0, 0.8, 0}, firelight * 0.5);
    {
        // The point is the foot of the back wall straight below the slab. The candles start at
        // 0.16, the top of the stone ledge.
        const Scope under = onWall(s, room.wall(1), {590, 440});
        s.box({-0.55, 0, -0.3}, {0.55, 0.16, 0}, ashlar(0.55, 0.16, vaultStone * grey(1.2)));
        candle(s, {-0.45, 0.16, -0.15}, 0.18);
        candle(s, {0.42, 0.16, -0.12}, 0.1);
    }
    s.lamp(room.wall(1).out(0.8).at(room.wall(1).local(Point{590, 330})), firelight * 0.45, 1.3);
    rubble(s, view.onGround({180, 520}), 0.35, 18, vaultStone * grey(1.3));
    rubble(s, view.onGround({760, 470}), 0.2, 10, vaultStone * grey(1.3));
    pot(s, view.onGround({130, 600}), 0.32, rock(terracotta * grey(0.7)));
    jug(s, view.onGround({205, 640}), 0.26, rock(terracotta * grey(0.6)));
    crate(s, view.onGround({120, 700}), 0.5, 0.4, tones::oldOak);

    // Each board starts further right and further back than the last. Their depths run 0.25, 0.05
    // and -0.15, so the third slants the other way.
    for (int i = 0; i < 3; ++i) {
        const Vec3 at = view.onGround({430.0 + i * 70, 660.0 - i * 30});
        s.bar(at, at + Vec3{0.5 - i * 0.1, 0.02, 0.25 - i * 0.2}, 0.1, 0.025, timber(tones::oldOak * grey(0.9)));
    }
    return s;
}

void paintVault(Output& out) {
    Canvas c;
    c.view = {{200, 1.6, 900, 512}, {0.12, 0.14, 0.2}, {}};
    c.grade.vignette = 0.65;
    render(c, vault(c.view), {.haze = rgb(0x161c24), .hazePerMetre = 0.05, .sunbeams = 0.3, .nookSize = 0.5});
    // These two points repeat the back wall's feet from vault; if they differ, the carved face no
    // longer lies in the wall.
    const Plane back = c.view.wallBetween({110, 440}, {910, 440});
    const Canvas slab = graveSlabFace();
    drawShadow(c, slab, {slabArea.centre() + Point{7, 6}, slabArea.width, slabArea.height}, 5, 0.7);
    drawOnPlane(c, slab, back, areaOn(back, slabArea), 0.4);
    roots(c, 72);
    creepingMoss(c, 0.6);
    shaft(c, {{290, 60}, {410, 60}, {470, 470}, {250, 480}}, 18, rgb(0xc8e0f8), 0.3);
    glow(c, {352, 62}, 110, rgb(0xc8e4ff), 0.45);
    motes(c, {360, 240, 180, 400}, 70, rgb(0xe0f0ff));
    cobweb(c, {110, 0}, 0, 1.5, 110);
    cobweb(c, {1024, 0}, 1.6, 3.1, 130);
    // Saved before the bellows are painted, so the background shows the floor without them.
    out.background("images/scenes/scene_grave_hidden_room.jpg", c);
    out.patch("images/items/item_bellows.jpg", c, {647, 474, 150, 120}, [](Canvas& state) {
        paintItem(state, Item::bellows,
                  {.centre = {647, 474}, .size = 124, .turn = degrees(-75), .light = {1.05, 0.95, 0.85},
                   .shadow = ItemPlacement::underfoot, .squash = 0.7});
    });
    out.review("grave_hidden_room", {{350, 230, 200, 440}, {590, 240, 250, 150}, {647, 474, 150, 120}});
}

const Place vaultPlace{"grave_hidden_room", paintVault};

}  // namespace
}  // namespace art
