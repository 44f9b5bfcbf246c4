#include "platform/render/stretch.hpp"

#include <immintrin.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace platform::render {
namespace {

/// Where a pixel of the target samples the source along one axis: the source's pixel before it, and the
/// weight of the one after, of 256.
struct Tap {
    int before;
    std::uint16_t weight;
};

/// Where each pixel of the target samples the source, along one axis: worked out from the pixel alone, in
/// fixed point, so that a pixel samples alike in any part of the frame.
class Axis {
public:
    Axis(int offset, double scale, int length)
        : half_(std::llround(std::ldexp(0.5 / scale, fractionBits))),
          start_(std::llround(std::ldexp(offset + 0.5, fractionBits))),
          length_(length) {}

    Tap at(int pixel) const {
        // In the source's pixels, from the centre of its first.
        const std::int64_t at = (2 * std::int64_t{pixel} + 1) * half_ - start_;
        const std::int64_t before = at >> fractionBits;
        if (before < 0) return {0, 0};
        if (before >= length_ - 1) return {length_ - 1, 0};
        constexpr std::int64_t fraction = (std::int64_t{1} << fractionBits) - 1;
        constexpr std::int64_t rounding = std::int64_t{1} << (fractionBits - 9);
        return {static_cast<int>(before),
                static_cast<std::uint16_t>(((at & fraction) + rounding) >> (fractionBits - 8))};
    }

private:
    static constexpr int fractionBits = 24;
    std::int64_t half_, start_;
    int length_;
};

/// `from` × (256 − `weight`) + `to` × `weight`, over 256, rounded.
inline std::uint8_t between(std::uint8_t from, std::uint8_t to, std::uint16_t weight) {
    return static_cast<std::uint8_t>((from * 256 + (to - from) * weight + 0x80) >> 8);
}

/// `one` × `other` over 255, rounded as the compositing everywhere else rounds it.
inline std::uint16_t timesOver255(std::uint16_t one, std::uint16_t other) {
    const std::uint32_t product = one * other + 0x80U;
    return static_cast<std::uint16_t>((product + (product >> 8)) >> 8);
}

/// A row of the source between two of its rows, byte by byte, which the compiler makes vector code of.
__attribute__((target_clones("avx2", "default"))) void betweenRows(const std::uint8_t* __restrict upper,
                                                                   const std::uint8_t* __restrict lower,
                                                                   std::uint8_t* __restrict out,
                                                                   std::size_t bytes, std::uint16_t weight) {
    for (std::size_t at = 0; at < bytes; ++at) out[at] = between(upper[at], lower[at], weight);
}

/// One pixel of a row: between two pixels of the line, faded, and laid over `under`.
std::uint32_t overOne(std::uint32_t from, std::uint32_t to, std::uint16_t weight, std::uint16_t alpha,
                      std::uint32_t under) {
    std::uint16_t channels[4];
    for (int channel = 0; channel < 4; ++channel) {
        const auto shift = static_cast<unsigned>(channel * 8);
        channels[channel] = timesOver255(
            between(static_cast<std::uint8_t>(from >> shift), static_cast<std::uint8_t>(to >> shift), weight),
            alpha);
    }
    std::uint32_t out = 0;
    for (int channel = 0; channel < 4; ++channel) {
        const auto shift = static_cast<unsigned>(channel * 8);
        const auto below = static_cast<std::uint16_t>(under >> shift & 0xFFU);
        const int laid = channels[channel] + timesOver255(below, 255 - channels[3]);
        out |= static_cast<std::uint32_t>(std::min(laid, 255)) << shift;
    }
    return out;
}

#define BY_EIGHTS __attribute__((target("avx2"), always_inline)) inline

BY_EIGHTS __m256i timesOver255ByEights(__m256i one, __m256i other) {
    const __m256i product = _mm256_add_epi16(_mm256_mullo_epi16(one, other), _mm256_set1_epi16(0x80));
    return _mm256_srli_epi16(_mm256_add_epi16(product, _mm256_srli_epi16(product, 8)), 8);
}

/// The pixels at the lower or the upper half of each lane, widened to a word a channel.
template <bool upperHalf>
BY_EIGHTS __m256i widened(__m256i pixels) {
    return upperHalf ? _mm256_unpackhi_epi8(pixels, _mm256_setzero_si256())
                     : _mm256_unpacklo_epi8(pixels, _mm256_setzero_si256());
}

/// Half of eight pixels: those at the lower or the upper half of each lane.
template <bool upperHalf, bool fades>
BY_EIGHTS __m256i overHalfByEights(__m256i from, __m256i to, __m256i weights, __m256i alpha, __m256i under) {
    const __m256i weight =
        upperHalf ? _mm256_unpackhi_epi32(weights, weights) : _mm256_unpacklo_epi32(weights, weights);
    const __m256i first = widened<upperHalf>(from);
    const __m256i mixed = _mm256_srli_epi16(
        _mm256_add_epi16(
            _mm256_add_epi16(_mm256_slli_epi16(first, 8),
                             _mm256_mullo_epi16(_mm256_sub_epi16(widened<upperHalf>(to), first), weight)),
            _mm256_set1_epi16(0x80)),
        8);
    const __m256i faded = fades ? timesOver255ByEights(mixed, alpha) : mixed;
    // Each pixel's alpha, the last of its four channels, in all four.
    const __m256i opacity = _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(faded, 0xFF), 0xFF);
    return _mm256_add_epi16(faded, timesOver255ByEights(widened<upperHalf>(under),
                                                        _mm256_sub_epi16(_mm256_set1_epi16(255), opacity)));
}

