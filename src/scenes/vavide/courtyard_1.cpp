/*
 * Sets up the first courtyard, whose pictures and ways out both follow recorded steps.
 */
#include "scenes/vavide/vavide.hpp"

namespace dv::vavide {

void courtyard1(Stage& stage) {
    stage.location(Music::vavide);
    stage.fastTravelPoint(Step::vavideCourtyard1FastTravelClosed);

    const std::string stem = "images/objects/obj_vavide_courtyard_1_";
    const Handle openDoor = stage.patch(stem + "door_open.jpg", {443, 416}, Step::courtyard1DoorOpen);
    stage.patch(stem + "target_open.jpg", {810, 424}, Step::vavideArcheryCompleted);
    stage.patch(stem + "portcullis_up.jpg", {44, 385}, Step::vavidePortcullisUp);

    // Picture and exit depend on the same step, so the way out works just when the portcullis is
    // shown raised. Until then a touch only gives a message.
    stage.exit({120, 380, 240, 480})
        .when(Step::vavidePortcullisUp).swapMusic(Music::main).sound(Sfx::ladderFootsteps, 0.6)
            .zoom(SceneId::vavide_outside, {130, 380})
        .otherwise().say(Text::vavidePortcullisDown);
    stage.exit({945, 490, 200, 550}).slideLeft(SceneId::vavide_courtyard_2);
    stage.exit({665, 675, 360, 170}).slideLeft(SceneId::vavide_courtyard_2);
    // Works with the door patch made above, so the patch has to come first and both must name the
    // same step.
    stage.exit({440, 430, 165, 210}).door(openDoor, Step::courtyard1DoorOpen, 400ms)
        .sound(Sfx::footstepsStonePath, 0.6).zoom(SceneId::vavide_gatehouse, {440, 390});
    stage.exit({780, 430, 130, 150}).swapMusic(Music::puzzle).gravel()
        .zoom(SceneId::vavide_archery, {823, 462}, 3);
}

}  // namespace dv::vavide
