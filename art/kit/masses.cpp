/*
 * Breaks up smooth masses, with strokes painted over a finished picture and with lumpy colour and
 * form for the rendering itself. Both brushwork functions hand `stipple` a callback that tests the
 * colour under a random point before painting, so the mass must already be on the canvas. Each
 * stroke is a shade of that colour, laid over a darker, slightly lower copy of itself.
 */
#include "kit/masses.hpp"

#include "paint/paint.hpp"

namespace art {
namespace {

/// Calls `mark` at random places of the shape, with the colour that was there before any mark was made.
void stipple(Canvas& c, const Outline& shape, double areaPerMark, const std::function<void(Point, Colour)>& mark) {
    // Sampling a copy keeps earlier marks out of the test, so no leaf or stalk takes its colour
    // from another.
    const Canvas before = c;
    const Area extent = bounds(shape);
    for (int i = 0; i < extent.width * extent.height / areaPerMark; ++i) {
        const Point p = c.random.in(extent);
        if (inside(shape, p)) mark(p, before.sample(p).colour);
    }
}

}  // namespace

void leafOver(Canvas& c, const Outline& shape, double leafSize) {
    stipple(c, shape, leafSize * leafSize / 7, [&](Point p, Colour under) {
        if (under.g < under.r * 1.03 || under.g < under.b * 1.1) return;
        // Red is scaled by the square of the gain, so brighter leaves turn yellower: 1.5
        // multiplies red by about 2.03 but green by 1.5.
        const double gain = c.random(0.7, 1.5);
        const Point tip = p + polar(c.random(0, 2 * pi), leafSize * c.random(0.7, 1.2));
        dab(c, p + Point{-1, 1.5}, tip + Point{-1, 1.5}, leafSize * 0.36, under * 0.4, 0.7);
        dab(c, p, tip, leafSize * 0.36, under * Colour{gain * gain * 0.9, gain, gain * 0.9});
    });
}

void strawOver(Canvas& c, const Outline& shape, double stalkLength, double density) {
    stipple(c, shape, stalkLength * 0.4 / density, [&](Point p, Colour under) {
        if (under.g < under.b * 1.7 || under.g < under.r * 0.66) return;
        // Smooth noise sets the main direction, so neighbouring stalks lie roughly alike.
        const double lie = (noise(p.x / 40, p.y / 30) - 0.5) * 3 + c.random(-0.5, 0.5), gain = c.random(0.8, 1.45);
        const Point half = polar(lie, stalkLength * c.random(0.25, 0.65)) * Point{1, 0.7};
        const double bend = c.random(-0.12, 0.12) * stalkLength;
        dab(c, p - half + Point{0, 1.3}, p + half + Point{0, 1.3}, 1.1, under * 0.35, 0.6, bend);
        dab(c, p - half, p + half, 0.9, lightened(under * gain, grey(0.04)), 1, bend);
    });
}

Material hedging() {
    return [](Point p) {
        const double clump = fbm(p.x * 3.5, p.y * 4, 3);
        return Texel{mix(rgb(0x183c24), rgb(0x54842c), ease(0.25, 0.75, clump)), clump * 0.16};
    };
}

Material hay() {
    return [](Point p) {
        const double tuft = fbm(p.x * 4, p.y * 5, 3);
        return Texel{mix(rgb(0x886824), rgb(0xdcbc54), tuft), tuft * 0.1};
    };
}

void mound(Solid& s, Vec3 foot, Vec3 size, const Material& material) {
    const auto place = [=](double u, double v) {
        const Point p = polar(u * 2 * pi + pi / 2, v);
        // The noise is read at the place on the ground, not at `u`, so the heap closes without a
        // seam where `u` runs from 1 back to 0.
        const double lumps = noise(p.x * 3 + foot.x + 9, p.y * 3 + foot.z);
        return foot + Vec3{p.x * size.x, size.y * std::pow(1 - v * v, 1.2) * (0.8 + 0.4 * lumps), p.y * size.z};
    };
    s.surface(40, 14, {size.x * 4, size.x + size.y}, place, material);
}

}  // namespace art
