/*
 * Lays out the castle approach, with moving water and a stream sound started on arrival. One step
 * swaps the lowered portcullis for the raised one and, on the same spot, turns a remark into the
 * way to the courtyard; the trail and the windmill are open either way.
 */
#include "scenes/stage/ambience.hpp"
#include "scenes/vavide/vavide.hpp"

namespace dv::vavide {

void outside(Stage& stage) {
    stage.location(Music::main);

    constexpr Step raised = Step::vavidePortcullisUp;
    const WaterFrames moat = waterFrames(stage.content, "images/objects/obj_vavide_outside_water_",
                                         {412, 433});
    ambientLoopOnArrival(stage, {Sfx::ambienceWaterStream, 0.1});
    stage.onArrival([moat] { rippleWater(moat); });
    stage.imageUntil("images/objects/obj_vavide_outside_portcullis_down.jpg", {362, 237}, raised);
    stage.patch("images/objects/obj_vavide_outside_portcullis_up.jpg", {363, 166}, raised);

    stage.exit({400, 300, 360, 380})
        .when(raised).swapMusic(Music::vavide).sound(Sfx::ladderFootsteps, 0.6)
            .zoom(SceneId::vavide_courtyard_1, {365, 259})
        .otherwise().say(Text::vavidePortcullisDown);
    stage.exit({420, 640, 640, 230}).fade(SceneId::trail_2);
    stage.exit({890, 440, 270, 400}).zoom(SceneId::windmill_outside, {890, 370});
}

}  // namespace dv::vavide
