/*
 * Does arithmetic on red, green and blue shares and turns hex codes into colours. None of the
 * operators clamps, so a sum or a strong light can leave the range 0 to 1 and stays so until a
 * later step limits it. A ramp converts its hex stops once, when it is built, and a call then
 * blends the two stops nearest to the tone. The shared ramps are built through constexpr
 * constructors, so they cost nothing at run time.
 */
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>

#include "paint/geometry.hpp"

namespace art {

/// Red, green and blue from 0 to 1. Light may be brighter than 1.
struct Colour {
    double r = 0, g = 0, b = 0;
    constexpr Colour() = default;
    constexpr Colour(Number auto red, Number auto green, Number auto blue) : r(red), g(green), b(blue) {}
};

// Bits above the lowest 24 are ignored, so a raw canvas pixel can be passed with its alpha still
// in place. For example, 0xff336699 gives (0.2, 0.4, 0.6).
constexpr Colour rgb(uint32_t hex) {
    constexpr double step = 1 / 255.0;
    return {(hex >> 16 & 255) * step, (hex >> 8 & 255) * step, (hex & 255) * step};
}
constexpr Colour grey(double level) {
    return {level, level, level};
}
inline constexpr Colour black = grey(0), white = grey(1);

constexpr Colour operator+(Colour a, Colour b) {
    return {a.r + b.r, a.g + b.g, a.b + b.b};
}
constexpr Colour operator-(Colour a, Colour b) {
    return {a.r - b.r, a.g - b.g, a.b - b.b};
}
constexpr Colour operator*(Colour a, Colour b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b};
}
constexpr Colour operator*(Colour a, double k) {
    return {a.r * k, a.g * k, a.b * k};
}
// `t` is not clamped: values outside 0 to 1 carry on past `a` or `b`.
constexpr Colour mix(Colour a, Colour b, double t) {
    return a + (b - a) * t;
}
// The weights add up to 1, so a grey keeps its own level.
constexpr double luminance(Colour c) {
    return 0.35 * c.r + 0.5 * c.g + 0.15 * c.b;
}
/// Adds light without burning out.
constexpr Colour lightened(Colour base, Colour light) {
    // Each channel moves by the share `light` of what it still lacks to 1: 0.8 under a light of
    // 0.5 becomes 0.9. A light above 1 would overshoot white.
    return base + (white - base) * light;
}

/// A colour that may let what is under it show through.
struct Paint {
    Colour colour;
    double alpha;
    // Not explicit, so a plain Colour can stand wherever a Paint is expected and counts as opaque.
    constexpr Paint(Colour pigment = {}, double opacity = 1) : colour(pigment), alpha(opacity) {}
};

/// The tones of one substance, by custom from darkest to lightest: `oak(0.3)` is a dark oak.
class Ramp {
public:
    constexpr Ramp(std::initializer_list<uint32_t> stops) {
        // `at` checks the bound: an eleventh stop throws, or fails to compile in a constexpr ramp.
        for (const uint32_t stop : stops) stops_.at(count_++) = rgb(stop);
    }
    /// Shadow, body and highlight of one colour.
    static constexpr Ramp around(Colour body) {
        // The five zeros only set `count_` to 5; the colours themselves are replaced on the next
        // line.
        Ramp ramp{0, 0, 0, 0, 0};
        ramp.stops_ = {body * Colour{0.22, 0.2, 0.28}, body * 0.6, body, lightened(body, body * 0.6),
                       lightened(body, {0.7, 0.65, 0.5})};
        return ramp;
    }

    constexpr Colour operator()(double tone) const {
        // With the five stops of `oak`, tone 0.3 gives position 1.2, which is a fifth of the way
        // from the second stop to the third.
        const double position = saturate(tone) * (count_ - 1);
        const int index = static_cast<int>(position);
        // At tone 1 `index` is already the last stop, and the `min` keeps its neighbour inside the
        // ramp.
        return mix(stops_[index], stops_[std::min(index + 1, count_ - 1)], position - index);
    }
    /// The same substance under a coloured light.
    constexpr Ramp operator*(Colour light) const {
        Ramp lit = *this;
        for (Colour& stop : lit.stops_) stop = stop * light;
        return lit;
    }

private:
    std::array<Colour, 10> stops_{};
    int count_ = 0;
};

/// The substances that the whole valley shares.
namespace tones {
inline constexpr Ramp leaf{0x10231f, 0x1f402c, 0x40682e, 0x7f9a38, 0xc3c655, 0xf1e68c};
inline constexpr Ramp darkLeaf{0x081412, 0x11271f, 0x1f4029, 0x41672f, 0x8ca240};
inline constexpr Ramp meadow{0x19321f, 0x36582a, 0x6a8a32, 0xa8b246, 0xe0d472};
inline constexpr Ramp oak{0x1f1410, 0x45291a, 0x6f4829, 0x9e7343, 0xd3ab6e};
inline constexpr Ramp oldOak{0x181410, 0x362a20, 0x564430, 0x7c6848, 0xa89468};
inline constexpr Ramp iron{0x0c0b0e, 0x211e22, 0x453d3b, 0x93806a};
inline constexpr Ramp steel{0x14181e, 0x3c4650, 0x7c8892, 0xbcc6cc, 0xf4f8f8};
inline constexpr Ramp gold{0x3a2008, 0x8a5a14, 0xd09c30, 0xf4d468, 0xfff6c8};
inline constexpr Ramp brass{0x2a1c0c, 0x5c4420, 0x9a7430, 0xd0a850, 0xf4e0a0};
inline constexpr Ramp crimson{0x24060c, 0x5c0e1a, 0x961c28, 0xc43c3c, 0xe87c64};
inline constexpr Ramp honeyStone{0x54483e, 0x8b7b66, 0xb9a684, 0xdccaa2};
inline constexpr Ramp greyStone{0x32363a, 0x5a605e, 0x82877e, 0xaaac9a};
inline constexpr Ramp parchment{0x6c4c28, 0xb8965c, 0xe0c890, 0xf6eac4};
inline constexpr Ramp straw{0x2c1c12, 0x63421f, 0x9e7334, 0xd2a653, 0xf6dc92};
}  // namespace tones

}  // namespace art
