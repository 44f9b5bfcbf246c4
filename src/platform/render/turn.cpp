#include "platform/render/turn.hpp"

#include <immintrin.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <vector>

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

#define BY_EIGHTS __attribute__((target("avx2"), always_inline)) inline

/// `mixed`, for eight pairs of channels at a time.
BY_EIGHTS __m256i mixedByEights(__m256i from, __m256i to, __m256i weight) {
    return _mm256_srli_epi16(
        _mm256_add_epi16(_mm256_slli_epi16(from, 8), _mm256_mullo_epi16(_mm256_sub_epi16(to, from), weight)),
        8);
}

/// The weights of eight positions, each in both halves of its lane.
BY_EIGHTS __m256i weightsByEights(__m256i fractions) {
    const __m256i weight =
        _mm256_and_si256(_mm256_srli_epi32(fractions, fractionBits - 8), _mm256_set1_epi32(0xFF));
    return _mm256_or_si256(weight, _mm256_slli_epi32(weight, 16));
}

/// The bytes, or the weights, of the pixels at the lower or the upper half of each lane, widened to words.
template <bool upperHalf>
BY_EIGHTS __m256i widenedByEights(__m256i four) {
    return upperHalf ? _mm256_unpackhi_epi8(four, _mm256_setzero_si256())
                     : _mm256_unpacklo_epi8(four, _mm256_setzero_si256());
}
template <bool upperHalf>
BY_EIGHTS __m256i spreadByEights(__m256i weights) {
    return upperHalf ? _mm256_unpackhi_epi32(weights, weights) : _mm256_unpacklo_epi32(weights, weights);
}

/// Half of eight pixels, mixed from their neighbours: those at the lower or the upper half of each lane.
template <bool upperHalf>
BY_EIGHTS __m256i halfByEights(const __m256i (&neighbours)[4], __m256i across, __m256i down) {
    const __m256i vertical = spreadByEights<upperHalf>(down);
    const __m256i left = mixedByEights(widenedByEights<upperHalf>(neighbours[0]),
                                       widenedByEights<upperHalf>(neighbours[2]), vertical);
    const __m256i right = mixedByEights(widenedByEights<upperHalf>(neighbours[1]),
                                        widenedByEights<upperHalf>(neighbours[3]), vertical);
    return mixedByEights(left, right, spreadByEights<upperHalf>(across));
}

