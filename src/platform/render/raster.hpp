#pragma once

#include <array>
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
/// Whether `rasterize` draws the node, turned, as its picture's own pixels: at no cost.
bool turnsFromItsPicture(const Node& node, const Transform& toGrid);

class Picture;
/// A picture, and how many pixels across it is drawn.
struct PictureNeed {
    Picture* picture;
    double width;
};
/// A picture and its mask at most. Asked for every object of every frame, so kept off the heap.
struct PictureNeeds {
    std::array<PictureNeed, 2> needs{};
    std::size_t count = 0;

    const PictureNeed* begin() const { return needs.data(); }
    const PictureNeed* end() const { return needs.data() + count; }
    void add(const PictureNeed& need) { needs[count++] = need; }
};
/// The pictures that `rasterize` draws for the node on that grid, so that they can be decoded beforehand.
PictureNeeds picturesOf(const Node& node, const Transform& toGrid);

}  // namespace platform::render
