/*
 * Builds light fittings in three parts: solid metal, wax or glass; a lamp that lights the scene;
 * and a flourish that paints the flame or glow. A candle has no lamp of its own, so the larger
 * fittings add one for all their candles. Most parts are made while a Scope marks them
 * translucent, which lasts to the end of the function.
 */
#include "kit/lights.hpp"

#include "kit/props.hpp"
#include "paint/brushes.hpp"

namespace art {

// The origin is at the height where the flame begins, on the wall plane, and the bracket hangs
// below it.
void wallTorch(Solid& s, double brightness) {
    const Material iron = metal(tones::iron * grey(1.4));
    const Scope unshaded = s.as(Facet::translucent);
    s.slab(symmetric({{0, -0.72}, {0.075, -0.58}, {0.055, -0.3}, {0, -0.26}}), -0.02, 0, iron);
    s.rod({0, -0.45, 0}, {0, -0.3, -0.17}, 0.016, iron);
    s.tube({{0, -0.6, -0.12}, {0, 0, -0.22}}, 0.022, 0.045, timber(tones::oak));
    for (const Point way : polygon({}, 1, 7)) {
        const auto at = [&](double radius, double y) {
            // The cage leans away from the wall by 0.16 per unit of height, close to the slope of
            // the shaft, so its bars stay around it.
            return Vec3{way.x * radius, y, way.y * radius - 0.22 - y * 0.16};
        };
        s.tube({at(0.03, -0.24), at(0.09, -0.1), at(0.105, 0.04)}, 0.01, 0.008, iron);
    }
    s.lathe({0, 0, -0.21}, {{0.098, -0.09}, {0.104, -0.06}}, iron);
    s.lamp({0, 0.15, -0.6}, firelight * brightness, 1.7);
    s.flourish({0, 0.02, -0.22}, [](Canvas& c) {
        // Soot goes down first, then the glow, then the flame, so the dark patch cannot dull the
        // fire.
        shadow(c, oval({0, -40}, 24, 70), 22, 0.85, rgb(0x281410));  // soot
        glow(c, {0, -10}, 260, rgb(0xff8830), 0.2);
        flame(c, {}, 34);
    });
}

void candle(Solid& s, Vec3 foot, double height) {
    const Material wax = glowing(plain(rgb(0xf4e0b0)), 0.45);
    const Scope unshaded = s.as(Facet::translucent);
    // The profile ends slightly below the rim, which leaves a shallow melted hollow at the top.
    s.lathe(foot, {{0.034, 0}, {0.022, 0.015}, {0.02, height}, {0, height - 0.006}}, wax, 10);
    s.rod(foot + Vec3{0.012, height * 0.55, -0.016}, foot + Vec3{0.012, height, -0.016}, 0.007, wax);
    s.flourish(foot + Vec3{0, height, 0}, [](Canvas& c) {
        glow(c, {0, -4}, 30, rgb(0xffa040), 0.55);
        fill(c, leafShape({0, 0}, {0.4, -9}, 1.9), rgb(0xffb848));
        fill(c, leafShape({0, -0.6}, {0.2, -6.5}, 1.15), rgb(0xfffbe0));
    });
}

void candlestick(Solid& s, Vec3 foot, double height) {
    const double spread = 0.05 + height * 0.1;
    s.lathe(foot,
            {{spread, 0},
             {spread * 0.8, height * 0.03},
             {0.018, height * 0.12},
             {0.014, height * 0.4},
             {0.034, height * 0.47},
             {0.014, height * 0.54},
             {0.014, height * 0.93},
             {0.05, height},
             {0, height}},
            metal(tones::brass), 12);
    // `height` stops at the dish. The candle adds between 0.12 and 0.2, chosen at random so that
    // neighbours differ.
    candle(s, foot + Vec3{0, height, 0}, s.random(0.12, 0.2));
}

void candelabrum(Solid& s, Vec3 foot, double height, double brightness) {
    const Scope placed = s.at(foot);
    const Scope unshaded = s.as(Facet::translucent);
    candlestick(s, {}, height);
    for (const double reach : {0.13, 0.25}) {
        // Arms must suit the stem: a height of 0.5 allows a reach up to 0.2, so just the inner
        // pair is made, and below 0.325 there are none.
        if (reach > height * 0.4) continue;
        const double level = height - reach * 0.35;
        // One half ellipse forms both arms, with its ends at the two pans.
        s.wire(arc({0, level}, reach, reach * 0.9, pi, 2 * pi), 0, 0.011, metal(tones::brass));
        for (const int side : {-1, 1}) {
            s.lathe({side * reach, level, 0}, {{0.01, -0.02}, {0.045, 0}, {0, 0}}, metal(tones::brass), 10);
            candle(s, {side * reach, level, 0}, s.random(0.11, 0.18));
        }
    }
    // Zero brightness keeps the painted flames but adds no lamp.
    if (brightness > 0) s.lamp({0, height + 0.3, -0.15}, firelight * brightness, 1.5);
}

void chandelier(Solid& s, Vec3 centre, double radius, double drop, double brightness) {
    const Scope placed = s.at(centre);
    const Scope unshaded = s.as(Facet::translucent);
    const Material iron = metal(tones::iron * grey(1.6));
    // The profile returns to its first point, so the hoop is closed on its inner side too.
    s.lathe({}, {{radius, 0}, {radius, 0.07}, {radius - 0.04, 0.07}, {radius - 0.04, 0}, {radius, 0}}, iron,
            28);
    for (const Point p : turned(polygon({}, radius - 0.02, 10), 0.1))
        candle(s, {p.x, 0.07, p.y}, s.random(0.12, 0.2));
    for (const Point p : turned(polygon({}, radius, 4), 0.6))
        s.rod({p.x, 0.05, p.y}, {0, radius * 1.2, 0}, 0.01, iron);
    // The chain starts where the four rods meet, so `drop`, measured from the centre, should be
    // more than 1.2 times the radius.
    chain(s, {0, radius * 1.2, 0}, {0, drop, 0});
    if (brightness > 0) s.lamp({0, -0.1, 0}, firelight * brightness * 0.7, 2.6);
}

void lantern(Solid& s, Vec3 foot, Colour light) {
    const Scope placed = s.at(foot, 0.3);
    const Scope unshaded = s.as(Facet::translucent);
    const Material brass = metal(tones::brass * grey(0.6));
    // Scales the strongest channel to 1, so glass and glow keep the tint whatever the strength:
    // {2, 1, 0.5} becomes {1, 0.5, 0.25}. The light needs a channel above zero.
    const Colour hue = light * (1 / std::max({light.r, light.g, light.b}));
    s.prism(polygon({}, 0.105, 6), 0, 0.03, brass);
    s.prism(polygon({}, 0.085, 6), 0.03, 0.25, [hue](Point p) {
        // The glass is palest at 0.13, about half its height, and returns to the plain hue 0.12
        // away.
        return Texel{lightened(hue, grey(0.7 * ease(0.12, 0, std::abs(p.y - 0.13)))), 0, 0, 1.2};
    });
    for (const Point p : polygon({}, 0.09, 6)) s.rod({p.x, 0, p.y}, {p.x, 0.26, p.y}, 0.009, brass);
    s.lathe({}, {{0.115, 0.25}, {0.04, 0.33}, {0, 0.36}}, brass, 6);
    s.wire(closed(polygon({0, 0.39}, 0.04, 10)), 0, 0.007, brass);
    s.lamp({0, 0.2, -0.12}, light, 1.5);
    s.flourish({0, 0.14, -0.09}, [hue](Canvas& c) { glow(c, {}, 85, hue, 0.55); });
}

void brazier(Solid& s, Vec3 foot, double brightness) {
    const Scope placed = s.at(foot);
    const Material iron = metal(tones::iron * grey(1.6));
    for (const Point way : turned(polygon({}, 1, 3), 0.3)) {
        const auto at = [&](double radius, double y) { return Vec3{way.x * radius, y, way.y * radius}; };
        s.tube({at(0.3, 0), at(0.24, 0.06), at(0.1, 0.4), at(0.1, 0.55), at(0.2, 0.82)}, 0.02, 0.02, iron);
    }
    // Begins after the legs, so they stay ordinary facets while the bowl and coals become
    // translucent.
    const Scope unshaded = s.as(Facet::translucent);
    s.lathe({}, {{0, 0.72}, {0.16, 0.76}, {0.27, 0.86}, {0.3, 0.96}, {0.33, 0.97}, {0.28, 0.98}}, iron);
    s.lathe({}, {{0.28, 0.95}, {0.15, 1.01}, {0, 1.03}},
            glowing(cobbles(0.07, {0x300800, 0xc83808, 0xffb040})));
    s.lamp({0, 1.35, -0.1}, firelight * brightness, 1.7);
    s.flourish({0, 1.02, -0.1}, [](Canvas& c) {
        // The tallest tongue is painted last, in front of the two beside it.
        for (const Point tongue : {Point{-12, 24}, {11, 27}, {0, 38}}) flame(c, {tongue.x, 0}, tongue.y);
    });
}

}  // namespace art
