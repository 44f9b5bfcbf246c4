/*
 * Sets up the churchyard, with its birds and its ways to the trail, the cemetery, the church and
 * the clue stone.
 */
#include "scenes/countryside/countryside.hpp"
#include "scenes/stage/ambience.hpp"
#include "scenes/stage/birds.hpp"

namespace dv::countryside {

void churchOutside(Stage& stage) {
    stage.location(Music::main);

    // The exit below gets this handle and the same step, so the door picture and the saved state
    // agree.
    const Handle openDoor = stage.patch("images/objects/obj_church_outside_door_open.jpg", {629, 452},
                                        Step::churchOutsideDoorOpen);
    // No exit here opens this one; its step is set in the close-up, when the key is used.
    stage.patch("images/objects/obj_church_outside_clue_door_open.jpg", {920, 459},
                Step::churchOutsideClueDoorOpen);
    perchedBirds(stage, {{{Bird::Facing::right, {204, 250}, {254, 261}, 0.4, 411},
                          {Bird::Facing::right, {338, 364}, {344, 366}, 0.4, 450},
                          {Bird::Facing::right, {371, 414}, {280, 305}, 0.4, 477}}});
    birdCall(stage);

    // Two areas lead back to the trail. They overlap near the left edge, which makes no
    // difference, as both do the same.
    stage.exit({75, 480, 150, 350}).sound(Sfx::footstepsStonePath, 0.6).fade(SceneId::trail_1);
    stage.exit({380, 665, 650, 200}).sound(Sfx::footstepsStonePath, 0.6).fade(SceneId::trail_1);
    stage.exit({320, 460, 300, 260}).gravel().zoom(SceneId::cemetery, {321, 471});
    stage.exit({630, 450, 200, 200})
        .door(openDoor, Step::churchOutsideDoorOpen, 200ms, 0.3)
        .sound(Sfx::ladderFootsteps, 0.6).zoom(SceneId::church_inside, {631, 445});
    stage.exit({920, 450, 120, 120}).swapMusic(Music::puzzle).zoom(SceneId::church_outside_clue, {890, 455});
}

}  // namespace dv::countryside
