/*
 * Lays out the bedroom, where a rug covers a hatch to a hidden room. One hotspot carries the whole
 * sequence, and its two flags also decide which pictures show from the start.
 */
#include "scenes/vavide/vavide.hpp"

namespace dv::vavide {

void bedroom(Stage& stage) {
    stage.location(Music::vavide);
    stage.fastTravelPoint(Step::vavideBedroomFastTravelClosed);
    stage.shiftWhenWide(-40);

    constexpr Step lifted = Step::vavideBedroomRugLifted;
    constexpr Step opened = Step::vavideBedroomDoorOpen;
    const Handle rug = stage.patch("images/objects/obj_vavide_bedroom_rug_lifted.jpg", {651, 567}, lifted);
    const Handle hatch = stage.patch("images/objects/obj_vavide_bedroom_door_open.jpg", {599, 461}, opened);

    // The latest state comes first, as the rug's flag is still set once the hatch is open. A touch
    // lifts the rug, the pry bar then opens the hatch, and the next touch leads through it.
    stage.hotspot(stage.content.touchArea({580, 560, 300, 190}).setRotation(-5))
        .when(opened).sound(Sfx::ladderFootsteps, 0.5).slideUp(SceneId::vavide_bedroom_hidden_room)
        .unless(lifted).set(lifted).sound(Sfx::moveCloth).fadeIn(rug, 400ms)
        .use(Item::pry_bar, opened).sound(Sfx::openHatch).fadeIn(hatch, 400ms)
        .describe(Text::vavideBedroomDoorClosed).sound(Sfx::hatchLockedShut, 2);
    stage.exit({90, 310, 180, 450}).sound(Sfx::ladderFootsteps, 0.5)
        .zoom(SceneId::vavide_main_hall_1, {130, 250});
    stage.exit({930, 310, 180, 450}).slideLeft(SceneId::vavide_bedroom_balcony);
}

}  // namespace dv::vavide
