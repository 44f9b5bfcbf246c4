#pragma once

#include "tables/named_enum.hpp"

namespace dv {

// clang-format off
/// The keys of the texts in the language files.
DV_NAMED_ENUM(Text,
    // The how-to-play pages
    howToPlayText1, howToPlayText2, howToPlayText3, howToPlayText4, howToPlayText5, howToPlayText6,
    howToPlayText7, howToPlayText8, howToPlayText9, howToPlayText10, howToPlayText11, howToPlayText12,
    // The postcard greetings
    postcardGreeting1, postcardGreeting2, postcardGreeting3, postcardGreeting4, postcardGreeting5,
    postcardGreeting6,
    // Everything else
    accessFromMainMenu, alchemyRoomChalboard, alchemyRoomTableDish, alchemyRoomTableMortar, bellowsFit,
    blueBallNotPlaced, blueBallPlaced, btnAllGamesOnStore, btnCancel, btnContinue, btnCredits, btnDelete,
    btnExitGame, btnExitGameConfirm, btnHowToPlay, btnMainMenu, btnMoreGames, btnMoreSettings, btnNewsletter,
    btnNoThanks, btnOkay, btnPrivacyPolicy, btnRateApp, btnRemindMe, btnResetConfirm, btnResetGame,
    btnResetting, btnSettings, btnStart, btnSupport, vavideBedroomDoorClosed, vavideDungeon2Devices,
    vavideDungeon2Gate, vavideDungeon2IronMaiden, vavideDungeonCellCracks, vavideGardenSundialStyleAdded,
    vavideGardenSundialStyleMissing, vavidePortcullisDown, vavideStableStallTile,
    vavideThronePassage2RoomItemHorseshoe, vavideThronePassageRoomClue, vavideTowerDoorLocked,
    vavideTowerWindow, churchOutsideClue, churchOutsideClueDoor, churchTakeBellPiece, churchTakeGlassPiece,
    cliffSide1Platform, cliffSide1PlatformSliding, cliffSide2PuzzleStone, cliffTakeCrank, cliffTreeSocket,
    cottageBoxIsLocked, cottageTakeHorseshoe, cottageTakeParchment, cottageTouchHerbs, crankFits, credits,
    diningHallHutchDoor, dockSomethingShining, dockWaterChestIsLocked, dockWaterTablet, dontDigGrave,
    dungeonCellHay, dungeonCellHorseshoeFound, dungeonCellTakeHorseshoe, fastTravelPossible,
    forest1PathBlocked, forest2RoomBrassBowl, forest2RoomGears, forest2RoomLeverFits, forest2RoomPipe,
    forest2RoomPipeLight, forest2RoomPrismHolder, forest2TakeGlassPiece, forest3Bracket, forest3Light,
    forest3Mandrake, forest3Pipe, gatehouseTowerHook, gatehouseTowerTakeHorseshoe, gatehouseTowerTree,
    gatehouseTowerTreeChestLocked, greenBallNotPlaced, greenBallPlaced, hintCooldownTimeLeft,
    hintsCooldownTimer, hintsCooldownTimerSettingAlert, hintsNeedMoreHelp, hintsWatchVideoForHint, holdBow,
    itemAmulet, kitchenFireplace, kitchenGreenLiquid, knightTakeGlassPiece, learnToPlayBeforeStarting,
    lionStatueMissing, loading, mainHall2Fireplace, mainHall2RoomTile, mazeBlocked, mazeCloseButton,
    mazeDeadEnd, mazeDirection, mine1Clue, mine1PathBlocked, mine2Crystals, mineEmptyTorchHolder,
    mineTakeLitTorch, mineTooDark, mineTorchNotLit, mirrorWorld1Blocks, mirrorWorld1Ice, mirrorWorld1Path,
    mirrorWorld1Puzzle, mirrorWorld1Water, mirrorWorld2BrassBowl, mirrorWorld2Device, mirrorWorld2DeviceFound,
    mirrorWorld2Flower, mirrorWorld2Pillar, newGame, noAudio, placeUnlitTorch, placingBlueBall,
    placingGreenBall, placingRedBall, placingVioletBall, placingYellowBall,
    postcardAlertNotAbleToShareHeading, postcardAlertNotAbleToShareText, postcardButtonCreatePostcard,
    postcardButtonMyPostcards, postcardConfirmDeleteHeader, postcardDialogHeader, postcardDialogText,
    postcardNoPostcards, postcardShareWithFriends, postcardTapToChangeGreeting, rateAppText, rateAppTitle,
    redBallNotPlaced, redBallPlaced, relatedGamesPart2, relatedGamesTapImage, relatedGamesTitle,
    spellCastingRoomButton, spellCastingRoomMirror, spellCastingRoomPlatform,
    spellCastingRoomPlatformStoneGlowing, spellCastingRoomPlatformStoneNotAllGlowing, stableStallFlintFound,
    stableStallHay, storyExitText, storyIntroText, takeArrows, takeBellows, takeBlueBall, takeBow,
    takeBrassKey, takeBreathingApparatus, takeChalk, takeCharcoal, takeFirewood, takeFlint, takeFlower,
    takeGlassPiece2, takeGlowingPowder, takeGoldKey, takeGrappling, takeGreenBall, takeHerbs, takeHKey,
    takeHorseshoeParchment, takeIronKey, takeLeftHeart, takeLever, takeLionStatue, takeMagnet, takeMandrake,
    takePewterKey, takePickaxe, takePowder, takePrism, takePruningKnife, takePryBar, takeRedBall,
    takeRightHeart, takeRustyLever, takeShard, takeSpade, takeSundial, takeTelescope,
    takeThronePassageRoomTablet, takeTorch, takeTrowel, takeVioletBall, takeWoodBall, takeWoodGear,
    takeYellowBall, thankYouText, thisOldGrave, thronePassage1Socket, thronePassage1Wall,
    thronePassage2Spikes, titleHint, touchCameraImage, touchPathContinue, touchTarget, touchThrone, toUseItem,
    trail1EmptyTorchHolder, trail1PathTooDark, trail1TakeLitTorch, trail1TorchNotLit, violetBallNotPlaced,
    violetBallPlaced, windmillBasementGateOpens, windmillCellarDoorOpens, windmillCellarPipeMachine,
    windmillFloor2ParchmentBlank, windmillFloor2ParchmentText, windmillFloor2Stand,
    windmillFloor2TakeParchment, windmillFloor2TelescopeGlow, windmillGears, windmillSafeOpens,
    windmillTakeCrank, windmillTakeGlassPiece, windmillTrapDoor, wrongItemMessage1, wrongItemMessage2,
    wrongItemMessage3, yellowBallNotPlaced, yellowBallPlaced);
// clang-format on

}  // namespace dv
