#pragma once

#include "paint/canvas.hpp"
#include "paint/materials.hpp"

namespace art {

namespace tones {
inline constexpr Ramp terracotta{0x3c1c18, 0x7c3a28, 0xb0603c, 0xd8946a};
inline constexpr Ramp roofSlate{0x242a38, 0x434c5e, 0x6c7482, 0x9ca0a4};
}  // namespace tones

/// Straw combed from a ridge to an eave, two lines that run the same way. `tone` lightens or darkens it.
void thatch(Canvas& c, const Outline& ridge, const Outline& eave, double tone = 0);
/// The scalloped, cross-stitched cap along a thatched ridge.
void thatchRidge(Canvas& c, const Outline& ridge);
/// Overlapping tiles, slates or shingles with rounded tails, on a plane whose y runs up the slope.
Material roofTiles(double width, double height, const Ramp& ramp, double moss = 0.2);

}  // namespace art
