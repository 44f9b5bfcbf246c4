/*
 * Turns a modelled garden into a leafy picture. Greenery, things and a shadow-catching ground are
 * merged into one solid and rendered onto the canvas. The rendered pixels, together with a depth
 * map of the same solid, then decide where leaves go and how bright they are, so the leaves can be
 * chosen only after the render and before any is dabbed. Flourishes are painted over the leaves at
 * the end.
 */
#include "places/maze/hedges.hpp"

#include "kit/sky.hpp"
#include "solid/depth_map.hpp"

namespace art::maze {
namespace {

struct Leaf {
    Point at;
    double depth, size, tone;
};

// The share of a surface's own colour that survives the haze: 1 at the eye, and with 0.022 per
// metre about 0.84 at 20 metres.
double clearness(const Air& air, double depth) {
    return 1 / (1 + squared(air.hazePerMetre * depth));
}

/// Leaves grow in sprays, each bright on its upper right and dark beneath.
double sprayTone(Vec3 at, Vec3 normal) {
    // Flat tops are patterned by x and z. Upright faces mix z into x, so that a hedge running away
    // from the viewer still varies along its length.
    const Point onFace = std::abs(normal.y) > 0.8 ? Point{at.x, at.z} : Point{at.x + at.z * 0.8, at.y};
    const Point p = onFace * Point{3.1, 4.2};
    const Cell spray = cellAt(p);
    return dot(p - spray.centre, {0.07, 0.17}) + (spray.id - 0.5) * 0.07 +
           (fbm(onFace.x * 0.9, onFace.y * 1.1, 3) - 0.5) * 0.26;
}

std::vector<Leaf> scatterLeaves(Canvas& c, const Solid& whole, size_t leafyFacets, const GardenView& look) {
    const Air& air = look.air;
    const DepthMap seen(whole, Lens(c), c.pixels(), DepthMap::eye);
    std::vector<Leaf> leaves;
    c.pixels().forEach([&](int x, int y) {
        const Facet* facet = seen.facet(x, y);
        // The facet's place in the list tells leaves from stone: the greenery was put into the
        // solid first, so its facets come before leafyFacets.
        if (!facet || size_t(facet - whole.facets().data()) >= leafyFacets) return;
        const Vec3 at = seen.place(x, y);
        const double size = std::max(3.2, look.leafLength * c.view.scaleAt(at));
        // Keeps fewer pixels as leaves grow: a leaf of 10 units at density 1.5 takes root in about
        // one pixel in 49.
        if (hash(x, y) > 4.6 / squared(size * c.density())) return;
        // Takes the haze back out of the rendered brightness, as renderGarden() adds it again to
        // each leaf's colour.
        const double unhazed = mix(luminance(air.haze), luminance(c.pixel(x, y).colour), 1 / clearness(air, at.z));
        const double glint = squared(hash(y, x + 7)) * 0.2 - 0.07;
        leaves.push_back(
            {c.pointAt(x, y), at.z, size, unhazed * 1.75 - 0.07 + sprayTone(at, facet->normal) + glint});
    });
    // Far and dark leaves come first, so near and bright ones lie on top.
    std::ranges::stable_sort(leaves, {}, [](const Leaf& leaf) { return leaf.tone * 1.5 - leaf.depth; });
    return leaves;
}

}  // namespace

Material yew(double tone) {
    return [tone](Point p) {
        const double swell = fbm(p.x * 1.7, p.y * 1.7, 2);
        return Texel{tones::leaf(tone + swell * 0.14), swell * 0.2};
    };
}

void hedge(Garden& garden, Vec3 from, Vec3 to, double height, double thickness, double tone) {
    const Vec3 run = to - from;
    const Scope placed = garden.greenery.at(from, std::atan2(run.z, run.x));
    // Starts 0.2 below the ground, so that the roughened lower edge leaves no gap.
    garden.greenery.slab(roughened(box(0, -0.2, length(run), height), 0.06, 0.7), 0, thickness, yew(tone));
}

void renderGarden(Canvas& c, const Garden& garden, const GardenView& look) {
    // The copy must begin with the greenery; scatterLeaves() counts on that order.
    Solid whole = garden.greenery;
    whole.add(garden.things);
    {
        const Scope ground = whole.as(Facet::catcher);
        whole.surface(
            1, 1, {0.1, 0.1},
            [&](double u, double v) {
                return Vec3{mix(look.ground.left(), look.ground.right(), u), 0,
                            mix(look.ground.top(), look.ground.bottom(), v)};
            },
            plain(white));
    }
    render(c, whole, look.air);
    const Scope seeded = c.seeded(9);
    for (const Leaf& leaf : scatterLeaves(c, whole, garden.greenery.facets().size(), look)) {
        // Canvas y grows downwards, so these angles point a leaf upwards or at most 0.5 radians
        // below level.
        const Point half = polar(c.random(-pi - 0.5, 0.5), leaf.size * c.random(0.45, 0.75));
        dab(c, leaf.at - half * 0.6, leaf.at + half * 1.4, leaf.size * 0.56,
            mix(look.air.haze, tones::leaf(leaf.tone), clearness(look.air, leaf.depth)));
    }
    for (const Flourish& touch : garden.touches.flourishes()) {
        // A flourish is painted in units of which 100 make a metre at scale 1.
        const Scope placed = c.at(c.view.project(touch.at), c.view.scaleAt(touch.at) * touch.scale / 100);
        touch.paint(c);
    }
}

}  // namespace art::maze
