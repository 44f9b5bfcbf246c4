/*
 * Paints small plants, and a butterfly, from strokes and filled outlines, with shape and tone
 * varied by the canvas's own random generator. Since the functions share that generator, an added
 * or removed draw changes whatever is painted after it. Nothing is sorted by depth: what is drawn
 * later covers what came before, so loops run from back to front and often grow lighter on the
 * way. Colours come from ramps, where a higher tone is lighter, and the right-hand side tends to
 * be the brighter one.
 */
#include "kit/plants.hpp"

#include "kit/trees.hpp"
#include "paint/brushes.hpp"

namespace art {
namespace {

void flowerHead(Canvas& c, Point at, double size, const Ramp& petals) {
    const double tone = c.random(0.4, 0.8), turn = c.random(0, pi);
    fill(c, oval(at + Point{-0.15, 0.25} * size, size * 0.85, size * 0.7), petals(0), 0.6);
    for (int i = 0; i < 7; ++i) {
        const Point way = polar(turn + i * 2 * pi / 7);
        // Canvas y grows downwards, so subtracting way.y lightens the upper petals. The 0.78
        // flattens the flower, as if seen at a slant.
        dab(c, at, at + way * Point{size, size * 0.78}, size * 0.72, petals(tone - way.y * 0.22));
    }
    fill(c, oval(at, size * 0.24, size * 0.2), rgb(0xe8b23c));
}

}  // namespace

void blossoms(Canvas& c, Point centre, double radiusX, double radiusY, int count, double size,
              const Ramp& petals) {
    for (int i = 0; i < count; ++i) {
        const Point at = centre + c.random.inDisc() * Point{radiusX, radiusY};
        flowerHead(c, at, size * c.random(0.6, 1.2), petals);
    }
}

void wildflowers(Canvas& c, Area area, int count, const Ramp& petals) {
    for (int i = 0; i < count; ++i) {
        // The second factor shortens the stray, which crowds flowers towards the middle; its limit
        // of 0.5 keeps each foot within the area.
        const Point stray = c.random.inDisc() * c.random(0.2, 0.5),
                    foot = area.at(0.5 + stray.x, 0.5 + stray.y);
        // Canvas units to a metre at this foot, so farther flowers come out smaller. The fixed
        // parts added below keep distant ones visible: at 100 to the metre a head is 0.9 + 1.7 =
        // 2.6 before its random factor.
        const double metre = c.view.scaleAt(c.view.onGround(foot));
        const Point head = foot + Point{c.random(-0.04, 0.04), -c.random(0.08, 0.2)} * metre;
        dab(c, foot, head, 0.4 + metre * 0.004, tones::meadow(0.3), 0.9, metre * 0.01);
        flowerHead(c, head, (0.9 + metre * 0.017) * c.random(0.7, 1.2), petals);
    }
}

void flowerSpire(Canvas& c, Point foot, double height, const Ramp& petals) {
    const double lean = c.random(-0.12, 0.12) * height;
    const Outline stem = curve({foot, foot + Point{lean * 0.25, -height / 2}, foot + Point{lean, -height}});
    line(c, stem, height / 70, tones::leaf(0.4));
    for (int i = 0; i < 14; ++i) {
        const Point p = along(stem, c.random(0, 0.4)), tip = p + polar(c.random(-3.3, 0.2), height * 0.19);
        dab(c, p, tip, height * 0.05, tones::leaf(c.random(0.15, 0.65)), 1, 2);
    }
    // Bells run from the tip down, about 50 of them, so lower and larger ones overlap those above.
    // For a height of 100 they grow from 1.6 to about 6.5, and those above 0.94 are still green
    // buds.
    for (double t = 1; t > 0.45; t -= 0.011) {
        const double turn = c.random(-1.3, 1.3), size = height * (0.016 + (1 - t) * 0.09);
        const double tone = 0.5 + turn * 0.2 + c.random(-0.15, 0.2);
        // A positive turn swings the hanging bell to the right, where the tone is raised as well.
        const Point p = along(stem, t), mouth = p + polar(pi / 2 - turn, size);
        fill(c, ribbon({p, mouth}, size * 0.25, size * 0.6), t > 0.94 ? tones::leaf(0.65) : petals(tone));
        fill(c, oval(mouth, size * 0.33, size * 0.24), petals(tone + 0.25));
        fill(c, oval(mouth, size * 0.18, size * 0.12), petals(tone - 0.35));
    }
}

void floweringBush(Canvas& c, Point foot, double width, double height, const Ramp& petals) {
    const double size = 1.8 + height * 0.032;
    bush(c, foot, width, height);
    // The count follows the area over the square of the flower size: a bush of 100 by 50 has size
    // 3.4 and gets 39 flowers.
    blossoms(c, foot - Point{0, height * 0.55}, width * 0.46, height * 0.4,
             int(width * height / squared(size) / 11), size, petals);
}

void fern(Canvas& c, Point foot, double size, const Ramp& leaves) {
    for (int frond = 0; frond < 12; ++frond) {
        const double heading = c.random(-2.7, -0.45), reach = size * c.random(0.7, 1.1);
        // Later fronds lie in front and are lighter.
        const double tone = 0.14 + frond * 0.04;
        const Outline rib =
            curve({foot, foot + polar(heading, reach * 0.6) - Point{0, reach * 0.15},
                   foot + polar(heading, reach) + Point{std::cos(heading) * 0.2, 0.08} * reach});
        // Stopping short of 1 keeps the look ahead of 0.02, which gives the rib's direction, on
        // the rib.
        for (double t = 0.15; t < 0.98; t += 0.042) {
            const Point p = along(rib, t);
            // The sine makes leaflets longest a little before the middle and short at the tip.
            const double way = angleOf(along(rib, t + 0.02) - p),
                         span = reach * 0.15 * std::sin(t * 2.7 + 0.35);
            for (const double side : {-1.1, 1.1}) {
                dab(c, p, p + polar(way + side, span), reach * 0.032,
                    leaves(tone + t * 0.28 + c.random(-0.07, 0.07)));
            }
        }
        line(c, rib, 0.8, leaves(tone + 0.3));
    }
}

void broadLeaves(Canvas& c, Point foot, double size, const Ramp& leaves) {
    for (int i = 0; i < 15; ++i) {
        // Leaves alternate sides and lean farther each time: the first stand nearly upright at the
        // back, the last hang just below level in front.
        const double heading = -pi / 2 + (i % 2 ? 1 : -1) * (0.12 + i * 0.11 + c.random(0, 0.2));
        const Point way = polar(heading, size * c.random(0.7, 1.05)) * Point{1, 0.8};
        const Point stalk = foot + way * 0.15, tip = foot + way, side = perpendicular(way) * 0.15;
        const double tone = c.random(0.25, 0.5) + way.x / size * 0.1;
        const Outline blade = leafShape(stalk, tip, size * 0.19);
        fill(c, moved(blade, Point{-0.03, 0.05} * size), leaves(0), 0.55);
        paint(c, blade, [&](Point p) {
            const double out = length(p - foot) / size;
            // Tone rises away from the shaded foot. Multiplying by way.x flips the test for leaves
            // that point left, so the upper half is the lighter one on both sides.
            return leaves(tone * (0.45 + out * 0.8) + (cross(way, p - foot) * way.x < 0 ? 0.12 : 0));
        });
        line(c, {stalk, tip}, size * 0.013, leaves(tone + 0.3), 0.8);
        for (double t = 0.2; t < 0.7; t += 0.14) {
            // Each vein pair forms a V that opens towards the tip, and shortens as the blade
            // narrows.
            const Point ahead = mix(stalk, tip, t + 0.14), vein = side * (1.15 - t);
            line(c, {ahead + vein, mix(stalk, tip, t), ahead - vein}, size * 0.007, leaves(tone + 0.28), 0.5);
        }
    }
}

void grassTuft(Canvas& c, Point foot, double height, const Ramp& blades) {
    constexpr int count = 26;
    for (int i = 0; i < count; ++i) {
        // One splay value sets root, lean, tone and bend together, so outer blades start farther
        // out and fan outwards.
        const double splay = c.random(-1, 1), tall = height * c.random(0.5, 1.1);
        const Point root = foot + Point{splay * height * 0.18, 0};
        dab(c, root, root + polar(-pi / 2 + splay * 0.75, tall), 0.6 + height * 0.028,
            blades(0.12 + 0.6 * i / count + splay * 0.12), 1, -splay * tall * 0.11);
    }
}

void reeds(Canvas& c, Point foot, double width, double height) {
    for (double x = -width / 2; x < width / 2; x += height * 0.16) {
        const Point root = foot + Point{x, c.random(-0.04, 0.04) * height};
        const Point top = root + Point{c.random(-0.14, 0.14), -c.random(0.8, 1.15)} * height;
        line(c, {root, top}, 0.4 + height * 0.009, tones::meadow(0.45));
        // The seed head covers the stem from 0.78 to 0.92 of its length; the leaves, drawn next,
        // may cross it.
        limb(c, {mix(root, top, 0.78), mix(root, top, 0.92)}, height * 0.034, height * 0.034, tones::oak);
        for (int i = 0; i < 12; ++i) {
            const double splay = c.random(-0.42, 0.42), tall = height * c.random(0.4, 0.9);
            dab(c, root + Point{splay * height * 0.2, 0}, root + polar(-pi / 2 + splay, tall),
                0.6 + height * 0.02, tones::meadow(0.1 + i * 0.05 + splay * 0.3), 1, -splay * tall * 0.14);
        }
    }
}

void toadstools(Canvas& c, Point foot, double size, const Ramp& cap) {
    // Pairs of sideways offset and share of the full size. Smaller ones stand lower on the canvas
    // and are drawn later, so they seem nearer.
    for (const auto& [across, share] : {std::pair{0.0, 1.0}, {-0.7, 0.6}, {0.6, 0.45}}) {
        const Scope placed =
            c.at(foot + Point{across, (1 - share) * 0.25} * size, size * share / 20, across * 0.3);
        fill(c, oval({-4, 0}, 9, 2), black, 0.35);
        gradient(c, ribbon({{0, 0}, {0.5, -16}}, 5, 3.4), {-3, 0}, {3, 0}, {0x5c5848, 0xe0d8b8});
        gradient(c, arch(-10, 10, -13, -9, -12.5), {-7, -11}, {7, -24}, cap);
        for (int i = 0; i < 7; ++i)
            fill(c, oval(Point{0, -17} + c.random.inDisc() * Point{7, 3}, 1.1, 0.7), cap(1));
    }
}

void butterfly(Canvas& c, Point at, double size, const Ramp& wings) {
    const Scope placed = c.at(at, size / 10, c.random(-0.7, 0.7));
    const Outline wing = loop({{0, 0}, {4, -7}, {10, -8}, {8, -1}, {4, 1}, {7, 5}, {3, 7}});
    // The narrower, darker far wing goes first. Each wing is filled dark and again at 0.84 of its
    // size, which leaves a dark rim.
    for (const double side : {-0.7, 1.0}) {
        fill(c, scaled(wing, {side, 1}), wings(0.05));
        fill(c, scaled(wing, {side * 0.84, 0.84}), wings(0.7 + side * 0.15));
    }
    line(c, {{0, -3}, {0, 5}}, 1.4, rgb(0x201814));
}

}  // namespace art
