/*
 * Joins trail_1, vavide_outside and cliff_top, and shows the portcullis and the handle according
 * to steps that it never sets itself.
 */
#include "scenes/countryside/countryside.hpp"
#include "scenes/stage/ambience.hpp"

namespace dv::countryside {

void trail2(Stage& stage) {
    stage.location(Music::main);
    birdCall(stage);

    stage.patch("images/objects/obj_trail_2_portcullis.jpg", {465, 316}, Step::vavidePortcullisUp);
    // The handle shows only between the two steps, from the crank's placing until it is taken.
    stage.patch("images/objects/obj_trail_2_handle.jpg", {89, 243}, Step::cliffCrankPlaced,
                Step::cliffCrankTaken);

    stage.exit({530, 320, 360, 380}).sound(Sfx::footstepsStonePath, 0.6)
        .zoom(SceneId::vavide_outside, {491, 341});
    stage.exit({570, 640, 520, 230}).fade(SceneId::trail_1);
    stage.exit({160, 340, 280, 450}).gravel().zoom(SceneId::cliff_top, {130, 248});
}

}  // namespace dv::countryside
