#include "platform/render/resample.hpp"

#include <immintrin.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace platform::render {
namespace {

constexpr int channels = 4;
/// One pixel's channels, worked on at once.
using Lanes = float __attribute__((vector_size(channels * sizeof(float))));
using WholeLanes = std::int32_t __attribute__((vector_size(channels * sizeof(std::int32_t))));

double catmullRom(double offset) {
    const double x = std::abs(offset);
    if (x < 1) return (1.5 * x - 2.5) * x * x + 1;
    return x < 2 ? ((-0.5 * x + 2.5) * x - 4) * x + 2 : 0;
}

/// The run of source pixels that makes one target pixel, along one axis.
struct Taps {
    int first = 0;
    std::vector<float> weights;
};

/// Source pixels run from `low` to just before `high`; `center` and `spread` are in source pixels.
Taps tapsAround(double center, double spread, int low, int high) {
    const auto held = [&](int index) { return std::clamp(index, low, high - 1); };
    const int from = static_cast<int>(std::ceil(center - 0.5 - 2 * spread + 1e-9));
    const int to = static_cast<int>(std::floor(center - 0.5 + 2 * spread - 1e-9));
    Taps taps{held(from), std::vector<float>(held(to) - held(from) + 1)};
    float sum = 0;
    for (int index = from; index <= to; ++index) {
        const auto weight = static_cast<float>(catmullRom((index + 0.5 - center) / spread));
        taps.weights[held(index) - taps.first] += weight;
        sum += weight;
    }
    for (float& weight : taps.weights) weight /= sum;
    return taps;
}

std::vector<Taps> tapsAlong(int from, int to, double scale, double shift, int low, int high) {
    const double spread = std::clamp<double>(1 / scale, 1, high - low);
    std::vector<Taps> all;
    all.reserve(to - from);
    for (int index = from; index < to; ++index) {
        const double center = std::clamp<double>((index + 0.5 - shift) / scale, low, high);
        all.push_back(tapsAround(center, spread, low, high));
    }
    return all;
}

// Built twice, for processors with wider vectors and for all others; the compiler makes vector code of both,
// with the same sums in the same order, so that either gives the same pixels.
__attribute__((target_clones("avx2", "default"))) void blendRows(const Pixels& source, int left,
                                                                 const Taps& taps, std::vector<Lanes>& line) {
    std::ranges::fill(line, Lanes{});
    auto* __restrict sums = reinterpret_cast<float*>(line.data());
    const std::size_t count = line.size() * channels;
    for (int y = taps.first; const float weight : taps.weights) {
        const auto* __restrict bytes = reinterpret_cast<const std::uint8_t*>(source.row(y++) + left);
        for (std::size_t index = 0; index < count; ++index)
            sums[index] += weight * static_cast<float>(bytes[index]);
    }
}

/// The filter overshoots at edges, but no premultiplied colour may exceed its alpha.
std::uint32_t pack(Lanes sum) {
    const float alpha = std::clamp(sum[3], 0.0F, 255.0F);
    const Lanes most = Lanes{} + alpha;
    sum = sum > 0 ? sum : 0;
    const auto whole = __builtin_convertvector((sum < most ? sum : most) + 0.5F, WholeLanes);
    return static_cast<std::uint32_t>(whole[3]) << 24U | whole[2] << 16U | whole[1] << 8U | whole[0];
}

/// The pixel that `taps` make of `line`, which begins at the source's column `left`.
std::uint32_t columnOf(const Lanes* line, int left, const Taps& taps) {
    Lanes sum{};
    const Lanes* in = line + (taps.first - left);
    for (const float weight : taps.weights) sum += weight * *in++;
    return pack(sum);
}

/// The pixels at `columns`, two at a time on processors with AVX2, by the same sums in the same order and the
/// same rounding as `columnOf`; a pair whose taps differ in number, as at an edge, is made one by one.
/// Returns how many it made: all but the last of an odd number.
__attribute__((target("avx2"))) std::size_t columnsByPairs(const Lanes* line, int left,
                                                           const std::vector<Taps>& columns,
                                                           std::uint32_t* out) {
    const __m256 zero = _mm256_setzero_ps(), half = _mm256_set1_ps(0.5F), most = _mm256_set1_ps(255);
    std::size_t at = 0;
    for (; at + 2 <= columns.size(); at += 2) {
        const Taps& first = columns[at];
        const Taps& second = columns[at + 1];
        const std::size_t count = first.weights.size();
        if (second.weights.size() != count) {
            out[at] = columnOf(line, left, first);
            out[at + 1] = columnOf(line, left, second);
            continue;
        }
        const auto* one = reinterpret_cast<const float*>(line + (first.first - left));
        const auto* other = reinterpret_cast<const float*>(line + (second.first - left));
        __m256 sum = zero;
        for (std::size_t tap = 0; tap < count; ++tap) {
            const __m256 pixels =
                _mm256_set_m128(_mm_loadu_ps(other + tap * channels), _mm_loadu_ps(one + tap * channels));
            const __m256 weights =
                _mm256_set_m128(_mm_set1_ps(second.weights[tap]), _mm_set1_ps(first.weights[tap]));
            sum = _mm256_add_ps(sum, _mm256_mul_ps(weights, pixels));
        }
        const __m256 alpha = _mm256_min_ps(_mm256_max_ps(_mm256_permute_ps(sum, 0xFF), zero), most);
        const __m256 held = _mm256_min_ps(_mm256_max_ps(sum, zero), alpha);
        const __m256i whole = _mm256_cvttps_epi32(_mm256_add_ps(held, half));
        const __m256i bytes = _mm256_packus_epi16(_mm256_packus_epi32(whole, whole), _mm256_setzero_si256());
        out[at] = static_cast<std::uint32_t>(_mm256_extract_epi32(bytes, 0));
        out[at + 1] = static_cast<std::uint32_t>(_mm256_extract_epi32(bytes, 4));
    }
    return at;
}

}  // namespace

void resample(const Pixels& source, const Rect& part, const Transform& toTarget, Pixels& target,
              const Rect& rect) {
    if (rect.empty() || part.empty()) return;
    const auto columns = tapsAlong(rect.left, rect.right, toTarget.a, toTarget.tx, part.left, part.right);
    const auto rows = tapsAlong(rect.top, rect.bottom, toTarget.d, toTarget.ty, part.top, part.bottom);
    inBands(rect, [&](const Rect& band) {
        std::vector<Lanes> line(part.width());
        for (int y = band.top; y < band.bottom; ++y) {
            blendRows(source, part.left, rows[y - rect.top], line);
            std::uint32_t* out = target.row(y) + rect.left;
            for (std::size_t at = hasWideVectors() ? columnsByPairs(line.data(), part.left, columns, out) : 0;
                 at < columns.size(); ++at)
                out[at] = columnOf(line.data(), part.left, columns[at]);
        }
    });
}

}  // namespace platform::render
