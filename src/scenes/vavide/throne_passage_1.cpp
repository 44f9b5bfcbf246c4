/*
 * Lays out a passage blocked by a wall that a crank lifts. The crank is used on the socket first;
 * a further touch records the step and starts the lift, after which the way on leads deeper in.
 */
#include "scenes/stage/motions.hpp"
#include "scenes/vavide/vavide.hpp"

namespace dv::vavide {
namespace {

Script liftWall(Stage& stage, Crank crank, Handle wall, Handle wayOn) {
    // The step is already set by now, so the exit would work through the moving wall; it stays
    // disabled until the wall is up.
    wayOn.setEnabled(false);
    co_await turnCrank(stage, crank);
    stage.sound(Sfx::slideThrone, 0.5);
    co_await wall.to({.y = -244}, 2000ms);
    wayOn.setEnabled(true);
}

}  // namespace

void thronePassage1(Stage& stage) {
    stage.location(Music::vavide);

    constexpr Step placed = Step::thronePassage1CrankPlaced;
    constexpr Step lifted = Step::thronePassage1WallLifted;
    constexpr Point socket{887, 352};
    const std::string stem = "images/objects/obj_vavide_throne_passage_1_";
    const Handle wall = stage.imageUntil(stem + "wall.png", {521, 242}, lifted);
    const Crank crank{stage.patch(stem + "handle_up.jpg", socket, placed),
                      stage.hidden(stem + "handle_turning.jpg", socket),
                      stage.patch(stem + "handle_down.jpg", socket, lifted)};

    stage.exit({110, 350, 220, 590}).sound(Sfx::ladderFootsteps, 0.5).slideDown(SceneId::vavide_throne_room);
    const Handle wayOn = stage.exit({520, 320, 520, 450})
        .when(lifted).zoom(SceneId::vavide_throne_passage_2, {522, 387})
        .otherwise().say(Text::thronePassage1Wall)
        .object();
    // The order of the rules matters: a lifted wall silences the rest, and the refusal must
    // precede the use of the crank it guards.
    stage.hotspot({906, 350, 200, 200})
        .when(lifted).nothing()
        // The crank stays here for good: the cliff top must have had it first, or its steps never come out.
        .with(Item::crank).unless(Step::cliffCrankTaken).say(Text::thronePassage1Socket)
        .use(Item::crank, placed).sound(Sfx::hallwayDoorToggle, 0.8).say(Text::crankFits).show(crank.up)
        .when(placed).set(lifted).run([=, &stage] { liftWall(stage, crank, wall, wayOn); })
        .describe(Text::thronePassage1Socket);
}

}  // namespace dv::vavide