/// Eight pixels of a row at a time, for as many eights as `count` holds: the eight read at most nine pixels
/// of the line in a row, being stretched. Returns how many pixels it laid.
template <bool fades>
__attribute__((target("avx2"))) int overByEights(const std::uint32_t* line, const std::int32_t* befores,
                                                 const std::int32_t* weights, std::uint16_t alpha,
                                                 const std::uint32_t* below, std::uint32_t* out, int count) {
    const __m256i fade = _mm256_set1_epi16(static_cast<std::int16_t>(alpha));
    int at = 0;
    for (; at + 8 <= count; at += 8) {
        const int first = befores[at];
        const __m256i along = _mm256_sub_epi32(
            _mm256_loadu_si256(reinterpret_cast<const __m256i*>(befores + at)), _mm256_set1_epi32(first));
        const __m256i from = _mm256_permutevar8x32_epi32(
            _mm256_loadu_si256(reinterpret_cast<const __m256i*>(line + first)), along);
        const __m256i to = _mm256_permutevar8x32_epi32(
            _mm256_loadu_si256(reinterpret_cast<const __m256i*>(line + first + 1)), along);
        const __m256i weight = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(weights + at));
        const __m256i under = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(below + at));
        _mm256_storeu_si256(
            reinterpret_cast<__m256i*>(out + at),
            _mm256_packus_epi16(overHalfByEights<false, fades>(from, to, weight, fade, under),
                                overHalfByEights<true, fades>(from, to, weight, fade, under)));
    }
    return at;
}

#undef BY_EIGHTS

}  // namespace

void stretchOver(const Pixels& source, int left, int top, double scale, Pixels& target, const Rect& rect,
                 std::uint8_t alpha, const Under& under) {
    if (rect.empty() || alpha == 0) return;
    const int count = rect.width();
    const Axis across(left, scale, source.width()), downward(top, scale, source.height());
    // Up to a whole eight, the last pixels' taps once more.
    std::vector<std::int32_t> befores(static_cast<std::size_t>(count + 7) / 8 * 8), weights(befores.size());
    for (std::size_t at = 0; at < befores.size(); ++at) {
        const Tap tap = across.at(rect.left + std::min(static_cast<int>(at), count - 1));
        befores[at] = tap.before;
        weights[at] = tap.weight | tap.weight << 16;
    }
    // The columns that the rectangle reads, and room beyond them for eight pixels' reading ahead.
    const int first = befores.front(), last = std::min(befores.back() + 1, source.width() - 1);
    std::vector<std::uint32_t> line(static_cast<std::size_t>(source.width()) + 9);
    const bool byEights = hasWideVectors() && scale >= leastStretch;
    for (int y = rect.top; y < rect.bottom; ++y) {
        const Tap down = downward.at(y);
        const int lower = std::min(down.before + 1, source.height() - 1);
        betweenRows(reinterpret_cast<const std::uint8_t*>(source.row(down.before) + first),
                    reinterpret_cast<const std::uint8_t*>(source.row(lower) + first),
                    reinterpret_cast<std::uint8_t*>(line.data() + first),
                    static_cast<std::size_t>(last - first + 1) * 4, down.weight);
        std::fill(line.begin() + last + 1, line.end(), line[last]);
        std::uint32_t* const out = target.row(y) + rect.left;
        const std::uint32_t* const below =
            under.pixels ? under.pixels->row(y - under.top) + (rect.left - under.left) : out;
        if (!byEights) {
            for (int at = 0; at < count; ++at)
                out[at] = overOne(line[befores[at]], line[befores[at] + 1],
                                  static_cast<std::uint16_t>(weights[at]), alpha, below[at]);
            continue;
        }
        const auto layEights = [&](int from, const std::uint32_t* over, std::uint32_t* onto, int pixels) {
            return alpha == 0xFF ? overByEights<false>(line.data(), &befores[from], &weights[from], alpha,
                                                       over, onto, pixels)
                                 : overByEights<true>(line.data(), &befores[from], &weights[from], alpha,
                                                      over, onto, pixels);
        };
        // The last few are laid as an eight of their own, beside the row.
        if (const int at = layEights(0, below, out, count); at < count) {
            std::uint32_t tail[8]{};
            std::copy(below + at, below + count, tail);
            layEights(at, tail, tail, 8);
            std::copy(tail, tail + (count - at), out + at);
        }
    }
}

}  // namespace platform::render
