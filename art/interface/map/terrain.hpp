#pragma once

#include "paint/canvas.hpp"
#include "tables/map_cells.hpp"

namespace art::model::miniature {

inline constexpr Area wholeMap =
    Area::between({0, 0}, {dv::mapColumns * dv::mapCellWidth, dv::mapRows* dv::mapCellHeight});

constexpr Point centreOfCell(int cell) {
    return {dv::mapCellCenter(cell).x, dv::mapCellCenter(cell).y};
}

/// The sheet with its country and the castle's walls, leaving room for the places and the ways between them.
Canvas terrain();

}  // namespace art::model::miniature
