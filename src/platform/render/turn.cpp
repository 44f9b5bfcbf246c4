#include "platform/render/turn.hpp"

#include <immintrin.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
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

/// Times a power of two, which is exact, as a scaling of the exponent would be, and several times quicker.
std::int64_t fixed(double value) {
    constexpr double whole = std::int64_t{1} << fractionBits;
    return std::llround(value * whole);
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

// GCC's own AVX-512 functions start some results from a vector left undefined, which it then warns of.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#pragma GCC diagnostic ignored "-Wuninitialized"

#define BY_EIGHTS __attribute__((target("avx2"), always_inline)) inline
#define BY_SIXTEENS __attribute__((target("avx2,avx512f,avx512bw"), always_inline)) inline

// Eight or sixteen pixels are made from their neighbours' pairs, read as they lie (a gather of the same takes
// longer), with each pair widened to 16 bits a channel: in every 128 bits, the pairs of two pixels. Packing
// two such halves puts their pixels in an order that the order of reading undoes: the first half holds
// pixels 0, 1, 4, 5, ... and the second 2, 3, 6, 7, ...

/// `mixed`, for eight pairs of channels at a time.
BY_EIGHTS __m256i mixedByEights(__m256i from, __m256i to, __m256i weight) {
    return _mm256_srli_epi16(
        _mm256_add_epi16(_mm256_slli_epi16(from, 8), _mm256_mullo_epi16(_mm256_sub_epi16(to, from), weight)),
        8);
}
BY_SIXTEENS __m512i mixedBySixteens(__m512i from, __m512i to, __m512i weight) {
    return _mm512_srli_epi16(
        _mm512_add_epi16(_mm512_slli_epi16(from, 8), _mm512_mullo_epi16(_mm512_sub_epi16(to, from), weight)),
        8);
}

/// The weights of eight or sixteen positions, each in both halves of its lane.
BY_EIGHTS __m256i weightsByEights(__m256i fractions) {
    const __m256i weight =
        _mm256_and_si256(_mm256_srli_epi32(fractions, fractionBits - 8), _mm256_set1_epi32(0xFF));
    return _mm256_or_si256(weight, _mm256_slli_epi32(weight, 16));
}
BY_SIXTEENS __m512i weightsBySixteens(__m512i fractions) {
    const __m512i weight =
        _mm512_and_si512(_mm512_srli_epi32(fractions, fractionBits - 8), _mm512_set1_epi32(0xFF));
    return _mm512_or_si512(weight, _mm512_slli_epi32(weight, 16));
}

/// The pairs at `first` and at `second`, side by side.
BY_EIGHTS __m128i twoPairs(const std::uint32_t* first, const std::uint32_t* second) {
    const __m128i one = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(first));
    return _mm_castpd_si128(_mm_loadh_pd(_mm_castsi128_pd(one), reinterpret_cast<const double*>(second)));
}

/// The pairs at pixels 0, 1, 4 and 5 of `index`, and for sixteen, 8, 9, 12 and 13 too.
BY_EIGHTS __m256i fourPairs(const std::uint32_t* row, const int* index) {
    return _mm256_inserti128_si256(_mm256_castsi128_si256(twoPairs(row + index[0], row + index[1])),
                                   twoPairs(row + index[4], row + index[5]), 1);
}
BY_SIXTEENS __m512i eightPairs(const std::uint32_t* row, const int* index) {
    return _mm512_inserti64x4(_mm512_castsi256_si512(fourPairs(row, index)), fourPairs(row, index + 8), 1);
}

