/*
 * Shows the puzzle's clue and has its first visit photographed, with cottageInsidePuzzleClueFound
 * as the flag passed along.
 */
#include "scenes/countryside/countryside.hpp"
#include "scenes/stage/clue.hpp"

namespace dv::countryside {

void cottageInsidePuzzleClue(Stage& stage) {
    stage.closeUp(SceneId::cottage_inside_puzzle, Music::puzzle);
    photographOnFirstVisit(stage, Photo::cottage_inside_puzzle, Step::cottageInsidePuzzleClueFound);
}

}  // namespace dv::countryside
