/*
 * Builds the timber screen with its niche and, separately, the straw disc that covers the niche or
 * stands beside it. Both functions work from the same origin and shared dimensions, so rails,
 * niche and disc line up when they are called in one frame. The rings are a material, worked out
 * point by point on the face of the disc.
 */
#include "kit/butts.hpp"

#include "kit/castle.hpp"

namespace art {
namespace {

Texel paintedRings(Point p) {
    constexpr uint32_t rings[]{0xf8c838, 0xc83028, 0x3c70a8, 0x34302c, 0xece0c0};
    // Five rings share a radius of 0.57, so each is 0.114 wide: a point 0.3 out gives 2.63 and
    // takes rings[2]. The disc itself reaches 0.59, which gives 5.18, hence the clamp to the last
    // colour.
    const double out = length(p) / (targetRadius - 0.07) * 5, wear = fbm(p.x * 14, p.y * 14, 4);
    const double coil = std::abs(std::sin(out * 2 * pi)), fibre = noise(angleOf(p) * 22, out * 26);
    const double holes = ease(0.9, 0.96, noise(p.x * 46, p.y * 46));
    const Colour colour = mix(rgb(rings[std::min(4, int(out))]), tones::straw(0.4 + fibre * 0.5), 0.08 + ease(0.56, 0.78, wear) * 0.6);
    return {colour * (1 - holes * 0.8), coil * 0.007 + fibre * 0.002};
}

}  // namespace

void archeryButt(Solid& s) {
    const Material post = timber(tones::oak);
    const Outline niche = arch(-0.29, 0.29, targetHeight + 0.14, 0.2, targetHeight - 0.26);
    s.slab(withHole(box(-0.95, 0.1, 1.75, 2.2), niche), 0.1, 0.4, planks(0.2, tones::oldOak * grey(1.35)));
    s.sheet(niche, 0.3, cloth(tones::crimson * grey(0.6)));
    s.wire(closed(niche), 0.1, 0.02, metal(tones::brass));
    s.box({-1.1, 0, -0.05}, {1.9, 0.28, 0.5}, castleWalling(0.4));
    for (const double x : {-0.95, 1.75}) {
        s.bar({x, 0, 0.1}, {x, 2.3, 0.1}, 0.15, 0.2, post);
        s.bar({x, 1.85, 0.04}, {x + (x < 0 ? 0.36 : -0.36), 2.25, 0.04}, 0.09, 0.08, post);
    }
    for (const double side : {-1, 1}) {
        // The rails lie at 0.59 and 1.71, just inside the disc's foot and top at 0.56 and 1.74.
        const double y = targetHeight + side * 0.56;
        s.box({-0.85, y - 0.03, 0.04}, {1.65, y + 0.03, 0.1}, metal(tones::steel * grey(0.6)));
        for (double x = -0.75; x < 1.6; x += 0.29) s.ball({x, y, 0.04}, 0.02, metal(tones::brass));
    }
    const Scope top = s.at({0.4, 2.28, 0.28});
    pitchedRoof(s, {2.8, 0.36, 0.6}, post);
}

void archeryTarget(Solid& s, bool slidAside) {
    // Slid by 0.92, the disc spans 0.33 to 1.51 along x: clear of the niche, which ends at 0.29,
    // and still on the rails, which end at 1.65.
    const Scope placed = s.at({slidAside ? targetTravel : 0, targetHeight, 0});
    s.slab(circle({}, targetRadius - 0.05), -0.02, 0.04, paintedRings);
    s.wire(closed(polygon({}, targetRadius - 0.045, 48)), 0, 0.045, [](Point p) {
        const double twist = std::abs(std::sin(p.y * 34 + p.x * 22));
        return Texel{tones::straw(0.35 + twist * 0.4 + noise(p.x * 300, p.y * 30) * 0.2), twist * 0.012};
    });
}

}  // namespace art
