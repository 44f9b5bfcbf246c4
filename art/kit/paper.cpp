/*
 * Imitates paper, ink, paint and chalk by letting noise steer colour, opacity and line width.
 * Because the noise is read at canvas positions, a mark keeps its texture when drawn again in the
 * same place, and changes when it is moved. The sheet comes first, as a canvas of its own; washes
 * multiply what is already there, while ink and chalk are laid over it. Worn drawings and rubbed
 * chalk take their marks from a second canvas, sampled point by point.
 */
#include "kit/paper.hpp"

namespace art {

Canvas parchmentSheet(Area area, int seed) {
    Canvas c(area.grown(16));
    // A coarse tear is roughened again by a finer one; only the coarse one varies with `seed`.
    const Outline sheet = roughened(roughened(roundedBox(area, 10), 7, 70 + seed), 2.2, 9);
    paint(c, sheet, [&](Point p) {
        const double cloud = fbm(p.x / 110 + seed * 9, p.y / 90, 6), fibre = noise(p.x / 9, p.y / 1.6);
        const Cell crumple = cellAt(p / 120 + Point{cloud, cloud} * 0.5);
        const double foxing = ease(0.72, 0.85, fbm(p.x / 16, p.y / 16 + seed, 3));
        return tones::parchment(0.5 + cloud * 0.42 + fibre * 0.04 + crumple.id * 0.06 - foxing * 0.13);
    });
    // The sheet is a hole in this margin, so the margin's shadows fall inwards and brown the torn
    // edge. Its outer border lies well outside the canvas.
    const Outline margin = withHole(box(area.grown(60)), sheet);
    shadow(c, margin, 44, 0.7, rgb(0x8a5420));
    shadow(c, margin, 5, 0.9, rgb(0x4a2810));
    for (const Outline& fold :
         {Outline{area.at(0.5, 0), area.at(0.505, 1)}, {area.at(0, 0.51), area.at(1, 0.5)}}) {
        // A broad faint shade to the upper left, a thin dark crease and a light line to the lower
        // right make the fold look bent.
        shadow(c, ribbon(moved(fold, {-9, -9}), 18, 18), 10, 0.1, rgb(0x5a3818));
        shadow(c, ribbon(fold, 1.6, 1.6), 1, 0.22, rgb(0x5a3818));
        illuminate(c, ribbon(moved(fold, {2, 2}), 2.5, 2.5), 1, grey(1.07));
    }
    return c;
}

void inkLine(Canvas& c, const Outline& path, double width, Colour ink) {
    Outline points = resampled(path, 2);
    // The two noise samples lie 8 apart, so sideways and upright drift are independent. With noise
    // from 0 to 1, a point moves at most 1 unit each way.
    for (Point& p : points)
        p = p + Point{noise(p.x / 23, p.y / 23) - 0.5, noise(p.x / 23 + 8, p.y / 23) - 0.5} * 2;
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        const double pressure = 0.65 + 0.7 * noise(points[i].x / 17, points[i].y / 17 + 3);
        line(c, {points[i], points[i + 1]}, width * pressure, ink);
    }
}

void hatch(Canvas& c, const Outline& shape, double spacing, Colour ink) {
    paint(c, shape, [=](Point p) {
        // Stripes follow x + y, and 1.4 stands close to the root of 2: a spacing of 10 puts them
        // about 9.9 apart, measured across.
        const double stripe = fraction((p.x + p.y + 3 * noise(p.x / 14, p.y / 14)) / (spacing * 1.4));
        return Paint{ink, ease(0.22, 0.08, std::abs(stripe - 0.5)) * (0.45 + 0.5 * noise(p.x / 6, p.y / 6))};
    });
}

void watercolour(Canvas& c, const Outline& shape, Colour colour, double strength) {
    const Field body = c.coverage(shape, 5);
    c.cover(shape, 0.8, [&](int x, int y, double share) {
        const Point p = c.pointAt(x, y);
        // The blurred coverage falls towards the rim, so the last term adds pigment there.
        const double pooled = 0.55 + fbm(p.x / 18, p.y / 18) * 0.6 + (1 - body.clamped(x, y)) * 0.6;
        const auto [under, alpha] = c.pixel(x, y);
        c.setPixel(x, y, {mix(under, under * colour, saturate(pooled * strength) * share), alpha});
    });
}

void scribble(Canvas& c, Point from, double width, double height, Colour ink) {
    Random random(int(from.x * 7 + from.y));
    for (double x = from.x; x < from.x + width - height * 2; x += height * 0.9) {
        Outline word;
        // Odd strokes touch the baseline and even ones rise, now and then as tall or hanging
        // letters. A word starts at least two heights before the end, so it gets five strokes or
        // more.
        for (int stroke = 5 + random.below(9); stroke > 0 && x < from.x + width; --stroke) {
            const double reach = stroke % 2 ? 0 : random.chance(0.22) ? random(-0.9, 1.6) : random(0.45, 0.7);
            word.push_back({x + reach * height * random(-0.1, 0.6), from.y - reach * height});
            x += height * random(0.2, 0.4);
        }
        line(c, curve(word), height * 0.12, ink, 0.8);
    }
}

void drawWorn(Canvas& c, const Canvas& drawing, double wear) {
    paint(c, box(drawing.area()), [&](Point p) {
        const Paint mark = drawing.sample(
            p + Point{noise(p.x / 3, p.y / 3) - 0.5, noise(p.y / 3, p.x / 3) - 0.5} * (2 * wear));
        if (mark.alpha == 0) return mark;
        const double tooth = noise(p.x / 1.3, p.y / 1.3) * 0.6 + fbm(p.x / 14, p.y / 14, 3) * 0.4;
        // At zero wear the drawing is unchanged; at 1 the lowest tooth takes no colour at all.
        return Paint{mark.colour, mark.alpha * (1 - wear * ease(0.62, 0.3, tooth))};
    });
}

void rubChalk(Canvas& c, const Canvas& marks, const Outline& shape, Colour chalk) {
    const auto dust = [&](Point p) {
        const Point slant = turned(p, 1.05);
        const double stroke = fbm(slant.x / 90, slant.y / 5, 3), tooth = noise(p.x / 1.1, p.y / 1.1);
        const double haze = ease(0.3, 0.8, stroke) * (0.06 + tooth * 0.2);
        const Paint mark = marks.sample(p);
        // Dark marks count as none, so only light ones rise out of the haze.
        const double raised = mark.alpha * luminance(mark.colour);
        return Paint{chalk, mix(haze, saturate(0.45 + stroke * 0.45 + tooth * 0.35), raised)};
    };
    paint(c, shape, dust, 7);
}

}  // namespace art
