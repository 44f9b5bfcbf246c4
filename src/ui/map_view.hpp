#pragma once

#include "lib/platform_names.hpp"
#include "lib/screen_geometry.hpp"
#include "tables/map_cells.hpp"

/// The geometry of the map screen. A position is the screen point of the map's top left corner.
namespace dv::ui {

constexpr Point centerOfCell(int cell) {
    return {mapCellCenter(cell).x, mapCellCenter(cell).y};
}

/// Holds a position to where the map ends at most one cell inside the screen.
Point limitPan(Point position, double scale, const ScreenGeometry& screen);
/// The position that comes closest to showing a point of the map at the screen's centre.
Point positionCenteredOn(Point onMap, double scale, const ScreenGeometry& screen);
/// The visited fast-travel point under a tap, or null.
const FastTravelPoint* destinationAt(Point tap, Point position, double scale, const MapScenes& visited);

}  // namespace dv::ui
