/*
 * Connects the castle's scene ids to the functions that build them. The two family calls run
 * first, then one table adds the rest, each row pairing an id with a function declared in the
 * header. A new scene therefore needs its id, a declaration and a row here, as well as an entry in
 * mapPlaces if the map marker is to follow the player into it.
 */
#include "scenes/vavide/vavide.hpp"

namespace dv::vavide {

void registerScenes(Game& game) {
    // By the header's note each of these families has a member in the maze's temple, so
    // registering the castle also brings in scenes that lie outside it.
    addClueScenes(game);
    addPedestalScenes(game);
    // The names in a row need not match: vavide_garden_pedistal is built by gardenSundial, and
    // vavide_kitchen_couldron by kitchenCauldron. Other ids with _pedistal or _clue at the end,
    // such as the vavide_tower_room_pedistal that towerRoom zooms to, have no row in this table.
    addScenes(game, {
        {SceneId::vavide_outside, outside},
        {SceneId::vavide_courtyard_1, courtyard1},
        {SceneId::vavide_courtyard_2, courtyard2},
        {SceneId::vavide_gatehouse, gatehouse},
        {SceneId::vavide_gatehouse_portcullis, gatehousePortcullis},
        {SceneId::vavide_gatehouse_tower, gatehouseTower},
        {SceneId::vavide_gatehouse_tower_tree, gatehouseTowerTree},
        {SceneId::vavide_gatehouse_tower_tree_chest, gatehouseTowerTreeChest},
        {SceneId::vavide_archery, archery},
        {SceneId::vavide_stable, stable},
        {SceneId::vavide_stable_stall, stableStall},
        {SceneId::vavide_stable_stall_puzzle, stableStallPuzzle},
        {SceneId::vavide_dungeon_1, dungeon1},
        {SceneId::vavide_dungeon_2, dungeon2},
        {SceneId::vavide_dungeon_2_iron_maiden, dungeon2IronMaiden},
        {SceneId::vavide_dungeon_cell, dungeonCell},
        {SceneId::vavide_alchemy_room, alchemyRoom},
        {SceneId::vavide_alchemy_room_table, alchemyRoomTable},
        {SceneId::vavide_alchemy_room_tubes, alchemyRoomTubes},
        {SceneId::vavide_hallway_1, hallway1},
        {SceneId::vavide_hallway_1_door, hallway1Door},
        {SceneId::vavide_dining_hall, diningHall},
        {SceneId::vavide_dining_hall_hutch, diningHallHutch},
        {SceneId::vavide_dining_hall_table, diningHallTable},
        {SceneId::vavide_kitchen, kitchen},
        {SceneId::vavide_kitchen_couldron, kitchenCauldron},
        {SceneId::vavide_garden, garden},
        {SceneId::vavide_garden_pedistal, gardenSundial},
        {SceneId::vavide_main_hall_1, mainHall1},
        {SceneId::vavide_main_hall_1_knight, mainHall1Knight},
        {SceneId::vavide_main_hall_2, mainHall2},
        {SceneId::vavide_main_hall_2_puzzle, mainHall2Puzzle},
        {SceneId::vavide_main_hall_2_room, mainHall2Room},
        {SceneId::vavide_bedroom, bedroom},
        {SceneId::vavide_bedroom_balcony, bedroomBalcony},
        {SceneId::vavide_bedroom_hidden_room, bedroomHiddenRoom},
        {SceneId::vavide_spell_casting_room, spellCastingRoom},
        {SceneId::vavide_spell_casting_room_balcony, spellCastingRoomBalcony},
        {SceneId::vavide_tower, tower},
        {SceneId::vavide_tower_room, towerRoom},
        {SceneId::vavide_tower_shelf, towerShelf},
        {SceneId::vavide_tower_shelf_hole, towerShelfHole},
        {SceneId::vavide_tower_stairs, towerStairs},
        {SceneId::vavide_tower_window, towerWindow},
        {SceneId::vavide_throne_passage_1, thronePassage1},
        {SceneId::vavide_throne_passage_2, thronePassage2},
        {SceneId::vavide_throne_passage_2_puzzle, thronePassage2Puzzle},
        {SceneId::vavide_throne_passage_room, thronePassageRoom},
        {SceneId::vavide_throne_passage_room_puzzle, thronePassageRoomPuzzle},
        {SceneId::vavide_throne_room, throneRoom},
        {SceneId::vavide_throne_room_puzzle, throneRoomPuzzle},
    });
}

}  // namespace dv::vavide