/// The left and the right sides of half of the pixels at `index`, each mixed from its pairs above and below.
struct SidesOfEight {
    __m256i left, right;
};
struct SidesOfSixteen {
    __m512i left, right;
};
template <int half>
BY_EIGHTS SidesOfEight sidesByEights(const std::uint32_t* source, std::int64_t width, const int* index,
                                     __m256i down) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i upper = fourPairs(source, index + 2 * half),
                  lower = fourPairs(source + width, index + 2 * half);
    const __m256i first = mixedByEights(_mm256_unpacklo_epi8(upper, zero), _mm256_unpacklo_epi8(lower, zero),
                                        _mm256_shuffle_epi32(down, half == 0 ? 0x00 : 0xAA));
    const __m256i second = mixedByEights(_mm256_unpackhi_epi8(upper, zero), _mm256_unpackhi_epi8(lower, zero),
                                         _mm256_shuffle_epi32(down, half == 0 ? 0x55 : 0xFF));
    return {_mm256_unpacklo_epi64(first, second), _mm256_unpackhi_epi64(first, second)};
}
template <int half>
BY_SIXTEENS SidesOfSixteen sidesBySixteens(const std::uint32_t* source, std::int64_t width, const int* index,
                                           __m512i down) {
    const __m512i zero = _mm512_setzero_si512();
    const __m512i upper = eightPairs(source, index + 2 * half),
                  lower = eightPairs(source + width, index + 2 * half);
    const __m512i first =
        mixedBySixteens(_mm512_unpacklo_epi8(upper, zero), _mm512_unpacklo_epi8(lower, zero),
                        _mm512_shuffle_epi32(down, half == 0 ? _MM_PERM_AAAA : _MM_PERM_CCCC));
    const __m512i second =
        mixedBySixteens(_mm512_unpackhi_epi8(upper, zero), _mm512_unpackhi_epi8(lower, zero),
                        _mm512_shuffle_epi32(down, half == 0 ? _MM_PERM_BBBB : _MM_PERM_DDDD));
    return {_mm512_unpacklo_epi64(first, second), _mm512_unpackhi_epi64(first, second)};
}

/// Fetches early the upper left neighbours at `aheadOf`, which the next block of columns will read. Turned,
/// the pixels of a row lie on as many rows of the source, but every other one is near enough to the last:
/// the row below it, and the pixel beside it, mostly come in with another's.
BY_EIGHTS void readAheadOf(const std::uint32_t* source, const int* aheadOf, int count) {
    for (int at = 0; at < count; at += 2)
        _mm_prefetch(reinterpret_cast<const char*>(source + aheadOf[at]), _MM_HINT_T0);
}

/// Where all four neighbours lie within the source, from (`x`, `y`) by (`stepX`, `stepY`): eight pixels at a
/// time, by the same arithmetic as `interpolated`, for as many eights as `count` holds. Returns how many
/// pixels it made. `ahead` steps on, what the pixels will read is fetched early, unless it is 0.
__attribute__((target("avx2"))) int sampleInsideByEights(const std::uint32_t* source, std::int64_t width,
                                                         std::int64_t x, std::int64_t y, std::int64_t stepX,
                                                         std::int64_t stepY, std::int64_t height,
                                                         std::uint32_t* out, int count, int ahead) {
    // The part of a position below the whole pixel, plus up to seven steps, stays within 32 bits.
    constexpr std::int64_t fraction = (std::int64_t{1} << fractionBits) - 1;
    const __m256i lanes = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    const __m256i acrossSteps = _mm256_mullo_epi32(lanes, _mm256_set1_epi32(static_cast<int>(stepX)));
    const __m256i downSteps = _mm256_mullo_epi32(lanes, _mm256_set1_epi32(static_cast<int>(stepY)));
    const __m256i rowLength = _mm256_set1_epi32(static_cast<int>(width));
    const __m256i zero = _mm256_setzero_si256();
    const __m256i aheadShift = _mm256_set1_epi32(
        static_cast<int>(((ahead * stepY) >> fractionBits) * width + ((ahead * stepX) >> fractionBits)));
    const __m256i lastUpperLeft = _mm256_set1_epi32(static_cast<int>(width * (height - 1) - 1));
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
        alignas(32) int index[8];
        _mm256_store_si256(reinterpret_cast<__m256i*>(index), upperLeft);
        if (ahead != 0) {
            alignas(32) int aheadOf[8];
            _mm256_store_si256(
                reinterpret_cast<__m256i*>(aheadOf),
                _mm256_min_epi32(_mm256_max_epi32(_mm256_add_epi32(upperLeft, aheadShift), zero),
                                 lastUpperLeft));
            readAheadOf(source, aheadOf, 8);
        }
        const __m256i across = weightsByEights(partX), down = weightsByEights(partY);
        const SidesOfEight sides[2] = {sidesByEights<0>(source, width, index, down),
                                       sidesByEights<1>(source, width, index, down)};
        _mm256_storeu_si256(
            reinterpret_cast<__m256i*>(out + at),
            _mm256_packus_epi16(
                mixedByEights(sides[0].left, sides[0].right, _mm256_unpacklo_epi32(across, across)),
                mixedByEights(sides[1].left, sides[1].right, _mm256_unpackhi_epi32(across, across))));
    }
    return at;
}

