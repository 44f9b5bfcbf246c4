#pragma once

#include <vector>

#include "platform/render/pixels.hpp"

namespace platform::render {

/// One step in making a frame: pixels, or a plain colour, laid over a rectangle.
struct Draw {
    Rect rect;
    SharedPixels pixels;
    /// From the frame's pixels to those above.
    Transform toPixels;
    /// Without pixels, the colour; with them, only its alpha counts.
    std::uint32_t color = 0;

    bool operator==(const Draw&) const = default;
};

/// Bottom to top.
using DrawList = std::vector<Draw>;

/// Where, within `bounds`, a frame made by one list differs from a frame made by the other: rectangles that
/// do not overlap, on a grid of `damageTile` pixels. A draw counts only where its pixels hold something,
/// and not in tiles that a draw above it hides, being opaque throughout them.
std::vector<Rect> differences(const DrawList& before, const DrawList& after, const Rect& bounds);
/// The same for frames that follow one another, where `before` is the list that came after the last time.
/// `covers` keeps, from one call to the next, which of a list's draws hide each tile: those of `before`, or
/// nothing if they are not known, and then those of `after`.
std::vector<Rect> differences(const DrawList& before, const DrawList& after, const Rect& bounds,
                              std::vector<std::size_t>& covers);
constexpr int damageTile = 32;

/// How soon a frame is wanted.
enum class Haste {
    /// At the display's rate, as for what the player drives: a large frame is shared out to every core.
    now,
    /// Within a step of the scenery's own pace: made on the calling thread alone, which takes the machine
    /// less time all told than cores that contend for its memory.
    unhurried,
};

/// Makes `rects` of the frame anew, on the `ground` colour. They must not overlap.
void composite(const DrawList& draws, std::uint32_t ground, Pixels& frame, const std::vector<Rect>& rects,
               Haste haste = Haste::now);

}  // namespace platform::render
