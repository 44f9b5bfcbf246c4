#include <gmock/gmock.h>

#include <algorithm>

#include "playthrough/walker.hpp"

namespace dv {
namespace {

using enum Step;

/// One use of a tool: the flag that it sets, then any that must wait with it.
using Job = std::vector<Step>;

/// A tool with several jobs.
struct Tool {
    Item item;
    std::vector<Job> jobs;  ///< in no particular order
    /// Whether it may still be in the satchel at the end: the hook hangs wherever it was used last, and the
    /// flint's last torch holder may have been lit with the torch.
    bool mayStay = false;
};

void PrintTo(const Tool& tool, std::ostream* out) {
    *out << nameOf(tool.item);
}

const Tool tools[] = {
    {Item::grappling, {{gatehouseTowerItemPickaxeTaken}, {vavideTowerRoomDoorFound}}, true},
    {Item::pickaxe, {{dungeonCellCracks3}, {itemShardTaken}, {mirrorWorld1IceBroken}}},
    // There is one torch: the holder that is lit first has it.
    {Item::flint,
     {{kitchenFireLit}, {trail1PathLit, trail1TorchPlaced}, {minePathLit, mineTorchPlaced}},
     true},
    {Item::trowel, {{itemHerbsTaken}, {itemMandrakeTaken}, {itemFlowerTaken}}},
    {Item::magnet, {{dungeonCellHorseshoeFound}, {itemFlintFound}}},
    {Item::pry_bar, {{vavideBedroomDoorOpen}, {mainHall2RoomTileLifted}}},
    {Item::chalk, {{mine1ClueChalk3}, {churchOutsideChalk3}}},
    {Item::breathing_apparatus, {{itemDockWaterTabletTaken}, {itemYellowBallTaken}}},
};

/// Plays a new game through, doing the jobs in this order and everything else as the hints say. What needs a
/// job that is still to come waits for it.
void playInOrder(const Tool& tool, const std::vector<Job>& order) {
    Player player;
    Walker walker(player);
    walker.sitDown();
    for (auto due = order.begin(); due != order.end(); ++due) {
        walker.postponed.clear();
        for (auto later = due + 1; later != order.end(); ++later)
            walker.postponed.insert(walker.postponed.end(), later->begin(), later->end());
        for (int errands = 0; !walker.is(due->front()); ++errands) {
            ASSERT_LT(errands, 400) << "going in circles before " << nameOf(due->front());
            const auto step = walker.hintedStep();
            ASSERT_TRUE(step) << "nothing left to do before " << nameOf(due->front());
            try {
                walker.followHint();
            } catch (const std::exception& error) {
                ASSERT_TRUE(*step != due->front()) << error.what();
                walker.postponed.push_back(*step);
            }
            for (auto later = due + 1; later != order.end(); ++later)
                ASSERT_FALSE(walker.is(later->front()))
                    << nameOf(later->front()) << " came before " << nameOf(due->front());
        }
    }
    walker.postponed.clear();
    walker.followHints();
    walker.press(Text::btnContinue);
    EXPECT_TRUE(player.saved(Step::completedGame));
    EXPECT_TRUE(tool.mayStay || !player.holds(tool.item));
}

class ToolOrders : public testing::TestWithParam<Tool> {};

TEST_P(ToolOrders, TheGameCanBeFinishedWhateverTheOrderOfTheJobs) {
    const Tool& tool = GetParam();
    std::vector<Job> order = tool.jobs;
    std::ranges::sort(order);
    do {
        std::string name(nameOf(tool.item));
        for (const Job& job : order) (name += ", then ") += nameOf(job.front());
        SCOPED_TRACE(name);
        try {
            playInOrder(tool, order);
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what();
        }
    } while (std::ranges::next_permutation(order).found);
}

// A new game reaches the castle only down the cliff's steps, so the crank has always turned them first. A
// save made otherwise may hold the crank with the tree's socket never turned.
TEST(ToolOrders, TheCrankTriedInTheCastleFirstLeavesTheGameWinnable) {
    Player player;
    const Walker walker(player);
    walker.sitDown();
    while (walker.hint() != HintKey::takeCliffTopCrank) walker.followHint();
    Game& game = player.game();
    game.steps[cliffCrankPlaced] = game.steps[cliffStepsRevealed] = false;
    game.core.saveSteps();
    game.inventory.addItemToInventory(Item::crank);
    player.restart();

    walker.goTo(SceneId::vavide_throne_passage_1);
    walker.use(Item::crank, {906, 350});
    EXPECT_TRUE(player.reads(Text::thronePassage1Socket));
    ASSERT_TRUE(player.holds(Item::crank));
    walker.followHints();
    walker.press(Text::btnContinue);
    EXPECT_TRUE(player.saved(Step::completedGame));
}

INSTANTIATE_TEST_SUITE_P(EveryTool, ToolOrders, testing::ValuesIn(tools),
                         [](const auto& tool) { return std::string(nameOf(tool.param.item)); });

}  // namespace
}  // namespace dv
