#pragma once

#include "platform/geometry.hpp"

namespace dv {

/// The part of the canvas that the window shows, in canvas units.
struct ScreenGeometry {
    explicit ScreenGeometry(platform::Area visible)
        : screenWidth(visible.size.width), screenHeight(visible.size.height) {
        followWindow(visible);
    }

    void followWindow(platform::Area visible) {
        centerX = visible.center.x;
        centerY = visible.center.y;
        screenTop = visible.top();
        screenBottom = visible.bottom();
        screenLeft = visible.left();
        screenRight = visible.right();
    }

    platform::Point center() const { return {centerX, centerY}; }
    /// How much of the canvas's height the window shows now.
    double shownHeight() const { return screenBottom - screenTop; }

    double centerX = 0;
    double centerY = 0;
    double screenTop = 0;
    double screenBottom = 0;
    double screenLeft = 0;
    double screenRight = 0;
    // As they were at start-up.
    const double screenWidth;
    const double screenHeight;
};

}  // namespace dv
