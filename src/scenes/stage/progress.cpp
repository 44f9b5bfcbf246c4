/*
 * Applies a rule's progress to the game: the item given, the flags, the save, the items spent and
 * the solved clue's photo. Flags come before spending, because they tell whether an item still has
 * work to do.
 */
#include "scenes/stage/progress.hpp"

#include "lib/game.hpp"

namespace dv {
namespace {

// Lists the reusable items with the flags of their jobs. An item that is not listed goes at its
// first use.
bool hasJobsLeft(const Steps& steps, Item item) {
    using enum Step;
    switch (item) {
        case Item::pickaxe: return !steps.all({dungeonCellCracks3, itemShardTaken, mirrorWorld1IceBroken});
        case Item::flint: return !steps.all({kitchenFireLit, minePathLit, trail1PathLit});
        case Item::trowel: return !steps.all({itemHerbsTaken, itemMandrakeTaken, itemFlowerTaken});
        case Item::magnet: return !steps.all({dungeonCellHorseshoeFound, itemFlintFound});
        case Item::pry_bar: return !steps.all({vavideBedroomDoorOpen, mainHall2RoomTileLifted});
        case Item::chalk: return !steps.all({churchOutsideChalk3, mine1ClueChalk3});
        case Item::lit_torch: return !steps.all({trail1PathLit, minePathLit});
        case Item::breathing_apparatus: return !steps.all({itemDockWaterTabletTaken, itemYellowBallTaken});
        default: return false;
    }
}

void spend(Game& game, Item item) {
    if (!hasJobsLeft(game.steps, item))
        game.inventory.removeItemFromInventory(item);
    else if (item != Item::lit_torch)
        game.inventory.clearSelectedItem();
}

}  // namespace

void record(Game& game, const Progress& progress) {
    if (progress.gives) game.inventory.addItemToInventory(*progress.gives);

    for (const Step flag : progress.sets) game.steps[flag] = true;
    for (const Step flag : progress.clears) game.steps[flag] = false;
    if (!progress.sets.empty() || !progress.clears.empty()) game.core.saveSteps();

    // If this very touch sets the last of the chalk's two flags, the chalk is removed now.
    for (const Item item : progress.spends) spend(game, item);
    if (progress.solves) game.core.removeCameraPhoto(*progress.solves);
}

}  // namespace dv
