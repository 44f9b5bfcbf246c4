/*
 * Draws four kinds of barrier straight onto the canvas. The rail fence follows canvas points with
 * brush strokes, scaling each post by the view; the others lay out flat shapes in metres on a
 * Plane and let it set them in perspective. Parts are painted from back to front, so the order of
 * the calls decides what hides what.
 */
#include "kit/fences.hpp"

#include "kit/trees.hpp"
#include "paint/brushes.hpp"
#include "paint/surfaces.hpp"

namespace art {

void railFence(Canvas& c, const Outline& feet, double height) {
    constexpr Ramp weathered{0x241a14, 0x54402c, 0x917650, 0xd8bc84};
    // Turns metres into canvas units at one foot, so that posts farther off come out shorter.
    const auto tallAt = [&](Point foot) { return height * c.view.scaleAt(c.view.onGround(foot)); };
    for (size_t i = 0; i < feet.size(); ++i) {
        // The last foot is paired with itself to keep the index in range; the break below then
        // stops before any rails are drawn from it.
        const Point foot = feet[i], next = feet[std::min(i + 1, feet.size() - 1)];
        const double tall = tallAt(foot), nextTall = tallAt(next);
        shadow(c, ribbon({foot, foot + Point{-tall, -tall * 0.1}}, tall * 0.07, tall * 0.04), 1, 0.45);
        bough(c, {foot, foot - Point{c.random(-0.05, 0.05) * tall, tall}}, tall * 0.13, tall * 0.11,
              weathered, 0.1);
        if (i + 1 == feet.size()) break;
        // Rails go on after their own post and before the next one, which therefore covers their
        // far ends. Each end is measured by its own post's height, so the rails converge with
        // distance.
        for (const double up : {0.4, 0.8}) {
            const Point from = foot - Point{0, tall * up}, to = next - Point{0, nextTall * up};
            const Point sag{0, tall * c.random(-0.02, 0.05)};
            bough(c, {from, mix(from, to, 0.5) + sag, to}, tall * 0.075, nextTall * 0.075, weathered);
        }
    }
}

void picketFence(Canvas& c, Point from, Point to, double height, const Ramp& wood) {
    const Plane run = c.view.wallBetween(from, to);
    const double span = run.local(to).x;
    for (const double up : {0.25, 0.72})
        beam(c, run, {0, height * up}, {span, height * up}, 0.07, 0.02, wood);
    // Pickets are 0.08 wide and 0.16 apart, leaving gaps as wide as themselves; a span of 2 takes
    // 13. Only the top follows `tilt`, so the feet stay evenly spaced.
    for (double x = 0.06; x < span; x += 0.16) {
        const double top = height * c.random(0.92, 1.02), tilt = x + c.random(-0.015, 0.015);
        block(
            c, run.out(0.03),
            {{x - 0.04, 0.04}, {x + 0.04, 0.04}, {tilt + 0.04, top}, {tilt, top + 0.07}, {tilt - 0.04, top}},
            0.02, timber(wood));
    }
}

void fieldWall(Canvas& c, Point from, Point to, double height, const Ramp& stone) {
    const Plane run = c.view.wallBetween(from, to);
    const double span = run.local(to).x;
    shadow(c, ribbon({from, to}, 8, 8), 6, 0.6);
    block(c, run.out(-0.3), box(0, 0, span, height), 0.3, masonry(0.34, 0.17, stone, 0.16));
    // Stones overhang the ends by 0.03. Stopping 0.05 short of the span means that a last stone
    // cut off by the min is still more than 0.08 long.
    for (double x = -0.03; x < span - 0.05;) {
        const double end = std::min(span + 0.03, x + c.random(0.2, 0.42)),
                     top = height + c.random(0.08, 0.15);
        const Outline coping{{x, height - 0.02}, {end, height - 0.02}, {end, top - 0.04},
                             {end - 0.05, top},  {x + 0.05, top},      {x, top - 0.04}};
        // Starts at the same offset as the wall but is 0.34 deep against 0.3, so the coping is the
        // deeper of the two.
        block(c, run.out(-0.3), coping, 0.34, rock(stone, c.random.below(999)));
        x = end + 0.015;
    }
}

void ironRailings(Canvas& c, const Plane& plane, double x0, double x1, double bottom, double top) {
    const auto forge = [&](const Outline& shape) {
        // The 0.95 tone goes down first, shifted in canvas units after projection; the 0.25 tone
        // then covers all but a sliver at the right and upper edges.
        fill(c, moved(plane(shape), {0.7, -0.4}), tones::iron(0.95));
        fill(c, plane(shape), tones::iron(0.25));
    };
    for (const double y : {bottom + 0.1, top - 0.2}) forge(box(x0, y, x1, y + 0.035));
    for (double x = x0 + 0.05; x < x1; x += 0.17) {
        forge(box(x - 0.012, bottom, x + 0.012, top));
        forge(leafShape({x, top - 0.04}, {x, top + 0.13}, 0.032));
    }
}

}  // namespace art
