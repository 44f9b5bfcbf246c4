/*
 * Paints the pieces of the twilight world: sky, moon, clouds, floating islands, hanging castle,
 * crystals, pale trees and glowing flowers. twilightCanvas() makes a canvas with its view and
 * light, and lancet() returns an outline; the other public functions paint over what a given
 * canvas already holds, so callers work from far to near. Larger pieces are put together from
 * smaller ones, as floatingIsland() uses crystals() and paleTree(), and distant pieces pass
 * through throughAir(), which tints a separate layer. Scattered details come from the canvas's own
 * random sequence, so an added or removed draw shifts those that follow it.
 */
#include "places/maze/otherworld.hpp"

namespace art::maze {
namespace {

/// Paints on a layer of its own, and lays that down through the given depth of air.
void throughAir(Canvas& c, Area area, double haze, const std::function<void(Canvas&)>& painter) {
    // The area must enclose everything the painter draws, since the layer holds nothing beyond it.
    // A haze of 0 leaves the colours alone and 1 would turn them all to lilacAir.
    Canvas layer(area, c.density());
    layer.view = c.view;
    // Seeding from the position gives each island its own details, and the same ones on each run.
    // Moving an island changes them.
    layer.random = Random(int(area.x + area.y * 7));
    painter(layer);
    glaze(layer, box(area), [&](Point, Colour under) { return mix(under, lilacAir, haze); });
    draw(c, layer);
}

/// A keel of rock that tapers from a level rim to `depth` below it, or above if that is negative.
void keel(Canvas& c, Point top, double width, double depth) {
    // The two narrow spurs go first and the broad middle one over them. Together they cover about
    // the full width: the left one reaches -0.27 - 0.52 * 0.42 = -0.49, the right one 0.50.
    for (const auto& [across, share, reach] :
         {std::tuple{-0.27, 0.42, 0.55}, {0.28, 0.42, 0.68}, {0.0, 0.8, 1.0}}) {
        const Outline spur{{-0.52, 0}, {0.52, 0}, {0.44, 0.25},  {0.27, 0.45},
                           {0.2, 0.7}, {0.02, 1}, {-0.14, 0.64}, {-0.36, 0.4}};
        crag(c, moved(scaled(spur, {width * share, depth * reach}), top + Point{across * width, 0}),
             {amethystRock, {width * 0.2, width * 0.34}, 0, width * 0.13});
    }
}

void fallingWater(Canvas& c, Point lip, double width, double drop) {
    paint(
        c,
        {lip - Point{width / 2, 0}, lip + Point{width / 2, 0}, lip + Point{width, drop},
         lip + Point{-width, drop}},
        [&](Point p) {
            const double streak = noise((p.x - lip.x) / width * 6, p.y / 40);
            return Paint{tealCrystal(0.6 + streak * 0.4),
                         (0.5 + streak * 0.5) * ease(drop, drop * 0.2, p.y - lip.y)};
        },
        1);
}

void crystal(Canvas& c, double reach, const Ramp& tones) {
    const double half = reach * 0.115;
    const Outline whole{
        {-half * 0.65, 0}, {-half, -reach * 0.78}, {0, -reach}, {half, -reach * 0.8}, {half * 0.65, 0}};
    const double shift = c.random(0, 50);
    paint(c, whole, [&](Point p) {
        const double across = p.x / half, up = -p.y / reach;
        const double tip = up > 0.85 - 0.07 * std::abs(across) ? 0.2 : 0;
        // Three facets, bright on the left, plain in the middle, dark on the right. Halfway up the
        // middle one the tone is 0.08 + 0.25 + 0.06 = 0.39 before the cell's share. The white line
        // drawn later follows the edge at -0.35.
        const double facet = across < -0.35 ? 0.24 : across < 0.4 ? 0.06 : -0.14;
        return tones(0.08 + up * 0.5 + facet + tip +
                     cellAt({up * 4 + across * 0.5 + shift, across}).id * 0.14);
    });
    line(c, {{-half * 0.3, 0}, {-half * 0.35, -reach * 0.825}, {0, -reach}}, 0.7, white, 0.55);
}

}  // namespace

Canvas twilightCanvas(double horizon, double eye) {
    Canvas c;
    c.view = {{horizon, eye}, {0.52, 0.46, 0.7}, {sunFrom({0.6, 0.5, -0.5}, {0.55, 0.85, 0.75})}};
    c.grade = {.vignette = 0.4, .bloom = 0.12};
    return c;
}

void starrySky(Canvas& c, double horizon, const Ramp& tones) {
    const Scope seeded = c.seeded(21);
    paint(c, box(wholeScene), [&](Point p) {
        const double nebula = fbm(p.x / 210 + noise(p.x / 90, p.y / 70) * 0.5, (p.y + p.x * 0.25) / 110, 5);
        // hem measures how far a point lies below a wavy line. The veil is gone 14 below it,
        // complete 6 above it, and then fades upwards, to about 0.37 of its strength at 55 above.
        const double hem = p.y - horizon * 0.42 - 60 * std::sin(p.x / 150 + 1) - 60 * noise(p.x / 110, 3);
        const double veil =
            ease(14, -6, hem) * std::exp(std::min(0.0, hem) / 55) * (0.3 + fbm(p.x / 16, p.y / 300, 3));
        return lightened(tones(p.y / horizon + (nebula - 0.5) * 0.3),
                         rgb(0xd050b0) * (ease(0.5, 0.8, nebula) * 0.4) + turquoise * (veil * 0.42));
    });
    for (int i = 0; i < 700; ++i) {
        // Stars lie between 0 and 0.8 of the horizon, so the fade 1 - y / horizon runs from 1 to
        // 0.2 and cannot turn negative.
        const Point at = c.random.in({512, horizon * 0.4, 1024, horizon * 0.8});
        fill(c, circle(at, c.random(0.35, 0.95)), white, c.random(0.3, 1) * (1 - at.y / horizon));
        if (i % 40 == 0) glint(c, at, c.random(4, 9));
    }
}

void ringedMoon(Canvas& c, Point centre, double radius) {
    constexpr Ramp seas{0x40389c, 0x4c78c0, 0x70d0d8, 0xc8f8ec, 0xfffff4};
    const Scope placed = c.at(centre, radius, -0.32);
    // Paints half of the rings: the upper half, behind the globe, for -1 and the lower half, in
    // front, for 1. The disc must be painted between the two calls. Multiplying y by 5 flattens
    // the rings, whose outer edge then reaches 1.95 / 5 = 0.39, inside the box's 0.5.
    const auto rings = [&](double side) {
        paint(c, box(-2, 0, 2, side * 0.5), [](Point p) {
            const double out = length(p * Point{1, 5});
            return Paint{rgb(0xffe4f0),
                         ease(1.3, 1.36, out) * ease(1.95, 1.88, out) * (0.25 + 0.6 * noise(out * 22, 1))};
        });
    };
    glow(c, {}, 2.3, turquoise, 0.7);
    rings(-1);
    paint(c, scaled(circle({}, 100), {0.01, 0.01}), [&](Point p) {
        const double bulge = std::sqrt(saturate(1 - dot(p, p)));
        // The divisor is 1 at the centre and 0.55 at the rim, which crowds the bands together
        // there as on a sphere.
        const Point onGlobe = p / (0.55 + bulge * 0.45);
        const double bands = fbm(onGlobe.x * 1.6 + 5, onGlobe.y * 5 + noise(onGlobe.x * 4, onGlobe.y * 4), 5);
        return seas(0.2 + dot(p, {0.36, -0.16}) + bulge * 0.22 + bands * 0.42);
    });
    rings(1);
}

void cloudSea(Canvas& c, double horizon, double nearY, const Ramp& tones) {
    const Scope seeded = c.seeded(22);
    for (double y = horizon; y < nearY; y += 6 + (y - horizon) * 0.22) {
        const double billow = 16 + (y - horizon) * 0.5, shift = c.random(0, 90);
        paint(c, box(0, y - billow * 1.2, 1024, nearY + 40), [&](Point p) {
            // A shortcut that agrees with the full formula: from a depth of 1.5 on, 0.85 - 1.05
            // plus what little the fluff adds stays under the floor of 0.2.
            if (p.y > y + billow * 1.5) return Paint{tones(0.2)};
            const double heaps = std::abs(std::sin(p.x / billow * 0.9 + 5 * noise(p.x / billow / 3, shift)));
            const double fluff = fbm(p.x / billow * 2, p.y / billow * 3 + shift, 3);
            const double depth =
                (p.y - y) / billow + heaps * 0.28 + noise(p.x / billow / 4, shift + 9) * 0.5 + fluff * 0.3;
            return Paint{tones(std::max(0.2, 0.85 - depth * 0.7 + fluff * 0.3)), ease(0, 0.14, depth)};
        });
    }
}

void floatingIsland(Canvas& c, Point top, double width, double haze, bool waterfall) {
    // The layer reaches from 0.9 widths above top to 1.7 below, enough for the tree's 0.55 and the
    // waterfall, which ends at 1.53.
    throughAir(c, {top + Point{0, width * 0.4}, width * 1.6, width * 2.6}, haze, [&](Canvas& layer) {
        keel(layer, top, width, width * 0.75);
        hangingLeaves(layer, {top, width * 0.85, 2}, width * 0.24, 1.2 + width * 0.016, frostLeaf);
        cushion(layer, roughened(oval(top, width * 0.52, width * 0.055), width * 0.012, 6), width * 0.04,
                seaGrass);
        crystals(layer, top + Point{width * 0.3, 0}, width * 0.26, tealCrystal);
        paleTree(layer, top - Point{width * 0.12, 0}, width * 0.55, layer.random(-0.15, 0.15), paleLeaf);
        if (waterfall)
            fallingWater(layer, top + Point{width * 0.14, width * 0.03}, width * 0.07, width * 1.5);
    });
}

void hangingCastle(Canvas& c, Point root, double height, double haze) {
    throughAir(c, {root, height * 2.4, height * 2.4}, haze, [&](Canvas& layer) {
        Canvas upright = afternoonCanvas(400);
        distantCastle(upright, {512, 500}, 300, 0);
        glaze(upright, box(wholeScene),
              [](Point, Colour under) { return mix(under, frostLeaf(luminance(under) * 1.2 - 0.08), 0.82); });
        keel(layer, root, height * 1.35, -height * 0.62);
        {
            // The negative y scale turns the castle upside down. Its foot at (512, 500) lies 116
            // below the middle of the 768 high picture, so drawing that middle at -116 puts the
            // foot on root.
            const Scope inverted = layer.at(root, Point{1, -1} * (height / 300));
            draw(layer, upright, {0, -116, 1024, 768});
        }
        foliage(layer, root, height * 0.66, height * 0.05, 2.6, paleLeaf, 1.6);
    });
}

Outline lancet(double centreX, double halfWidth, double base, double spring, double rise) {
    Outline line = pointedArch(centreX - halfWidth, centreX + halfWidth, spring, -rise, base);
    // Keeping the first point and reversing the rest makes the outline run the other way round
    // from the same start.
    std::reverse(line.begin() + 1, line.end());
    return line;
}

void seaTurf(Canvas& c, const Outline& shape) {
    // Grass grows only on green, so it is dyed afterwards.
    Canvas turf = c.layer();
    turf.view = c.view;
    meadow(turf, shape);
    grass(turf, shape, 0.075);
    glaze(turf, box(wholeScene), [](Point p, Colour green) {
        const double tone = luminance(green) * 1.15 - 0.03;
        return mix(seaGrass(tone), amethystRock(tone * 1.2),
                   ease(0.45, 0.7, fbm(p.x / 130, p.y / 32)) * 0.85);
    });
    draw(c, turf);
}

void driftingStone(Canvas& c, Point centre, double size) {
    const Outline chip{{-0.5, -0.15}, {-0.2, -0.36}, {0.38, -0.3}, {0.5, 0}, {0.1, 0.6}, {-0.25, 0.3}};
    glow(c, centre + Point{0, size * 0.5}, size * 1.1, turquoise, 0.5);
    crag(c, moved(turned(scaled(chip, {size, size}), c.random(-0.4, 0.4)), centre),
         {amethystRock * grey(1.2), {size * 0.6, size * 0.6}, 0, size * 0.25});
}

void crystals(Canvas& c, Point root, double size, const Ramp& tones, double lean) {
    glow(c, root - Point{0, size * 0.4}, size * 1.3, tones(0.45), 0.55);
    for (const auto& [splay, share] : {std::pair{-0.35, 0.75},
                                       {0.4, 0.7},
                                       {0.0, 1.0},
                                       {-0.8, 0.5},
                                       {0.85, 0.46},
                                       {0.2, 0.42},
                                       {-0.3, 0.3}}) {
        // splay both shifts a crystal's root and tilts it, so the cluster fans out from one spot.
        // The short ones come late in the list and stand in front.
        const Scope placed =
            c.at(root + Point{splay * size * 0.14, 0}, 1, lean + splay + c.random(-0.1, 0.1));
        crystal(c, size * share * c.random(0.88, 1.05), tones);
    }
    glint(c, root + polar(lean - pi / 2, size * 0.82), size * 0.13);
}

void paleTree(Canvas& c, Point foot, double height, double lean, const Ramp& leaves) {
    // Maps a tree of unit height to the scene. Because lean is multiplied by up squared, the trunk
    // leaves the ground upright and bends more the higher it goes: with 0.27 and a height of 320,
    // by 11 at 0.36 and by 86 at the top.
    const auto at = [&](double across, double up) {
        return foot + Point{across + lean * up * up, -up} * height;
    };
    const double leafSize = 1.5 + height * 0.011;
    const Outline crown{{-0.32, 0.68}, {0.33, 0.7}, {-0.17, 0.85}, {0.16, 0.88}, {0, 0.76}};
    for (const Point mass : crown)
        hangingLeaves(c, {at(mass.x, mass.y), height * 0.26, height * 0.03}, height * 0.24, leafSize,
                      leaves * grey(0.92));
    for (const Point mass : crown)
        bough(c, {at(0.02, 0.36), at(mass.x * 0.55 + 0.01, mass.y * 0.72), at(mass.x, mass.y)}, height * 0.04,
              height * 0.012, paleBark, 0, -2);
    bough(c, {at(0, 0), at(-0.03, 0.18), at(0.02, 0.38)}, height * 0.075, height * 0.048, paleBark, 0.9, -2);
    for (const Point mass : crown)
        foliage(c, at(mass.x, mass.y), height * 0.17, height * 0.075, leafSize, leaves * grey(1.12), 1.3);
    sunSpecks(c, {at(0, 0.56), height * 0.8, height * 0.22}, int(height / 16), rgb(0xb0fff4));
}

void lampFlowers(Canvas& c, Point foot, double height, Colour light) {
    grassTuft(c, foot, height * 0.5, seaGrass);
    for (int i = 0; i < 5; ++i) {
        // side runs from about -0.32 to 0.32 across the five stems. copysign lets each bud droop
        // outwards by the same share of its stem, even on the middle one, where side is close to
        // 0.
        const double tall = height * c.random(0.5, 1), side = (i - 2) * 0.16 + c.random(-0.06, 0.06);
        const Point crook = foot + Point{side, -1} * tall,
                    bud = crook + Point{std::copysign(0.12, side), 0.1} * tall;
        line(c, curve({foot, foot + Point{side * 0.4, -0.6} * tall, crook, bud}), 0.5 + height * 0.012,
             seaGrass(0.6));
        glow(c, bud, height * 0.3, light, 0.8);
        dab(c, bud, bud + Point{0, height * 0.13}, height * 0.085, lightened(light, grey(0.55)));
    }
}

void glint(Canvas& c, Point at, double size, Colour colour) {
    glow(c, at, size * 1.4, colour, 0.6);
    fill(c, star(at, size, size * 0.11, 4), colour, 0.9);
}

}  // namespace art::maze
