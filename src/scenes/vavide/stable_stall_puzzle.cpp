/*
 * Runs a lock whose discs are horseshoe tiles set in two doors. Filling an empty slot swaps it for
 * a tile, which is mounted as a disc of the lock; the angles live in the settings. On solving, the
 * step is recorded, the lion appears and both doors slide apart with their tiles. Once solved, the
 * doors aren't built again.
 */
#include "scenes/vavide/disc_lock.hpp"
#include "scenes/vavide/horseshoe_slots.hpp"
#include "scenes/vavide/vavide.hpp"
#include "tables/solutions.hpp"

namespace dv::vavide {
namespace {

constexpr Step solved = Step::vavideStableStallPuzzleCompleted;

/// Any horseshoe fits any slot.
void addSlot(Stage& stage, const DiscLock& lock, std::size_t index) {
    const HorseshoeSlot& slot = horseshoeSlots.at(index);
    const Handle empty =
        stage.imageUntil("images/puzzles/vavide_stable_stall/tile_empty.png", slot.inCloseUp, slot.filled);
    const Handle tile =
        stage.patch("images/puzzles/vavide_stable_stall/tile.png", slot.inCloseUp, slot.filled);
    mountDisc(stage, lock, index, tile);

    // One hotspot collects a rule for each of the four horseshoes; the description comes last, for
    // a touch that no rule answers.
    Hotspot& touch = stage.hotspot(empty);
    for (const Item horseshoe : {Item::horseshoe_1, Item::horseshoe_2, Item::horseshoe_3, Item::horseshoe_4})
        touch.use(horseshoe, slot.filled).sound(Sfx::placeHorseshoe).hide(empty).show(tile);
    touch.describe(Text::vavideStableStallTile);
}

void addDoors(Stage& stage, const Handle& lion) {
    const Handle left = stage.content.group();
    const Handle right = stage.content.group();
    left.image("images/puzzles/vavide_stable_stall/door_left.jpg", {379, 392});
    right.image("images/puzzles/vavide_stable_stall/door_right.jpg", {661, 392});

    // The callback copies the door and lion handles, since it runs after this function has
    // returned.
    const DiscLock lock{
        .rules = {stage.game.settings.vavideStableStall, solutions::vavideStableStall},
        .solved = solved,
        .onSolved = [=, &stage] {
            stage.record({.sets = {solved}, .spends = {Item::clue_horseshoe_puzzle_parchment}});
            lion.show();
            stage.sound(Sfx::windmillFloor1Panel);
            left.to({.x = -290}, 2000ms);
            right.to({.x = 290}, 2000ms);
        },
    };
    // Even slots ride on the left door and odd ones on the right, so slots 0 and 2 move by -290
    // with it.
    for (std::size_t i = 0; i < horseshoeSlots.size(); ++i)
        stage.layIn(i % 2 == 0 ? left : right, [&] { addSlot(stage, lock, i); });
}

}  // namespace

void stableStallPuzzle(Stage& stage) {
    stage.puzzleCloseUp(SceneId::vavide_stable_stall, Music::vavide);

    const Handle lion = stage.item(Item::lion_statue, "images/items/item_lion_statue.jpg", {521, 490})
        .takeOnce(solved, Text::takeLionStatue, Step::itemLionStatueTaken);
    if (!stage.is(solved)) addDoors(stage, lion);
    // Both masks are laid after the doors, so that the doors slide behind them.
    stage.image("images/puzzles/vavide_stable_stall/mask_left.jpg", {119, 392});
    stage.image("images/puzzles/vavide_stable_stall/mask_right.jpg", {913, 392});
}

}  // namespace dv::vavide
