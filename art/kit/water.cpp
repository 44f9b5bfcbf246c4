/*
 * Paints water, and the life on it, from pixels already on the canvas. The water brush copies the
 * canvas first, finds the far shore in each column, then mirrors the copy about that line and
 * blends in depth, sky and glints. The frame number only turns a phase round a circle, so a whole
 * loop ends where it began. The scene writer paints every frame from the same starting canvas and
 * saves frame 0 as the background and the rest as patches against it.
 */
#include "kit/water.hpp"

#include "kit/plants.hpp"
#include "paint/brushes.hpp"

namespace art {
namespace {

constexpr int framesInLoop = 5;

/// The first covered row of each column, smoothed so that reflections do not tear.
Field farShore(const Field& shares) {
    const PixelBox box = shares.box();
    // One row high: a list of shore heights indexed by x, which water() reads with row 0.
    Field shore({box.left, 0, box.right, 1});
    for (int x = box.left; x < box.right; ++x) {
        // Stops at the last row of the box, so a column that is never half covered still gets a
        // height inside it.
        int y = box.top;
        while (y < box.bottom - 1 && shares(x, y) < 0.5) ++y;
        shore(x, 0) = float(y);
    }
    shore.blur(3);
    return shore;
}

}  // namespace

void water(Canvas& c, const Outline& shape, int frame, const WaterLook& look) {
    // Reflections must come from this copy. Read from `c`, lower rows would mirror water painted a
    // moment before.
    const Canvas beyond = c;
    const Field shore = farShore(c.coverage(shape)), open = c.coverage(shape, 22);
    // Each frame turns the phase by 72 degrees, so frame 5 would equal frame 0 and the loop has no
    // jump.
    const Point phase = polar(frame * 2 * pi / framesInLoop, 0.3);
    c.cover(shape, 1, [&](int x, int y, double share) {
        const Point p = c.pointAt(x, y);
        // Points at or above the horizon have no place on the ground, so the row is held at least
        // 8 units below it.
        const Vec3 at = c.view.onGround({p.x, std::max(p.y, c.view.horizon + 8)});
        const double metre = c.view.scaleAt(at), out = std::max(0.0, double(y - shore.clamped(x, 0)));
        const double swell = noise(at.x * 0.9 + phase.y, at.z * 2.6 + phase.x) - 0.5;
        const double wavelet =
            noise(at.x * 2.6 - phase.x * 2 + swell, at.z * 8 + phase.y * 2 + swell * 2) - 0.5;
        const Point stray = Point{swell * 0.16 + wavelet * 0.12, swell * 0.3 + wavelet * 0.34} *
                            (metre * look.choppiness * ease(-12, 90, out));
        // With the shore at row 200, row 260 is 60 out and reads row 137, before the ripples
        // stray. The extra 3 rows keep the sample off the bank's very edge.
        const Point source = Point{x, shore.clamped(x, 0) - out - 3} + stray;
        const Paint seen = beyond.sampleAtPixel(source);
        const Colour overhead = mix(look.sky, look.sky * Colour{0.5, 0.68, 0.84}, ease(0, -500, source.y));
        const Colour mirrored =
            mix(overhead, seen.colour, seen.alpha * ease(0, 50, source.y)) * Colour{0.82, 0.93, 0.96};
        // Nearness to an edge makes shallows, but the second factor cancels them along the far
        // shore, where `out` is small.
        const double shallow = ease(1, 0.5, open.clamped(x, y)) * ease(0, 60, out);
        const double bed = cellAt({at.x * 5 + wavelet * 0.6, at.z * 5}).edge;
        const Colour body = look.body(0.36 + swell * 0.2 + shallow * (0.3 + bed));
        Colour colour =
            mix(body, mirrored, saturate(look.mirror + wavelet * 0.3 - shallow * 0.4 - metre * 0.0007));
        // Takes no phase, so the breezy patches stay put while the wavelets move through them.
        const double breeze = ease(0.35, 0.7, noise(at.x * 0.3, at.z * 0.5));
        colour =
            mix(colour, look.sky, 0.06 + ease(-0.05, 0.34, wavelet + swell * 0.3) * (0.16 + breeze * 0.42));
        colour = mix(colour, rgb(0xfff6d8), ease(0.44, 0.52, wavelet + swell * 0.3) * breeze * 0.85);
        c.blendPixel(x, y, {colour, share});
    });
}

void rippleRings(Canvas& c, Point centre, double radius, int frame) {
    for (int i = 0; i < 3; ++i) {
        // At frame 0 the rings stand at 0, 1/3 and 2/3 of their spread, and at frame 4 at 0.27,
        // 0.6 and 0.93. Each then takes over the next one's place, while the outermost has all but
        // faded.
        const double spread = (i + double(frame) / framesInLoop) / 3, size = radius * (0.45 + 0.55 * spread);
        line(c, arc(centre, size, size * 0.24, -0.5, pi + 0.5), 1.1, rgb(0xe4f4f0), 0.5 * (1 - spread));
    }
}

void lilyPads(Canvas& c, Area area, int count, double size) {
    Outline places(count);
    for (Point& place : places)
        place = area.centre() + c.random.inDisc() * Point{area.width, area.height} / 2;
    // Pads lower in the picture are nearer, so they are painted last and overlap those behind.
    std::ranges::sort(places, {}, &Point::y);
    for (const Point place : places) {
        const double radius = size * c.random(0.6, 1.1), notch = c.random(0, 2 * pi),
                     tone = c.random(0.4, 0.66);
        Outline pad = arc(place, radius, radius * 0.36, notch + 0.22, notch + 2 * pi - 0.22);
        // The arc leaves 0.44 radians open, and this centre point turns the gap into the pad's
        // notch.
        pad.push_back(place);
        fill(c, moved(pad, {-0.6, radius * 0.09}), rgb(0x08201e), 0.7);
        paint(c, pad, [&](Point p) { return tones::leaf(tone + dot(p - place, {0.1, -0.25}) / radius); });
        if (!c.random.chance(0.2)) continue;
        // Outer petals go first, so that the upright middle one lies on top.
        for (const double splay : {-1.3, 1.3, -0.85, 0.85, -0.4, 0.4, 0.0}) {
            dab(c, place, place + polar(splay - pi / 2, size * 0.62), size * 0.26,
                petals::rose(1 - std::abs(splay) * 0.3));
        }
    }
}

void duck(Canvas& c, Point at, double size, int frame) {
    rippleRings(c, at, size * 1.7, frame);
    // Below, the duck is drawn in its own units, 20 to a `size`. The rings come before this
    // because they use the caller's units.
    const Scope placed = c.at(at, size / 20);
    wash(c, oval({0, 4}, 17, 4), 2, rgb(0xe8e8d8), 0.3);
    cushion(c,
            loop({{-22, -13},
                  {-8, -12},
                  {8, -11},
                  {10, -24},
                  {17, -28},
                  {21, -22},
                  {16, -14},
                  {18, -3},
                  {0, 1},
                  {-16, -2}}),
            5, petals::daisy);
    fill(c, {{20, -25}, {29, -21}, {20, -20}}, rgb(0xe89428));
    fill(c, circle({17, -24}, 1), black);
    line(c, curve({{-14, -8}, {-2, -3}, {8, -7}}), 0.9, petals::daisy(0.1));
}

Canvas ripplingScene(Output& out, const std::string& background, const std::string& waterStem, Area waterArea,
                     const Canvas& beyond, const std::function<void(Canvas&, int frame)>& finish) {
    const auto painted = [&](int frame) {
        // The copy carries the random generator too, so `finish` makes the same draws in each
        // frame and only what depends on `frame` moves.
        Canvas c = beyond;
        finish(c, frame);
        return c;
    };
    Canvas still = painted(0);
    out.background(background, still);
    for (int frame = 1; frame < framesInLoop; ++frame) {
        out.patch(waterStem + std::to_string(frame) + ".jpg", painted(frame), still, waterArea);
    }
    return still;
}

}  // namespace art
