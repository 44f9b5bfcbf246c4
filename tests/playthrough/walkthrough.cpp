/*
 * Says for each hint in its table where to go and what to do there. Walker::followHint asks
 * errandFor for the entry, walks to its scene and only then calls its deed with itself as the
 * argument, so a deed may take for granted that it starts in that scene. Simple deeds are made by
 * tap and use, puzzles come from solvers.hpp, and the few that depend on the state of the game
 * read its flags when they run. Nothing here keeps state of its own between errands.
 */
#include "playthrough/walkthrough.hpp"

#include <algorithm>

#include "playthrough/solvers.hpp"

namespace dv {
namespace {

using enum HintKey;
using enum SceneId;

// Makes a deed for later: nothing is touched until followHint calls the result. The point is
// captured by value, because the parameter is gone by the time the deed runs. It is a point of the
// scene's picture, which Walker::tap turns into one on the screen after putting away any selected
// item.
auto tap(Point at) {
    return [at](const Walker& walker) { walker.tap(at); };
}

// The counterpart of tap for an item from the satchel. It does not check that the item is held;
// the hint is relied on to come up only when it is. Where an item has to be placed and then
// worked, the table has two errands at one point, such as the crank at (280, 340) on the cliff
// top, first used and then tapped.
auto use(Item item, Point at) {
    return [item, at](const Walker& walker) { walker.use(item, at); };
}

/// Being there is enough.
void look(const Walker& /*walker*/) {}

// A tap would not do here, as the picture has to be pulled aside: the drag goes 80 points to the
// right, from x = 250 to x = 330, at a constant height.
void slidePicture(const Walker& walker) {
    walker.drag({250, 200}, {330, 200});
}

// What placeTorch needs to know of a place for the torch. The two flags together tell where the
// torch is: placed without lit means that it stands there and still needs the flint, while lit
// means that a burning torch is to be had for the other holder.
struct TorchHolder {
    SceneId scene;
    Point at;
    Step placed;
    Step lit;
};

// Both holders are named once because each is used in two roles: as the goal of its own errand and
// as the other holder in its counterpart's. The errands that light them take their points from
// here too, so a moved holder needs changing in one place only.
constexpr TorchHolder trailTorch{trail_1, {65, 270}, Step::trail1TorchPlaced, Step::trail1PathLit};
constexpr TorchHolder mineTorch{mine_outside, {460, 380}, Step::mineTorchPlaced, Step::minePathLit};

/// The only torch may be standing, unlit, in the other holder, or burn in the hand once that is lit.
auto placeTorch(TorchHolder here, TorchHolder other) {
    // The holders are copied into the deed, which outlives this call. Which of three cases applies
    // is decided when it runs. With the other holder empty, the unlit torch is used here. With the
    // other one lit, the lit torch is used at once. With the torch standing there unlit, it is lit
    // first, and then the lit torch is used here. That last case needs the flint to be in the
    // satchel.
    return [here, other](const Walker& walker) {
        // Take the trail's errand while the mine's torch is placed but not lit: the walker goes to
        // mine_outside, uses the flint at (460, 380), returns to trail_1 and uses the lit torch at
        // (65, 270).
        if (walker.is(other.placed) && !walker.is(other.lit)) {
            walker.goTo(other.scene);
            walker.use(Item::flint, other.at);
            // followHint made sure of the scene only before the deed began, so after the detour
            // the deed has to find its own way back. Without this the torch would be used on the
            // wrong picture.
            walker.goTo(here.scene);
        }
        // The flag is read again here rather than remembered from above, since the detour may just
        // have set it. A value kept from before would pick the unlit torch, which is no longer the
        // one to use.
        walker.use(walker.is(other.lit) ? Item::lit_torch : Item::unlit_torch, here.at);
    };
}

/// Until the room below is unlocked, touching the rope climbs down it, and the hook is taken from there.
void fetchHookFromTower(const Walker& walker) {
    // Both errands that fetch the hook from the tower begin in vavide_tower, and this serves
    // either of them. While the door is not open, the deed moves on to the room below before it
    // touches anything; once it is open, it stays where it is.
    if (!walker.is(Step::vavideTowerRoomDoorOpen)) walker.goTo(vavide_tower_room);
    // One point does for both scenes, so the tap need not know which of them the walker is in.
    walker.tap({830, 280});
}

void usePrism(const Walker& walker) {
    // The target moves with the platform: it is at y = 400 while the platform is down and at y =
    // 250 once it has been lifted, 150 points higher, as y grows downwards. The flag is read when
    // the deed runs, so the prism can be placed before or after the lift.
    walker.use(Item::prism, {777, walker.is(Step::forest2RoomPlatformLifted) ? 250 : 400});
}

// This is the errand that is meant to end the game. followHint does not insist on a changed flag
// once the walker is in mirror_world_2_device, and followHints stops there.
void takeDevice(const Walker& walker) {
    // Waited out in addition to what goTo has already waited, for a tap made too early would miss
    // the device.
    walker.player.wait(6s);  // the pillar may still be rising
    walker.tap({360, 464});
}

// Each entry holds a hint, the scene where it is done and the deed. Entries are found by their
// hint, so their order has no effect on the order of play; if a hint stood here twice, only the
// first entry would be used. An entry with look asks for nothing but the walk. For
// findCottageParchment, followHint goes to cottage_under_bed and taps (389, 452). A new hint needs
// an entry here, or errandFor throws when it comes up. When a scene's picture changes, its points
// here have to follow.
const std::vector<Errand> errands{
    {findItemCharcoal, mine_outside_cart, tap({529, 438})},
    {findItemBrassKey, cottage_garden_pot, tap({504, 500})},
    {findItemCottageHorseshoe, cottage_inside, tap({750, 540})},
    {findItemWoodBall, cottage_under_bed, tap({753, 455})},
    {openCottageBox, cottage_under_bed, use(Item::brass_key, {390, 450})},
    {findCottageParchment, cottage_under_bed, tap({389, 452})},
    {findSignClue, trail_1_sign, look},
    {findChurchInsideClue, church_inside_clue, look},
    {findChurchBellTowerGlassPiece, church_bell_tower, tap({181, 287})},
    {findWindmillCellarDoorPuzzle, windmill_outside_puzzle, solveWindmillTiles},
    {findItemSpade, windmill_cellar, tap({869, 463})},
    {findWindmillFloor2Parchment, windmill_floor_2_parchment, use(Item::charcoal, {529, 385})},
    {takeWindmillFloor2Parchment, windmill_floor_2_parchment, tap({529, 385})},
    {findGraveCemetery, cemetery_grave_4, use(Item::spade, {520, 350})},
    {openGraveDoor, cemetery_grave_4, tap({520, 350})},
    {findItemBellows, grave_hidden_room, tap({647, 474})},
    {findGraveRoomClue, grave_hidden_room_clue, look},
    {findWindmillFloor2Puzzle, windmill_floor_2_puzzle, solveSafe},
    {findItemWindmillCrank, windmill_floor_2, tap({81, 299})},
    {findItemFirewood, windmill_floor_2, tap({82, 492})},
    {placeBellows, windmill_cellar, use(Item::bellows, {520, 380})},
    {placeWoodBall, windmill_cellar, use(Item::wood_ball, {520, 380})},
    {completeWindmillCellarPuzzle, windmill_cellar, pumpBellows},
    {findItemPryBar, windmill_cellar, tap({447, 146})},
    {placeCrankCliffTop, cliff_top, use(Item::crank, {280, 340})},
    {turnCrankCliffTop, cliff_top, tap({280, 340})},
    {findItemGear, cliff_side_1, tap({381, 460})},
    {placeGear, windmill_floor_1_gears, use(Item::gear, {530, 400})},
    {findItemWindmillBasementGlassPiece, windmill_basement, tap({165, 495})},
    {useClueWindmillBasement, windmill_basement_puzzle, solveWheels},
    {findItemUnlitTorch, vavide_dungeon_1, tap({970, 476})},
    {findItemPewterKey, vavide_dining_hall_table, tap({503, 341})},
    {findItemTrowel, vavide_kitchen, tap({844, 388})},
    {useClueCottageParchment, vavide_main_hall_1_knight, solveKnightHandles},
    {useTrowelHerbs, cottage_garden, use(Item::trowel, {300, 450})},
    {findItemMagnet, vavide_throne_room, tap({838, 419})},
    {findItemArrows, vavide_stable, tap({568, 386})},
    {findItemHeartLeft, vavide_stable_stall, tap({289, 457})},
    {useMagnetStableStall, vavide_stable_stall, use(Item::magnet, {727, 460})},
    {takeItemFlint, vavide_stable_stall, tap({714, 464})},
    {placeFirewood, vavide_kitchen, use(Item::firewood, {495, 364})},
    {lightKitchenFire, vavide_kitchen, use(Item::flint, {495, 364})},
    {findItemGreenBall, vavide_kitchen_couldron, tap({512, 530})},
    {openDungeonCellGate, vavide_dungeon_2, use(Item::pewter_key, {870, 420})},
    {findDungeonCellHorseshoe, vavide_dungeon_cell, use(Item::magnet, {730, 460})},
    {takeDungeonCellHorseshoe, vavide_dungeon_cell, tap({722, 486})},
    {bedroomLiftRug, vavide_bedroom, tap({580, 520})},
    {bedroomUsePryBar, vavide_bedroom, use(Item::pry_bar, {580, 520})},
    {findHeartRight, vavide_bedroom_hidden_room, tap({843, 456})},
    {placeHeartRight, vavide_dungeon_2_iron_maiden, use(Item::heart_right, {550, 380})},
    {placeHeartLeft, vavide_dungeon_2_iron_maiden, use(Item::heart_left, {550, 380})},
    {findBooksClue, vavide_alchemy_room_books, look},
    {useBooksClue, vavide_main_hall_1_knight, solveKnightDials},
    {findItemGlassPiece5, vavide_main_hall_1_knight, tap({506, 419})},
    {placeTorchTrail1, trail_1, placeTorch(trailTorch, mineTorch)},
    {lightTorchTrail1, trail_1, use(Item::flint, trailTorch.at)},
    {findItemMandrake, forest_3, use(Item::trowel, {770, 515})},
    {placeTorchMine, mine_outside, placeTorch(mineTorch, trailTorch)},
    {lightTorchMine, mine_outside, use(Item::flint, mineTorch.at)},
    {takeItemMineGrappling, mine_1, tap({303, 226})},
    {liftPortcullis, vavide_gatehouse, tap({600, 410})},
    {takeItemGatehouseTowerHorseshoe, vavide_gatehouse_tower, tap({788, 618})},
    {takeGrapplingTower, vavide_tower, fetchHookFromTower},
    {placeGatehouseGrappling, vavide_gatehouse_tower, use(Item::grappling, {530, 310})},
    {takeItemPickaxe, vavide_gatehouse_tower_tree, tap({812, 550})},
    {usePickaxeDungeonCell, vavide_dungeon_cell, use(Item::pickaxe, {400, 380})},
    {findDungeonCellClue, vavide_dungeon_cell_clue, look},
    {moveCottagePicture, cottage_inside, slidePicture},
    {findCottagePuzzle, cottage_inside_puzzle, solveCottageTiles},
    {findItemPruningKnife, cottage_inside_puzzle, tap({516, 477})},
    {findItemCottagePuzzleClue, cottage_inside_puzzle_clue, look},
    {useItemPruningKnife, forest_1, use(Item::pruning_knife, {180, 340})},
    {findGlassPiece3, forest_2, tap({592, 589})},
    {useClueCliffSide1, cliff_side_1_puzzle, solveCliffDial},
    {takeRedBall, cliff_side_2, tap({351, 453})},
    {placeRedBall, vavide_bedroom_hidden_room_pedistal, use(Item::red_ball, {510, 430})},
    {getGrapplingFromGatehouseTower, vavide_gatehouse_tower, tap({530, 310})},
    {placeGrapplingTower, vavide_tower, use(Item::grappling, {830, 280})},
    {goDownTowerRope, vavide_tower_room, look},
    {findItemChalk, vavide_tower_room, tap({944, 496})},
    {useChalkMine1, mine_1_clue, use(Item::chalk, {512, 384})},
    {useChalkMine1ClueHallway1, vavide_hallway_1_door, solveHallwayPanels},
    {findVavideGardenClue, vavide_garden_clue, look},
    {openForest2Door, forest_2_tree_puzzle, solveTreeTiles},
    {findItemRustyLever, forest_2_room, tap({365, 345})},
    {findItemTelescope, forest_2_room, tap({58, 490})},
    {placeRustyLever, mine_1, use(Item::rusty_lever, {650, 380})},
    {moveMine1Cart, mine_1, tap({650, 380})},
    {takeItemIronKey, mine_2, tap({621, 549})},
    {takeItemShard, mine_2, use(Item::pickaxe, {550, 320})},
    {getGrapplingFromTower, vavide_tower, fetchHookFromTower},
    {placeGrapplingGatehouseTower, vavide_gatehouse_tower, use(Item::grappling, {530, 310})},
    {openGatehouseTreeChest, vavide_gatehouse_tower_tree, use(Item::iron_key, {660, 400})},
    {takeItemBlueBall, vavide_gatehouse_tower_tree_chest, tap({291, 307})},
    {takeItemBreathingApparatus, vavide_gatehouse_tower_tree_chest, tap({705, 362})},
    {placeItemBlueBall, vavide_tower_room_pedistal, use(Item::blue_ball, {510, 430})},
    {enterWater, dock_water, look},
    {takeItemDockWaterTablet, dock_water, tap({293, 580})},
    {findThroneRoomPuzzle, vavide_throne_room_puzzle, solveThroneTiles},
    {takeCliffTopCrank, cliff_top, tap({280, 340})},
    {placeCrankThronePassage1, vavide_throne_passage_1, use(Item::crank, {906, 350})},
    {turnCrankThronePassage1, vavide_throne_passage_1, tap({906, 350})},
    {findItemGoldKey, vavide_throne_passage_2, tap({853, 538})},
    {useGoldKey, dock_water, use(Item::gold_key, {699, 470})},
    {takeItemYellowBall, dock_water_chest, tap({492, 351})},
    {placeShard, forest_3_bracket, use(Item::shard, {600, 370})},
    {placeTelescope, windmill_floor_2, use(Item::telescope, {480, 300})},
    {viewWindmillFloor2Maze, windmill_floor_2_telescope, look},
    {findMaze, maze_temple, look},
    {findItemBow, maze_temple, tap({163, 542})},
    {findItemHKey, maze_temple_pot, tap({507, 492})},
    {useHKey, church_outside_clue, use(Item::h_key, {512, 390})},
    {useChalkChurchOutside, church_outside_clue, use(Item::chalk, {512, 390})},
    {solveChurchBellPuzzle, church_bell_tower, ringBells},
    {takeItemChurchBellPiece, church_bell_tower, tap({416, 615})},
    {placeBow, vavide_archery, use(Item::bow, {474, 317})},
    {placeArrow, vavide_archery, use(Item::arrows, {840, 333})},
    {completeArchery, vavide_archery, shootArrow},
    {takeItemSundial, vavide_archery, tap({473, 314})},
    {placeSundial, vavide_garden_pedistal, use(Item::sundial, {500, 388})},
    {findGardenSundialClue, vavide_garden_pedistal, look},
    {solveMainHall2Puzzle, vavide_main_hall_2_puzzle, solveFireplaceButtons},
    {placeYellowBall, vavide_main_hall_2_room_pedistal, use(Item::yellow_ball, {510, 430})},
    {liftMainHall2RoomTile, vavide_main_hall_2_room, use(Item::pry_bar, {796, 490})},
    {findMainHall2RoomClue, vavide_main_hall_2_room_clue, look},
    {openMazeTempleDoor, maze_temple_door, solveTempleBars},
    {findMazeTempleInsideClue, maze_temple_inside_clue, look},
    {useClueForThronePassage2Puzzle, vavide_throne_passage_2_puzzle, solveDiscs},
    {findItemHorseshoeThronePassageRoom, vavide_throne_passage_room, tap({265, 451})},
    {findItemAmulet, vavide_throne_passage_room, tap({856, 464})},
    {placeGreenBall, vavide_throne_passage_room_pedistal, use(Item::green_ball, {510, 430})},
    {useAmuletCliffSide2, cliff_side_2_puzzle, use(Item::amulet, {512, 386})},
    {takeItemCliffSide2Tablet, cliff_side_2_puzzle, tap({512, 454})},
    {useCluePassageRoomPuzzle, vavide_throne_passage_room_puzzle, solveDots},
    {findCluePassageRoom, vavide_throne_passage_room_clue, look},
    {useClueAlchemyRoomTubesPuzzle, vavide_alchemy_room_tubes, solveTubes},
    {findVioletBall, vavide_alchemy_room, tap({669, 226})},
    {placeVioletBall, maze_temple_inside_pedistal, use(Item::violet_ball, {510, 430})},
    {touchSpellCastingRoomButton, vavide_spell_casting_room, tap({506, 475})},
    {breakMirrorWorld1Ice, mirror_world_1, use(Item::pickaxe, {550, 300})},
    {completePuzzleMirrorWorld1, mirror_world_1_puzzle, solveLights},
    {findPuzzleMirrorWorld1Clue, mirror_world_1_puzzle, look},
    {findItemGlassPieceMirrorWorld2, mirror_world_2, tap({103, 443})},
    {findItemWhiteFlower, mirror_world_2, use(Item::trowel, {619, 489})},
    {placeItemAlchemyRoomTable, vavide_alchemy_room_table, fillDish},
    {takePowder, vavide_alchemy_room_table, tap({705, 315})},
    {placeGlassPiece, vavide_dining_hall_hutch, setGlassPiece},
    {useClueHutchPuzzle2, vavide_dining_hall_hutch, solveHutchStones},
    {findHorseshoePuzzleClue, vavide_dining_hall_hutch, tap({513, 552})},
    {placeHorseshoe, vavide_stable_stall_puzzle, nailHorseshoe},
    {useClueHorseshoePuzzle, vavide_stable_stall_puzzle, solveHorseshoes},
    {takeItemLionStatue, vavide_stable_stall_puzzle, tap({521, 490})},
    {placeLionStatue, vavide_tower_shelf, use(Item::lion_statue, {540, 410})},
    {completeLionStatuePuzzle, vavide_tower_shelf, solveLions},
    {takeItemPrism, vavide_tower_shelf_hole, tap({502, 386})},
    {useClueMazeTempleInside, maze_temple_inside_puzzle, solveRing},
    {takeItemWoodLever, maze_temple_inside_puzzle, tap({537, 445})},
    {placeItemPrism, forest_2_room, usePrism},
    {placeItemPowder, forest_2_room, use(Item::powder, {770, 460})},
    {placeItemWoodLever, forest_2_room, use(Item::lever, {530, 310})},
    {liftPlatform, forest_2_room, tap({530, 310})},
    {takeItemGlowingPowder, forest_2_room, tap({771, 445})},
    {placeItemGlowingPowder, mirror_world_2, use(Item::glowing_powder, {230, 520})},
    {findItemTimeDevice, mirror_world_2, takeDevice},
};

}  // namespace

// The reference points into the table itself, which is never changed after it has been filled, so
// callers may keep it for as long as the program runs. The table is filled during start-up, so
// this must not be called from the initializer of a global in another source file, which might run
// first.
const Errand& errandFor(HintKey hint) {
    // A plain search from the top, comparing only the hint of each entry. It runs once per errand,
    // so the length of the table hardly matters.
    const auto errand = std::ranges::find(errands, hint, &Errand::hint);
    // Has to come before the dereference, as the end of the table is no entry. The message need
    // not name the hint: followHint calls this inside its try block and puts the name in front
    // when it throws again.
    if (errand == errands.end()) throw std::out_of_range("No errand for this hint");
    return *errand;
}

}  // namespace dv
