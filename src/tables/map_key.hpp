#pragma once

#include "tables/flag_set.hpp"

namespace dv {

// clang-format off
/// The places on the map.
DV_NAMED_ENUM(MapKey,
    mirrorWorld2, mirrorWorld1, spellCastingRoom, spellCastingRoomBalcony, gatehouseTowerTree, bedroom,
    bedroomBalcony, gatehouseTower, stableStall, bedroomHiddenRoom, tower, gatehouse, archery, stable,
    mainHall2Room, towerStairs, towerRoom, towerWindow, courtyard1, courtyard2, mainHall1, mainHall2,
    throneRoom, mazeTempleInside, kitchen, thronePassage1, thronePassage2, thronePassageRoom, mazeTemple,
    maze, garden, hallway1, diningHall, windmillFloor2, vavideOutside, windmillOutside, windmillFloor1,
    dungeon2, dungeonCell, cliffTop, trail2, windmillCellar, windmillBasement, dungeon1, alchemyRoom,
    cliffSide2, cliffSide1, cemetery, forest3, graveHiddenRoom, churchBellTower, forest2, forest1, trail1,
    churchOutside, churchInside, forest2Room, cottageGarden, mine1, mine2, cottageInside, cottageOutside,
    dock, mineOutside, bridgeTrail, dockTrail);
// clang-format on

/// The places visited so far.
using MapScenes = FlagSet<MapKey>;

}  // namespace dv
