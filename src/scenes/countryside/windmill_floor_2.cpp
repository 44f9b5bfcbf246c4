/*
 * Lays out a floor with a safe, a telescope stand and a parchment, each following its own step.
 * The safe leads to its puzzle until that is solved, then shows its open picture and the crank.
 * The parchment's picture and its exit end together when it is taken.
 */
#include "scenes/countryside/countryside.hpp"

namespace dv::countryside {

void windmillFloor2(Stage& stage) {
    stage.location(Music::main);

    constexpr Step safeOpen = Step::windmillFloor2PuzzleCompleted;
    constexpr Step telescopeAdded = Step::windmillFloor2TelescopeAdded;
    constexpr Step parchmentTaken = Step::windmillFloor2ParchmentTaken;
    stage.item(Item::firewood, "images/items/item_wood_log.jpg", {82, 492})
        .take(Text::takeFirewood, Step::itemFirewoodTaken);
    const Handle openSafe =
        stage.patch("images/objects/obj_windmill_floor_2_safe_open.jpg", {120, 301}, safeOpen);
    // Tied to safeOpen, so the crank can't be had while the safe is shut.
    const Handle crank = stage.item(Item::crank, "images/items/item_windmill_floor_2_crank.jpg", {81, 299})
        .takeOnce(safeOpen, Text::windmillTakeCrank, Step::itemCrankTaken);
    const Handle telescope =
        stage.patch("images/objects/obj_windmill_floor_2_telescope.jpg", {480, 201}, telescopeAdded);
    stage.imageUntil("images/objects/obj_windmill_floor_2_parchment.jpg", {768, 266}, parchmentTaken);

    stage.exit({890, 520, 300, 300}).sound(Sfx::stepsFootsteps, 0.5).slideUp(SceneId::windmill_floor_1);
    stage.exit({100, 300, 150, 120}).until(safeOpen)
        .swapMusic(Music::puzzle).zoom(SceneId::windmill_floor_2_puzzle, {130, 299});
    // Placing the telescope sets telescopeAdded, which makes the first clause answer the next
    // touch with the view through it.
    stage.hotspot({480, 300, 160, 350})
        .when(telescopeAdded).fade(SceneId::windmill_floor_2_telescope)
        .use(Item::telescope, telescopeAdded).sound(Sfx::puzzleNotch, 0.5).show(telescope)
        .describe(Text::windmillFloor2Stand);
    stage.exit({780, 260, 150, 120}).until(parchmentTaken)
        .zoom(SceneId::windmill_floor_2_parchment, {770, 256});

    // Both pictures already belong to the solved scene, so both are hidden before the reveal.
    const auto shut = [openSafe, crank] {
        openSafe.hide();
        crank.hide();
    };
    stage.solvedReveal(shut, [&stage, openSafe, crank] {
        stage.say(Text::windmillSafeOpens);
        stage.sound(Sfx::windmillSafeOpen, 0.5);
        openSafe.fadeIn(400ms);
        // A crank that is already in the player's hands must not fade back in.
        if (!stage.is(Step::itemCrankTaken)) crank.fadeIn(400ms);
    });
}

}  // namespace dv::countryside
