/*
 * Builds the stop on the rope, with a sound on entry and exits to the tower room and the tower.
 */
#include "scenes/vavide/vavide.hpp"

namespace dv::vavide {

void towerWindow(Stage& stage) {
    stage.location(Music::vavide);
    stage.sound(Sfx::downRope);

    stage.exit({590, 360, 160, 300}).fade(SceneId::vavide_tower_room);
    stage.exit({740, 240, 90, 480}).slideDown(SceneId::vavide_tower);
}

}  // namespace dv::vavide
