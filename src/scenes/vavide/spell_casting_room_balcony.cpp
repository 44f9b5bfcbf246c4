/*
 * Links the balcony sideways to the spell casting room and, by climbing the vines, to the bedroom
 * balcony.
 */
#include "scenes/vavide/vavide.hpp"

namespace dv::vavide {

void spellCastingRoomBalcony(Stage& stage) {
    stage.location(Music::vavide);

    stage.exit({550, 340, 160, 300}).slideRight(SceneId::vavide_spell_casting_room);
    stage.exit({226, 480, 270, 580}).sound(Sfx::climbLatticeVines, 0.5)
        .slideUp(SceneId::vavide_bedroom_balcony);
}

}  // namespace dv::vavide
