#pragma once

#include <array>
#include <cstddef>

#include "tables/named_enum.hpp"

namespace dv {

/// The centre of a picture tile, in scene units.
struct TileCenter {
    int x = 0;
    int y = 0;

    constexpr bool operator==(const TileCenter&) const = default;
};

/// Tile centres on a square grid with cells 100 units apart. `tilesByCell` holds the number (from 1) of the
/// tile in each cell, row by row; entry i of the result is the centre of tile i + 1.
template <std::size_t Side>
constexpr auto layTiles(TileCenter topLeft, const std::array<int, Side * Side>& tilesByCell) {
    std::array<TileCenter, Side * Side> centers{};
    for (std::size_t cell = 0; cell < centers.size(); ++cell) {
        centers[static_cast<std::size_t>(tilesByCell[cell] - 1)] = {
            topLeft.x + 100 * static_cast<int>(cell % Side), topLeft.y + 100 * static_cast<int>(cell / Side)};
    }
    return centers;
}

inline constexpr TileCenter cottageFirstCell{416, 268};
inline constexpr TileCenter windmillFirstCell{362, 227};

/// The scene y of the five notches of each of the knight's handles, from the top.
inline constexpr std::array<int, 5> knightHandleNotches{253, 312, 370, 429, 486};

/// The mark on a tile of the forest tree's door, in the order a touch cycles through.
DV_NAMED_ENUM(TreeTile, blank, left, right);

/// Where a bar of the temple door stands.
DV_NAMED_ENUM(BarSide, left, right);

/// A button of the windmill safe's direction pad.
DV_NAMED_ENUM(PadDirection, up, right, down, left);

inline constexpr int mazeSize = 15;

/// Both count from 1: row 1 is the north edge, column 1 the west edge.
struct MazeLocation {
    int row = 0;
    int column = 0;

    constexpr bool operator==(const MazeLocation&) const = default;
};

inline constexpr MazeLocation mazeEntrance{15, 15};

constexpr bool isInsideMaze(MazeLocation location) {
    return location.row >= 1 && location.row <= mazeSize && location.column >= 1 &&
           location.column <= mazeSize;
}

}  // namespace dv
