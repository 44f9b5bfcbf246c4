/*
 * Lays out a grid of tiles that cycle through blank, left and right, and solves the puzzle once
 * the whole grid equals the solution. The marks live in the game's settings, so the grid reopens
 * as it was left. Each touch starts its own turnOver, which writes the next mark through the
 * tile's pointer, saves, and then compares all tiles.
 */
#include "scenes/countryside/countryside.hpp"
#include "tables/solutions.hpp"

namespace dv::countryside {
namespace {

// state points into the settings array itself, so a change through it is what the save and the
// comparison see.
struct Tile {
    TreeTile* state;
    Handle leftMark;
    Handle rightMark;
    Handle shadow;
};

constexpr TreeTile after(TreeTile mark) {
    switch (mark) {
        case TreeTile::blank: return TreeTile::left;
        case TreeTile::left: return TreeTile::right;
        default: return TreeTile::blank;
    }
}

/// The tile sinks into shadow and comes back with its next mark. Every touch counts, however quick.
Script turnOver(Stage& stage, Tile tile) {
    stage.sound(Sfx::forest2TileChange);
    tile.leftMark.fadeOut(300ms);
    tile.rightMark.fadeOut(300ms);
    co_await tile.shadow.fadeIn(300ms);
    // Turns can overlap, so one that wakes after the puzzle is solved must leave the winning grid
    // alone.
    if (stage.is(Step::forest2DoorOpen)) co_return;

    *tile.state = after(*tile.state);
    stage.game.core.saveSettings();
    // An overlapping turn may still be fading the marks; cancelling first lets the newest state
    // win.
    tile.leftMark.cancelTweens().to({.alpha = *tile.state == TreeTile::left ? 1 : 0}, 300ms);
    tile.rightMark.cancelTweens().to({.alpha = *tile.state == TreeTile::right ? 1 : 0}, 300ms);
    co_await tile.shadow.fadeOut(300ms);

    if (stage.game.settings.forest2TreeTiles != solutions::forest2TreeTiles) co_return;
    stage.solve({.sets = {Step::forest2DoorOpen}, .solves = Photo::vavide_garden});
}

}  // namespace

void forest2TreePuzzle(Stage& stage) {
    stage.puzzleCloseUp(SceneId::forest_2, Music::vavide);

    for (int cell = 0; TreeTile& state : stage.game.settings.forest2TreeTiles) {
        // Four tiles to a row, 100 apart: cell 5 is column 1, row 1, at (462, 327).
        const Point at{362 + 100 * (cell % 4), 227 + 100 * (cell / 4)};
        const Tile tile{&state,
                        stage.image("images/puzzles/forest_2_tree/left.jpg", at)
                            .show(state == TreeTile::left),
                        stage.image("images/puzzles/forest_2_tree/right.jpg", at)
                            .show(state == TreeTile::right),
                        stage.hidden("images/puzzles/forest_2_tree/shadow.png", at)};
        stage.hotspot({at, Size{100, 100}}).until(Step::forest2DoorOpen)
            .run([&stage, tile] { turnOver(stage, tile); });
        ++cell;
    }
}

}  // namespace dv::countryside
