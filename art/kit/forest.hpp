// The inside of the forest: blue-green and dim.
#pragma once

#include "paint/canvas.hpp"

namespace art {

namespace tones {
inline constexpr Ramp forestBark{0x0a1014, 0x222624, 0x4c4a3a, 0x9a9468};
inline constexpr Ramp forestFloor{0x07181a, 0x14382e, 0x2c5c3a, 0x5c8844, 0xa0b460};
inline constexpr Ramp forestEarth{0x24201c, 0x4c4030, 0x7c6c48, 0xa89c68};
}  // namespace tones

inline constexpr Colour forestAir = rgb(0x5c9c98);

/// An empty scene in the forest's light.
Canvas forestCanvas(double horizon, double eye = 1.7);
/// Mossy ground and rank behind rank of trunks, which part around the brightest place, at `gladeX`.
void forestDepths(Canvas& c, double gladeX, int seed);
/// A trunk that rises out of the picture, with its roots spread over the ground.
void forestGiant(Canvas& c, Point foot, double width, double lean, const Ramp& bark = tones::forestBark);
/// The roof of leaves along the top of the canvas, hanging down about as far as `depth`.
void canopy(Canvas& c, double depth);
/// Ferns, leaves and flowers strewn over an area, sized by the view.
void undergrowth(Canvas& c, Area area, int count);

}  // namespace art
