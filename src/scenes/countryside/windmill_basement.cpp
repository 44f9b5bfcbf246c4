/*
 * Builds the basement around a gate that leads to its puzzle while shut and to vavide_dungeon_1
 * once solved. One step picks the exit, its music and the picture of the open gate.
 */
#include "scenes/countryside/countryside.hpp"

namespace dv::countryside {

void windmillBasement(Stage& stage) {
    stage.location(Music::main);

    constexpr Step open = Step::windmillBasementPuzzleCompleted;
    const Handle openGate =
        stage.patch("images/objects/obj_windmill_basement_door_open.jpg", {666, 301}, open);

    stage.exit({170, 350, 300, 500}).sound(Sfx::stepsFootsteps, 0.5).slideDown(SceneId::windmill_floor_1);
    stage.exit({664, 300, 244, 286})
        .when(open).swapMusic(Music::vavide).slideLeft(SceneId::vavide_dungeon_1)
        .otherwise().swapMusic(Music::puzzle).zoom(SceneId::windmill_basement_puzzle, {667, 330});
    stage.item(Item::glass_piece_1, "images/items/item_glass_piece_1.jpg", {165, 495})
        .take(Text::windmillTakeGlassPiece, Step::itemGlassPiece1Taken);

    // With the step set, the open gate is already drawn, so it is hidden before the sound and the
    // fade play its opening.
    stage.solvedReveal([openGate] { openGate.hide(); }, [&stage, openGate] {
        stage.sound(Sfx::metalGateOpening);
        openGate.fadeIn(400ms);
    });
}

}  // namespace dv::countryside
