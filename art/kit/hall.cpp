/*
 * Paints a garden view on a canvas of its own, and adds windows, bay trees, ladder shafts and
 * carpets to a caller's Solid. The Solid pieces set a local frame with a Scope where they need
 * one, which lasts until the function returns.
 */
#include "kit/hall.hpp"

#include "kit/interior.hpp"
#include "kit/nature.hpp"

namespace art {

Canvas gardenGlimpse(Area area, double groundY) {
    Canvas c(area);
    gradient(c, box(area), area.at(0, 0), {area.left(), groundY}, {0x80b3d0, 0xd0e0d8, 0xfbe9bb});
    for (double x = area.left(); x < area.right() + 40; x += 55) {
        oakTree(c, {x, groundY - 10}, c.random(110, 200), hazed(tones::leaf, 0.3));
    }
    // The grass starts 14 above groundY and the trees stand 10 above it, so painting it after them
    // buries the feet of their trunks.
    paint(c, box(area.left(), groundY - 14, area.right(), area.bottom()),
          [](Point p) { return tones::meadow(0.5 + 0.5 * fbm(p.x / 22, p.y / 4)); });
    for (int i = 0; i < area.width / 38; ++i) {
        floweringBush(c, {area.left() + i * 40, groundY + i % 3 * 20}, 56, 38,
                      i % 2 ? petals::rose : petals::daisy);
    }
    glow(c, area.at(0.5, 0.35), area.height * 0.7, rgb(0xffe8a8), 0.55);
    return c;
}

void hallWindow(Solid& s, const Opening& window, const Ramp& glass, const Ramp& stone) {
    architrave(s, window, 0.14, rock(stone));
    glazing(s, window, glass, rock(stone * grey(0.5)));
    const Scope placed = s.on(window.plane);
    s.box({-window.width / 2 - 0.2, -0.1, -0.15}, {window.width / 2 + 0.2, 0.004, 0.1}, rock(stone));
}

void pottedBay(Solid& s, Vec3 foot, double height) {
    // The sizes below are drawn for a height of 1.6, so a height of 0.8 halves them.
    const Scope placed = s.at(foot, 0, height / 1.6);
    s.lathe({},
            {{0.17, 0},
             {0.16, 0.05},
             {0.07, 0.1},
             {0.16, 0.2},
             {0.21, 0.34},
             {0.2, 0.44},
             {0.25, 0.5},
             {0, 0.48}},
            rock(terracotta));
    s.rod({0, 0.45, 0}, {0, 1.1, 0}, 0.022, timber(tones::oak));
    s.ball({0, 1.22, 0}, 0.18, plain(tones::darkLeaf(0.3)));
    s.flourish({0, 1.25, -0.2}, [](Canvas& c) { foliage(c, {}, 25, 27, 6, tones::leaf * grey(0.85), 2.2); });
}

void ladderShaft(Solid& s, Area plan, const Material& lining, Colour light, double ladderAbove) {
    // The ring's inner edge lies slightly inside the plan, so the lining covers the cut edge of
    // the floor, and its top stands 0.03 proud as a kerb.
    s.prism(withHole(box(plan.grown(0.13)), box(plan.grown(-0.004))), -2.5, 0.03, lining);
    ladder(s, {plan.x, -2.2, plan.bottom() - 0.4}, {plan.x, ladderAbove, plan.bottom() - 0.06}, 0.55,
           tones::oak * grey(1.35));
    s.lamp({plan.x, -0.45, plan.top() + 0.1}, light, 1);
}

void runner(Solid& s, Vec3 from, Vec3 to, double width) {
    const Vec3 run = to - from;
    // A run along +z needs no turn, and one along +x turns by -pi/2. Height plays no part in the
    // turn but does count in the length, so both ends should be level.
    const Scope placed = s.at(mix(from, to, 0.5), std::atan2(-run.x, run.z));
    rug(s, width, length(run), tones::crimson * grey(1.1));
}

}  // namespace art
