/*
 * Sets up the cliff face, where a solved dial puzzle makes a stone platform slide out and opens
 * the way onward. The scene is built in its current state, and the slide is played only as a
 * reveal.
 */
#include "scenes/countryside/countryside.hpp"
#include "scenes/stage/ambience.hpp"

namespace dv::countryside {

void cliffSide1(Stage& stage) {
    stage.location(Music::main);
    ambientLoopOnArrival(stage, wind(9));
    stage.fastTravelPoint(Step::cliffSide1FastTravelClosed);

    constexpr Step solved = Step::cliffSide1PuzzleCompleted;
    // Static, so the callbacks below can use both points without capturing them.
    static constexpr Point inRock{122, 479};
    static constexpr Point slidOut{161, 511};
    const std::string stem = "images/objects/obj_cliff_side_1_";
    const Handle shadow = stage.patch(stem + "platform_shadow.jpg", {173, 540}, solved);
    const Handle slab = stage.image(stem + "platform.png", stage.is(solved) ? slidOut : inRock);
    stage.image(stem + "mask.png", {145, 422});
    // Shows the angle that the puzzle close-up saved.
    stage.image(stem + "puzzle_dial.png", {537, 321})
        .setRotation(stage.game.settings.cliffSide1PuzzleRotation);
    stage.image(stem + "puzzle_marker.png", {606, 321});
    stage.patch(stem + "puzzle_completed.jpg", {535, 321}, solved);
    stage.item(Item::gear, "images/items/item_gear.jpg", {381, 460})
        .take(Text::takeWoodGear, Step::itemGearTaken);

    stage.exit({887, 272, 290, 520}).sound(Sfx::ladderFootsteps, 0.5).slideDown(SceneId::cliff_top);
    // The same area leads across once the platform is out and only gives a remark before that.
    stage.exit({158, 390, 318, 300})
        .when(solved).slideRight(SceneId::cliff_side_2)
        .otherwise().say(Text::cliffSide1Platform);
    stage.exit({560, 318, 234, 190}).until(solved)
        .swapMusic(Music::puzzle).zoom(SceneId::cliff_side_1_puzzle, {540, 318});

    // The platform is already built in its solved place, so it has to be put back before the
    // reveal can move it, 39 units right and 32 down.
    const auto retract = [shadow, slab] {
        slab.setPosition(inRock);
        shadow.hide();
    };
    stage.solvedReveal(retract, [&stage, shadow, slab] {
        stage.shake();
        stage.sound(Sfx::rumble, 0.5);
        stage.say(Text::cliffSide1PlatformSliding);
        stage.sound(Sfx::cliffSideSlide);
        slab.moveTo(slidOut, 1500ms);
        shadow.fadeIn(1000ms);
    });
}

}  // namespace dv::countryside
