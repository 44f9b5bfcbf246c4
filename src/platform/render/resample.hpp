#pragma once

#include "platform/render/pixels.hpp"

namespace platform::render {

/// Fills `rect` of `target` from the `part` of `source`, whose edge pixels are taken to go on for ever.
/// `toTarget` maps the one's pixels to the other's, and may only scale and move.
void resample(const Pixels& source, const Rect& part, const Transform& toTarget, Pixels& target,
              const Rect& rect);

}  // namespace platform::render
