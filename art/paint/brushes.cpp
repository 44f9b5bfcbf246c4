/*
 * Turns outlines into paint by two routes. Hard-edged marks are traced and filled or stroked by
 * cairo, while the rest ask the canvas for each covered pixel and its share, then blend or rewrite
 * that pixel. Colour functions receive points in the caller's units, not pixels. The richer
 * brushes are built from the plain ones: shadow goes through illuminate, glow and shaft through
 * shine, and flame through several.
 */
#include "paint/brushes.hpp"

#include <cairo.h>

namespace art {
namespace {

// Leaves the path waiting on the canvas's shared context. The caller must fill or stroke it, which
// also clears it; otherwise the next shape would be joined to this one.
cairo_t* traced(Canvas& c, const Outline& path, Colour colour, double alpha) {
    cairo_t* context = c.cairo();
    cairo_set_source_rgba(context, colour.r, colour.g, colour.b, alpha);
    for (const Point point : path) cairo_line_to(context, point.x, point.y);
    return context;
}

}  // namespace

void fill(Canvas& c, const Outline& shape, Colour colour, double alpha) {
    // Cairo closes the outline by itself when filling, so shapes need not repeat their first
    // point.
    cairo_fill(traced(c, shape, colour, alpha));
}

void line(Canvas& c, const Outline& path, double width, Colour colour, double alpha) {
    cairo_t* context = traced(c, path, colour, alpha);
    // Measured in the units of the current transform, so lines thicken as the drawing is scaled
    // up.
    cairo_set_line_width(context, width);
    cairo_stroke(context);
}

void dab(Canvas& c, Point from, Point to, double width, Colour colour, double alpha, double bend) {
    const Point side = perpendicular(unit(to - from));
    // Only these two inner points move with `bend`; the tips stay put. A width of 10 gives 4.8 to
    // each side at a quarter of the length and 4.2 at 0.62.
    const Point belly = mix(from, to, 0.25) + side * bend, neck = mix(from, to, 0.62) + side * bend;
    const Point wide = side * (width * 0.48), narrow = side * (width * 0.42);
    fill(c, {from, belly + wide, neck + narrow, to, neck - narrow, belly - wide}, colour, alpha);
}

void paint(Canvas& c, const Outline& shape, const std::function<Paint(Point)>& pigment, double soft) {
    c.cover(shape, soft, [&](int x, int y, double share) {
        const Paint laid = pigment(c.pointAt(x, y));
        c.blendPixel(x, y, {laid.colour, saturate(laid.alpha) * share});
    });
}

void wash(Canvas& c, const Outline& shape, double soft, Colour colour, double alpha) {
    c.cover(shape, soft, [&](int x, int y, double share) { c.blendPixel(x, y, {colour, alpha * share}); });
}

void gradient(Canvas& c, const Outline& shape, Point from, Point to, const Ramp& ramp) {
    // Divided by the squared length, so the dot product is 0 at `from` and 1 at `to`. From x = 0
    // to x = 10, a point at 5 gives 0.5. The two points must differ.
    const Point slope = (to - from) / dot(to - from, to - from);
    paint(c, shape, [&](Point p) { return ramp(dot(p - from, slope)); });
}

void limb(Canvas& c, const Outline& knots, double startWidth, double endWidth, const Ramp& ramp,
          double lightSide) {
    const Outline spine = curve(knots);
    // `across` runs from -1 to 1 over the stem. The sine peaks near 0.68, at tone 0.84, and falls
    // to about 0.73 at the edge, so the lit side turns away and looks round.
    const auto toneAt = [&](double across) { return 0.42 + 0.42 * std::sin(across * lightSide * 2.3); };
    const auto fibre = [&](double across) {
        return offset(spine, across * startWidth / 2, across * endWidth / 2);
    };
    // Slightly wider than the stem, so a dark rim is left showing round the strips.
    fill(c, ribbon(spine, startWidth + 1.2, endWidth + 1.2), ramp(0));
    // Thirteen strips, each twice as wide as the step between them, so neighbours overlap and no
    // gap shows.
    for (double across = -0.85; across < 0.9; across += 0.14) {
        fill(c, ribbon(fibre(across), startWidth * 0.14, endWidth * 0.14), ramp(toneAt(across)));
    }
    // Grain follows the area: ends 110 apart with widths 12 and 10 get 110 marks. The length is
    // the straight line between the ends, not the curve.
    const int marks = int(length(spine.front() - spine.back()) * (startWidth + endWidth) / 22);
    for (int i = 0; i < marks; ++i) {
        const double across = c.random(-0.9, 0.9), start = c.random(), end = start + c.random(0.03, 0.12);
        const double width = c.random(0.5, 1 + startWidth * 0.05);
        const Outline grain = fibre(across);
        dab(c, along(grain, start), along(grain, end), width, ramp(toneAt(across) + c.random(-0.35, 0.22)),
            0.7);
    }
}

void cushion(Canvas& c, const Outline& shape, double roundness, const Ramp& ramp, double grain) {
    // The blurred coverage serves as a height map: low at the rim, full inside.
    const Field height = c.coverage(shape, roundness);
    // A wider roll gives a gentler slope per pixel. Multiplying by its width in pixels keeps the
    // shading alike at any scale.
    const double steepness = std::max(1.0, roundness * c.toPixels().scale());
    c.cover(shape, 0, [&](int x, int y, double share) {
        // Positive where the height climbs to the right and downwards, that is on the upper left
        // rim, which therefore comes out lighter. On the flat middle it is 0 and the tone is 0.55
        // before grain.
        const double rise = (height.clamped(x + 1, y) - height.clamped(x - 1, y)) * 0.6 +
                            (height.clamped(x, y + 1) - height.clamped(x, y - 1)) * 0.8;
        const Point p = c.pointAt(x, y);
        const double tone = 0.2 + 0.35 * height(x, y) + 0.24 * rise * steepness;
        c.blendPixel(x, y, {ramp(tone + (fbm(p.x / 6, p.y / 6, 3) - 0.5) * 2 * grain), share});
    });
}

void pebble(Canvas& c, Point centre, double radius, const Ramp& ramp) {
    Outline stone;
    for (int i = 0; i < 8; ++i) {
        // Eight points 45 degrees apart, each at its own distance, and squashed to 0.58 as if seen
        // from a low angle.
        stone.push_back(centre + polar(i * pi / 4, radius * c.random(0.75, 1.15)) * Point{1, 0.58});
    }
    fill(c, moved(stone, Point{-0.3, 0.22} * radius), rgb(0x21180f), 0.5);
    const double tone = c.random(0.15, 0.45);
    paint(c, stone, [&](Point p) {
        return ramp(tone + dot(p - centre, Point{0.15, -0.55}) / radius + fbm(p.x / 4, p.y / 3) * 0.4);
    });
}

void glaze(Canvas& c, const Outline& shape, const std::function<Colour(Point, Colour)>& change, double soft) {
    c.cover(shape, soft, [&](int x, int y, double share) {
        const auto [under, alpha] = c.pixel(x, y);
        // The alpha is written back unchanged, so a glaze recolours paint but never adds any.
        if (alpha > 0) c.setPixel(x, y, {mix(under, change(c.pointAt(x, y), under), share), alpha});
    });
}

void illuminate(Canvas& c, const Outline& shape, double soft, Colour light) {
    c.cover(shape, soft, [&](int x, int y, double share) {
        const auto [under, alpha] = c.pixel(x, y);
        // At the feathered edge the light nears white, and multiplying by white changes nothing.
        c.setPixel(x, y, {under * mix(white, light, share), alpha});
    });
}

void shadow(Canvas& c, const Outline& shape, double soft, double amount, Colour tint) {
    // An amount of 0 gives white and so no shadow; 1 multiplies by the full tint.
    illuminate(c, shape, soft, mix(white, tint, amount));
}

void dapple(Canvas& c, const Outline& shape, double soft, Point blotSize, double amount) {
    const auto shaded = [&](Point p, Colour under) {
        // The narrow range from 0.42 to 0.53 turns smooth noise into distinct blots, and adding
        // part of y to x slants them.
        const double leaves = ease(0.42, 0.53, fbm((p.x + p.y * 0.6) / blotSize.x, p.y / blotSize.y, 3));
        return mix(under, under * rgb(0x34487c), amount * leaves);
    };
    glaze(c, shape, shaded, soft);
}

void erase(Canvas& c, const Outline& shape, double soft) {
    c.cover(shape, soft, [&](int x, int y, double share) {
        const auto [under, alpha] = c.pixel(x, y);
        c.setPixel(x, y, {under, alpha * (1 - share)});
    });
}

void blur(Canvas& c, double radius) {
    Field channel(c.pixels());
    // The channels are blurred one by one as stored, multiplied by alpha, so clear pixels lend no
    // colour to their neighbours.
    for (const int shift : {0, 8, 16, 24}) {
        c.pixels().forEach([&](int x, int y) { channel(x, y) = float(c.raw(x, y) >> shift & 255); });
        channel.blur(int(radius * c.toPixels().scale() / 2 + 0.5));
        c.pixels().forEach([&](int x, int y) {
            const auto level = uint32_t(std::clamp(channel(x, y) + 0.5f, 0.0f, 255.0f));
            // Replaces this channel's byte alone; the others still hold values yet to be blurred,
            // or already done.
            c.raw(x, y) = (c.raw(x, y) & ~(255u << shift)) | level << shift;
        });
    }
}

void shine(Canvas& c, const Outline& shape, const std::function<Colour(Point)>& light, double soft) {
    c.cover(shape, soft, [&](int x, int y, double share) {
        const Colour added = light(c.pointAt(x, y)) * share;
        const Paint under = c.pixel(x, y);
        // Light needs some opacity to show on a clear pixel, so alpha rises by the strongest
        // channel added: 0.6 over nothing gives 0.6.
        const double alpha = mix(under.alpha, 1, saturate(std::max({added.r, added.g, added.b})));
        // The sum is made in colour multiplied by alpha, then divided back. The test avoids
        // dividing by zero where there is neither paint nor light.
        if (alpha > 0) c.setPixel(x, y, {lightened(under.colour * under.alpha, added) * (1 / alpha), alpha});
    });
}

void glow(Canvas& c, Point centre, double radius, Colour colour, double amount) {
    shine(c, circle(centre, radius), [&](Point p) {
        // Reaches 0 at the circle's edge, so no feathering is needed. Halfway out, the power of
        // 2.5 leaves about 0.18 of the amount.
        const double nearness = saturate(1 - length(p - centre) / radius);
        return colour * (amount * nearness * nearness * std::sqrt(nearness));
    });
}

void shaft(Canvas& c, const Outline& shape, double soft, Colour colour, double amount) {
    // The first and last points set the beam's direction and reach, so they must exist and differ.
    const Point source = shape.front(), heading = unit(shape.back() - source);
    const double reach = length(shape.back() - source);
    const auto streaked = [&](Point p) {
        // Depends only on the distance sideways from the axis, so streaks run the whole length of
        // the beam.
        const double streak = fbm(cross(p - source, heading) / 22, 3, 2);
        return colour * (amount * saturate(1 - length(p - source) / reach * 0.85) * (0.2 + 1.5 * streak));
    };
    shine(c, shape, streaked, soft);
}

void flame(Canvas& c, Point root, double size) {
    static constexpr Ramp fire{0xd8481a, 0xff9a28, 0xffdc6c, 0xfffbe0};
    glow(c, root - Point{0, size * 0.4}, size * 4.5, rgb(0xff8a2a), 0.6);
    paint(c, moved(box(-size, -size * 1.8, size, size * 0.4), root), [&](Point p) {
        const double up = (root.y - p.y) / size;
        // The sideways waver grows with height, which keeps the root steady and lets the tip
        // flicker.
        const double lick = (fbm(p.x / size * 5, p.y / size * 2.6, 3) - 0.5) * (0.2 + up * 0.75);
        const double across = ((p.x - root.x) / size + lick) * (2.7 + 2 * saturate(up));
        // Hottest at 0.15 of the size above the root. Heat runs out about 0.18 below the root and
        // 1.54 above it, inside the painted box, so the box never cuts the flame.
        const double heat = 1 - length(Point{across, (up - 0.15) * (up < 0.15 ? 3 : 0.72)});
        return Paint{fire(heat * 1.4), ease(0, 0.2, heat)};
    });
    // One spark for each 4 units of size: 20 gives five, and a flame under 4 has none.
    for (int i = 0; i < int(size / 4); ++i) {
        const Point spark = root + Point{c.random(-0.5, 0.5), -c.random(0.8, 2.4)} * size;
        fill(c, oval(spark, 0.7, 1.1), rgb(0xffc060), c.random(0.3, 1));
    }
}

}  // namespace art
