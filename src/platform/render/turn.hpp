#pragma once

#include "platform/render/pixels.hpp"

namespace platform::render {

/// Fills `target` by bilinear sampling through any map, with transparency beyond the source's edges.
/// Pixman can do the same, but takes several times as long once the map turns. `toSource` maps a frame
/// whose pixel at `left` and `top` is the target's first.
void sampleTurned(const Pixels& source, const Transform& toSource, Pixels& target, int left = 0, int top = 0);

/// Reads through, row by row, what sampling `part` of a frame through `toSource` will read of `source`, so
/// that sampling finds it in the processor's cache, unless that is more than `most` pixels: turned, a
/// picture is read in an order that the processor cannot foresee, and after the game has slept between two
/// frames little of it is still there. Read ahead in order, it is fetched several times as fast as the
/// sampling would fetch it. Each row is read only across where the part lies on it, and a pixel beyond.
void readAhead(const Pixels& source, const Transform& toSource, const Rect& part, std::int64_t most);

}  // namespace platform::render
