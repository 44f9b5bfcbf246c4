#pragma once

#include "platform/render/pixels.hpp"

namespace platform::render {

/// A picture at whole pixels that lies beneath all of a rectangle.
struct Under {
    const Pixels* pixels = nullptr;
    /// Where the first of its pixels lies on the target.
    int left = 0, top = 0;
};

/// Lays `source` over `rect` of `target`, stretched `scale` times with bilinear filtering and faded to
/// `alpha` of 255. The source's pixel (i, j) is centred at ((`left` + i + 0.5) × `scale`, (`top` + j + 0.5) ×
/// `scale`) on the target, and its edge pixels go on beyond it. Several times quicker than pixman's
/// bilinear stretch, for a scale of at least `leastStretch`, as a picture turned on a coarse grid is.
/// With `under`, it is laid over that picture's pixels rather than the target's own, which are not read:
/// so what lies beneath need not be copied there first.
void stretchOver(const Pixels& source, int left, int top, double scale, Pixels& target, const Rect& rect,
                 std::uint8_t alpha = 0xFF, const Under& under = {});
constexpr double leastStretch = 1.25;

}  // namespace platform::render
