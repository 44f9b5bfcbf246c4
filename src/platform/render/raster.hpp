#pragma once

#include <vector>

#include "platform/node.hpp"
#include "platform/render/pixels.hpp"
#include "platform/render/typesetter.hpp"

namespace platform::render {

/// An object turned into pixels.
struct Raster {
    SharedPixels pixels;
    /// From the object's own space to those pixels.
    Transform toPixels;
};

/// Draws a node other than a group, upright, on the pixel grid that `toGrid` (a scale and a shift) leads
/// to. What would take more than `mostPixels` comes out coarser. For a node that will be `turned`, a plain
/// picture is drawn no finer than its file: sampled as it is, it shows as much, and far less is read.
Raster rasterize(const Node& node, const Transform& toGrid, double mostPixels, const Typesetter& typesetter,
                 bool turned = false);

class Picture;
/// A picture, and how many pixels across it is drawn.
struct PictureNeed {
    Picture* picture;
    double width;
};
/// The pictures that `rasterize` draws for the node on that grid, so that they can be decoded beforehand.
std::vector<PictureNeed> picturesOf(const Node& node, const Transform& toGrid);

}  // namespace platform::render
