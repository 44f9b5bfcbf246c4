/*
 * Builds the stairs between the main hall, the tower and the tower room. The room's door stays
 * locked until a first visit by way of the tower window has set vavideTowerRoomDoorOpen, which
 * also shows the open door.
 */
#include "scenes/vavide/vavide.hpp"

namespace dv::vavide {

void towerStairs(Stage& stage) {
    stage.location(Music::vavide);

    stage.patch("images/objects/obj_vavide_tower_stairs_door_open.jpg", {682, 300},
                Step::vavideTowerRoomDoorOpen);

    stage.exit({180, 460, 340, 600}).sound(Sfx::stepsFootsteps, 0.5).fade(SceneId::vavide_main_hall_2);
    stage.exit({650, 270, 190, 380})
        .when(Step::vavideTowerRoomDoorOpen).slideLeft(SceneId::vavide_tower_room)
        .otherwise().sound(Sfx::hatchLockedShut, 2).say(Text::vavideTowerDoorLocked);
    stage.exit({900, 300, 230, 580}).sound(Sfx::stepsFootsteps, 0.5).slideDown(SceneId::vavide_tower);
}

}  // namespace dv::vavide
