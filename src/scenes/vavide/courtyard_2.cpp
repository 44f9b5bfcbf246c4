/*
 * Sets up the second courtyard, which leads to the first one, the main hall and the stable. Its
 * target patch hangs on the same archery step as the first courtyard's, so the two agree.
 */
#include "scenes/vavide/vavide.hpp"

namespace dv::vavide {

void courtyard2(Stage& stage) {
    stage.location(Music::vavide);

    stage.patch("images/objects/obj_vavide_courtyard_2_target_open.jpg", {49, 441},
                Step::vavideArcheryCompleted);

    stage.exit({100, 490, 200, 550}).slideRight(SceneId::vavide_courtyard_1);
    stage.exit({380, 685, 360, 160}).slideRight(SceneId::vavide_courtyard_1);
    stage.exit({900, 370, 260, 450}).slideLeft(SceneId::vavide_main_hall_1);
    stage.exit({330, 450, 180, 250}).sound(Sfx::footstepsStonePath, 0.6)
        .zoom(SceneId::vavide_stable, {326, 425});
}

}  // namespace dv::vavide
