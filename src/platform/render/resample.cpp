#include "platform/render/resample.hpp"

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

void blendRows(const Pixels& source, int left, const Taps& taps, std::vector<Lanes>& line) {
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
            for (const Taps& taps : columns) {
                Lanes sum{};
                const Lanes* in = &line[taps.first - part.left];
                for (const float weight : taps.weights) sum += weight * *in++;
                *out++ = pack(sum);
            }
        }
    });
}

}  // namespace platform::render
