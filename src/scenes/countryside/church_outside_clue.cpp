/*
 * Runs the clue stone: a key opens its two door halves, and chalk then brings out the drawing
 * behind them in three strokes. The last stroke leads to a photograph.
 */
#include "scenes/countryside/chalk_rubbing.hpp"
#include "scenes/countryside/countryside.hpp"
#include "scenes/stage/clue.hpp"

namespace dv::countryside {
namespace {

constexpr Step opened = Step::churchOutsideClueDoorOpen;
constexpr double leftShut = 378;
constexpr double rightShut = 662;

struct StoneDoor {
    Handle left;
    Handle right;
    Handle key;
    Handle turnedKey;
};

// The handles are taken by value, so the script has its own copies after the callback that started
// it returns.
Script unlock(Stage& stage, StoneDoor door) {
    stage.sound(Sfx::keyInSlot);
    door.key.show();
    co_await stage.wait(500ms);
    stage.sound(Sfx::turnCrankHandle);
    door.turnedKey.fadeIn(500ms);
    co_await stage.wait(1000ms);
    door.key.hide();
    co_await door.turnedKey.fadeOut(500ms);
    stage.sound(Sfx::windmillFloor1Panel);
    // Both halves travel 284 units outwards, from 378 to 94 and from 662 to 946.
    door.left.to({.x = 94}, 2000ms);
    door.right.to({.x = 946}, 2000ms);
}

// A locked door gives by 2 units on each side for 100 ms, then snaps back to the shut positions.
Script jolt(Stage& stage, StoneDoor door) {
    door.left.setX(leftShut - 2);
    door.right.setX(rightShut + 2);
    co_await stage.wait(100ms);
    door.left.setX(leftShut);
    door.right.setX(rightShut);
}

}  // namespace

void churchOutsideClue(Stage& stage) {
    stage.puzzleCloseUp(SceneId::church_outside, Music::main);

    const std::string stem = "images/objects/obj_church_outside_clue_";
    const auto rubbing =
        chalkRubbing(stage, stem + "chalk_", {518, 391},
                     {Step::churchOutsideChalk1, Step::churchOutsideChalk2, Step::churchOutsideChalk3});
    StoneDoor door;
    door.left = stage.imageUntil(stem + "door_left.jpg", {leftShut, 391}, opened);
    door.right = stage.imageUntil(stem + "door_right.jpg", {rightShut, 391}, opened);
    stage.image(stem + "mask_left.jpg", {118, 391});
    stage.image(stem + "mask_right.jpg", {914, 391});
    door.key = stage.hidden(stem + "key_1.jpg", {578, 409});
    door.turnedKey = stage.hidden(stem + "key_2.jpg", {578, 409});

    // The order of the rules matters. A finished drawing ends all interaction, and the rules for a
    // shut door stand before the strokes, so chalk has no effect until the key has been used.
    stage.hotspot({512, 390, 530, 470})
        .when(Step::churchOutsideChalk3).nothing()
        .use(Item::h_key, opened).run([&stage, door] { unlock(stage, door); })
        .unless(opened).refuseItems()
        .unless(opened).sound(Sfx::hatchLockedShut, 2).say(Text::churchOutsideClueDoor)
            .run([&stage, door] { jolt(stage, door); })
        .strokes(Item::chalk, rubbing).run([&stage] { stage.photograph(Photo::church_outside); })
        .describe(Text::churchOutsideClue);
    retakeLostPhoto(stage, Photo::church_outside);
}

}  // namespace dv::countryside
