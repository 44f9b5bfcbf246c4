#pragma once

#include "platform/render/pixels.hpp"

namespace platform::render {

/// Lays `source` over `rect` of `target`, stretched `scale` times with bilinear filtering and faded to
/// `alpha` of 255. The source's pixel (i, j) is centred at ((`left` + i + 0.5) × `scale`, (`top` + j + 0.5) ×
/// `scale`) on the target, and its edge pixels go on beyond it. Several times quicker than pixman's
/// bilinear stretch, for a scale of at least `leastStretch`, as a picture turned on a coarse grid is.
void stretchOver(const Pixels& source, int left, int top, double scale, Pixels& target, const Rect& rect,
                 std::uint8_t alpha = 0xFF);
constexpr double leastStretch = 1.25;

}  // namespace platform::render
