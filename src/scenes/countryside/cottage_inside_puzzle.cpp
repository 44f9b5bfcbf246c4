/*
 * Hides a pruning knife behind a door that carries a tile puzzle. TileBoard reports the solution
 * through onSolved, which starts openDoor; that records the solved flag, shows the knife and
 * slides the door away. On a later visit the flag builds the door already aside.
 */
#include <fmt/core.h>

#include "scenes/countryside/countryside.hpp"
#include "scenes/puzzles/tile_board.hpp"
#include "tables/solutions.hpp"

namespace dv::countryside {
namespace {

constexpr Step solved = Step::cottageInsidePuzzleCompleted;
constexpr double doorAside = 600;

// The solution is recorded before the first wait, so leaving during the animation does not lose
// it.
Script openDoor(Stage& stage, Handle door, Handle knife) {
    stage.record({.sets = {solved}, .solves = Photo::dungeon_cell});
    knife.show();
    co_await stage.wait(500ms);
    stage.sound(Sfx::woodDoorSlide);
    door.to({.x = doorAside}, 1500ms);
}

// Prints a line for each tile, its number from 1 and its centre: a first tile at 200, 150 gives "1
// 200 150".
void printTiles(Game& game) {
    for (int number = 1; const TileCenter tile : game.settings.cottageInsidePuzzle)
        game.runtime.system.print(fmt::format("{} {} {}", number++, tile.x, tile.y));
}

}  // namespace

void cottageInsidePuzzle(Stage& stage) {
    stage.puzzleCloseUp(SceneId::cottage_inside, Music::main);

    stage.exit({520, 288, 330, 120}).when(solved).zoom(SceneId::cottage_inside_puzzle_clue, {512, 272}, 3);
    const Handle knife = stage.item(Item::pruning_knife, "images/items/item_pruning_knife.jpg", {516, 477})
        .takeOnce(solved, Text::takePruningKnife, Step::itemPruningKnifeTaken);

    // Door picture and tiles share this parent, so one offset moves them together.
    const Handle door = stage.content.group({stage.is(solved) ? doorAside : 0, 0});
    door.image("images/puzzles/cottage_inside/door.jpg", {519, 369}).blockTouches();
    stage.keep<TileBoard>(stage, TileBoard::Setup{
        .parent = door,
        .folder = "images/puzzles/cottage_inside",
        .rules = {stage.game.settings.cottageInsidePuzzle, solutions::cottageInsidePuzzle},
        .solvedFlag = solved,
        .onSolved = [&stage, door, knife] { openDoor(stage, door, knife); },
        .onSwap = [&stage] { printTiles(stage.game); },
    });
    stage.image("images/puzzles/cottage_inside/mask.jpg", {915, 366});
}

}  // namespace dv::countryside
