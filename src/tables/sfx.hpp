#pragma once

#include <string>

#include "tables/named_enum.hpp"

namespace dv {

// clang-format off
/// The sound effects.
DV_NAMED_ENUM(Sfx,
    bling1, harp1, button3, menuButtonClick, introLetter, inventoryClose, inventoryOpen, takeItem, rumble,
    rumble2, selectItem, cameraPhoto, cameraSwipeOn, cameraSwipeOff, fire, mapOpen, ambienceWaterStream,
    doorOpen, placeWood, chestLocked, chestOpen, stoneGrindIn, stoneGrindOut, puzzlePieceSelect,
    puzzlePieceSwap, spellCastingRoomButtonPress, hatchLockedShut, ladderFootsteps, stepsFootsteps, openHatch,
    windmillFloor1Panel, windmillBasementPuzzleButton, puzzleNotch, moveCloth, hallwayDoorToggle,
    knightPuzzleSlide, wheelDialTurn, placeHorseshoe, woodDoorSlide, cliffSideSlide, placeAmulet, flash1,
    crystalBallFlash, mine1CartHandle, slideThrone, turnCrankHandle, spikesUp, thronePassage2Completed,
    mazeTempleDoorWood, keyInSlot, findDevice, slidePictureFrame, puzzleDiscTurn, windmillTurning,
    charcoalOnPaper1, charcoalOnPaper2, charcoalOnPaper3, smallBoxOpening, diggingGrave, diggingGrave2,
    bellowsIntoMachine, ballPlaced, ballRollDrop, ballLanding, bellowsPump, ballInHole,
    windmillFloor2ButtonPush, windmillSafeOpen, windmillCogLoop, metalGateOpening, climbLatticeVines,
    gearsPortcullis, throwGrappling, pickaxeStone1, pickaxeStone2, addItemToDish, cuttingBush, grapplingOnBar,
    downRope, chalkStone1, chalkStone2, chalkStone3, forest2TileChange, treeDoorSlide, mineCartRolling,
    pickaxeCrystal, enterWater, bubbles1, bubbles2, pullOutBow, arrowOnBow, arrowSliding, bowString,
    arrowHitTarget, targetSliding, bellLow, bellMedium, bellHigh, bellFall, mainHall2ButtonPress,
    mainHall2RoomMoveTile, tubeFill, tubeEmpty, mirrorActivated, pickaxeIce, iceHitWater, addItemsMortar,
    grindItemsMortar, towerShelves, tileGlowOn, tileGlowOff, mazeTempleStonesSliding, placePrism,
    powderIntoBowl, platformSlidesUp, glowingPowder, birdsChirpingFlying, ambienceBirds1, ambienceBirds2,
    ambienceBirds3, footstepsGravel1, footstepsGravel2, footstepsGravel3, footstepsGravel4, footstepsGravel5,
    footstepsStonePath, unlock1, unlock2, strikeMatch, ambienceWindBlowing, ropeUp1);
// clang-format on

/// The effect's file, relative to the assets folder.
std::string fileOf(Sfx effect);

}  // namespace dv