/// Where all four neighbours lie within the source, from (`x`, `y`) by (`stepX`, `stepY`): eight pixels at a
/// time, by the same arithmetic as `interpolated`, for as many eights as `count` holds. Returns how many
/// pixels it made.
__attribute__((target("avx2"))) int sampleInsideByEights(const std::uint32_t* source, std::int64_t width,
                                                         std::int64_t x, std::int64_t y, std::int64_t stepX,
                                                         std::int64_t stepY, std::int64_t height,
                                                         std::uint32_t* out, int count) {
    // The part of a position below the whole pixel, plus up to seven steps, stays within 32 bits.
    constexpr std::int64_t fraction = (std::int64_t{1} << fractionBits) - 1;
    constexpr int ahead = 32;
    const __m256i lanes = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    const __m256i acrossSteps = _mm256_mullo_epi32(lanes, _mm256_set1_epi32(static_cast<int>(stepX)));
    const __m256i downSteps = _mm256_mullo_epi32(lanes, _mm256_set1_epi32(static_cast<int>(stepY)));
    const __m256i rowLength = _mm256_set1_epi32(static_cast<int>(width));
    const __m256i one = _mm256_set1_epi32(1);
    const __m256i zero = _mm256_setzero_si256();
    const __m256i aheadShift = _mm256_set1_epi32(
        static_cast<int>(((ahead * stepY) >> fractionBits) * width + ((ahead * stepX) >> fractionBits)));
    const __m256i lastUpperLeft = _mm256_set1_epi32(static_cast<int>(width * (height - 1) - 1));
    const auto* pixels = reinterpret_cast<const int*>(source);
    int at = 0;
    for (; at + 8 <= count; at += 8, x += 8 * stepX, y += 8 * stepY) {
        const __m256i partX =
            _mm256_add_epi32(_mm256_set1_epi32(static_cast<int>(x & fraction)), acrossSteps);
        const __m256i partY = _mm256_add_epi32(_mm256_set1_epi32(static_cast<int>(y & fraction)), downSteps);
        const __m256i wholeX = _mm256_add_epi32(_mm256_set1_epi32(static_cast<int>(x >> fractionBits)),
                                                _mm256_srai_epi32(partX, fractionBits));
        const __m256i wholeY = _mm256_add_epi32(_mm256_set1_epi32(static_cast<int>(y >> fractionBits)),
                                                _mm256_srai_epi32(partY, fractionBits));
        const __m256i upperLeft = _mm256_add_epi32(_mm256_mullo_epi32(wholeY, rowLength), wholeX);
        const __m256i lowerLeft = _mm256_add_epi32(upperLeft, rowLength);
        const __m256i neighbours[4] = {_mm256_i32gather_epi32(pixels, upperLeft, 4),
                                       _mm256_i32gather_epi32(pixels, _mm256_add_epi32(upperLeft, one), 4),
                                       _mm256_i32gather_epi32(pixels, lowerLeft, 4),
                                       _mm256_i32gather_epi32(pixels, _mm256_add_epi32(lowerLeft, one), 4)};
        const __m256i across = weightsByEights(partX), down = weightsByEights(partY);
        {
            // What the same eight of the next columns will read, each of them: turned, they may lie on
            // as many rows.
            alignas(32) int aheadOf[8];
            _mm256_store_si256(
                reinterpret_cast<__m256i*>(aheadOf),
                _mm256_min_epi32(_mm256_max_epi32(_mm256_add_epi32(upperLeft, aheadShift), zero),
                                 lastUpperLeft));
            for (const int index : aheadOf) {
                _mm_prefetch(reinterpret_cast<const char*>(source + index), _MM_HINT_T0);
                _mm_prefetch(reinterpret_cast<const char*>(source + index + width), _MM_HINT_T0);
            }
        }
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + at),
                            _mm256_packus_epi16(halfByEights<false>(neighbours, across, down),
                                                halfByEights<true>(neighbours, across, down)));
    }
    return at;
}

#undef BY_EIGHTS

/// Steps along a row, from `first` up to `last`.
struct Steps {
    int first = 0, last = 0;

    Steps operator&(const Steps& other) const {
        const int from = std::max(first, other.first);
        return {from, std::max(from, std::min(last, other.last))};
    }
};

std::int64_t floorDivided(std::int64_t dividend, std::int64_t divisor) {
    const std::int64_t quotient = dividend / divisor;
    return quotient - (dividend % divisor != 0 && (dividend < 0) != (divisor < 0) ? 1 : 0);
}

/// The steps of `count`, from `start` by `step`, at which the whole pixel lies from `least` to `most`.
Steps stepsWithin(std::int64_t start, std::int64_t step, std::int64_t least, std::int64_t most, int count) {
    const std::int64_t low = least * (std::int64_t{1} << fractionBits);
    const std::int64_t high = (most + 1) * (std::int64_t{1} << fractionBits) - 1;
    if (step == 0) return start >= low && start <= high ? Steps{0, count} : Steps{};
    // start + step × i lies from low to high: i from one bound to the other, which swap for a step back.
    const std::int64_t from = step > 0 ? low : high, to = step > 0 ? high : low;
    const std::int64_t first = -floorDivided(start - from, step);
    const std::int64_t last = floorDivided(to - start, step) + 1;
    const auto clamped = [count](std::int64_t at) {
        return static_cast<int>(std::clamp<std::int64_t>(at, 0, count));
    };
    return Steps{clamped(first), clamped(last)} & Steps{0, count};
}

}  // namespace