/// `sampleInsideByEights`, sixteen at a time, for steps of half the length.
__attribute__((target("avx2,avx512f,avx512bw"))) int sampleInsideBySixteens(
    const std::uint32_t* source, std::int64_t width, std::int64_t x, std::int64_t y, std::int64_t stepX,
    std::int64_t stepY, std::int64_t height, std::uint32_t* out, int count, int ahead) {
    constexpr std::int64_t fraction = (std::int64_t{1} << fractionBits) - 1;
    const __m512i lanes = _mm512_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15);
    const __m512i acrossSteps = _mm512_mullo_epi32(lanes, _mm512_set1_epi32(static_cast<int>(stepX)));
    const __m512i downSteps = _mm512_mullo_epi32(lanes, _mm512_set1_epi32(static_cast<int>(stepY)));
    const __m512i rowLength = _mm512_set1_epi32(static_cast<int>(width));
    const __m512i zero = _mm512_setzero_si512();
    const __m512i aheadShift = _mm512_set1_epi32(
        static_cast<int>(((ahead * stepY) >> fractionBits) * width + ((ahead * stepX) >> fractionBits)));
    const __m512i lastUpperLeft = _mm512_set1_epi32(static_cast<int>(width * (height - 1) - 1));
    int at = 0;
    for (; at + 16 <= count; at += 16, x += 16 * stepX, y += 16 * stepY) {
        const __m512i partX =
            _mm512_add_epi32(_mm512_set1_epi32(static_cast<int>(x & fraction)), acrossSteps);
        const __m512i partY = _mm512_add_epi32(_mm512_set1_epi32(static_cast<int>(y & fraction)), downSteps);
        const __m512i wholeX = _mm512_add_epi32(_mm512_set1_epi32(static_cast<int>(x >> fractionBits)),
                                                _mm512_srai_epi32(partX, fractionBits));
        const __m512i wholeY = _mm512_add_epi32(_mm512_set1_epi32(static_cast<int>(y >> fractionBits)),
                                                _mm512_srai_epi32(partY, fractionBits));
        const __m512i upperLeft = _mm512_add_epi32(_mm512_mullo_epi32(wholeY, rowLength), wholeX);
        alignas(64) int index[16];
        _mm512_store_si512(index, upperLeft);
        if (ahead != 0) {
            alignas(64) int aheadOf[16];
            _mm512_store_si512(
                aheadOf, _mm512_min_epi32(_mm512_max_epi32(_mm512_add_epi32(upperLeft, aheadShift), zero),
                                          lastUpperLeft));
            readAheadOf(source, aheadOf, 16);
        }
        const __m512i across = weightsBySixteens(partX), down = weightsBySixteens(partY);
        const SidesOfSixteen sides[2] = {sidesBySixteens<0>(source, width, index, down),
                                         sidesBySixteens<1>(source, width, index, down)};
        _mm512_storeu_si512(
            out + at,
            _mm512_packus_epi16(
                mixedBySixteens(sides[0].left, sides[0].right, _mm512_unpacklo_epi32(across, across)),
                mixedBySixteens(sides[1].left, sides[1].right, _mm512_unpackhi_epi32(across, across))));
    }
    return at;
}

