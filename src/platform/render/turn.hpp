#pragma once

#include "platform/render/pixels.hpp"

namespace platform::render {

/// Fills `target` by bilinear sampling through any map, with transparency beyond the source's edges.
/// Pixman can do the same, but takes several times as long once the map turns.
void sampleTurned(const Pixels& source, const Transform& toSource, Pixels& target);

}  // namespace platform::render
