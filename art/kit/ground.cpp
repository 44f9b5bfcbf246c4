/*
 * Paints ground and what lies on it, in perspective. Outlines come from below and pathAlong;
 * meadow and track colour them, and grass, stones and leaves go on top. Most sizes and textures
 * pass through underfoot, which finds the place on the ground beneath a canvas point, so that
 * grain and objects shrink with distance. Grass reads the colours already on the canvas, so
 * meadows and tracks must be painted before it.
 */
#include "kit/ground.hpp"

#include "paint/brushes.hpp"
#include "paint/surfaces.hpp"

namespace art {
namespace {

// Ground that climbs above the horizon is treated as far off.
Vec3 underfoot(const Canvas& c, Point p) {
    const double drop = p.y - c.view.horizon;
    // Keeps the drop above zero with a smooth bend instead of a clamp: 120 below the horizon
    // becomes 125, the horizon itself 25, and 120 above it 5.
    return c.view.onGround({p.x, c.view.horizon + (drop + std::hypot(drop, 50.0)) / 2});
}

double metreAt(const Canvas& c, Point p) {
    return c.view.scaleAt(underfoot(c, p));
}

bool isGreen(Paint ground) {
    const Colour colour = ground.colour;
    // Red may slightly exceed green, which lets yellowish grass through, but blue must stay well
    // below it. Thinly painted pixels do not count.
    return ground.alpha > 0.9 && colour.g > colour.r * 0.94 && colour.b < colour.g * 0.88;
}

void strewPebbles(Canvas& c, const Outline& shape, const Ramp& earth, double stoniness) {
    const Area extent = bounds(shape);
    const Ramp stone = tones::gravel * grey(luminance(earth(0.66)) * 1.1 + 0.25);
    // The number of tries, not of pebbles: an extent of 220 by 100 at stoniness 1 gives 200, and
    // many are rejected below.
    for (int i = 0; i < extent.width * extent.height / 110 * stoniness; ++i) {
        const Point p = c.random.in(extent);
        // The ninth power keeps nearly all pebbles close to 0.007 m, with a rare one up to 0.047:
        // a draw of 0.5 adds less than 0.0001.
        const double radius = metreAt(c, p) * (0.007 + 0.04 * std::pow(c.random(), 9));
        if (radius > 0.6 && noise(p.x / 60, p.y / 25) > 0.35 && inside(shape, p)) pebble(c, p, radius, stone);
    }
}

}  // namespace

Outline below(const Canvas& c, const Outline& knots) {
    Outline shape = curve(knots);
    // Closes the curve 30 units under the canvas, out of sight, going back from the last knot to
    // the first. Needs at least one knot.
    shape.push_back({knots.back().x, c.area().bottom() + 30});
    shape.push_back({knots.front().x, c.area().bottom() + 30});
    return shape;
}

Outline pathAlong(const Canvas& c, const Outline& knots, double width) {
    const Outline spine = curve(knots);
    Outline left, right;
    for (size_t i = 0; i < spine.size(); ++i) {
        // Taken between the two neighbours, or from the point itself at either end, so that the
        // sides turn smoothly.
        const Point heading = spine[std::min(i + 1, spine.size() - 1)] - spine[i ? i - 1 : 0];
        const double metre = metreAt(c, spine[i]);
        // How flat the ground looks here: a metre of 100 with eye 1.7 and focal 800 gives about
        // 0.21. The floor of 0.16 keeps the division below within bounds.
        const double squash = std::max(0.16, metre * c.view.eye / c.view.focal);
        // Stretches the heading back to its shape on the ground, turns it by a right angle there
        // and flattens the result, so the path keeps its width in perspective.
        const Point side = perpendicular(unit(heading * Point{1, 1 / squash})) * Point{1, squash};
        left.push_back(spine[i] + side * (metre * width / 2));
        right.push_back(spine[i] - side * (metre * width / 2));
    }
    return join(left, right);
}

void meadow(Canvas& c, const Outline& shape, const Ramp& greens) {
    paint(c, shape, [&](Point p) {
        const Vec3 at = underfoot(c, p);
        const double far = ease(6, 40, at.z), swathe = fbm(at.x * 0.3 + 5, at.z * 0.25, 3);
        // Between 6 and 40 m the tufts pass from noise fixed to the ground to noise fixed to the
        // canvas, since ground detail grows too fine to see far off.
        const double tussock = mix(fbm(at.x * 1.7, at.z * 1.7, 3), noise(p.x / 5, p.y / 1.6), far);
        return greens(-0.04 + swathe * 0.72 + tussock * mix(0.46, 0.2, far) + far * 0.22);
    });
}

void track(Canvas& c, const Outline& shape, const Ramp& earth, double stoniness) {
    const Area extent = bounds(shape);
    Outline ragged = resampled(closed(shape), 4);
    for (Point& p : ragged) {
        const Vec3 at = underfoot(c, p);
        p.x += (fbm(at.x * 0.8, at.z * 1.1, 4) - 0.5) * metreAt(c, p) * 0.55;
    }
    // Softens the edge in proportion to the track's height, within 2 and 13: a height of 300 gives
    // 10.
    const Field shares = c.coverage(ragged, std::clamp(extent.height / 30, 2.0, 13.0));
    shares.box().within(c.pixels()).forEach([&](int x, int y) {
        if (shares(x, y) < 0.02) return;
        const Point p = c.pointAt(x, y);
        const Vec3 at = underfoot(c, p);
        // The difference between two nearby samples acts as a slope, which shades the grit as if
        // lit from one side.
        const double grit = fbm(at.x * 3, at.z * 3, 6),
                     relief = grit - fbm(at.x * 3 + 0.05, at.z * 3 + 0.05, 6);
        const double worn = shares(x, y) + (fbm(at.x * 4, at.z * 2.5, 3) - 0.5) * 1.1;
        const double ruts = noise((at.x - at.z * 0.1) * 3.4, at.z * 0.4);
        const double tone = 0.16 + grit * 0.52 + ruts * 0.36 + relief * 1.9;
        const double weeds = ease(0.7, 0.76, fbm(at.x * 2.2 + 7, at.z * 1.3, 4));
        // Noise in `worn` breaks up the soft edge, where coverage is partial, and weeds take away
        // up to 85 per cent of the earth.
        c.blendPixel(x, y, {earth(tone), ease(0.38, 0.56, worn) * (1 - weeds * 0.85)});
    });
    strewPebbles(c, shape, earth, stoniness);
}

void grass(Canvas& c, const Outline& shape, double height) {
    // A copy from before the first blade, so that each blade takes the colour of the soil and not
    // of blades already drawn.
    const Canvas soil = c;
    const Area extent = bounds(shape);
    for (double y = extent.top(); y < extent.bottom();) {
        // Rows run down the canvas and spread as blades grow: a blade of 40 gives a step of 8. The
        // constant 1.2 keeps the loop moving.
        const double blade = std::max(1.8, metreAt(c, {0, y}) * height), step = 1.2 + blade * 0.17;
        for (double x = extent.left(); x < extent.right(); x += step * 1.5) {
            const Point root = Point{x, y} + c.random.inDisc() * step;
            const Paint ground = soil.sample(root);
            if (!isGreen(ground) || !inside(shape, root)) continue;
            const Vec3 at = underfoot(c, root);
            const double tall =
                blade * (0.3 + 1.7 * squared(noise(at.x * 2.6, at.z * 2.6)) + c.random(0, 0.4));
            // Dark blades first and the lightest last, on top.
            for (const double light : {0.66, 0.98, 1.24}) {
                const double gain = light + c.random(-0.1, 0.1), splay = c.random(-0.55, 0.65);
                const Point from = root + Point{c.random(-0.25, 0.25) * tall, 0};
                dab(c, from, from + polar(-pi / 2 + splay, tall * c.random(0.7, 1.25)), 0.5 + blade * 0.06,
                    ground.colour * Colour{gain * (0.75 + light / 4), gain, gain}, 0.92,
                    -splay * tall * 0.16);
            }
        }
        y += step;
    }
}

void steppingStones(Canvas& c, const Outline& places, double radius, const Ramp& stone) {
    const Plane ground = c.view.ground();
    for (const Point place : places) {
        Outline slab;
        // Eight uneven corners set out in metres on the ground, which the plane then foreshortens.
        for (int i = 0; i < 8; ++i)
            slab.push_back(ground.local(place) + polar(i * pi / 4, radius * c.random(0.8, 1.15)));
        const double thickness = metreAt(c, place) * 0.016;
        // Shadow, then the dark edge a little lower, then the top face, which leaves only the
        // slab's thickness showing.
        shadow(c, moved(ground(slab), {-thickness, thickness * 1.4}), 2, 0.6, rgb(0x403828));
        fill(c, moved(ground(slab), {0, thickness}), stone(0.1));
        face(c, ground, slab, rock(stone, int(place.x)), 1.05);
    }
}

void fallenLeaves(Canvas& c, Area area, int count, const Ramp& leaves) {
    for (int i = 0; i < count; ++i) {
        const Point p = c.random.in(area);
        const double size = metreAt(c, p) * c.random(0.04, 0.07);
        // Halving the vertical reach lays the leaf flat. Its shadow goes down first, slightly
        // offset.
        const Point tip = p + polar(c.random(0, 2 * pi), size) * Point{1, 0.5};
        dab(c, p + Point{-0.6, 0.8}, tip + Point{-0.6, 0.8}, size * 0.4, black, 0.35);
        dab(c, p, tip, size * 0.4, leaves(c.random(0.25, 0.85)));
    }
}

}  // namespace art
