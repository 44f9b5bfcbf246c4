#pragma once

#include "platform/render/pixels.hpp"

namespace platform::render {

/// Fills `target` by bilinear sampling through any map, with transparency beyond the source's edges.
/// Pixman can do the same, but takes several times as long once the map turns. `toSource` maps a frame
/// whose pixel at `left` and `top` is the target's first.
void sampleTurned(const Pixels& source, const Transform& toSource, Pixels& target, int left = 0, int top = 0);

}  // namespace platform::render