#undef BY_SIXTEENS
#undef BY_EIGHTS
#pragma GCC diagnostic pop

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
    // and the indices of the source's pixels. Sixteens take fifteen steps, of half as much.
    const bool wideVectors = hasWideVectors();
    static const bool widestVectors =
        wideVectors && __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw");
    constexpr std::int64_t longestStep = std::int64_t{1} << (31 - 3);
    const bool byEights = wideVectors && std::abs(stepX) < longestStep && std::abs(stepY) < longestStep &&
                          width * height < std::int64_t{1} << 31;
    const bool bySixteens =
        byEights && widestVectors && std::abs(stepX) < longestStep / 2 && std::abs(stepY) < longestStep / 2;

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

    // A row is made from its stretches; within, by eights or sixteens where the processor can.
    const auto sampleRow = [&](const Row& from, const Steps& columns, std::uint32_t* out, int ahead) {
        const auto onEdge = [&](const Steps& steps) {
            for (int at = steps.first; at < steps.last; ++at) {
                const std::int64_t atX = from.x + at * stepX, atY = from.y + at * stepY;
                const Pair upper = pairAt(source, atX >> fractionBits, atY >> fractionBits);
                const Pair lower = pairAt(source, atX >> fractionBits, (atY >> fractionBits) + 1);
                out[at] = (upper | lower) == 0 ? 0 : interpolated(upper, lower, weightOf(atX), weightOf(atY));
            }
        };
        onEdge(Steps{from.touching.first, from.inside.first} & columns);
        const Steps inside = from.inside & columns;
        int at = inside.first;
        if (bySixteens) {
            at += sampleInsideBySixteens(pixels, width, from.x + at * stepX, from.y + at * stepY, stepX,
                                         stepY, height, out + at, inside.last - at, ahead);
        }
        if (byEights) {
            at += sampleInsideByEights(pixels, width, from.x + at * stepX, from.y + at * stepY, stepX, stepY,
                                       height, out + at, inside.last - at, ahead);
        }
        for (std::int64_t atX = from.x + at * stepX, atY = from.y + at * stepY; at < inside.last;
             ++at, atX += stepX, atY += stepY) {
            const std::uint32_t* const near = pixels + (atY >> fractionBits) * width + (atX >> fractionBits);
            Pair upper, lower;
            std::memcpy(&upper, near, sizeof upper);
            std::memcpy(&lower, near + width, sizeof lower);
            out[at] = (upper | lower) == 0 ? 0 : interpolated(upper, lower, weightOf(atX), weightOf(atY));
        }
        onEdge(Steps{from.inside.last, from.touching.last} & columns);
    };

    // A turned row runs across many rows of the source; a few columns of a few rows at a time keep what
    // they read close together, some tens of kilobytes of it where a pixel of the target is one of the
    // source. Where the source read in all is more than a core's own cache holds, what the next block will
    // read is fetched early; below that, the fetching costs more than it saves.
    constexpr int blockWidth = 64, blockHeight = 64;
    constexpr double cachedPixels = 1 << 18;
    const double sourcePixels = std::abs(toSource.a * toSource.d - toSource.b * toSource.c) *
                                static_cast<double>(count) * target.height();
    const int ahead = sourcePixels > cachedPixels ? blockWidth : 0;
    for (int band = 0; band < target.height(); band += blockHeight) {
        for (int block = 0; block < count; block += blockWidth) {
            const Steps columns{block, std::min(block + blockWidth, count)};
            for (int row = band; row < std::min(band + blockHeight, target.height()); ++row) {
                sampleRow(rows[row], columns, target.row(row), ahead);
            }
        }
    }
}

