/*
 * Models arms, armour and hangings from simple solids, and paints the pictures that some of them
 * carry. A picture is finished on a flat Canvas first, then laid on a slab or a hanging surface as
 * a material. In the solid pieces smaller z is nearer the viewer, so the small differences in z
 * decide which layer shows. The flat pictures rely on painting order instead.
 */
#include "kit/heraldry.hpp"

#include "kit/furniture.hpp"
#include "kit/path.hpp"
#include "paint/brushes.hpp"

namespace art {
namespace {

// The noise changes faster in x than in y, which draws the sheen out into streaks along y.
Material polishedSteel() {
    return [](Point p) { return Texel{tones::steel(0.42 + 0.2 * noise(p.x * 14, p.y * 3)), 0, 1.3}; };
}

void sword(Solid& s, double length) {
    s.slab(symmetric({{0, length}, {0.028, length - 0.1}, {0.034, 0}}), -0.012, 0, polishedSteel());
    s.rod({-0.12, 0, 0}, {0.12, 0, 0}, 0.016, metal(tones::gold));
    s.rod({}, {0, -0.17, 0}, 0.017, cloth(tones::oak));
    s.ball({0, -0.19, 0}, 0.032, metal(tones::gold));
}

// With a radius of 0.1 the upper tube ends at 0.078 and the lower starts at 0.085. The brass ball
// of 0.092, set slightly forward, hides that step at the joint.
void armouredLimb(Solid& s, Vec3 root, Vec3 joint, Vec3 end, double radius) {
    s.tube({root, joint}, radius, radius * 0.78, polishedSteel());
    s.tube({joint, mix(joint, end, 0.35), end}, radius * 0.85, radius * 0.6, polishedSteel());
    s.ball(joint + Vec3{0, 0, -0.015}, radius * 0.92, metal(tones::brass));
}

// Heights are those of the whole suit, not of a helm at the origin. The black eye slit and the
// gold bars in front of it reach just past the steel's radius of 0.13, or the steel would hide
// them.
void helm(Solid& s) {
    s.lathe({},
            {{0.15, 1.5}, {0.09, 1.56}, {0.115, 1.6}, {0.13, 1.7}, {0.115, 1.79}, {0.07, 1.85}, {0, 1.87}},
            polishedSteel());
    s.lathe({}, {{0.128, 1.735}, {0.128, 1.755}}, metal(tones::gold));
    s.box({-0.095, 1.7, -0.135}, {0.095, 1.722, 0}, plain(black));
    s.box({-0.01, 1.58, -0.142}, {0.01, 1.8, 0}, metal(tones::gold));
    for (const double lean : {-0.05, 0.04, 0.13}) {
        s.tube({{0, 1.86, 0}, {lean * 0.4, 1.96, 0}, {lean, 2.02, 0.03}, {lean * 2, 1.98, 0.08}}, 0.018, 0.04,
               cloth(tones::crimson * grey(1.4)));
    }
}

}  // namespace

Canvas device(Emblem emblem, Colour colour) {
    Canvas c = Canvas::centred(110, 110, 1.5);
    stamp(c, emblem, {{}, 100}, colour, colour * Colour{0.4, 0.25, 0.15});
    return c;
}

void castleBanner(Solid& s, double width, double drop, Emblem emblem) {
    banner(s, width, drop, tones::crimson * grey(1.15), device(emblem));
}

void tapestry(Solid& s, double width, double height, Emblem beast, const Ramp& field) {
    Canvas weave = Canvas::centred(width * 100, height * 100, 2);
    const Area whole = weave.area();
    paint(weave, box(whole), [&](Point p) { return field(0.2 + 0.35 * fbm(p.x / 20, p.y / 20)); });
    // The number of sprigs follows the area: 2 by 1.5 metres gets 102. One in three is a flower,
    // and the flowers alternate between two colours because multiples of three are odd and even by
    // turns.
    for (int i = 0; i < int(width * height * 34); ++i) {
        const Point at = weave.random.in(whole);
        const Colour thread = i % 3 ? tones::leaf(weave.random(0.4, 0.7)) : rgb(i % 2 ? 0xe8d8b0 : 0xd06858);
        stamp(weave, i % 3 ? Emblem::leaf : Emblem::flower, {at, 13, weave.random(-1, 1)}, thread,
              field(0.2));
    }
    const double size = std::min(whole.width, whole.height) * 0.62;
    // A dark pool laid over the sprigs keeps them from confusing the beast's outline, so it must
    // come between the two.
    wash(weave, circle({}, size * 0.58), 3, field(0.15), 0.9);
    stamp(weave, beast, {{}, size}, rgb(0xe8c068), rgb(0x6c4018));
    line(weave, closed(box(whole.grown(-6))), 14, tones::crimson(0.4));
    for (const Point p : resampled(closed(box(whole.grown(-6))), 10))
        fill(weave, polygon(p, 4, 4), tones::gold(0.6));

    // v runs from 0 at the foot to 1 at the top. The folds swing by 0.024 at the foot but 0.004 at
    // the top, where the cloth has to stay within the thickness of the rod.
    const auto hang = [=](double u, double v) {
        return Vec3{(u - 0.5) * width, (v - 0.5) * height,
                    -0.07 + 0.02 * std::sin(u * width * 13 + v) * (1.2 - v)};
    };
    s.surface(30, 6, {width, height}, hang,
              pictured(weave, {width / 2, height / 2, width, height}, cloth(field)));
    s.rod({-width * 0.56, height / 2, -0.08}, {width * 0.56, height / 2, -0.08}, 0.025, metal(tones::brass));
}

void trophyOfArms(Solid& s, Emblem emblem, const Ramp& field) {
    for (const double lean : {-0.72, 0.72}) {
        // Tilting before moving makes the swords cross at a point 0.45 up their blades. In the
        // other order they would turn about their guards. Both scopes end with the pass, so the
        // second sword starts from an upright frame.
        const Scope crossed = s.tilted(0, lean);
        const Scope hung = s.at({0, -0.45, -0.03});
        sword(s, 1.1);
    }
    const Outline shield = symmetric(path("M0 0.32 L0.27 0.29 Q0.3 -0.2 0 -0.38"));
    s.slab(shield, -0.09, -0.05, pictured(device(emblem), {0, 0.02, 0.42, 0.42}, cloth(field)));
    s.slab(withHole(scaled(shield, {1.08, 1.08}), scaled(shield, {0.95, 0.95})), -0.1, -0.05,
           metal(tones::gold));
}

void suitOfArmour(Solid& s, const Canvas& panel) {
    const Material steel = polishedSteel(), brass = metal(tones::brass);
    s.box({-0.36, 0, -0.3}, {0.36, 0.14, 0.3}, marble(tones::greyStone));
    for (const double side : {-1, 1}) {
        armouredLimb(s, {side * 0.1, 1, 0}, {side * 0.13, 0.6, -0.02}, {side * 0.14, 0.18, 0}, 0.1);
        s.tube({{side * 0.14, 0.19, 0.05}, {side * 0.2, 0.16, -0.24}}, 0.065, 0.02, steel);
        armouredLimb(s, {side * 0.28, 1.42, 0}, {side * 0.34, 1.15, 0}, {side * 0.33, 0.92, -0.1}, 0.072);
        s.ball({side * 0.33, 0.89, -0.11}, 0.058, steel);
        s.ball({side * 0.27, 1.44, 0}, 0.115, steel);
        s.ball({side * 0.21, 1.46, -0.11}, 0.04, metal(tones::gold));
    }
    {
        // Squeezing the depth turns the round torso oval: its widest radius, 0.255, comes to about
        // 0.17 in front. The scope closes before the breast panel is added, so the panel's face at
        // -0.19 stays clear of the steel.
        const Scope flattened = s.stretched({1, 1, 0.68});
        s.lathe({}, {{0.18, 1.05}, {0.22, 1.15}, {0.255, 1.32}, {0.23, 1.47}, {0.1, 1.54}}, steel);
        // Makes three hoops, at y = 1.07, 1.00 and 0.93. They are 0.12 tall but 0.07 apart, so
        // they overlap, and their lower rims widen from 0.21 to 0.252.
        for (double y = 1.07; y > 0.88; y -= 0.07)
            s.lathe({}, {{0.21 + (1.07 - y) * 0.3, y - 0.09}, {0.17, y + 0.03}}, steel);
        s.lathe({}, {{0.2, 1.05}, {0.205, 1.1}}, brass);
    }
    const Area breast{0, 1.3, 0.42, 0.205};
    s.slab(box(breast), -0.19, 0, pictured(panel, breast, brass));
    helm(s);
    // The weapon's point reaches 1.92 + 0.45 = 2.37, higher than the plume, so allow for it under
    // a low ceiling.
    s.rod({-0.34, 0.14, -0.16}, {-0.34, 2.15, -0.16}, 0.016, timber(tones::oak));
    s.slab(moved(path("M0 0.45 L0.025 0.2 L0.12 0.16 L0.02 0.1 L-0.03 0.08 L-0.15 0 Q-0.22 0.14 -0.15 0.28 "
                      "L-0.03 0.2"),
                 {-0.34, 1.92}),
           -0.17, -0.15, steel);
}

Canvas valleyPicture() {
    Canvas c(240, 180, 1.5);
    gradient(c, box(c.area()), {0, 0}, {0, 105}, {0x5c90b8, 0xa8c8c8, 0xfce0a0});
    glow(c, {175, 70}, 80, rgb(0xfff0c0), 1);
    for (int ridge = 0; ridge < 4; ++ridge) {
        // Ridges go from far to near, and the offset of 9 per ridge takes a different stretch of
        // noise for each.
        const auto crest = [&](double x) { return 72 + ridge * 22 + 30 * noise(x / 70 + ridge * 9, 1); };
        paint(c, box(c.area()), [&](Point p) {
            const Colour grass =
                tones::meadow(0.85 - ridge * 0.1 - (p.y - crest(p.x)) / 70 + 0.2 * noise(p.x / 9, p.y / 3));
            // The blue haze weighs 0.7 on the farthest ridge and 0.01 on the nearest. Coverage
            // rises from nothing at the crest to full one unit below it, which gives a soft edge.
            return Paint{mix(grass, rgb(0x90a4b8), 0.7 - ridge * 0.23), saturate(p.y - crest(p.x))};
        });
        // Stamped between ridges, so that the nearer ones can cover the tower's foot.
        if (ridge == 1) stamp(c, Emblem::tower, {{80, crest(80) - 15}, 42}, rgb(0xe0c898), rgb(0x786050));
        for (int i = 0; i < 5 * ridge; ++i) {
            const double x = c.random(0, 240);
            cushion(c, roughened(circle({x, crest(x)}, 2 + ridge * 2.2), 1.5, 4), 3, tones::leaf);
        }
    }
    return c;
}

}  // namespace art
