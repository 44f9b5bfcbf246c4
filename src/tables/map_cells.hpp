/*
 * Describes the map: its grid, the cell of each place, the scenes that belong to a place and the
 * points for fast travel. A scene leads through mapKeyOf to a key, the key through mapPlaceOf to a
 * row, and the row's cell through mapCellCenter to a position in map units. For
 * vavide_tower_shelf_hole that gives MapKey::tower, cell 32 and the point (2736, 595). All of it
 * is constant data and constexpr functions, so lookups can also run at compile time.
 */
#pragma once

#include <initializer_list>
#include <optional>

#include "tables/map_key.hpp"
#include "tables/music.hpp"
#include "tables/scene_id.hpp"

namespace dv {

/// The map is a grid of cells numbered from 1, row by row from the top left. Sizes are in map units.
inline constexpr int mapColumns = 11;
inline constexpr int mapRows = 16;
// Cells run from 1 to 176, with 176 itself a valid cell.
inline constexpr int mapCellCount = mapColumns * mapRows;
// With these sizes the whole grid measures 3168 by 3808 map units.
inline constexpr int mapCellWidth = 288;
inline constexpr int mapCellHeight = 238;

struct MapPoint {
    int x;
    int y;
};

// Cells count from 1, so 1 is taken off before the column and row are split. Cell 53 becomes 52,
// which is column 8 and row 4, and its centre is (2448, 1071). Without the subtraction cell 11,
// the last of the top row, would wrap to the start of the second. The range is not checked: cell 0
// would give x -144, left of the map.
constexpr MapPoint mapCellCenter(int cell) {
    return {mapCellWidth / 2 + mapCellWidth * ((cell - 1) % mapColumns),
            mapCellHeight / 2 + mapCellHeight * ((cell - 1) / mapColumns)};
}

// An initializer_list only points at its elements. The rows of mapPlaces are constants at
// namespace scope, so the arrays behind their lists last as long as the program. A row built from
// lists that were passed into a function would be left pointing at arrays that are gone after the
// call.
struct MapPlace {
    // Has to match the row's position in mapPlaces, because mapPlaceOf finds the row by the key's
    // index and does not compare this field.
    MapKey key;
    // The rows also run by rising cell number, so a new place has to take the same position in the
    // MapKey enum as in the table.
    int cell;
    // Adding 11 to a cell moves one row down, which helps in reading these lists. For courtyard1
    // at 49 the cells 80, 69, 58 and 47 climb one column from vavideOutside at 91, and 48 then
    // leads right to the courtyard. The list is empty where no cells in between need to be
    // uncovered.
    std::initializer_list<int> pathCells;   ///< The way there, whose fog lifts with the place's.
    // Close-ups and puzzles are listed with the room they belong to, so the marker stays put while
    // the player looks at a detail. A scene should stand in one row only, since mapKeyOf stops at
    // the first match.
    std::initializer_list<SceneId> scenes;  ///< The scenes that put the you-are-here marker on `cell`.
};

/// One row for each map key, in the keys' order.
inline constexpr MapPlace mapPlaces[] = {
    {MapKey::mirrorWorld2, 5, {}, {SceneId::mirror_world_2, SceneId::mirror_world_2_device}},
    {MapKey::mirrorWorld1, 6, {}, {SceneId::mirror_world_1, SceneId::mirror_world_1_puzzle}},
    {MapKey::spellCastingRoom, 7, {}, {SceneId::vavide_spell_casting_room}},
    {MapKey::spellCastingRoomBalcony, 8, {}, {SceneId::vavide_spell_casting_room_balcony}},
    {MapKey::gatehouseTowerTree,
     15,
     {},
     {SceneId::vavide_gatehouse_tower_tree, SceneId::vavide_gatehouse_tower_tree_chest}},
    {MapKey::bedroom, 18, {29, 40}, {SceneId::vavide_bedroom}},
    {MapKey::bedroomBalcony, 19, {}, {SceneId::vavide_bedroom_balcony}},
    {MapKey::gatehouseTower, 26, {}, {SceneId::vavide_gatehouse_tower}},
    {MapKey::stableStall, 28, {}, {SceneId::vavide_stable_stall, SceneId::vavide_stable_stall_puzzle}},
    {MapKey::bedroomHiddenRoom,
     30,
     {},
     {SceneId::vavide_bedroom_hidden_room, SceneId::vavide_bedroom_hidden_room_pedistal}},
    {MapKey::tower,
     32,
     {},
     {SceneId::vavide_tower, SceneId::vavide_tower_shelf, SceneId::vavide_tower_shelf_hole}},
    {MapKey::gatehouse, 37, {}, {SceneId::vavide_gatehouse}},
    {MapKey::archery, 38, {}, {SceneId::vavide_archery}},
    {MapKey::stable, 39, {}, {SceneId::vavide_stable}},
    {MapKey::mainHall2Room,
     41,
     {},
     {SceneId::vavide_main_hall_2_room, SceneId::vavide_main_hall_2_room_clue,
      SceneId::vavide_main_hall_2_room_pedistal}},
    {MapKey::towerStairs, 42, {}, {SceneId::vavide_tower_stairs}},
    {MapKey::towerRoom, 43, {}, {SceneId::vavide_tower_room, SceneId::vavide_tower_room_pedistal}},
    {MapKey::towerWindow, 44, {}, {SceneId::vavide_tower_window}},
    {MapKey::courtyard1, 49, {47, 48, 58, 69, 80}, {SceneId::vavide_courtyard_1}},
    {MapKey::courtyard2, 50, {}, {SceneId::vavide_courtyard_2}},
    {MapKey::mainHall1, 51, {62}, {SceneId::vavide_main_hall_1, SceneId::vavide_main_hall_1_knight}},
    {MapKey::mainHall2, 52, {}, {SceneId::vavide_main_hall_2, SceneId::vavide_main_hall_2_puzzle}},
    {MapKey::throneRoom, 53, {}, {SceneId::vavide_throne_room, SceneId::vavide_throne_room_puzzle}},
    {MapKey::mazeTempleInside,
     59,
     {},
     {SceneId::maze_temple_inside, SceneId::maze_temple_inside_clue, SceneId::maze_temple_inside_pedistal,
      SceneId::maze_temple_inside_puzzle}},
    {MapKey::kitchen, 63, {}, {SceneId::vavide_kitchen, SceneId::vavide_kitchen_couldron}},
    {MapKey::thronePassage1, 64, {}, {SceneId::vavide_throne_passage_1}},
    {MapKey::thronePassage2,
     65,
     {},
     {SceneId::vavide_throne_passage_2, SceneId::vavide_throne_passage_2_puzzle}},
    {MapKey::thronePassageRoom,
     66,
     {},
     {SceneId::vavide_throne_passage_room, SceneId::vavide_throne_passage_room_clue,
      SceneId::vavide_throne_passage_room_pedistal, SceneId::vavide_throne_passage_room_puzzle}},
    {MapKey::mazeTemple, 70, {}, {SceneId::maze_temple, SceneId::maze_temple_door, SceneId::maze_temple_pot}},
    {MapKey::maze,
     71,
     {},
     {SceneId::maze_dead_end_down, SceneId::maze_dead_end_left, SceneId::maze_dead_end_right,
      SceneId::maze_dead_end_up, SceneId::maze_left_down, SceneId::maze_left_right,
      SceneId::maze_left_right_2, SceneId::maze_left_up, SceneId::maze_right_down, SceneId::maze_right_up,
      SceneId::maze_right_up_temple, SceneId::maze_straight, SceneId::maze_t_down, SceneId::maze_t_left,
      SceneId::maze_t_right, SceneId::maze_t_up, SceneId::maze_x}},
    {MapKey::garden,
     72,
     {},
     {SceneId::vavide_garden, SceneId::vavide_garden_clue, SceneId::vavide_garden_pedistal}},
    {MapKey::hallway1, 73, {84, 95}, {SceneId::vavide_hallway_1, SceneId::vavide_hallway_1_door}},
    {MapKey::diningHall,
     74,
     {},
     {SceneId::vavide_dining_hall, SceneId::vavide_dining_hall_hutch, SceneId::vavide_dining_hall_table}},
    {MapKey::windmillFloor2,
     82,
     {},
     {SceneId::windmill_floor_2, SceneId::windmill_floor_2_parchment, SceneId::windmill_floor_2_puzzle,
      SceneId::windmill_floor_2_telescope}},
    {MapKey::vavideOutside, 91, {}, {SceneId::vavide_outside}},
    {MapKey::windmillOutside, 92, {}, {SceneId::windmill_outside, SceneId::windmill_outside_puzzle}},
    {MapKey::windmillFloor1, 93, {}, {SceneId::windmill_floor_1, SceneId::windmill_floor_1_gears}},
    {MapKey::dungeon2, 96, {}, {SceneId::vavide_dungeon_2, SceneId::vavide_dungeon_2_iron_maiden}},
    {MapKey::dungeonCell, 97, {}, {SceneId::vavide_dungeon_cell, SceneId::vavide_dungeon_cell_clue}},
    {MapKey::cliffTop, 101, {}, {SceneId::cliff_top}},
    {MapKey::trail2, 102, {113, 124}, {SceneId::trail_2}},
    {MapKey::windmillCellar, 103, {}, {SceneId::windmill_cellar}},
    {MapKey::windmillBasement, 104, {}, {SceneId::windmill_basement, SceneId::windmill_basement_puzzle}},
    {MapKey::dungeon1, 106, {105}, {SceneId::vavide_dungeon_1}},
    {MapKey::alchemyRoom,
     107,
     {},
     {SceneId::vavide_alchemy_room, SceneId::vavide_alchemy_room_books, SceneId::vavide_alchemy_room_table,
      SceneId::vavide_alchemy_room_tubes}},
    {MapKey::cliffSide2, 111, {}, {SceneId::cliff_side_2, SceneId::cliff_side_2_puzzle}},
    {MapKey::cliffSide1, 112, {}, {SceneId::cliff_side_1, SceneId::cliff_side_1_puzzle}},
    {MapKey::cemetery,
     114,
     {125},
     {SceneId::cemetery, SceneId::cemetery_grave_1, SceneId::cemetery_grave_2, SceneId::cemetery_grave_3,
      SceneId::cemetery_grave_4, SceneId::cemetery_grave_5, SceneId::cemetery_grave_6,
      SceneId::cemetery_grave_7, SceneId::cemetery_grave_8}},
    {MapKey::forest3, 123, {}, {SceneId::forest_3, SceneId::forest_3_bracket}},
    {MapKey::graveHiddenRoom, 126, {}, {SceneId::grave_hidden_room, SceneId::grave_hidden_room_clue}},
    {MapKey::churchBellTower, 127, {}, {SceneId::church_bell_tower}},
    {MapKey::forest2, 133, {}, {SceneId::forest_2, SceneId::forest_2_tree_puzzle}},
    {MapKey::forest1, 134, {}, {SceneId::forest_1}},
    {MapKey::trail1, 135, {146}, {SceneId::trail_1, SceneId::trail_1_sign}},
    {MapKey::churchOutside, 136, {}, {SceneId::church_outside, SceneId::church_outside_clue}},
    {MapKey::churchInside, 138, {137}, {SceneId::church_inside, SceneId::church_inside_clue}},
    {MapKey::forest2Room, 144, {}, {SceneId::forest_2_room}},
    {MapKey::cottageGarden, 145, {}, {SceneId::cottage_garden, SceneId::cottage_garden_pot}},
    {MapKey::mine1, 148, {}, {SceneId::mine_1, SceneId::mine_1_clue}},
    {MapKey::mine2, 149, {}, {SceneId::mine_2}},
    {MapKey::cottageInside,
     156,
     {},
     {SceneId::cottage_inside, SceneId::cottage_inside_puzzle, SceneId::cottage_inside_puzzle_clue,
      SceneId::cottage_under_bed}},
    {MapKey::cottageOutside, 157, {}, {SceneId::cottage_outside}},
    {MapKey::dock, 158, {}, {SceneId::dock, SceneId::dock_water, SceneId::dock_water_chest}},
    {MapKey::mineOutside, 159, {}, {SceneId::mine_outside, SceneId::mine_outside_cart}},
    {MapKey::bridgeTrail, 168, {}, {SceneId::bridge_trail}},
    {MapKey::dockTrail, 169, {}, {SceneId::dock_trail}},
};

// Takes the row straight from the key's index without a search, so it relies on the table having a
// row for every key, in the order of the enum.
constexpr const MapPlace& mapPlaceOf(MapKey key) {
    return mapPlaces[indexOf(key)];
}

/// Where the marker stands for a scene; nowhere for the cut-scene and the screens.
constexpr std::optional<MapKey> mapKeyOf(SceneId scene) {
    // Searches every row and its scenes in turn, as nothing is indexed by scene. The table is
    // small enough for that, and the first row that lists the scene wins.
    for (const MapPlace& place : mapPlaces) {
        for (const SceneId listed : place.scenes) {
            if (listed == scene) return place.key;
        }
    }
    // A scene that no row lists ends here, vavide_gatehouse_portcullis for one, so callers have to
    // handle the empty result.
    return std::nullopt;
}

// One destination of fast travel. The key gives its place on the map through mapPlaceOf, while the
// scene and the music say where the player arrives and what plays there.
struct FastTravelPoint {
    MapKey key;
    // Has to be named separately because a key can cover several scenes: throneRoom lists both the
    // room and its puzzle, and only the room is a place to arrive. In each row below, the scene is
    // one that mapPlaces lists under the same key, so mapKeyOf leads back to it.
    SceneId scene;
    // Kept beside the scene because neither the key nor the MapPlace row carries any music. For
    // the throne room it is the same track that throneRoom passes to stage.location, and the two
    // should be changed together.
    Music music;
};

// Unlike mapPlaces, this table covers only some of the keys and follows an order of its own,
// starting with cottageOutside at cell 157. It must therefore be searched by key or scene and
// never indexed with indexOf.
inline constexpr FastTravelPoint fastTravelPoints[] = {
    {MapKey::cottageOutside, SceneId::cottage_outside, Music::main},
    {MapKey::windmillOutside, SceneId::windmill_outside, Music::main},
    {MapKey::dungeon1, SceneId::vavide_dungeon_1, Music::vavide},
    {MapKey::mazeTemple, SceneId::maze_temple, Music::main},
    {MapKey::courtyard1, SceneId::vavide_courtyard_1, Music::vavide},
    {MapKey::throneRoom, SceneId::vavide_throne_room, Music::vavide},
    {MapKey::bedroom, SceneId::vavide_bedroom, Music::vavide},
    {MapKey::forest1, SceneId::forest_1, Music::vavide},
    {MapKey::cliffSide1, SceneId::cliff_side_1, Music::main},
    {MapKey::mine1, SceneId::mine_1, Music::main},
    {MapKey::mirrorWorld1, SceneId::mirror_world_1, Music::mirror},
};

}  // namespace dv
