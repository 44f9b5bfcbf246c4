#include "platform/render/turn.hpp"

#include <bit>
#include <cmath>
#include <cstring>
#include <span>

namespace platform::render {
namespace {

/// Two pixels side by side, as they lie in memory.
using Pair = std::uint64_t;
using Pairs = Pair __attribute__((vector_size(16)));
using Bytes = std::uint8_t __attribute__((vector_size(16)));
/// A pair with 16 bits to the channel, which leaves room for an 8-bit weight.
using Words = std::uint16_t __attribute__((vector_size(16)));

constexpr int fractionBits = 24;

std::int64_t fixed(double value) {
    return std::llround(std::ldexp(value, fractionBits));
}

std::uint16_t weightOf(std::int64_t position) {
    return position >> (fractionBits - 8) & 0xFF;
}

Words widened(Pair pair) {
    return std::bit_cast<Words>(__builtin_shufflevector(std::bit_cast<Bytes>(Pairs{pair, 0}), Bytes{}, 0, 16,
                                                        1, 17, 2, 18, 3, 19, 4, 20, 5, 21, 6, 22, 7, 23));
}

Words mixed(Words from, Words to, std::uint16_t weight) {
    return ((from << 8) + (to - from) * weight) >> 8;
}

std::uint32_t interpolated(Pair upper, Pair lower, std::uint16_t across, std::uint16_t down) {
    const Words sides = mixed(widened(upper), widened(lower), down);
    const Words pixel = mixed(sides, __builtin_shufflevector(sides, sides, 4, 5, 6, 7, 4, 5, 6, 7), across);
    const Pair spread = std::bit_cast<Pairs>(pixel)[0];
    const Pair halves = (spread | spread >> 8U) & 0x0000FFFF0000FFFFU;
    return static_cast<std::uint32_t>(halves | halves >> 16U);
}

Pair pairAt(const Pixels& source, std::int64_t x, std::int64_t y) {
    if (y < 0 || y >= source.height() || x < -1 || x >= source.width()) return 0;
    const std::uint32_t* row = source.row(static_cast<int>(y));
    if (x < 0) return Pair{row[0]} << 32U;
    if (x + 1 == source.width()) return row[x];
    Pair pair = 0;
    std::memcpy(&pair, row + x, sizeof pair);
    return pair;
}

}  // namespace

void sampleTurned(const Pixels& source, const Transform& toSource, Pixels& target) {
    const std::int64_t stepX = fixed(toSource.a);
    const std::int64_t stepY = fixed(toSource.b);
    for (int row = 0; row < target.height(); ++row) {
        const Point start = toSource({0.5, row + 0.5}) - Point{0.5, 0.5};
        std::int64_t x = fixed(start.x);
        std::int64_t y = fixed(start.y);
        for (std::uint32_t& pixel : std::span(target.row(row), target.width())) {
            const Pair upper = pairAt(source, x >> fractionBits, y >> fractionBits);
            const Pair lower = pairAt(source, x >> fractionBits, (y >> fractionBits) + 1);
            pixel = (upper | lower) == 0 ? 0 : interpolated(upper, lower, weightOf(x), weightOf(y));
            x += stepX;
            y += stepY;
        }
    }
}

}  // namespace platform::render
