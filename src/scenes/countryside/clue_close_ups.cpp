/*
 * Builds close-ups of clues, each with its way back and music, and has photographOnFirstVisit take
 * the picture. For the trail sign and the church clue the result of that call decides whether
 * introduceCamera follows, so the photograph has to come first.
 */
#include "scenes/countryside/countryside.hpp"
#include "scenes/stage/clue.hpp"

namespace dv::countryside {

void trail1Sign(Stage& stage) {
    stage.closeUp(SceneId::trail_1, Music::main);
    if (photographOnFirstVisit(stage, Photo::trail_1_sign)) introduceCamera(stage);
}

void churchInsideClue(Stage& stage) {
    stage.closeUp(SceneId::church_inside, Music::main);
    if (photographOnFirstVisit(stage, Photo::church_inside)) introduceCamera(stage);
}

void cottageInsidePuzzleClue(Stage& stage) {
    stage.closeUp(SceneId::cottage_inside_puzzle, Music::puzzle);
    photographOnFirstVisit(stage, Photo::cottage_inside_puzzle);
}

void graveHiddenRoomClue(Stage& stage) {
    stage.closeUp(SceneId::grave_hidden_room, Music::main);
    photographOnFirstVisit(stage, Photo::grave_hidden_room);
}

}  // namespace dv::countryside
