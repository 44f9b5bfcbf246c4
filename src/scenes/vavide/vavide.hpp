/*
 * Declares the castle's scene builders and the function that registers them. The functions that
 * take a Game add scenes to it, while those that take a Stage fill that stage with the pictures,
 * exits and hotspots of one scene. Builders return nothing and know each other only by scene id,
 * so their shared state goes through the steps and settings of the game.
 */
#pragma once

#include "scenes/stage/stage.hpp"

/// The castle, from its moat to its towers.
namespace dv::vavide {

void registerScenes(Game& game);

// Two families, each with one member in the maze's temple.
void addClueScenes(Game& game);
void addPedestalScenes(Game& game);

// Each function from here on has a row in the table of registerScenes. They share one signature so
// that the table can hold them side by side; a builder that needs more than the stage has to get
// it from there, as throneRoomPuzzle does with stage.game.
void outside(Stage& stage);
void courtyard1(Stage& stage);
void courtyard2(Stage& stage);
void gatehouse(Stage& stage);
void gatehousePortcullis(Stage& stage);
void gatehouseTower(Stage& stage);
void gatehouseTowerTree(Stage& stage);
void gatehouseTowerTreeChest(Stage& stage);
void archery(Stage& stage);
void stable(Stage& stage);
void stableStall(Stage& stage);
void stableStallPuzzle(Stage& stage);

void dungeon1(Stage& stage);
void dungeon2(Stage& stage);
void dungeon2IronMaiden(Stage& stage);
void dungeonCell(Stage& stage);
void alchemyRoom(Stage& stage);
void alchemyRoomTable(Stage& stage);
void alchemyRoomTubes(Stage& stage);

void hallway1(Stage& stage);
void hallway1Door(Stage& stage);
void diningHall(Stage& stage);
void diningHallHutch(Stage& stage);
void diningHallTable(Stage& stage);
void kitchen(Stage& stage);
void kitchenCauldron(Stage& stage);
void garden(Stage& stage);
void gardenSundial(Stage& stage);

void mainHall1(Stage& stage);
void mainHall1Knight(Stage& stage);
void mainHall2(Stage& stage);
void mainHall2Puzzle(Stage& stage);
void mainHall2Room(Stage& stage);
void bedroom(Stage& stage);
void bedroomBalcony(Stage& stage);
void bedroomHiddenRoom(Stage& stage);
void spellCastingRoom(Stage& stage);
void spellCastingRoomBalcony(Stage& stage);

void tower(Stage& stage);
void towerRoom(Stage& stage);
void towerShelf(Stage& stage);
void towerShelfHole(Stage& stage);
void towerStairs(Stage& stage);
void towerWindow(Stage& stage);

void thronePassage1(Stage& stage);
void thronePassage2(Stage& stage);
void thronePassage2Puzzle(Stage& stage);
void thronePassageRoom(Stage& stage);
void thronePassageRoomPuzzle(Stage& stage);
void throneRoom(Stage& stage);
void throneRoomPuzzle(Stage& stage);

}  // namespace dv::vavide
