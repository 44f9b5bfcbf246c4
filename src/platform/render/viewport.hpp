#pragma once

#include "platform/render/pixels.hpp"

namespace platform::render {

/// How the canvas lies in a window: at its full width, and cropped above and below to the window's shape.
/// A window taller than the canvas, or wider than `widestShape`, gets bars.
struct Viewport {
    Viewport(Size canvas, int width, int height, double widestShape);

    Rect window;
    /// The window without its bars.
    Rect screen;
    /// What that shows, in canvas units.
    Size visible;
    /// From the canvas to the window's pixels.
    Transform toWindow;
};

}  // namespace platform::render
