/*
 * Sets up the hallway between the main hall, dungeon, garden and dining hall. The garden door
 * leads to its puzzle until that is solved.
 */
#include "scenes/vavide/vavide.hpp"

namespace dv::vavide {

void hallway1(Stage& stage) {
    stage.location(Music::vavide);

    const Handle openDoor =
        stage.patch("images/objects/obj_vavide_hallway_1_door_open.jpg", {307, 337}, Step::hallway1DoorOpen);

    stage.exit({550, 270, 275, 350}).sound(Sfx::footstepsStonePath, 0.6)
        .zoom(SceneId::vavide_main_hall_1, {525, 250});
    stage.exit({520, 660, 700, 210}).sound(Sfx::ladderFootsteps, 0.5).slideUp(SceneId::vavide_dungeon_1);
    stage.exit({240, 310, 280, 450})
        .when(Step::hallway1DoorOpen).slideRight(SceneId::vavide_garden)
        .otherwise().swapMusic(Music::puzzle).zoom(SceneId::vavide_hallway_1_door, {288, 305});
    stage.exit({860, 310, 280, 450}).slideLeft(SceneId::vavide_dining_hall);

    // After solving, the step already shows the door open, so it is hidden first and then fades in
    // with its sound.
    stage.solvedReveal([openDoor] { openDoor.hide(); }, [&stage, openDoor] {
        stage.sound(Sfx::doorOpen, 0.5);
        openDoor.fadeIn(400ms);
    });
}

}  // namespace dv::vavide
