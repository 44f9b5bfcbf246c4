/*
 * Shows a tree whose door leads to its puzzle while shut and to the room inside once
 * forest2DoorOpen is set. That flag also leaves the door out of a newly built scene, so
 * solvedReveal gets one callback that shows it again and another that slides it open.
 */
#include "scenes/countryside/countryside.hpp"
#include "scenes/stage/ambience.hpp"

namespace dv::countryside {
namespace {

// The short shift and shrink are awaited, so the sideways slide starts from x 446.
Script slideOpen(Stage& stage, Handle door) {
    stage.sound(Sfx::treeDoorSlide, 0.5);
    co_await door.to({.x = 446, .y = 346, .scale = 0.9}, 500ms);
    door.to({.x = 350}, 1500ms);
}

}  // namespace

void forest2(Stage& stage) {
    stage.location(Music::vavide);
    ambientLoopOnArrival(stage, wind(11));

    const Handle door =
        stage.imageUntil("images/objects/obj_forest_2_tree_door.png", {450, 340}, Step::forest2DoorOpen);
    stage.image("images/objects/obj_forest_2_mask.png", {365, 342});

    stage.exit({400, 300, 220, 320})
        .when(Step::forest2DoorOpen).sound(Sfx::stepsFootsteps, 0.5).slideUp(SceneId::forest_2_room)
        .otherwise().swapMusic(Music::puzzle).zoom(SceneId::forest_2_tree_puzzle, {355, 268});
    stage.exit({850, 340, 330, 450}).slideLeft(SceneId::forest_1);
    stage.item(Item::glass_piece_3, "images/items/item_glass_piece_3.jpg", {592, 589})
        .take(Text::forest2TakeGlassPiece, Step::itemGlassPiece3Taken);

    stage.solvedReveal([door] { door.show(); }, [&stage, door] { slideOpen(stage, door); });
}

}  // namespace dv::countryside
