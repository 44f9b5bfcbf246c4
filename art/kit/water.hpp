// Water that mirrors whatever is already painted beyond it.
#pragma once

#include <functional>
#include <string>

#include "paint/output.hpp"

namespace art {

struct WaterLook {
    Ramp body{0x0c2a30, 0x18504e, 0x3a7c6c, 0x8c9c60};  ///< From the depths to the shallows.
    Colour sky = rgb(0x8cbcd8);                         ///< Mirrored where the sky is left transparent.
    double mirror = 0.68;
    double choppiness = 1;
};

/// Each column is mirrored about the shape's top edge. Frames 0 to 4 make a loop of ripples.
void water(Canvas& c, const Outline& shape, int frame = 0, const WaterLook& look = {});
/// Rings spreading on the surface from a post, a rock or a rising fish.
void rippleRings(Canvas& c, Point centre, double radius, int frame);
void duck(Canvas& c, Point at, double size, int frame);
void lilyPads(Canvas& c, Area area, int count, double size);

/// Writes a background and its four ripple patches, `waterStem` + "1.jpg" to "4.jpg", and returns the
/// background. `finish` paints the water, and all that stands in front of it, on a copy of `beyond`.
Canvas ripplingScene(Output& out, const std::string& background, const std::string& waterStem, Area waterArea,
                     const Canvas& beyond, const std::function<void(Canvas&, int frame)>& finish);

}  // namespace art