void readAhead(const Pixels& source, const Transform& toSource, const Rect& part, std::int64_t most) {
    // Nothing is read if what would be is more than `most`, judged by the part's size in the source's
    // pixels with a row and a column beyond each side.
    const double scale = std::sqrt(std::abs(toSource.a * toSource.d - toSource.b * toSource.c));
    if ((part.width() * scale + 3) * (part.height() * scale + 3) > static_cast<double>(most)) return;
    // Sampling at a point reads the pixels whose centres lie within one of it: each pixel's edges widened
    // by that much.
    const Area area = part.area();
    const Point corners[] = {toSource({area.left(), area.top()}), toSource({area.right(), area.top()}),
                             toSource({area.right(), area.bottom()}), toSource({area.left(), area.bottom()})};
    double top = corners[0].y, bottom = corners[0].y;
    for (const Point& corner : corners) {
        top = std::min(top, corner.y);
        bottom = std::max(bottom, corner.y);
    }
    const int first = std::max(0, static_cast<int>(std::floor(top - 1)));
    const int last = std::min(source.height(), static_cast<int>(std::ceil(bottom + 1)));
    if (first >= last) return;
    // Row y reads where the part lies from y − 1 to y + 2: across, the leftmost and the rightmost of where
    // the part crosses the four lines between, and of its corners between them. Where it crosses each line
    // is stepped along each edge, one line to the next.
    const int lines = last - first + 3;
    const auto lineOf = [&](int y) { return static_cast<std::size_t>(y - (first - 1)); };
    constexpr double none = std::numeric_limits<double>::infinity();
    std::vector<double> lefts(static_cast<std::size_t>(lines), none),
        rights(static_cast<std::size_t>(lines), -none);
    for (int edge = 0; edge < 4; ++edge) {
        const Point from = corners[edge], to = corners[(edge + 1) % 4];
        const double rise = to.y - from.y;
        if (rise == 0) continue;  // its ends are corners
        const double slope = (to.x - from.x) / rise;
        const int low = std::max(first - 1, static_cast<int>(std::ceil(std::min(from.y, to.y))));
        const int high = std::min(last + 1, static_cast<int>(std::floor(std::max(from.y, to.y))));
        for (int y = low; y <= high; ++y) {
            const double x = from.x + (y - from.y) * slope;
            lefts[lineOf(y)] = std::min(lefts[lineOf(y)], x);
            rights[lineOf(y)] = std::max(rights[lineOf(y)], x);
        }
    }
    // The rows' spans are found first and read after, in a loop of nothing else, so that many are fetched
    // at once.
    struct Span {
        const std::uint32_t* from;
        const std::uint32_t* to;
    };
    std::vector<Span> spans;
    spans.reserve(static_cast<std::size_t>(last - first));
    for (int y = first; y < last; ++y) {
        double left = none, right = -none;
        for (int line = y - 1; line <= y + 2; ++line) {
            left = std::min(left, lefts[lineOf(line)]);
            right = std::max(right, rights[lineOf(line)]);
        }
        for (const Point& corner : corners)
            if (corner.y >= y - 1 && corner.y <= y + 2) {
                left = std::min(left, corner.x);
                right = std::max(right, corner.x);
            }
        if (left > right) continue;
        const int from = std::max(0, static_cast<int>(std::floor(left - 1)));
        const int to = std::min(source.width(), static_cast<int>(std::ceil(right + 1)));
        if (from < to) spans.push_back({source.row(y) + from, source.row(y) + to});
    }
    constexpr int pixelsALine = 16;
    std::uint32_t sum = 0;
    for (const Span& span : spans)
        for (const std::uint32_t* at = span.from; at < span.to; at += pixelsALine) sum += *at;
    asm volatile("" : : "r"(sum));
}

}  // namespace platform::render
