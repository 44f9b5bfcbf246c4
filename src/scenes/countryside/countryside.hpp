/*
 * Declares the functions that build this region's scenes, grouped by place, and the one that
 * registers scenes with the game. The builders share one signature, so they can stand as plain
 * values beside their ids in a table. They hand results to one another through Step flags and
 * items rather than by direct calls.
 */
#pragma once

#include "scenes/stage/stage.hpp"

/// From the bridge trail to the castle's gate and the windmill's basement.
namespace dv::countryside {

void registerScenes(Game& game);

void bridgeTrail(Stage& stage);

void cemetery(Stage& stage);
void plainGrave(Stage& stage);
void hollowGrave(Stage& stage);

void churchBellTower(Stage& stage);
void churchInside(Stage& stage);
void churchInsideClue(Stage& stage);
void churchOutside(Stage& stage);
void churchOutsideClue(Stage& stage);

void cliffSide1(Stage& stage);
void cliffSide1Puzzle(Stage& stage);
void cliffSide2(Stage& stage);
void cliffSide2Puzzle(Stage& stage);
void cliffTop(Stage& stage);

// These scenes feed one another: the brass key from the pot opens the box under the bed, and the
// pruning knife behind the inside puzzle cuts the bushes in forest1.
void cottageGarden(Stage& stage);
void cottageGardenPot(Stage& stage);
void cottageInside(Stage& stage);
void cottageInsidePuzzle(Stage& stage);
void cottageInsidePuzzleClue(Stage& stage);
void cottageOutside(Stage& stage);
void cottageUnderBed(Stage& stage);

// dock opens dockWater with showAnimation set, which makes the descent play.
void dock(Stage& stage);
void dockTrail(Stage& stage);
void dockWater(Stage& stage);
void dockWaterChest(Stage& stage);

// forest2Room gets its light beam from Step::forest3ShardPlaced.
void forest1(Stage& stage);
void forest2(Stage& stage);
void forest2Room(Stage& stage);
void forest2TreePuzzle(Stage& stage);
void forest3(Stage& stage);
void forest3Bracket(Stage& stage);

void graveHiddenRoom(Stage& stage);
void graveHiddenRoomClue(Stage& stage);

void mine1(Stage& stage);
void mine1Clue(Stage& stage);
void mine2(Stage& stage);
void mineOutside(Stage& stage);
void mineOutsideCart(Stage& stage);

void trail1(Stage& stage);
void trail1Sign(Stage& stage);
void trail2(Stage& stage);

void windmillBasement(Stage& stage);
void windmillBasementPuzzle(Stage& stage);
void windmillCellar(Stage& stage);
void windmillFloor1(Stage& stage);
void windmillFloor1Gears(Stage& stage);
void windmillFloor2(Stage& stage);
void windmillFloor2Parchment(Stage& stage);
void windmillFloor2Puzzle(Stage& stage);
void windmillFloor2Telescope(Stage& stage);
void windmillOutside(Stage& stage);
void windmillOutsidePuzzle(Stage& stage);

}  // namespace dv::countryside