void sampleTurned(const Pixels& source, const Transform& toSource, Pixels& target, int left, int top) {
    const std::int64_t stepX = fixed(toSource.a);
    const std::int64_t stepY = fixed(toSource.b);
    const std::int64_t width = source.width(), height = source.height();
    const std::uint32_t* const pixels = source.row(0);
    const int count = target.width();
    // Eights are worked out in 32 bits: a pixel's part and seven steps, which is 16 pixels a step at most,
    // and the indices of the source's pixels.
    static const bool wideVectors = __builtin_cpu_supports("avx2");
    constexpr std::int64_t longestStep = std::int64_t{1} << (31 - 3);
    const bool byEights = wideVectors && std::abs(stepX) < longestStep && std::abs(stepY) < longestStep &&
                          width * height < std::int64_t{1} << 31;

    // Along each row, the pixels fall into stretches: beyond the source, where nothing is; on its edge, where
    // some neighbours are missing; and within, where all four are there to be read as they lie.
    struct Row {
        std::int64_t x, y;
        Steps touching, inside;
    };
    std::vector<Row> rows(static_cast<std::size_t>(target.height()));
    for (int row = 0; row < target.height(); ++row) {
        // From the start of the row in the whole frame, so that a pixel is sampled alike in any part of it.
        const Point start = toSource({0.5, top + row + 0.5}) - Point{0.5, 0.5};
        Row& at = rows[row];
        at.x = fixed(start.x) + left * stepX;
        at.y = fixed(start.y) + left * stepY;
        at.touching =
            stepsWithin(at.x, stepX, -1, width - 1, count) & stepsWithin(at.y, stepY, -1, height - 1, count);
        at.inside =
            stepsWithin(at.x, stepX, 0, width - 2, count) & stepsWithin(at.y, stepY, 0, height - 2, count);
        at.inside.first = std::clamp(at.inside.first, at.touching.first, at.touching.last);
        at.inside.last = std::clamp(at.inside.last, at.inside.first, at.touching.last);
        std::uint32_t* const out = target.row(row);
        std::fill(out, out + at.touching.first, 0);
        std::fill(out + at.touching.last, out + count, 0);
    }

    // A turned row runs across many rows of the source; a few columns of all the rows at a time keep what
    // they read close together.
    constexpr int blockWidth = 32;
    for (int block = 0; block < count; block += blockWidth) {
        const Steps columns{block, std::min(block + blockWidth, count)};
        for (int row = 0; row < target.height(); ++row) {
            const Row& from = rows[row];
            std::uint32_t* const out = target.row(row);
            const auto onEdge = [&](const Steps& steps) {
                for (int at = steps.first; at < steps.last; ++at) {
                    const std::int64_t atX = from.x + at * stepX, atY = from.y + at * stepY;
                    const Pair upper = pairAt(source, atX >> fractionBits, atY >> fractionBits);
                    const Pair lower = pairAt(source, atX >> fractionBits, (atY >> fractionBits) + 1);
                    out[at] =
                        (upper | lower) == 0 ? 0 : interpolated(upper, lower, weightOf(atX), weightOf(atY));
                }
            };
            onEdge(Steps{from.touching.first, from.inside.first} & columns);
            const Steps inside = from.inside & columns;
            std::int64_t atX = from.x + inside.first * stepX, atY = from.y + inside.first * stepY;
            int at = inside.first;
            if (byEights) {
                at += sampleInsideByEights(pixels, width, atX, atY, stepX, stepY, height, out + at,
                                           inside.last - at);
                atX = from.x + at * stepX;
                atY = from.y + at * stepY;
            }
            for (; at < inside.last; ++at, atX += stepX, atY += stepY) {
                const std::uint32_t* const near =
                    pixels + (atY >> fractionBits) * width + (atX >> fractionBits);
                Pair upper, lower;
                std::memcpy(&upper, near, sizeof upper);
                std::memcpy(&lower, near + width, sizeof lower);
                out[at] = (upper | lower) == 0 ? 0 : interpolated(upper, lower, weightOf(atX), weightOf(atY));
            }
            onEdge(Steps{from.inside.last, from.touching.last} & columns);
        }
    }
}

}  // namespace platform::render
