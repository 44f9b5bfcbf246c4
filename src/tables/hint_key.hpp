#pragma once

#include "tables/named_enum.hpp"

namespace dv {

// clang-format off
/// The keys of the hints in the language files, in walkthrough order.
DV_NAMED_ENUM(HintKey,
    findItemCharcoal, findItemBrassKey, findItemCottageHorseshoe, findItemWoodBall, openCottageBox,
    findCottageParchment, findSignClue, findChurchInsideClue, findChurchBellTowerGlassPiece,
    findWindmillCellarDoorPuzzle, findItemSpade, findWindmillFloor2Parchment, takeWindmillFloor2Parchment,
    findGraveCemetery, openGraveDoor, findItemBellows, findGraveRoomClue, findWindmillFloor2Puzzle,
    findItemWindmillCrank, findItemFirewood, placeBellows, placeWoodBall, completeWindmillCellarPuzzle,
    findItemPryBar, placeCrankCliffTop, turnCrankCliffTop, findItemGear, placeGear,
    findItemWindmillBasementGlassPiece, useClueWindmillBasement, findItemUnlitTorch, findItemPewterKey,
    findItemTrowel, useClueCottageParchment, useTrowelHerbs, findItemMagnet, findItemArrows,
    findItemHeartLeft, useMagnetStableStall, takeItemFlint, placeFirewood, lightKitchenFire,
    findItemGreenBall, openDungeonCellGate, findDungeonCellHorseshoe, takeDungeonCellHorseshoe,
    bedroomLiftRug, bedroomUsePryBar, findHeartRight, placeHeartRight, placeHeartLeft, findBooksClue,
    useBooksClue, findItemGlassPiece5, placeTorchTrail1, lightTorchTrail1, findItemMandrake, placeTorchMine,
    lightTorchMine, takeItemMineGrappling, liftPortcullis, takeItemGatehouseTowerHorseshoe,
    takeGrapplingTower, placeGatehouseGrappling, takeItemPickaxe, usePickaxeDungeonCell, findDungeonCellClue,
    moveCottagePicture, findCottagePuzzle, findItemPruningKnife, findItemCottagePuzzleClue,
    useItemPruningKnife, findGlassPiece3, useClueCliffSide1, takeRedBall, placeRedBall,
    getGrapplingFromGatehouseTower, placeGrapplingTower, goDownTowerRope, findItemChalk, useChalkMine1,
    useChalkMine1ClueHallway1, findVavideGardenClue, openForest2Door, findItemRustyLever, findItemTelescope,
    placeRustyLever, moveMine1Cart, takeItemIronKey, takeItemShard, getGrapplingFromTower,
    placeGrapplingGatehouseTower, openGatehouseTreeChest, takeItemBlueBall, takeItemBreathingApparatus,
    placeItemBlueBall, enterWater, takeItemDockWaterTablet, findThroneRoomPuzzle, takeCliffTopCrank,
    placeCrankThronePassage1, turnCrankThronePassage1, findItemGoldKey, useGoldKey, takeItemYellowBall,
    placeShard, placeTelescope, viewWindmillFloor2Maze, findMaze, findItemBow, findItemHKey, useHKey,
    useChalkChurchOutside, solveChurchBellPuzzle, takeItemChurchBellPiece, placeBow, placeArrow,
    completeArchery, takeItemSundial, placeSundial, findGardenSundialClue, solveMainHall2Puzzle,
    placeYellowBall, liftMainHall2RoomTile, findMainHall2RoomClue, openMazeTempleDoor,
    findMazeTempleInsideClue, useClueForThronePassage2Puzzle, findItemHorseshoeThronePassageRoom,
    findItemAmulet, placeGreenBall, useAmuletCliffSide2, takeItemCliffSide2Tablet, useCluePassageRoomPuzzle,
    findCluePassageRoom, useClueAlchemyRoomTubesPuzzle, findVioletBall, placeVioletBall,
    touchSpellCastingRoomButton, breakMirrorWorld1Ice, completePuzzleMirrorWorld1, findPuzzleMirrorWorld1Clue,
    findItemGlassPieceMirrorWorld2, findItemWhiteFlower, placeItemAlchemyRoomTable, takePowder,
    placeGlassPiece, useClueHutchPuzzle2, findHorseshoePuzzleClue, placeHorseshoe, useClueHorseshoePuzzle,
    takeItemLionStatue, placeLionStatue, completeLionStatuePuzzle, takeItemPrism, useClueMazeTempleInside,
    takeItemWoodLever, placeItemPrism, placeItemPowder, placeItemWoodLever, liftPlatform,
    takeItemGlowingPowder, placeItemGlowingPowder, findItemTimeDevice);
// clang-format on

}  // namespace dv
