#pragma once

#include "tables/flag_set.hpp"

namespace dv {

// clang-format off
/// The story's progress flags.
DV_NAMED_ENUM(Step,
    // Dock
    dockWaterEntered, dockWaterChestOpen, itemDockWaterTabletTaken, itemYellowBallTaken,
    // Mine
    itemCharcoalTaken, mineTorchPlaced, minePathLit, mine1FastTravelClosed, itemGrapplingTaken,
    mine1ClueChalk1, mine1ClueChalk2, mine1ClueChalk3, mine1LeverPlaced, mine1CartMoved, itemIronKeyTaken,
    itemShardTaken,
    // Cottage
    cottageOutsideFastTravelClosed, cottageDoorOpen, cottagePictureMoved, cottageInsidePuzzleCompleted,
    cottageInsideItemHorseshoeTaken, itemPruningKnifeTaken, cottageInsidePuzzleClueFound, cottageBoxOpen,
    cottageBoxParchmentTaken, itemWoodBallTaken, itemHerbsTaken, itemBrassKeyTaken,
    // Trail 1
    trail1SignClueFound, trail1TorchPlaced, trail1PathLit,
    // Forest
    forest1FastTravelClosed, forest1Bush1Gone, forest1Bush2Gone, forest1Bush3Gone, forest2DoorOpen,
    itemGlassPiece3Taken, itemRustyLeverTaken, itemTelescopeTaken, forest2RoomPowderPlaced,
    forest2RoomPrismPlaced, forest2RoomLeverPlaced, forest2RoomPlatformLifted,
    forest2RoomGlowingPowderCreated, itemGlowingPowderTaken, itemMandrakeTaken, forest3ShardPlaced,
    // Church
    churchOutsideDoorOpen, churchOutsideClueDoorOpen, churchOutsideChalk1, churchOutsideChalk2,
    churchOutsideChalk3, churchInsideDoorOpen, churchInsideClueFound, itemGlassPiece4Taken,
    churchBellPuzzleSolved, itemChurchBellPieceTaken,
    // Cemetery and grave room
    grave4Hole1, grave4Hole2, grave4Hole3, grave4DoorOpen, itemBellowsTaken, graveHiddenRoomClueFound,
    // Cliffs
    cliffCrankPlaced, cliffStepsRevealed, cliffCrankTaken, cliffSide1FastTravelClosed,
    cliffSide1PuzzleCompleted, itemGearTaken, cliffSide2ClothLifted, itemRedBallTaken,
    cliffSide2PuzzleCompleted, cliffSide2TabletTaken,
    // Castle gate
    vavidePortcullisUp,
    // Windmill
    windmillOutsideFastTravelClosed, windmillDoorOpen, windmillCellarDoorPuzzleSolved, itemSpadeTaken,
    windmillCellarBallPlaced, windmillCellarBellowsPlaced, windmillCellarPuzzleCompleted, itemPryBarTaken,
    windmillFloor1TrapDoorOpen, itemFirewoodTaken, itemCrankTaken, windmillFloor2PuzzleCompleted,
    windmillFloor2TelescopeAdded, windmillFloor2MazeViewed, windmillFloor2Parchment1,
    windmillFloor2Parchment2, windmillFloor2Parchment3, windmillFloor2ParchmentTaken, itemGlassPiece1Taken,
    windmillBasementPuzzleCompleted,
    // Castle dungeon
    vavideDungeon1FastTravelClosed, itemTorchTaken, dungeon2GateOpen, dungeon2HeartLeftPlaced,
    dungeon2HeartRightPlaced, dungeon2IronMaidenOpen,
    // Alchemy room
    alchemyRoomBooksFound, itemVioletBallTaken, alchemyRoomTubesPuzzleCompleted, alchemyRoomTableHerbsAdded,
    alchemyRoomTableMandrakeAdded, alchemyRoomTableWhiteFlowerAdded, itemPowderCreated, itemPowderTaken,
    // Dungeon cell
    dungeonCellHorseshoeFound, dungeonCellItemHorseshoeTaken, dungeonCellCracks1, dungeonCellCracks2,
    dungeonCellCracks3, dungeonCellClueFound,
    // Hallway
    hallway1DoorOpen,
    // Castle garden
    vavideGardenClueFound, vavideGardenSundialStyleAdded, vavideGardenPedistalClueFound,
    // Maze and temple
    mazeTooltipShown, mazeCompleted, mazeTempleFastTravelClosed, itemHKeyTaken, itemBowTaken,
    mazeTempleDoorOpen, violetBallPlaced, mazeTempleInsideClueFound, mazeTempleInsidePuzzleCompleted,
    itemLeverTaken,
    // Dining hall
    diningHallTableClothLifted, itemPewterKeyTaken, diningHallDoorOpen, diningHallHutchOpen,
    hutchGlassPiece1Placed, hutchGlassPiece2Placed, hutchGlassPiece3Placed, hutchGlassPiece4Placed,
    hutchGlassPiece5Placed, itemHorseshoePuzzleParchmentTaken, hutchPuzzle2Completed,
    // Kitchen
    itemTrowelTaken, kitchenFirewoodPlaced, kitchenFireLit, itemGreenBallTaken,
    // Bedroom
    vavideBedroomFastTravelClosed, vavideBedroomRugLifted, vavideBedroomDoorOpen, itemHeartRightTaken,
    redBallPlaced,
    // Spell-casting room
    vavideSpellCastingRoomMirrorActivated,
    // Mirror world
    mirrorWorld1FastTravelClosed, mirrorWorld1PuzzleCompleted, mirrorWorld1PuzzleClueFound,
    mirrorWorld1IceBroken, itemGlassPiece2Taken, itemFlowerTaken, mirrorWorld2PowderPlaced,
    // Main halls
    knightPuzzle1Completed, knightPuzzle2Completed, itemGlassPiece5Taken, mainHall2RightDoorOpen,
    mainHall2BackDoorOpen, mainHall2PuzzleCompleted, mainHall2RoomTileLifted, yellowBallPlaced,
    vavideMainHall2RoomClueFound,
    // Tower
    vavideTowerRoomDoorFound, vavideTowerRoomDoorOpen, itemChalkTaken, blueBallPlaced,
    vavideTowerGrapplingPlaced, lionStatuePlaced, vavideTowerShelfPuzzleCompleted, itemPrismTaken,
    // Throne room and passages
    vavideThroneRoomFastTravelClosed, itemMagnetTaken, throneRoomPuzzleCompleted, thronePassage1CrankPlaced,
    thronePassage1WallLifted, thronePassage2PuzzleCompleted, itemGoldKeyTaken,
    thronePassageRoomItemHorseshoeTaken, thronePassageRoomPuzzleCompleted, itemAmuletTaken,
    thronePassageRoomClueFound, greenBallPlaced,
    // Stable
    itemArrowsTaken, itemheartLeftTaken, itemFlintFound, itemFlintTaken, vavideStableStallPuzzle1,
    vavideStableStallPuzzle2, vavideStableStallPuzzle3, vavideStableStallPuzzle4,
    vavideStableStallPuzzleCompleted, itemLionStatueTaken,
    // Courtyard and archery
    vavideCourtyard1FastTravelClosed, courtyard1DoorOpen, vavideArcheryBowPlaced, vavideArcheryArrowPlaced,
    vavideArcheryCompleted, itemSundialTaken,
    // Gatehouse tower
    gatehouseTowerItemHorseshoeTaken, gatehouseTowerGrapplingPlaced, gatehouseTowerItemPickaxeTaken,
    gatehouseTreeChestOpen, itemBlueBallTaken, itemBreathingApparatusTaken,
    // End of the game
    completedGame);
// clang-format on

using Steps = FlagSet<Step>;

}  // namespace dv
