/*
 * Converts between points of the map and of the screen, keeping the sheet within its limits and
 * finding the destination under a tap.
 */
#include "ui/map_view.hpp"

#include <algorithm>

#include "config.hpp"

namespace dv::ui {
namespace {

constexpr Size destinationSize{220, 168};

/// Zoomed far out, the limits cross; the upper one wins.
double limit(double value, double lower, double upper) {
    return std::min(std::max(value, lower), upper);
}

}  // namespace

Point limitPan(Point position, double scale, const ScreenGeometry& screen) {
    const Point cell = Point{mapCellWidth, mapCellHeight} * scale;
    // Sideways the canvas's fixed width sets the limits; vertically the shown edges do, which
    // change with the window.
    return {limit(position.x, canvasSize.width - (mapColumns + 1) * cell.x, cell.x),
            limit(position.y, screen.screenBottom - (mapRows + 1) * cell.y, screen.screenTop + cell.y)};
}

Point positionCenteredOn(Point onMap, double scale, const ScreenGeometry& screen) {
    return limitPan(screen.center() - onMap * scale, scale, screen);
}

const FastTravelPoint* destinationAt(Point tap, Point position, double scale, const MapScenes& visited) {
    const Size size{destinationSize.width * scale, destinationSize.height * scale};
    for (const FastTravelPoint& point : fastTravelPoints) {
        // The box is centred on the place's cell and scales with the map: at scale 0.5 it measures
        // 110 by 84.
        const Area box{position + centerOfCell(mapPlaceOf(point.key).cell) * scale, size};
        if (visited[point.key] && box.contains(tap)) return &point;
    }
    return nullptr;
}

}  // namespace dv::ui
