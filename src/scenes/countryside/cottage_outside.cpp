/*
 * Builds the view of the cottage from outside, with birds, a fast travel point and exits to both
 * trails, the cottage and its garden. The door's state is held in cottageDoorOpen, which governs
 * the open picture and the exit alike.
 */
#include "scenes/countryside/countryside.hpp"
#include "scenes/stage/ambience.hpp"
#include "scenes/stage/birds.hpp"

namespace dv::countryside {

void cottageOutside(Stage& stage) {
    stage.location(Music::main);
    stage.fastTravelPoint(Step::cottageOutsideFastTravelClosed);

    const Handle openDoor =
        stage.patch("images/objects/obj_cottage_door_open.jpg", {394, 445}, Step::cottageDoorOpen);
    perchedBirds(stage, {{{Bird::Facing::right, {581, 630}, {200, 210}, 0.4, 900},
                          {Bird::Facing::right, {673, 694}, {264, 288}, 0.4, 915},
                          {Bird::Facing::right, {727, 771}, {192, 233}, 0.35, 925}}});
    birdCall(stage);

    stage.exit({890, 420, 250, 250}).zoom(SceneId::trail_1, {800, 374});
    stage.polygonHotspot({{665, 550}, {1025, 550}, {1025, 770}, {415, 770}}).fade(SceneId::bridge_trail);
    // The door gets the same flag that openDoor was built with, so a door opened once is drawn
    // open on the next visit.
    stage.exit({400, 440, 200, 250})
        .door(openDoor, Step::cottageDoorOpen, 200ms)
        .sound(Sfx::ladderFootsteps, 0.6).zoom(SceneId::cottage_inside, {385, 422});
    stage.exit({650, 440, 200, 250}).gravel().zoom(SceneId::cottage_garden, {626, 414});
}

}  // namespace dv::countryside
