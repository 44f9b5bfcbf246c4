/*
 * Links the windmill's first floor to its neighbours, with a trap door that opens when the gears
 * are complete. The step that opens it is set in the gears close-up; here it ends that zoom and
 * turns the trap door's remark into an exit.
 */
#include "scenes/countryside/countryside.hpp"

namespace dv::countryside {

void windmillFloor1(Stage& stage) {
    stage.location(Music::main);

    constexpr Step open = Step::windmillFloor1TrapDoorOpen;
    stage.patch("images/objects/obj_windmill_floor_1_gears.jpg", {673, 257}, open);
    const Handle trapDoor =
        stage.imageUntil("images/objects/obj_windmill_floor_1_trap_door.png", {380, 480}, open);
    // Placed after the trap door so that the door slides down behind it.
    stage.image("images/objects/obj_windmill_floor_1_floor_mask.png", {382, 563});

    stage.exit({890, 310, 240, 600}).sound(Sfx::stepsFootsteps, 0.5).slideDown(SceneId::windmill_floor_2);
    stage.exit({670, 260, 150, 120}).until(open).zoom(SceneId::windmill_floor_1_gears, {673, 257});
    stage.exit({90, 350, 180, 500}).sound(Sfx::footstepsStonePath, 0.6)
        .zoom(SceneId::windmill_outside, {130, 275});
    stage.exit({380, 480, 350, 150})
        .when(open).sound(Sfx::stepsFootsteps, 0.5).slideUp(SceneId::windmill_basement)
        .otherwise().say(Text::windmillTrapDoor);

    // Once the step is set the door is no longer shown, so it is brought back first and then
    // lowered from 480 to 580.
    stage.solvedReveal([trapDoor] { trapDoor.show(); }, [&stage, trapDoor] {
        stage.sound(Sfx::windmillFloor1Panel, 0.5);
        trapDoor.to({.y = 580}, 2500ms);
    });
}

}  // namespace dv::countryside
