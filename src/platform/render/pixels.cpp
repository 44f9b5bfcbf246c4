#include "platform/render/pixels.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <thread>
#include <vector>

namespace platform::render {
namespace {

constexpr double farthest = 1 << 28;
/// Edges that differ only by a rounding error must fall on the same side of a pixel's middle.
constexpr double nudge = 1e-6;
constexpr std::int64_t pixelsWorthAThread = 180'000;
constexpr unsigned mostThreads = 6;

int floorOf(double value) {
    return static_cast<int>(std::floor(std::clamp(value, -farthest, farthest)));
}

}  // namespace

Rect Rect::nearest(const Area& area) {
    const auto round = [](double edge) { return floorOf(edge + 0.5 + nudge); };
    const int left = round(area.left());
    const int top = round(area.top());
    return {left, top, std::max(left + 1, round(area.right())), std::max(top + 1, round(area.bottom()))};
}

Rect Rect::around(const Area& area) {
    return {floorOf(area.left()), floorOf(area.top()), floorOf(area.right()) + 1, floorOf(area.bottom()) + 1};
}

Rect Rect::operator&(const Rect& other) const {
    return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
            std::min(bottom, other.bottom)};
}

Rect Rect::operator|(const Rect& other) const {
    return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
            std::max(bottom, other.bottom)};
}

Pixels::Pixels(int width, int height)
    : width_(std::max(width, 1)),
      height_(std::max(height, 1)),
      data_(static_cast<std::uint32_t*>(std::calloc(height_, stride())), std::free) {
    if (!data_) throw std::bad_alloc();
}

std::uint32_t pixelOf(const Color& color) {
    const auto byte = [&](double level) {
        return static_cast<std::uint32_t>(
            std::lround(std::clamp(level, 0.0, 1.0) * std::clamp(color.alpha, 0.0, 1.0) * 255));
    };
    return byte(1) << 24U | byte(color.red) << 16U | byte(color.green) << 8U | byte(color.blue);
}

void inBands(const Rect& rect, const std::function<void(const Rect&)>& work) {
    static const unsigned cores = std::clamp(std::thread::hardware_concurrency(), 1U, mostThreads);
    const int count =
        static_cast<int>(std::clamp<std::int64_t>(rect.pixelCount() / pixelsWorthAThread, 1, cores));
    const auto band = [&](int index) {
        return Rect{rect.left, rect.top + rect.height() * index / count, rect.right,
                    rect.top + rect.height() * (index + 1) / count};
    };
    std::vector<std::jthread> others;
    for (int index = 1; index < count; ++index) others.emplace_back(std::cref(work), band(index));
    work(band(0));
}

}  // namespace platform::render
