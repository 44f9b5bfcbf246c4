/*
 * Sets up the church interior, with ways to the yard, the bell tower and a clue.
 */
#include "scenes/countryside/countryside.hpp"

namespace dv::countryside {

void churchInside(Stage& stage) {
    stage.location(Music::main);

    // Picture and exit share one step, so a door once opened is found open.
    const Handle openDoor =
        stage.patch("images/objects/obj_church_inside_door_open.jpg", {551, 304}, Step::churchInsideDoorOpen);

    stage.exit({170, 350, 300, 500}).gravel().zoom(SceneId::church_outside, {130, 314});
    stage.exit({550, 300, 250, 350})
        .door(openDoor, Step::churchInsideDoorOpen, 200ms)
        .sound(Sfx::stepsFootsteps, 0.5).slideDown(SceneId::church_bell_tower);
    stage.exit({940, 440, 150, 150}).zoom(SceneId::church_inside_clue, {890, 420});
}

}  // namespace dv::countryside
