/*
 * Sets up a balcony with a bird call and two ways out, one of which is climbed with its own sound.
 */
#include "scenes/stage/ambience.hpp"
#include "scenes/vavide/vavide.hpp"

namespace dv::vavide {

void bedroomBalcony(Stage& stage) {
    stage.location(Music::vavide);
    birdCall(stage);

    stage.exit({550, 340, 160, 300}).slideRight(SceneId::vavide_bedroom);
    stage.exit({219, 220, 270, 430}).sound(Sfx::climbLatticeVines, 0.5)
        .slideDown(SceneId::vavide_spell_casting_room_balcony);
}

}  // namespace dv::vavide
