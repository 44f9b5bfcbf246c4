/*
 * Paints sky and air as functions of position, with randomness drawn from the canvas. summerSky
 * layers the backdrop from back to front: clear blue, high streaks, then two rows of heaped
 * clouds, each built from overlapping puffs. mist and sunRays work on the colours already there,
 * so they must come after whatever they are to veil or light.
 */
#include "kit/sky.hpp"

#include "paint/brushes.hpp"

namespace art {
namespace {

struct Puff {
    Point centre;
    double radius;
};

uint32_t hexOf(Colour colour) {
    // Clamping comes first, so a colour brighter than 1 can't spill into the next channel; adding
    // 0.5 rounds, so 0.5 becomes 128.
    const auto level = [](double share) { return uint32_t(saturate(share) * 255 + 0.5); };
    return level(colour.r) << 16 | level(colour.g) << 8 | level(colour.b);
}

std::vector<Puff> heapOfPuffs(Random& random, Point base, double width, double height) {
    std::vector<Puff> puffs;
    const double peak = random(-0.35, 0.35);
    for (int i = 0; i < 16; ++i) {
        // Sixteen steps run from -0.9 to 0.9 across the cloud, and the bell curve makes the heap
        // tallest near peak, falling towards 0.16 at the sides.
        const double across = -0.9 + i * 0.12, dome = 0.16 + 0.84 * std::exp(-4.5 * squared(across - peak));
        const double radius = height * (0.16 + 0.26 * dome) * random(0.8, 1.15);
        const Point centre = base + Point{across * width / 2, -height * dome * random(0.15, 0.62)};
        puffs.push_back({centre, radius});
        // A second puff, close to the base line, fills the underside so that the cloud sits on a
        // flat bottom.
        puffs.push_back({{centre.x, base.y - radius * 0.2}, radius * 1.1});
        for (int bud = 0; bud < 3; ++bud) {
            // Angles from -3 to -0.1 point upwards, since y runs down, so the buds swell only from
            // the upper side.
            puffs.push_back({centre + polar(random(-3, -0.1), radius * 0.75), radius * random(0.35, 0.55)});
        }
    }
    return puffs;
}

}  // namespace

Canvas afternoonCanvas(double horizon, double eye) {
    Canvas c;
    c.view.horizon = horizon;
    c.view.eye = eye;
    c.view.ambient = {0.5, 0.53, 0.63};
    c.view.lamps = {sunFrom({700, 520, -480}, {0.9, 0.72, 0.42})};
    c.grade.vignette = 0.42;
    return c;
}

Ramp hazed(const Ramp& ramp, double amount, Colour air) {
    // A Ramp is built from hex stops, so the hazed one is sampled again at seven even places from
    // 0 to 1. Dividing by 6.0 avoids integer division.
    const auto stop = [&](int i) { return hexOf(mix(ramp(i / 6.0), air, amount)); };
    return {stop(0), stop(1), stop(2), stop(3), stop(4), stop(5), stop(6)};
}

void mist(Canvas& c, double clearY, double thickY, double amount, Colour air) {
    glaze(c, box(c.area()), [&](Point p, Colour under) {
        const double drift = 0.7 + 0.6 * noise(p.x / 170, p.y / 40);
        return mix(under, air, saturate(amount * drift * ease(clearY, thickY, p.y)));
    });
}

void clearSky(Canvas& c, double horizon) {
    constexpr Ramp blue{0x3f7fbe, 0x6aa6d2, 0xa4cbd8, 0xdfe4cc, 0xfbe9bb};
    const Area all = c.area();
    paint(c, box(all), [&](Point p) {
        // The sideways term runs from -0.1 at the left edge to 0.1 at the right, which warms the
        // sky towards the sun: at the horizon the ramp is read from 0.82 to 1.02.
        return blue((p.y - all.top()) / (horizon - all.top()) * 0.92 + (p.x - all.x) / all.width * 0.2);
    });
}

void cirrus(Canvas& c, double bottom) {
    const Area all = c.area();
    const double shift = c.random(0, 50);
    paint(c, box(all.left(), all.top(), all.right(), bottom), [&](Point p) {
        // Dividing x by 300 but y by 34 draws the noise out into long streaks, and the 0.09 tilts
        // them up to the right.
        const double wisp =
            fbm(p.x / 300 + shift, (p.y + p.x * 0.09) / 34 + noise(p.x / 90, p.y / 60) * 0.6, 5);
        return Paint{rgb(0xfff4e0), ease(0.5, 0.8, wisp) * 0.6 * ease(bottom, bottom - 60, p.y)};
    });
}

void cumulus(Canvas& c, Point base, double width, double height) {
    constexpr Ramp vapour{0x9fabcb, 0xbdbcd0, 0xe9d6cc, 0xfff0d4, 0xfffdf4};
    // The puffs are drawn once, before painting, because the function below runs for each point
    // and must see the same cloud every time.
    const std::vector<Puff> puffs = heapOfPuffs(c.random, base, width, height);
    const double billow = height * 0.16, reach = width / 2 + height * 0.5;
    paint(c, box(base.x - reach, base.y - height * 1.4, base.x + reach, base.y + height * 0.3),
          [&](Point at) {
              const Point stray{fbm(at.x / billow, at.y / billow) - 0.5,
                                fbm(at.x / billow + 9, at.y / billow) - 0.5};
              // Shifting the point by noise before testing it against the puffs turns their smooth
              // circles into ragged billows.
              const Point p = at + stray * (billow * 1.3);
              // The tiny starting weight keeps the division below from being 0 / 0 where no puff
              // covers the point.
              double thickness = 0, weights = 1e-9;
              Point facing;
              for (const Puff& puff : puffs) {
                  const Point off = (p - puff.centre) / puff.radius * Point{0.82, 1};
                  const double depth = 1 - dot(off, off);
                  if (depth <= 0) continue;
                  thickness += depth * depth;
                  weights += depth;
                  // Offsets weighted by depth average into a rough surface direction, which the
                  // tone then compares with light from the upper right.
                  facing = facing + off * depth;
              }
              const double rise = (base.y - p.y) / height;
              const double tone =
                  0.3 + rise * 0.6 + dot(facing / weights, {0.42, -0.42}) + (p.x - base.x) / width * 0.3;
              return Paint{vapour(tone), ease(0, 0.22, thickness) * ease(-0.1, 0.12, rise) * 0.96};
          });
}

void summerSky(Canvas& c, double horizon, int seed) {
    // Every later draw here comes from the seed, in order, so an added or removed call to random
    // moves the clouds that follow.
    const Scope seeded = c.seeded(seed);
    const Area all = c.area();
    const double depth = horizon - all.top();
    clearSky(c, horizon);
    cirrus(c, horizon);
    // Small clouds low over the horizon come first, so that the larger, higher ones can overlap
    // them as nearer. With a depth of 300, these bases sit 42 to 78 above the horizon and the next
    // row's 108 to 198.
    for (double x = all.left() + c.random(0, 120); x < all.right(); x += c.random(150, 260)) {
        const Point base{x, horizon - depth * c.random(0.14, 0.26)};
        const double width = c.random(120, 220);
        cumulus(c, base, width, width * 0.2);
    }
    for (double x = all.left() + c.random(30, 220); x < all.right(); x += c.random(300, 420)) {
        const Point base{x, horizon - depth * c.random(0.36, 0.66)};
        const double width = c.random(220, 340);
        cumulus(c, base, width, width * 0.34);
    }
}

void sunRays(Canvas& c, Point sun, Point towards, double amount) {
    const double reach = length(towards - sun), heading = angleOf(towards - sun);
    glaze(c, box(c.area()), [&](Point p, Colour under) {
        // Turning by the heading before taking the angle puts the jump between -pi and pi behind
        // the sun, away from the rays. The two points must differ, as reach is a divisor.
        const double distance = length(p - sun) / reach, off = angleOf(turned(p - sun, -heading));
        // The noise depends on the angle alone, so each ray keeps its strength along its length;
        // the fan is full within 0.1 radians of the heading and gone at 0.55.
        const double rays = ease(0.35, 0.8, fbm(off * 13 + 40, 3, 2)) * ease(0.55, 0.1, std::abs(off));
        const double glare = 0.42 * squared(saturate(1 - distance * 1.4));
        return lightened(under, rgb(0xffdc98) * (amount * (glare + rays * 0.24 * saturate(1.15 - distance))));
    });
}

void sunSpecks(Canvas& c, Area area, int count, Colour colour) {
    for (int i = 0; i < count; ++i) {
        const Point at = c.random.in(area);
        const double size = c.random(0.5, 1.3);
        glow(c, at, size * 6, colour, 0.5);
        fill(c, circle(at, size), colour, 0.8);
    }
}

}  // namespace art
