/*
 * Runs a machine in which pumping the bellows blows a wooden ball up a pipe to a hole, which opens
 * the door in front of the pry bar. The pipe's hotspot takes the ball and the bellows; rollIn
 * brings the ball to the foot of the pipe, and each pump starts blowBall. Both scripts move the
 * same handle, so a pump first cancels whatever the ball is doing.
 */
#include <algorithm>

#include "scenes/countryside/countryside.hpp"
#include "scenes/stage/motions.hpp"

namespace dv::countryside {
namespace {

constexpr Step ballPlaced = Step::windmillCellarBallPlaced;
constexpr Step bellowsPlaced = Step::windmillCellarBellowsPlaced;
constexpr Step solved = Step::windmillCellarPuzzleCompleted;

constexpr double pipeX = 562;
constexpr double pipeFoot = 455;
// y grows downwards, so the hole at the top has a smaller value than the foot of the pipe.
constexpr double hole = 149;
constexpr double puff = 100;
constexpr double doorAside = 358;

struct Machine {
    Handle pryBar;
    Handle door;
    Handle ball;
};

Script rollIn(Stage& stage, Handle ball) {
    stage.sound(Sfx::ballPlaced, 0.5);
    // The pause is a tween, so that an early pump ends the roll with the ball's other movements.
    co_await ball.setPosition({483, 351}).show().to({}, 500ms);
    stage.sound(Sfx::ballRollDrop, 0.5);
    co_await ball.to({.x = pipeX, .y = 410, .rotation = 360}, 1000ms);
    ball.to({.y = pipeFoot}, 300ms);
}

/// Each puff starts from wherever the ball is, so only quick pumping beats its fall.
Script blowBall(Stage& stage, Machine machine) {
    const Handle& ball = machine.ball;
    // A puff lifts the ball by 100 but never past the hole. From rest at 455 it aims for 355; if
    // no height were lost, the next ones would aim for 255 and 155, and the fourth would be held
    // at 149.
    const double target = std::max(hole, ball.cancelTweens().y() - puff);
    // Set before the ball rises, because it switches the bellows off and so keeps another pump
    // from cancelling the winning flight.
    if (target == hole) stage.set(solved);
    co_await ball.to({.x = pipeX, .y = target}, 400ms);

    if (target == hole) {
        stage.sound(Sfx::ballInHole, 0.5);
        ball.to({.scale = 0.7, .alpha = 0}, 200ms);
        machine.pryBar.show();
        machine.door.to({.x = doorAside}, 800ms);
    } else {
        // The fall takes 1ms per unit plus 400ms: from 355 that is 100 + 400 = 500ms.
        co_await ball.to({.y = pipeFoot}, std::chrono::round<Millis>((pipeFoot - target + 400) * 1ms));
        stage.sound(Sfx::ballLanding, 0.5);
    }
}

}  // namespace

void windmillCellar(Stage& stage) {
    stage.location(Music::main);
    stage.shiftWhenWide(30);

    const std::string stem = "images/objects/obj_windmill_cellar_";
    const Machine machine{
        .pryBar = stage.item(Item::pry_bar, "images/items/item_pry_bar.jpg", {447, 146})
            .takeOnce(solved, Text::takePryBar, Step::itemPryBarTaken),
        .door = stage.image(stem + "puzzle_door.png", {stage.is(solved) ? doorAside : 447, 144}),
        .ball = stage.patch(stem + "wood_ball.png", {pipeX, pipeFoot}, ballPlaced, solved),
    };
    // The cover comes after the ball and is partly transparent, so the ball stays visible inside
    // the pipe.
    stage.image(stem + "pipe_cover.png", {530, 301}).setAlpha(0.6);
    stage.item(Item::spade, "images/items/item_spade.jpg", {869, 463})
        .take(Text::takeSpade, Step::itemSpadeTaken);
    const Handle bellows = stage.patch(stem + "bellows.jpg", {395, 563}, bellowsPlaced);
    const Handle pressedBellows = stage.hidden(stem + "bellows_down.jpg", {395, 563});

    // The bellows can be pumped without a ball; they then only sound and blink.
    stage.hotspot(bellows).unless(solved).sound(Sfx::bellowsPump, 0.5).run([=, &stage] {
        blink(pressedBellows, 200ms);
        if (stage.is(ballPlaced)) blowBall(stage, machine);
    });
    stage.exit({125, 250, 250, 500}).sound(Sfx::ladderFootsteps, 0.5).fade(SceneId::windmill_outside);
    stage.hotspot({520, 380, 180, 400})
        .use(Item::wood_ball, ballPlaced).run([&stage, machine] { rollIn(stage, machine.ball); })
        .use(Item::bellows, bellowsPlaced).sound(Sfx::bellowsIntoMachine, 0.5).say(Text::bellowsFit)
            .show(bellows)
        .unless(bellowsPlaced).say(Text::windmillCellarPipeMachine)
        .refuseItems();
}

}  // namespace dv::countryside
