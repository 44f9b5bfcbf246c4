/*
 * Lays out the graveyard with its birds, the way back to the church and eight graves that open as
 * close-ups. The pictures of the fourth grave depend on saved steps, so digging done in its
 * close-up shows here too.
 */
#include "scenes/countryside/countryside.hpp"
#include "scenes/stage/ambience.hpp"
#include "scenes/stage/birds.hpp"

namespace dv::countryside {

void cemetery(Stage& stage) {
    stage.location(Music::main);

    // All four pictures share this point, and their steps are the ones that `hollowGrave` sets,
    // from the first spadeful to the open door.
    constexpr Point hole{860, 418};
    stage.patch("images/objects/obj_cemetery_hole_1.jpg", hole, Step::grave4Hole1);
    stage.patch("images/objects/obj_cemetery_hole_2.jpg", hole, Step::grave4Hole2);
    stage.patch("images/objects/obj_cemetery_hole_3.jpg", hole, Step::grave4Hole3);
    stage.patch("images/objects/obj_cemetery_hole_door_open.jpg", hole, Step::grave4DoorOpen);
    perchedBirds(stage, {{{Bird::Facing::right, {327, 537}, {110, 163}, 0.4, 470},
                          {Bird::Facing::left, {654, 750}, {207, 258}, 0.4, 500},
                          {Bird::Facing::left, {840, 915}, {162, 224}, 0.4, 540}}});
    birdCall(stage);

    // Areas are centre and size, so the first grave spans x 136 to 256. No two of the nine
    // overlap, and their order does not matter.
    stage.exit({630, 665, 400, 200}).fade(SceneId::church_outside);
    stage.exit({196, 321, 120, 120}).zoom(SceneId::cemetery_grave_1, {199, 372}, 3);
    stage.exit({398, 321, 120, 120}).zoom(SceneId::cemetery_grave_2, {383, 372}, 3);
    stage.exit({570, 321, 120, 120}).zoom(SceneId::cemetery_grave_3, {572, 372}, 3);
    stage.exit({770, 360, 110, 200}).zoom(SceneId::cemetery_grave_4, {760, 372}, 3);
    stage.exit({133, 490, 130, 180}).zoom(SceneId::cemetery_grave_5, {183, 500}, 3);
    stage.exit({343, 490, 130, 180}).zoom(SceneId::cemetery_grave_6, {348, 500}, 3);
    stage.exit({640, 470, 110, 150}).zoom(SceneId::cemetery_grave_7, {651, 500}, 3);
    stage.exit({900, 470, 120, 170}).zoom(SceneId::cemetery_grave_8, {824, 500}, 3);
}

}  // namespace dv::countryside
