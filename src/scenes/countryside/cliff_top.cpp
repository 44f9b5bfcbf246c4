/*
 * Runs a scene where a crank winds steps out of the cliff and so opens the way down. Progress
 * passes through three flags in order, placed, revealed and taken, which choose the crank picture
 * and the branch of its hotspot. When the scene is built, revealed also sets the steps' position
 * and enables wayDown; during play windOutSteps leads to that same state.
 */
#include "scenes/countryside/countryside.hpp"
#include "scenes/stage/ambience.hpp"
#include "scenes/stage/birds.hpp"
#include "scenes/stage/motions.hpp"

namespace dv::countryside {
namespace {

constexpr double stepsOut = 710;

// The HUD stays hidden until the steps stop at x 710. Only then is wayDown enabled, although
// revealed was already set when this script began.
Script windOutSteps(Stage& stage, Crank crank, Handle steps, Handle wayDown) {
    stage.game.hud.hide();
    co_await turnCrank(stage, crank);
    stage.sound(Sfx::rumble2, 2);
    co_await steps.to({.x = stepsOut}, 2000ms);
    wayDown.setEnabled(true);
    stage.game.hud.show();
}

}  // namespace

void cliffTop(Stage& stage) {
    stage.location(Music::main);
    ambientLoopOnArrival(stage, wind(11));

    constexpr Step placed = Step::cliffCrankPlaced;
    constexpr Step revealed = Step::cliffStepsRevealed;
    constexpr Step taken = Step::cliffCrankTaken;
    const Handle steps =
        stage.image("images/objects/obj_cliff_top_steps.png", {stage.is(revealed) ? stepsOut : 470, 607});
    stage.image("images/objects/obj_cliff_top_steps_mask.png", {496, 607});
    constexpr Point socket{289, 323};
    const Crank crank{stage.patch("images/objects/obj_cliff_top_crank_up.jpg", socket, placed, revealed),
                      stage.hidden("images/objects/obj_cliff_top_crank_turning.jpg", socket),
                      stage.patch("images/objects/obj_cliff_top_crank_down.jpg", socket, revealed, taken)};
    perchedBirds(stage, {{{Bird::Facing::right, {369, 437}, {107, 116}, 0.5, 818},
                          {Bird::Facing::right, {435, 524}, {189, 202}, 0.5, 830},
                          {Bird::Facing::right, {580, 660}, {177, 197}, 0.5, 840}}});

    stage.polygonHotspot({{110, 505}, {490, 505}, {690, 755}, {110, 755}}).gravel().fade(SceneId::trail_2);
    const Handle wayDown = stage.polygonHotspot({{465, 427.5}, {735, 427.5}, {975, 752.5}, {735, 752.5}})
        .sound(Sfx::ladderFootsteps, 0.5).slideUp(SceneId::cliff_side_1)
        .object().setEnabled(stage.is(revealed));
    // Branch order matters: placed stays set after the crank is taken, so taken is tested first.
    // With placed alone, a touch winds the steps out; with placed and revealed, the next touch
    // gives the crank back.
    stage.hotspot({280, 340, 200, 200})
        .when(taken).nothing()
        .use(Item::crank, placed).sound(Sfx::hallwayDoorToggle, 0.8).say(Text::crankFits).show(crank.up)
        .when(placed).unless(revealed).set(revealed)
            .run([=, &stage] { windOutSteps(stage, crank, steps, wayDown); })
        .when(placed).give(Item::crank).set(taken).say(Text::cliffTakeCrank).hide(crank.down)
        .describe(Text::cliffTreeSocket);
}

}  // namespace dv::countryside
