/*
 * Paints land in layers, farthest first, each filling everything below its crest so that the next
 * can cover its lower part. Crests are lists of points from left to right. The height of a crest
 * at a given x drives shading, field patterns and the placing of trees, so that order must hold.
 */
#include "kit/landscape.hpp"

#include "kit/sky.hpp"
#include "kit/trees.hpp"
#include "paint/brushes.hpp"

namespace art {
namespace {

// A layer ends this far below the lowest point of its crest, so the canvas must end sooner for the
// land to fill it.
constexpr double deepest = 330;

Outline landBelow(Outline skyline) {
    // The two added corners go right, then left, which closes the shape without crossing itself.
    const double foot = bounds(skyline).bottom() + deepest;
    skyline.push_back({skyline.back().x, foot});
    skyline.push_back({skyline.front().x, foot});
    return skyline;
}

// Needs at least two points sorted by x. Leaving both end points out of the search means that a
// point exists on either side of the result, and an x beyond the ends uses the nearest segment.
// For (0, 10), (10, 20), (20, 0), an x of 15 gives 10. The tiny addend prevents division by zero
// when two points share an x.
double heightOf(const Outline& skyline, double x) {
    const auto after = std::ranges::lower_bound(skyline.begin() + 1, skyline.end() - 1, x, {}, &Point::x);
    const Point a = *(after - 1), b = *after;
    return mix(a.y, b.y, (x - a.x) / (b.x - a.x + 1e-9));
}

Outline rollingCrest(Random& random, Area across, double y, double swell, double step) {
    Outline crest;
    for (double x = across.left() - 20; x < across.right() + step; x += step * random(0.7, 1.2)) {
        // Odd points rise by at least half the swell and even ones by at most 0.4 of it, so peaks
        // and dips alternate.
        crest.push_back({x, y - swell * (crest.size() % 2 ? random(0.5, 1) : random(0, 0.4))});
    }
    return crest;
}

}  // namespace

void mountains(Canvas& c, const Outline& crest, double haze) {
    constexpr Ramp slopes{0x5a6f9e, 0x7484ac, 0xa8a4ac, 0xe8cfae};
    Outline skyline = resampled(crest, 2);
    // Moves points up or down but not sideways, so they stay sorted for heightOf. The crest's
    // first height picks the noise, which gives ranges at different heights different outlines.
    for (Point& p : skyline) p.y += (fbm(p.x / 34, crest[0].y, 5) - 0.5) * 24;
    const Area extent = bounds(skyline);
    const auto spurs = [](Point p) {
        return -std::abs(fbm(p.x / 75 + noise(p.x / 50, p.y / 30) * 0.5, p.y / 90, 4) - 0.5);
    };
    paint(c, landBelow(skyline), [&](Point p) {
        const double below = ease(extent.top(), extent.bottom() + 45, p.y);
        // Fully in the mist, so the costly noise below can be skipped.
        if (below >= 1) return rgb(0xcbd6cc);
        // y grows downwards, so a positive lean is a slope falling to the right, and it is lit
        // more brightly.
        const double lean = heightOf(skyline, p.x + 14) - heightOf(skyline, p.x - 14);
        const double tone = 0.36 + (spurs(p) - spurs(p + Point{3, -1})) * 13 + lean * 0.012;
        return mix(mix(slopes(tone), rgb(0xb6c6d6), haze), rgb(0xcbd6cc), below);
    });
}

void hill(Canvas& c, const Outline& crest, Colour top, Colour foot) {
    const Outline skyline = curve(crest);
    const double summit = bounds(skyline).top();
    paint(c, landBelow(skyline), [&](Point p) {
        return mix(top, foot, saturate((p.y - summit) / 85)) *
               (0.82 + 0.36 * fbm(p.x / 55, (p.y + p.x * 0.12) / 9));
    });
}

void farmland(Canvas& c, const Outline& crest, double haze, double depth) {
    const Ramp crops = hazed({0x58823a, 0x7fa040, 0xa9b84c, 0x8fae48, 0xd2c460, 0xe6c870}, haze);
    const Ramp trees = hazed(tones::leaf, haze * 0.9 + 0.1);
    const Outline skyline = curve(crest);
    const auto below = [&](Point p) { return std::max(0.0, p.y - heightOf(skyline, p.x)); };
    const auto fieldAt = [&](Point p) {
        // The square root makes fields deeper as they come nearer: the first 30 units below the
        // crest hold about 2.1 rows of cells, the next 30 about 1.3.
        return cellAt({(p.x + below(p) * 1.5) / 120, std::sqrt(below(p) + 6) * 0.6 + crest[0].y});
    };
    paint(c, landBelow(skyline), [&](Point p) {
        const Cell field = fieldAt(p);
        const double furrows = std::sin(p.y * 2.2 + p.x * (field.id - 0.5) * 1.6) * 0.02;
        const Colour crop = crops(field.id) * (0.9 + furrows + 0.2 * fbm(p.x / 40, p.y / 6, 3));
        return mix(trees(0.3), crop, ease(0.015, 0.05, field.edge + noise(p.x / 3, p.y) * 0.02));
    });
    const Area extent = bounds(skyline);
    // Working down from the crest lets nearer trees, which are also larger, overlap farther ones.
    for (double down = 0; down < depth; down += 0.25) {
        for (int i = 0; i < extent.width / 70; ++i) {
            const double x = c.random(extent.left(), extent.right());
            const Point p{x, heightOf(skyline, x) + down};
            // Keeps trees close to field edges, where the hedges are painted, and thins them out
            // in patches.
            if (fieldAt(p).edge > 0.03 || noise(p.x / 50, p.y / 14) < 0.5) continue;
            const double size = (2.4 + down * 0.06) * c.random(0.7, 1.5);
            fill(c, oval(p - Point{size, 0}, size * 1.6, size * 0.3), trees(0.2), 0.5);
            foliage(c, p - Point{0, size * 0.6}, size, size * 0.8, size * 0.4, trees);
        }
    }
}

void woodland(Canvas& c, const Outline& line, double treeSize, double haze) {
    // The back row comes first: a quarter of a tree higher, in dark leaf and with 0.1 more haze.
    for (const double row : {-0.25, 0.0}) {
        for (const Point p : resampled(line, treeSize * 0.55)) {
            const Ramp& kind = row < 0 || c.random.chance(0.25) ? tones::darkLeaf : tones::leaf;
            const double size = treeSize * c.random(0.32, 0.6);
            const Point stray = c.random.inDisc() * Point{0.3, 0.16} + Point{0, row};
            foliage(c, p + stray * treeSize - Point{0, size * 0.5}, size, size * 0.8, 1.4 + treeSize * 0.04,
                    hazed(kind, haze - row * 0.4));
        }
    }
}

void valley(Canvas& c, double horizon, int seed) {
    // The layers draw from one seeded sequence in turn, so an extra draw in one changes those
    // after it. The seed holds until the function returns.
    const Scope seeded = c.seeded(seed);
    mountains(c, rollingCrest(c.random, c.area(), horizon - 45, 75, 120), 0.55);
    mountains(c, rollingCrest(c.random, c.area(), horizon - 25, 45, 150), 0.25);
    farmland(c, rollingCrest(c.random, c.area(), horizon - 12, 28, 230), 0.5, 30);
    farmland(c, rollingCrest(c.random, c.area(), horizon + 16, 24, 280), 0.24);
}

}  // namespace art
