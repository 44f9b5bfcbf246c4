/*
 * Builds trees, bushes and climbers from a few shared pieces. foliage scatters clumps of leaf
 * strokes in an oval, bough shades a tapering stem point by point, and the tree functions arrange
 * these by fractions of their height. Painting order does the work of depth: ground shadow first,
 * then what lies behind, then wood, then the leaves in front. Light comes from the upper right
 * throughout, and y runs down, so upward offsets are negative. Random draws come from the canvas,
 * so their order affects the result.
 */
#include "kit/trees.hpp"

#include "paint/brushes.hpp"
#include "paint/compose.hpp"

namespace art {
namespace {

/// Where a point lies on a stem.
struct OnStem {
    double share;  ///< Of the way along it.
    double off;    ///< From its middle.
    double side;   ///< 1 if the sun is on the side where `off` is positive, -1 if on the other.
};

// Tries each segment and keeps the nearest. The spine needs at least two points, and neighbours
// must differ, because the squared step is a divisor.
OnStem locate(const Outline& spine, Point p) {
    size_t nearest = 0;
    double least = 1e18, within = 0;
    for (size_t i = 0; i + 1 < spine.size(); ++i) {
        const Point step = spine[i + 1] - spine[i], from = p - spine[i];
        const double t = saturate(dot(from, step) / dot(step, step));
        const Point gap = from - step * t;
        if (dot(gap, gap) < least) least = dot(gap, gap), nearest = i, within = t;
    }
    const Point normal = unit(perpendicular(spine[nearest + 1] - spine[nearest]));
    // The share counts segments and not length, so it is only true to distance on an evenly spaced
    // spine: halfway along the third of four segments gives 2.5 / 4 = 0.625.
    return {(nearest + within) / (spine.size() - 1),
            std::copysign(std::sqrt(least), dot(normal, p - spine[nearest])),
            std::clamp(dot(normal, {1.3, -0.9}), -1.0, 1.0)};
}

void leafClump(Canvas& c, Point at, double size, double leafSize, const Ramp& leaves, double tone, bool lit) {
    // The count follows area, so cover stays even at different sizes. A clump 3.1 leaves in size
    // gets 108 strokes when lit and 60 in shade.
    const int count = int(squared(size / leafSize) * (lit ? 11 : 6)) + 3;
    for (int i = 0; i < count; ++i) {
        const Point d = c.random.inDisc();
        // The shaded layer hangs lower by 0.3 of the size, so it shows as a dark underside beneath
        // the lit one.
        const Point p = at + d * Point{size, size * 0.7} + Point{0, lit ? 0 : size * 0.3};
        const double shade = lit ? tone + d.x * 0.14 - d.y * 0.27 + c.random(-0.07, 0.11) : tone * 0.4;
        // Leaves hang downwards and splay out from the middle of the clump.
        const double heading = pi / 2 - d.x * 1.3 + c.random(-0.9, 0.9);
        dab(c, p, p + polar(heading, leafSize * c.random(0.8, 1.3)), leafSize * 0.58, leaves(shade));
    }
}

void groundShade(Canvas& c, Point foot, double width) {
    // Shifted to the left, away from the sun.
    shadow(c, oval(foot - Point{width * 0.22, 0}, width * 0.66, width * 0.1), width * 0.08, 0.6);
}

double leafSizeFor(double treeHeight) {
    // Leaves grow more slowly than the tree, so a larger tree looks finer in grain: 2.9 at a
    // height of 100, 5.5 at 300.
    return 1.6 + treeHeight * 0.013;
}

}  // namespace

void foliage(Canvas& c, Point centre, double radiusX, double radiusY, double leafSize, const Ramp& leaves,
             double density) {
    // Clumps are held to 0.7 of the smaller radius, so that a small or flat crown keeps its shape.
    const double size = std::min(leafSize * 3.1, std::min(radiusX, radiusY) * 0.7);
    // Radii of 100 and 60 with leaves of 5 give clumps of 15.5 and 85 of them; the added one means
    // that even a tiny crown gets a clump.
    Outline clumps(size_t(radiusX * radiusY / squared(size) * 3.4 * density) + 1);
    for (Point& clump : clumps) clump = c.random.inDisc();
    // Lowest first, so that upper clumps overlap the ones beneath.
    std::ranges::sort(clumps, std::greater{}, &Point::y);
    // The whole shaded layer goes on before any lit leaves; done clump by clump, the dark
    // undersides would cover lit neighbours.
    for (const bool lit : {false, true}) {
        for (const Point clump : clumps) {
            const Point at = centre + clump * Point{radiusX, radiusY};
            const double tone = 0.37 + clump.x * 0.15 - clump.y * 0.21 + c.random(-0.08, 0.08) +
                                (noise(at.x / size / 2, at.y / size / 1.5) - 0.5) * 0.42;
            leafClump(c, at, size * c.random(0.7, 1.25), leafSize, leaves, tone, lit);
        }
    }
}

void bough(Canvas& c, const Outline& knots, double startWidth, double endWidth, const Ramp& bark,
           double flare, double moss) {
    const Outline smooth = curve(knots);
    // Counting points 2 apart measures the curve's length closely enough, and the shift gives each
    // bough its own bark.
    const double reach = double(resampled(smooth, 2).size()) * 2, shift = c.random(0, 90);
    Outline spine = resampled(smooth, std::max(3.0, reach / 22));
    // Resampling may stop short of the end, so the last point is added to let the bough reach its
    // final knot.
    if (length(smooth.back() - spine.back()) > 0.01) spine.push_back(smooth.back());
    const double furrow = 2.2 + startWidth * 0.075;
    const Outline envelope = box(bounds(spine).grown(std::max(startWidth, endWidth) * (0.6 + flare / 2)));
    paint(c, envelope, [&](Point p) -> Paint {
        const OnStem at = locate(spine, p);
        // The flare swells the foot and dies away within about a stem's width.
        const double run = at.share * reach, swell = 1 + flare * std::exp(-run / (startWidth * 0.55));
        const double knobs = 0.92 + 0.16 * noise(run / (furrow * 6) + shift, at.off > 0 ? 3 : 9);
        const double radius = mix(startWidth, endWidth, at.share) / 2 * swell * knobs;
        // A flared bough is cut off square at its start, where it meets the ground; others end in
        // a round cap. The test on the radius also keeps the arcsine below within its domain.
        if (std::abs(at.off) > radius || (flare > 0 && at.share <= 0)) return {black, 0};
        // The arcsine turns distance from the middle into an angle round the stem, so furrows
        // crowd together near the edges. Scaling by the starting width, not the local one, keeps
        // their number the same along the taper, so they narrow with the stem.
        const double round = std::asin(at.off / radius), across = round * startWidth / 2 / furrow + shift;
        const auto ridge = [&](double x) {
            // The value drops sharply to zero where the noise crosses 0.5, which draws thin dark
            // cracks between broad ridges.
            return std::sqrt(
                std::abs(fbm(x + noise(x * 0.5, run / furrow / 3) * 0.7, run / furrow / 8, 3) - 0.5));
        };
        // Compares the bark with a spot slightly nearer the sun: where it stands higher than that
        // spot it catches light, and where lower it is shaded.
        const double here = ridge(across), slope = here - ridge(across + 0.12 * at.side);
        const double light = 0.34 + 0.36 * std::sin(round * at.side * 1.3) + 0.1 * std::cos(round);
        const double tone =
            light * (0.55 + here * 1.4) + slope * 0.7 + noise(p.x / 1.5, p.y / 2.5) * 0.1 - 0.05;
        // The last term favours moss on the side away from the sun.
        const double green = fbm(p.x / furrow / 5, p.y / furrow / 7) + moss * 0.3 - round * at.side * 0.06;
        // Moss is brightened with the bark's own luminance, so that it doesn't look like a dark
        // stain on pale wood.
        const Colour mossy = tones::meadow(tone * 0.9) * (luminance(bark(0.7)) * 1.2 + 0.45);
        return {mix(bark(tone), mossy, ease(0.62, 0.76, green) * 0.8),
                saturate((radius - std::abs(at.off)) * 1.6)};
    });
}

void offshoot(Canvas& c, const Outline& knots, double startWidth, double endWidth, const Ramp& bark,
              double moss) {
    // The bough gets a canvas of its own so that its start can be rubbed out without touching the
    // picture beneath; the soft gap lets it merge with the parent stem.
    Canvas alone(bounds(knots).grown(startWidth), c.density());
    // Seeded from the main canvas, so a repeated scene gives the same offshoot.
    alone.random = Random(c.random.below(999));
    bough(alone, knots, startWidth, endWidth, bark, 0, moss);
    erase(alone, circle(knots.front(), startWidth * 0.95), startWidth * 0.45);
    draw(c, alone);
}

void leafyBranch(Canvas& c, const Outline& knots, double width, double leafSize, const Ramp& leaves) {
    limb(c, knots, width, 1.5, tones::bark);
    const Outline spine = resampled(curve(knots), leafSize * 1.1);
    // The first quarter stays bare, and starting at 1 or later keeps spine[i - 1] valid. Twigs
    // alternate from side to side.
    for (size_t i = spine.size() / 4 + 1; i < spine.size(); ++i) {
        const double heading = angleOf(spine[i] - spine[i - 1]) + (i % 2 ? 1 : -1) * c.random(0.4, 1);
        const Point tip = spine[i] + polar(heading, leafSize * c.random(1.5, 4.5));
        dab(c, spine[i], tip, width * 0.16 + 0.6, tones::bark(0.2), 1, 1.5);
        // Later leaves lie on top and are lighter, the base tone climbing from 0.12 to 0.6.
        for (int leaf = 0; leaf < 13; ++leaf) {
            const Point stalk = mix(spine[i], tip, c.random(0.1, 1.1));
            const double turn = heading + c.random(-1.5, 1.5);
            const Point end = stalk + polar(turn, leafSize * c.random(0.9, 1.4)) + Point{0, leafSize * 0.3};
            fill(c, leafShape(stalk, end, leafSize * 0.26), leaves(0.12 + leaf * 0.04 + c.random(0, 0.22)));
        }
    }
}

void oakTree(Canvas& c, Point foot, double height, const Ramp& leaves, const Ramp& bark) {
    const double leaf = leafSizeFor(height);
    const Point fork = foot + Point{c.random(-0.04, 0.04), -0.33} * height,
                heart = foot - Point{0, height * 0.64};
    groundShade(c, foot, height * 0.7);
    // A dim, bluish mass behind the boughs fills the gaps between the bright clumps added last.
    foliage(c, heart, height * 0.37, height * 0.24, leaf, leaves * Colour{0.5, 0.58, 0.66});
    Outline masses;
    for (int i = 0; i < 8; ++i) {
        // Eight ends fan from just below level on the left, over the top, to just below level on
        // the right, since the angle runs from -3.6 to 0.46.
        masses.push_back(heart + polar(-3.6 + i * 0.58, c.random(0.8, 1.1) * height) * Point{0.34, 0.26});
        const Point elbow = mix(fork, masses.back(), 0.5) + c.random.inDisc() * (height * 0.04);
        // Boughs start a little below the fork, so that the trunk, painted after them, hides their
        // ends.
        bough(c, {fork + Point{0, height * 0.05}, elbow, masses.back()}, height * 0.042, height * 0.01, bark);
    }
    bough(c, {foot, mix(foot, fork, 0.5) + Point{height * 0.012, 0}, fork}, height * 0.09, height * 0.07,
          bark, 0.8);
    for (const Point inner : {Point{-0.12, -0.07}, Point{0.11, -0.1}, Point{0.06, 0.04}}) {
        masses.push_back(heart + inner * height);
    }
    for (const Point mass : masses) {
        const double size = height * c.random(0.1, 0.145),
                     sunny = 0.95 + dot(mass - heart, {0.4, -0.4}) / height;
        foliage(c, mass, size, size * 0.62, leaf, leaves * Colour{sunny, sunny, 1});
    }
}

void birchTree(Canvas& c, Point foot, double height, double lean) {
    constexpr Ramp paper{0x4c5058, 0x8c9298, 0xe0dccc, 0xfff8e0};
    const Outline knots{foot, foot + Point{lean * 0.3 + 0.012, -0.45} * height,
                        foot + Point{lean, -0.95} * height};
    const Outline stem = curve(knots);
    const double width = height * 0.036, leaf = leafSizeFor(height) * 0.8;
    groundShade(c, foot, height * 0.3);
    limb(c, knots, width, width * 0.2, paper);
    for (double t = 0.02; t < 0.8; t += c.random(0.01, 0.045)) {
        // The factor 0.5 - 0.4t is half the stem's width as it tapers to a fifth, so marks begin
        // at the very edge. They run in from one side and stop before the other.
        const Point edge{width * (0.5 - t * 0.4) * (c.random.chance(0.5) ? 1 : -1), 0};
        dab(c, along(stem, t) + edge, along(stem, t) - edge * c.random(-0.3, 0.6), width * 0.2, rgb(0x28221e),
            0.85);
    }
    for (double t = 0.42; t < 1; t += 0.028) {
        // Twigs shorten towards the top, and the step's parity sends them left and right.
        const double reach = height * 0.24 * (1.2 - t) * c.random(0.4, 1.4) * (int(t / 0.028) % 2 ? 1 : -1);
        const Point tip = along(stem, t) + Point{reach, -height * 0.07};
        dab(c, along(stem, t), tip, width * 0.16, rgb(0x3c3028), 1, reach * 0.1);
        foliage(c, tip, height * 0.055, height * 0.04, leaf, tones::birchLeaf, 0.55);
        hangingLeaves(c, {tip, height * 0.07, height * 0.015}, height * 0.09, leaf);
    }
}

void poplarTree(Canvas& c, Point foot, double height, const Ramp& leaves) {
    const double leaf = leafSizeFor(height);
    groundShade(c, foot, height * 0.3);
    line(c, {foot, foot - Point{0, height * 0.3}}, height * 0.03, leaves(0.05));
    for (int i = 0, count = int(squared(height / leaf) * 1.5); i < count; ++i) {
        const double up = c.random(), across = c.random(-1, 1);
        // The exponent moves the widest part down to about a third of the way up, and the sine
        // closes the crown at both ends.
        const double girth =
            std::sin(std::pow(up, 0.62) * pi) * (0.1 + 0.05 * noise(up * 14 + foot.x, across));
        const Point p = foot + Point{across * girth, -0.07 - up * 0.9} * height;
        const double tone = 0.14 + across * 0.24 + up * 0.1 + noise(p.x / leaf / 1.6, p.y / leaf / 3.5) * 0.4;
        // Strokes point upwards and lean out a little, unlike the drooping leaves of the other
        // trees.
        dab(c, p, p + polar(-pi / 2 + across * 0.5 + c.random(-0.4, 0.4), leaf * 1.5), leaf * 0.6,
            leaves(tone + c.random(-0.06, 0.08)));
    }
}

void pineTree(Canvas& c, Point foot, double height, const Ramp& needles) {
    const double tuft = 2 + height * 0.026;
    line(c, {foot, foot - Point{0, height * 0.8}}, height * 0.026, needles(0.04));
    // Tiers are laid from the bottom up, so that each one overlaps the tier below.
    for (double up = 0.16; up < 1; up += c.random(0.035, 0.06)) {
        // The side boughs come first and the more central ones last, so these appear to reach
        // towards the viewer; the droop below is also greater for them.
        for (const double way : {-1.0, 1.0, -0.55, 0.6, 0.1}) {
            const double reach = height * 0.27 * (1.03 - up) * c.random(0.75, 1.15);
            for (double out = 0; out < reach; out += tuft * 0.09) {
                // The sine peaks at about 0.79 of the bough, so the tips lift again slightly.
                const double t = out / reach, droop = std::sin(t * 2) * reach * (0.6 - 0.25 * std::abs(way));
                const Point p = foot + Point{way * out, droop - up * height};
                const double tone = 0.2 + t * (0.26 + way * 0.24) + c.random(-0.12, 0.14);
                dab(c, p, p + polar(pi / 2 - way * 0.7 + c.random(-0.9, 0.9), tuft * (1.3 - t * 0.5)),
                    tuft * 0.26, needles(tone));
            }
        }
    }
}

void hangingLeaves(Canvas& c, Area from, double drop, double leafSize, const Ramp& leaves) {
    // A tall source area holds more strands, as if several rows hung one behind another. A very
    // narrow one may give none.
    const int strands = int(from.width / leafSize * (1 + from.height / leafSize * 0.3));
    for (int i = 0; i < strands; ++i) {
        const Point spread = c.random.inDisc(), top = from.at(0.5 + spread.x / 2, 0.5 + spread.y / 2);
        const double fall = drop * c.random(0.4, 1);
        const double tone =
            0.12 + 0.42 * i / strands + spread.x * 0.14 + noise(top.x / leafSize / 3, 0) * 0.25;
        for (double down = 0; down < fall; down += leafSize * 0.42) {
            // The square root carries a strand outwards quickly at first and then lets it fall
            // almost straight.
            const Point p = top + Point{spread.x * std::sqrt(down) * 1.3, down};
            dab(c, p, p + polar(pi / 2 + c.random(-0.7, 0.7), leafSize * 1.2), leafSize * 0.36,
                leaves(tone - 0.2 * down / drop + c.random(-0.08, 0.12)));
        }
    }
}

void bush(Canvas& c, Point foot, double width, double height, const Ramp& leaves) {
    // The cap is reached at a height of about 145; larger bushes get more leaves, not bigger ones.
    const double leaf = std::min(2 + height * 0.055, 10.0);
    groundShade(c, foot, width);
    foliage(c, foot - Point{0, height * 0.42}, width * 0.42, height * 0.34, leaf,
            leaves * Colour{0.6, 0.66, 0.72});
    for (const Point lobe : {Point{-0.22, -0.5}, Point{0.02, -0.7}, Point{0.24, -0.46}}) {
        foliage(c, foot + lobe * Point{width, height}, width * 0.22, height * 0.24, leaf, leaves);
    }
}

void hedgerow(Canvas& c, const Outline& feet, double height, const Ramp& leaves) {
    const auto tallAt = [&](Point foot) { return height * c.view.scaleAt(c.view.onGround(foot)); };
    Outline stands;
    for (const Point foot : resampled(curve(feet), 2)) {
        // The gap is 0.45 of the height at that spot, so distant bushes stand closer together on
        // the canvas: 27 apart at a height of 60, where they are 72 wide and overlap well.
        if (stands.empty() || length(foot - stands.back()) > tallAt(foot) * 0.45) stands.push_back(foot);
    }
    // Farther feet lie higher on the canvas and are painted first, so nearer bushes cover them.
    // The stable sort keeps level ones in order along the hedge.
    std::ranges::stable_sort(stands, {}, &Point::y);
    for (const Point foot : stands)
        bush(c, foot, tallAt(foot) * 1.2, tallAt(foot) * c.random(0.85, 1.15), leaves);
}

void ivy(Canvas& c, const Outline& knots, double spread, double leafSize, const Ramp& leaves) {
    const Outline stem = resampled(curve(knots), leafSize * 0.5);
    const Outline leaf =
        symmetric({{0, 0.62}, {0.2, 0.2}, {0.5, 0.08}, {0.36, -0.14}, {0.42, -0.4}, {0, -0.3}});
    line(c, roughened(stem, 1.5, 9), leafSize * 0.13, tones::bark(0.2), 0.8);
    for (size_t i = 0; i < stem.size(); ++i) {
        // The spread narrows to almost nothing at the far end, and the noise, sampled by step,
        // thickens and thins it along the way.
        const double width = spread * (1.05 - double(i) / stem.size()) * (0.4 + noise(i * 0.16, stem[0].x));
        for (int n = 0; n < 1 + width / leafSize * 1.3; ++n) {
            const Point stray = c.random.inDisc(), p = stem[i] + stray * (width / 2 + leafSize * 0.4);
            const double size = leafSize * c.random(0.7, 1.25), tone = c.random(0.18, 0.56) + stray.x * 0.1;
            const Outline shape = moved(turned(scaled(leaf, {size, size}), c.random(-0.8, 0.8)), p);
            // Each leaf darkens what lies to its lower left just before it is filled, so later
            // leaves cast shade on earlier ones.
            fill(c, moved(shape, Point{-0.22, 0.26} * size), rgb(0x0a1414), 0.45);
            fill(c, shape, leaves(tone));
            // The midrib joins the last and first points listed for the leaf, so a change to that
            // list must keep these indices in step.
            dab(c, shape[5], shape[0], size * 0.16, leaves(tone + 0.2), 0.7);
        }
    }
}

}  // namespace art
