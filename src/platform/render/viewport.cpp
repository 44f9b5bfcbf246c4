/*
 * Fits the canvas to the window's width, or to less in a very wide window, and derives crop and
 * transform from that one density.
 */
#include "platform/render/viewport.hpp"

#include <algorithm>
#include <cmath>

namespace platform::render {

Viewport::Viewport(Size canvas, int width, int height, double widestShape)
    : window{0, 0, std::max(width, 1), std::max(height, 1)} {
    const auto atMost = [](int pixels, double most) {
        return std::clamp(static_cast<int>(std::lround(most)), 1, pixels);
    };
    const int across = atMost(window.width(), window.height() * widestShape);
    const int down = atMost(window.height(), across * canvas.height / canvas.width);
    screen = Rect{0, 0, across, down}.moved((window.width() - across) / 2, (window.height() - down) / 2);

    const double density = across / canvas.width;
    visible = {canvas.width, std::min(canvas.height, down / density)};
    // A 320 by 480 canvas filling a 640 by 800 window has density 2 and shows 400 units, so 80
    // pixels are cropped above.
    const double cropped = std::round((canvas.height - visible.height) / 2 * density);
    toWindow = Transform::placing({screen.left, screen.top - cropped}, 0, density, density);
}

}  // namespace platform::render
