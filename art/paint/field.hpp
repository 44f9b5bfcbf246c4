#pragma once

#include <algorithm>
#include <vector>

namespace art {

/// A rectangle of pixels; `right` and `bottom` lie just outside it.
struct PixelBox {
    int left = 0, top = 0, right = 0, bottom = 0;

    int width() const { return std::max(0, right - left); }
    int height() const { return std::max(0, bottom - top); }
    bool empty() const { return right <= left || bottom <= top; }
    PixelBox grown(int by) const { return {left - by, top - by, right + by, bottom + by}; }
    PixelBox within(const PixelBox& other) const {
        return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
                std::min(bottom, other.bottom)};
    }
    /// Calls `visit(x, y)` for each pixel, row by row.
    void forEach(auto&& visit) const {
        for (int y = top; y < bottom; ++y) {
            for (int x = left; x < right; ++x) visit(x, y);
        }
    }
};

/// One number for each pixel of a box: coverage, height or brightness.
class Field {
public:
    explicit Field(PixelBox box, float value = 0)
        : box_(box), width_(box.width()), values_(size_t(width_) * box.height(), value) {}

    const PixelBox& box() const { return box_; }
    float& operator()(int x, int y) { return values_[index(x, y)]; }
    float operator()(int x, int y) const { return values_[index(x, y)]; }
    /// Beyond the box, the nearest value within it.
    float clamped(int x, int y) const {
        return (*this)(std::clamp(x, box_.left, box_.right - 1), std::clamp(y, box_.top, box_.bottom - 1));
    }

    /// Each pass averages over `radius` pixels each way, in a time that does not depend on the radius.
    void blur(int radius, int passes = 2);

private:
    size_t index(int x, int y) const { return size_t(y - box_.top) * width_ + (x - box_.left); }

    PixelBox box_;
    int width_;
    std::vector<float> values_;
};

}  // namespace art
