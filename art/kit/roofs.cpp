/*
 * Paints thatch straight onto the canvas and describes tiles as a material. thatch scatters short
 * strokes between two lines, and thatchRidge calls it again for the cap before laying the bindings
 * on top. roofTiles paints nothing itself: it returns a function that finds which tile covers a
 * point and how it is shaded.
 */
#include "kit/roofs.hpp"

#include "paint/brushes.hpp"

namespace art {

void thatch(Canvas& c, const Outline& ridge, const Outline& eave, double tone) {
    const Outline slope = join(ridge, eave);
    const int straws = int(std::abs(signedArea(slope)) * 0.33) + 200;
    fill(c, slope, tones::straw(0.25));
    // Straws go on from the eave upwards, as down falls from 1 towards 0, so higher courses
    // overlap lower ones.
    for (int i = 0; i < straws; ++i) {
        const double across = c.random(), down = 1 - double(i) / straws;
        const Point top = along(ridge, across), foot = along(eave, across), p = mix(top, foot, down * 0.95);
        const double course = down * length(foot - top) / 38 + noise(across * 22, down * 3) * 0.55;
        const double shade = tone + 0.08 + across * 0.22 + fbm(p.x / 45, p.y / 50) * 0.45 +
                             fraction(course) * 0.2 + c.random(-0.13, 0.13);
        const double moss = ease(0.56, 0.74, fbm(p.x / 70 + 8, p.y / 36)) * 0.6;
        const Point tip = p + (unit(foot - top) + Point{c.random(-0.13, 0.13), 0}) * c.random(8, 19);
        dab(c, p, tip, c.random(0.9, 2), mix(tones::straw(shade), tones::meadow(shade * 0.75), moss), 0.9);
    }
}

void thatchRidge(Canvas& c, const Outline& ridge) {
    const Outline top = resampled(ridge, 4), cap = moved(top, {0, -9}), stitches = resampled(ridge, 12);
    Outline hem, zigzag;
    for (const Point p : top) hem.push_back(p + Point{0, 20 + 11 * std::abs(std::sin(p.x / 15))});
    // The size is read before the push, so even points hang 18 below the ridge and odd ones 3, a
    // full stitch every 24.
    for (const Point p : stitches) zigzag.push_back(p + Point{0, zigzag.size() % 2 ? 3 : 18});
    shadow(c, join(top, moved(hem, {-2, 15})), 4, 0.6);
    thatch(c, cap, hem, 0.1);
    for (const Outline& spar : {moved(top, {0, 3}), moved(top, {0, 18}), zigzag}) {
        line(c, spar, 1.5, tones::oak(0.3), 0.85);
    }
}

Material roofTiles(double width, double height, const Ramp& ramp, double moss) {
    return [=](Point p) {
        const auto across = [&](int row) { return p.x / width + row * 0.5; };
        const auto tail = [&](int row) {
            return row + 2.4 * std::pow(std::abs(fraction(across(row)) - 0.5), 3) +
                   hash(floorToInt(across(row)), row) * 0.12;
        };
        const double up = p.y / height + noise(p.x * 0.8, p.y) * 0.3;
        // A point below the tail of its own row shows the row beneath. The tail is 2.4 * 0.5^3 =
        // 0.3 higher at a joint than at mid-tile, so, leaving out hash and noise, up = 5.2 falls
        // in row 5 at mid-tile but in row 4 at the joint.
        const int row = floorToInt(up) - (up < tail(floorToInt(up)));
        const double shown = saturate(up - tail(row)), grit = fbm(p.x * 9, p.y * 9, 3);
        const double joint = ease(0.5, 0.44, std::abs(fraction(across(row)) - 0.5));
        const Colour clay = ramp(0.2 + hash(row, floorToInt(across(row))) * 0.45 + grit * 0.3);
        const double green = ease(0.7, 0.85, fbm(p.x * 0.9, p.y * 1.2) + moss * 0.5 + grit * 0.1);
        const Colour colour = mix(clay, tones::meadow(grit), green * 0.7) * (0.55 + 0.45 * joint);
        return Texel{colour * (1 - 0.62 * ease(0.35, 0, tail(row + 1) - up)),
                     (1 - shown) * 0.012 + grit * 0.006};
    };
}

}  // namespace art
