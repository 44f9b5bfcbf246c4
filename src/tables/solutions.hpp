#pragma once

#include <array>

#include "tables/puzzle_pieces.hpp"

/// Every puzzle's solution, named like the setting that holds the puzzle's state. The scenes test against
/// these and the clues are painted from them, so the two cannot drift apart. Angles are degrees, clockwise
/// from the piece's picture as drawn; grids run row by row from the top left.
namespace dv::solutions {

/// Cottage picture door, 3 by 3: the number of the tile (tile_N.jpg) in each cell. A new game has tile N in
/// cell N. Clue: the photo `dungeon_cell`.
inline constexpr std::array<int, 9> cottageTilesByCell{6, 8, 1, 9, 3, 7, 2, 4, 5};
/// The same as saved: entry i is the centre of tile i + 1.
inline constexpr auto cottageInsidePuzzle = layTiles<3>(cottageFirstCell, cottageTilesByCell);

/// Windmill hatch, 4 by 4: tile N belongs in cell N; entry i is the centre of tile i + 1. The picture is
/// its own clue.
inline constexpr auto puzzleWindmillOutsideTiles =
    layTiles<4>(windmillFirstCell, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16});

/// The bells to ring, first to last: 1 is the left (low), 2 the middle, 3 the right (high) bell.
/// Clue: the photo `church_outside`.
inline constexpr std::array<int, 8> churchBell{1, 2, 1, 3, 3, 1, 2, 1};

/// Cliff dial: entry i is symbol i + 1, counted clockwise from the top of the unturned dial; true is pushed
/// out, away from the centre. Clue: the photo `cottage_inside_puzzle`.
inline constexpr std::array<bool, 8> cliffSide1PuzzleSymbols{true, false, false, true,
                                                             true, false, true,  false};

/// Tree door, 4 by 4: the mark on each tile (left.jpg, right.jpg or none). Clue: the photo `vavide_garden`.
inline constexpr std::array<TreeTile, 16> forest2TreeTiles{
    TreeTile::right, TreeTile::left,  TreeTile::right, TreeTile::left,   //
    TreeTile::left,  TreeTile::right, TreeTile::blank, TreeTile::right,  //
    TreeTile::right, TreeTile::blank, TreeTile::right, TreeTile::blank,  //
    TreeTile::left,  TreeTile::right, TreeTile::blank, TreeTile::blank};

/// Windmill safe: the pad's buttons to press, first to last. Clue: the photo `grave_hidden_room`.
inline constexpr std::array<PadDirection, 6> windmillSafe{PadDirection::up,   PadDirection::up,
                                                          PadDirection::down, PadDirection::down,
                                                          PadDirection::left, PadDirection::right};

/// Basement gate: the digit on each wheel, left to right. Clue: the photo `church_inside`.
inline constexpr std::array<int, 4> windmillBasementPuzzle{7, 4, 1, 3};

/// The one of the eight graves (cemetery_grave_N) that hides a room.
/// Clue: the item `clue_grave_stone_parchment`, a rubbing of its stone.
inline constexpr int hollowGrave = 4;

/// Alchemy tubes, left to right (red, yellow, green, blue): measures of liquid, 0 (empty) to 5 (full).
/// Clue: the photo `vavide_throne_passage_room`.
inline constexpr std::array<int, 4> vavideAlchemyRoomTubes{1, 3, 5, 1};

/// Hallway door, six panels from top to bottom: true shows the panel's picture. Clue: the photo `mine_1`.
inline constexpr std::array<bool, 6> vavideHallway1Door{false, true, true, false, true, false};

/// Hutch stones, two rows of six: true is pressed in. Clue: the photo `vavide_garden_pedistal`.
inline constexpr std::array<bool, 12> vavideDiningHallHutchPuzzle2{0, 1, 1, 0, 1, 0,  //
                                                                   1, 0, 0, 0, 0, 0};

/// The knight's handles, left to right: the scene y of each knob, one of `knightHandleNotches` (so the
/// third, first, fourth and third notch from the top). Clue: the item `clue_knight_puzzle_parchment`.
inline constexpr std::array<int, 4> knightPuzzle1Handles{370, 253, 429, 370};

/// The angles between `from` and `to`, both excluded.
struct AngleWindow {
    int from;
    int to;

    constexpr bool holds(double angle) const { return angle > from && angle < to; }
    constexpr int middle() const { return (from + to) / 2; }
};

/// The knight's dials, left to right: where each knob must be turned. Clue: the photo `alchemy_room_books`.
inline constexpr std::array<AngleWindow, 3> knightPuzzle2Dials{{{200, 240}, {80, 100}, {170, 190}}};

/// The buttons over the fireplace to press, first to last: 1 to 3 are the top row from the left, 4 to 6 the
/// bottom row. Clue: the item `clue_bell_piece`.
inline constexpr std::array<int, 7> vavideMainHall2{1, 4, 6, 6, 2, 3, 5};

/// Tower shelf: entry i is the slot (1 to 4 from the left) of lion i + 1, where lion 1 is the shortest and
/// lion 4 the tallest. From the left the shelf thus shows lions 2, 4, 1, 3. Clue: the photo `trail_1_sign`.
inline constexpr std::array<int, 4> vavideTowerShelf{3, 1, 4, 2};

/// Throne base, three blocks of 2 by 2 from left to right; within a block top left, top right, bottom left,
/// bottom right. Each tile's angle modulo 180: it looks the same after half a turn.
/// Clue: the item `clue_throne_room`.
inline constexpr std::array<int, 12> vavideThroneRoom{0,  90, 90, 0,   //
                                                      90, 90, 90, 90,  //
                                                      0,  0,  90, 90};

/// Passage discs, two rows of three: each disc's angle. Clue: the photo `maze_temple_inside`.
inline constexpr std::array<int, 6> vavideThronePassage2{180, 270, 180,  //
                                                         0,   90,  270};

/// Dot grid, 5 by 5: true is lit; a line glows between any two lit neighbours in a row or a column.
/// Clue: the item `clue_throne_passage_room`.
inline constexpr std::array<bool, 25> vavideThronePassageRoom{0, 1, 1, 1, 1,  //
                                                              1, 1, 1, 1, 1,  //
                                                              1, 1, 0, 1, 1,  //
                                                              0, 1, 1, 1, 1,  //
                                                              0, 1, 1, 1, 0};

/// Stable doors, 2 by 2: each horseshoe's angle. Clue: the item `clue_horseshoe_puzzle_parchment`.
inline constexpr std::array<int, 4> vavideStableStall{90, 180,  //
                                                      180, 270};

/// Temple door, six bars from top to bottom: the side each stands on.
/// Clue: the photo `vavide_main_hall_2_room`.
inline constexpr std::array<BarSide, 6> mazeTempleDoor{BarSide::right, BarSide::right, BarSide::left,
                                                       BarSide::right, BarSide::right, BarSide::left};

/// Temple ring, clockwise from the left tile of the bottom pair (two tiles each on the left, across the top
/// and on the right, then the right tile of the bottom pair): true glows. Clue: the photo `mirror_world_1`.
inline constexpr std::array<bool, 8> mazeTempleInside{true, false, false, true, false, true, false, true};

/// Mirror world lights, 5 by 5: all dark. There is no clue.
inline constexpr std::array<bool, 25> mirrorWorld1Lights{};

}  // namespace dv::solutions
