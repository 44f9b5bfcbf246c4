#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "support/player.hpp"
#include "tables/solutions.hpp"

namespace dv {
namespace {

/// A puzzle close-up that leads back by itself once solved, and the opening that its parent then plays.
struct SolvedPuzzle {
    SceneId scene;
    std::vector<Item> items;
    /// Brings the puzzle to one touch from solved, and says where that touch goes.
    std::function<Point(Player&)> nearlySolve;
    Step solved;
    /// How long the close-up waits before it leads back.
    Millis pause;
    SceneId parent;
    Sfx opening;
};

void touchTimes(Player& player, Point at, int times) {
    for (int time = 0; time < times; ++time) player.touch(at);
}

std::vector<SolvedPuzzle> solvedPuzzles() {
    const auto wheels = [](Player& player) {
        touchTimes(player, {265, 270}, 7);
        touchTimes(player, {429, 270}, 4);
        touchTimes(player, {593, 270}, 1);
        touchTimes(player, {757, 270}, 2);
        return Point{757, 270};
    };
    const auto treeTiles = [](Player& player) {
        const auto cell = [](std::size_t i) { return Point{362.0 + 100 * (i % 4), 227.0 + 100 * (i / 4)}; };
        // Every tile starts blank: one touch gives it the left mark, two the right. The first tile, which
        // wants the right mark, is left one touch short.
        for (std::size_t i = 0; i < 16; ++i) {
            const TreeTile mark = solutions::forest2TreeTiles.at(i);
            const int touches = mark == TreeTile::left ? 1 : mark == TreeTile::right ? 2 : 0;
            touchTimes(player, cell(i), i == 0 ? touches - 1 : touches);
        }
        player.wait(1s);
        return cell(0);
    };
    const auto hatchTiles = [](Player& player) {
        const auto& tiles = player.game().settings.puzzleWindmillOutsideTiles;
        const auto& solution = solutions::puzzleWindmillOutsideTiles;
        const auto at = [](TileCenter tile) { return Point{tile.x, tile.y}; };
        const auto firstWrong = [&] {
            return static_cast<std::size_t>(std::ranges::mismatch(tiles, solution).in1 - tiles.begin());
        };
        const auto wrong = [&] {
            int count = 0;
            for (std::size_t i = 0; i < tiles.size(); ++i) count += tiles[i] != solution[i] ? 1 : 0;
            return count;
        };
        while (wrong() > 2) {
            const std::size_t i = firstWrong();
            player.tap(at(tiles[i]));
            player.tap(at(solution[i]));
        }
        // The last two lie in each other's places.
        const std::size_t i = firstWrong();
        player.tap(at(tiles[i]));
        return at(solution[i]);
    };
    const auto safe = [](Player& player) {
        for (const Point button : {Point{514, 260}, {514, 260}, {514, 500}, {514, 500}, {400, 383}})
            player.tap(button);
        return Point{640, 383};
    };
    const auto select = [](Item item, Point on) {
        return [item, on](Player& player) {
            player.select(item);
            return on;
        };
    };

    using enum SceneId;
    // clang-format off
    return {
        {windmill_basement_puzzle, {}, wheels, Step::windmillBasementPuzzleCompleted, 500ms, windmill_basement,
         Sfx::metalGateOpening},
        {forest_3_bracket, {Item::shard}, select(Item::shard, {600, 370}), Step::forest3ShardPlaced, 300ms,
         forest_3, Sfx::crystalBallFlash},
        {forest_2_tree_puzzle, {}, treeTiles, Step::forest2DoorOpen, 500ms, forest_2, Sfx::treeDoorSlide},
        {windmill_outside_puzzle, {}, hatchTiles, Step::windmillCellarDoorPuzzleSolved, 500ms, windmill_outside,
         Sfx::chestOpen},
        {windmill_floor_2_puzzle, {}, safe, Step::windmillFloor2PuzzleCompleted, 500ms, windmill_floor_2,
         Sfx::windmillSafeOpen},
        {windmill_floor_1_gears, {Item::gear}, select(Item::gear, {530, 400}), Step::windmillFloor1TrapDoorOpen,
         1500ms, windmill_floor_1, Sfx::windmillFloor1Panel},
    };
    // clang-format on
}

// Going back during the pause after a win reaches the parent at once, in its solved state, and the
// return that was due is dropped: it neither overtakes the way back nor plays the parent's opening. Once
// the return is on its way, the key changes nothing.
TEST(PuzzleReturn, TheBackKeyDuringThePauseReachesTheParentWithoutTheOpening) {
    for (const SolvedPuzzle& puzzle : solvedPuzzles()) {
        const std::pair<std::optional<Millis>, bool> moments[] = {{std::nullopt, true},
                                                                  {0ms, false},
                                                                  {puzzle.pause / 2, false},
                                                                  {puzzle.pause - 50ms, false},
                                                                  {puzzle.pause + 100ms, true}};
        for (const auto& [backAfter, opens] : moments) {
            SCOPED_TRACE(testing::Message() << nameOf(puzzle.scene) << ", back after "
                                            << (backAfter ? backAfter->count() : -1) << " ms");
            Player player;
            player.resumeAt(puzzle.scene, puzzle.items);
            const Point last = puzzle.nearlySolve(player);
            ASSERT_FALSE(player.saved(puzzle.solved));
            player.touch(last);
            for (int tick = 0; tick < 100 && !player.saved(puzzle.solved); ++tick) player.wait(10ms);
            ASSERT_TRUE(player.saved(puzzle.solved));

            const int openings = player.heard(puzzle.opening);
            if (backAfter) {
                player.wait(*backAfter);
                player.key(platform::Key::escape);
            }
            player.settle();
            player.wait(3s);
            EXPECT_EQ(player.scene(), puzzle.parent);
            EXPECT_EQ(player.heard(puzzle.opening) - openings, opens ? 1 : 0);
            EXPECT_TRUE(player.game().groupHUDVisible);
        }
    }
}

}  // namespace
}  // namespace dv
