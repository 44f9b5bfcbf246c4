/*
 * Builds a cliff scene in which one flag, lifted, ties together the cloth picture, the red ball
 * and the cloth's hotspot. The first touch sets it and fades cloth and ball in; on later visits
 * the flag alone puts them there. The puzzle's own flag adds the moved stone.
 */
#include "scenes/countryside/countryside.hpp"
#include "scenes/stage/ambience.hpp"

namespace dv::countryside {

void cliffSide2(Stage& stage) {
    stage.location(Music::main);
    ambientLoopOnArrival(stage, wind(11));

    constexpr Step lifted = Step::cliffSide2ClothLifted;
    const Handle liftedCloth = stage.patch("images/objects/obj_cliff_side_2_cloth.jpg", {351, 453}, lifted);
    stage.patch("images/objects/obj_cliff_side_2_stone_moved.jpg", {625, 338},
                Step::cliffSide2PuzzleCompleted);
    const Handle ball = stage.item(Item::red_ball, "images/items/item_red_ball.jpg", {351, 453})
        .takeOnce(lifted, Text::takeRedBall, Step::itemRedBallTaken);

    stage.exit({887, 372, 290, 320}).slideLeft(SceneId::cliff_side_1);
    stage.exit({577, 334, 140, 140}).swapMusic(Music::puzzle).zoom(SceneId::cliff_side_2_puzzle, {578, 333});
    stage.hotspot({350, 450, 200, 150}).until(lifted)
        .set(lifted).sound(Sfx::moveCloth).fadeIn(liftedCloth, 400ms).fadeIn(ball, 400ms);
}

}  // namespace dv::countryside
