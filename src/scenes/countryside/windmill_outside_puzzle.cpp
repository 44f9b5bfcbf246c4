/*
 * Shows the windmill tile puzzle as a close-up over the windmill_outside scene and lets a kept
 * TileBoard run it.
 */
#include "scenes/countryside/countryside.hpp"
#include "scenes/puzzles/tile_board.hpp"
#include "tables/solutions.hpp"

namespace dv::countryside {

void windmillOutsidePuzzle(Stage& stage) {
    stage.puzzleCloseUp(SceneId::windmill_outside, Music::main);

    // onSolved is what sets the step; the board gets the same step as solvedFlag, so change both
    // together.
    stage.keep<TileBoard>(stage, TileBoard::Setup{
        .parent = stage.content,
        .folder = "images/puzzles/windmill_outside",
        .rules = {stage.game.settings.puzzleWindmillOutsideTiles, solutions::puzzleWindmillOutsideTiles},
        .solvedFlag = Step::windmillCellarDoorPuzzleSolved,
        .onSolved = [&stage] { stage.solve({.sets = {Step::windmillCellarDoorPuzzleSolved}}); },
    });
}

}  // namespace dv::countryside
