/*
 * Paints a forest scene in layers. forestCanvas sets the light, and forestDepths fills in air,
 * ground, mist and four ranks of trees around a glade; giants, canopy and undergrowth are separate
 * calls that go over it. Distance is shown by hazing the ramps and by shrinking and crowding the
 * trees, and random draws come from the canvas itself.
 */
#include "kit/forest.hpp"

#include "kit/nature.hpp"

namespace art {
namespace {

/// `near` runs from 0, lost in the mist, to 1.
void rankOfTrees(Canvas& c, double gladeX, double near) {
    // Squaring `near` crowds the far ranks against the horizon: 0.05 puts the feet about 6 below
    // it with haze 0.83, 0.9 about 63 below with haze 0.27.
    const double haze = 0.86 - near * 0.66, footY = c.view.horizon + 6 + squared(near) * 70;
    const Colour air = forestAir * (1.08 - near * 0.5);
    const Ramp bark = hazed(tones::forestBark, haze, air), leaves = hazed(tones::forestLeaf, haze, air);
    for (double x = c.random(-30, 40); x < 1060; x += c.random(30, 75) * (1 + near * 2)) {
        // Keeps the glade open, in a gap that widens towards the viewer: 20.5 to either side at
        // 0.05, 131 at 0.9.
        if (std::abs(x - gladeX) < 14 + near * 130) continue;
        const double width = (7 + near * 34) * c.random(0.6, 1.3), lean = c.random(-45, 45);
        const Point foot{x, footY + c.random(-4, 8)}, fork{x + lean * 0.3 + c.random(-9, 9), footY * 0.45};
        // The side branch comes before the trunk, which then covers the joint at the fork. Both
        // run past the top edge, so no tree shows a cut end.
        bough(c, {fork, fork + Point{-lean, -60}, {x - lean * 2.6, -20}}, width * 0.5, width * 0.25, bark, 0,
              0);
        bough(c, {foot, fork, {x + lean, -30}}, width, width * 0.6, bark, 0.7, near - 0.6);
        foliage(c, foot + Point{c.random(-40, 40), -4}, 26 + near * 26, 9 + near * 14, 3 + near * 3, leaves);
        foliage(c, {x + lean * 2, c.random(0, footY * (0.55 - near * 0.25))}, 60 + near * 40, 26 + near * 14,
                4 + near * 4, leaves, 0.7);
    }
}

}  // namespace

Canvas forestCanvas(double horizon, double eye) {
    Canvas c = afternoonCanvas(horizon, eye);
    c.view.ambient = {0.3, 0.45, 0.52};
    // Needs afternoonCanvas to have supplied at least one lamp, since the first is recoloured in
    // place.
    c.view.lamps[0].colour = {0.62, 0.62, 0.38};
    c.grade.vignette = 0.55;
    return c;
}

void forestDepths(Canvas& c, double gladeX, int seed) {
    constexpr Ramp air{0x24585c, 0x4c8c8c, 0x8cc4b0, 0xe4f0c0};
    // Held to the end of the function, so that the draws made in rankOfTrees come under `seed`
    // too.
    const Scope seeded = c.seeded(seed);
    const double horizon = c.view.horizon;
    paint(c, box(0, 0, 1024, horizon + 10), [&](Point p) {
        // Brightest 70 above the horizon at the glade, falling to the ramp's start 520 away
        // sideways; height counts for only 0.7, which makes the glow taller than it is wide.
        return air(1 - length((p - Point{gladeX, horizon - 70}) * Point{1, 0.7}) / 520);
    });
    meadow(c, box(0, horizon + 4, 1024, 768), tones::forestFloor);
    // Mist over the far ground, with weight 0.9 at the horizon, about 0.23 after 65 units and
    // nothing at 130, so it ends without an edge.
    glaze(c, box(0, horizon + 4, 1024, horizon + 130), [&](Point p, Colour under) {
        return mix(under, air(0.8 - std::abs(p.x - gladeX) / 600), 0.9 * squared(1 - (p.y - horizon) / 130));
    });
    for (const double near : {0.05, 0.3, 0.6, 0.9}) rankOfTrees(c, gladeX, near);
}

void forestGiant(Canvas& c, Point foot, double width, double lean, const Ramp& bark) {
    shadow(c, oval(foot + Point{-width * 0.3, 0}, width * 1.4, width * 0.26), width * 0.2, 0.75);
    bough(c, {foot - Point{0, width * 0.1}, {foot.x + lean * 0.2, foot.y * 0.5}, {foot.x + lean, -60}}, width,
          width * 0.78, bark, 0.4, 0.45);
    // Outer roots come first and the middle one last, on top. `down` makes the middle root reach
    // 0.21 widths down the picture, while the outermost drop only 0.02 and spread sideways.
    for (const double way : {-1.0, 1.0, -0.5, 0.55, 0.05}) {
        const double out = way * c.random(0.9, 1.25), down = 0.22 - std::abs(way) * 0.2;
        offshoot(c,
                 {foot + Point{way * 0.3, -0.95} * width, foot + Point{way * 0.48, -0.25} * width,
                  foot + Point{out * 0.8, down * 0.4} * width, foot + Point{out * 1.15, down} * width},
                 width * 0.44, width * 0.07, bark, 0.6);
    }
}

void canopy(Canvas& c, double depth) {
    for (double x = -20; x < 1060; x += 95) {
        // Hangs lowest at the sides and leaves the middle open: before the random factor, a depth
        // of 100 gives 25 at x = 512 and 85 at x = 0.
        const double sag = depth * (0.25 + 0.6 * squared(x / 512 - 1)) * c.random(0.6, 1.1);
        foliage(c, {x, sag * 0.4}, 85, 25 + sag * 0.6, 11, tones::forestLeaf * Colour{0.8, 0.85, 0.85});
        hangingLeaves(c, {x, sag + 10, 26, 10}, depth * 0.8, 7, tones::forestLeaf);
    }
}

void undergrowth(Canvas& c, Area area, int count) {
    for (int i = 0; i < count; ++i) {
        // Only the first coordinate is random. The second climbs evenly with `i`, so plants are
        // laid in order of depth and the later ones overlap the earlier.
        const Point foot = area.at(c.random(), double(i) / count);
        const double size = c.view.scaleAt(c.view.onGround(foot)) * c.random(0.35, 0.6);
        shadow(c, oval(foot, size * 0.8, size * 0.2), size * 0.15, 0.5);
        if (i % 4 == 1) {
            broadLeaves(c, foot, size * 0.6, tones::forestLeaf);
        } else if (i % 4 == 2) {
            grassTuft(c, foot, size * 0.55, tones::forestFloor);
            wildflowers(c, {foot, size * 2, size * 0.6}, 14, petals::cornflower);
        } else {
            fern(c, foot, size, tones::forestLeaf);
        }
    }
}

}  // namespace art
