/*
 * Shows a mine passage blocked by a cart, which the player clears by placing the rusty lever and
 * then pulling it. Two steps, mine1LeverPlaced and mine1CartMoved, carry the progress, and
 * releaseBrake animates the second.
 */
#include "scenes/countryside/countryside.hpp"

namespace dv::countryside {
namespace {

// These end poses serve both the animation and the rebuilt scene, so a later visit finds the cart
// where the roll left it.
constexpr platform::Pose leverPulled{.rotation = 55};
constexpr platform::Pose rolledAway{.x = 156, .y = 140, .scale = 0.6};

Script releaseBrake(Stage& stage, Handle cart, Handle lever) {
    stage.sound(Sfx::mine1CartHandle);
    // The cart starts only after the lever has finished turning.
    co_await lever.to(leverPulled, 800ms);
    stage.sound(Sfx::mineCartRolling, 0.5);
    cart.to(rolledAway, 1500ms);
}

}  // namespace

void mine1(Stage& stage) {
    stage.location(Music::main);
    stage.fastTravelPoint(Step::mine1FastTravelClosed);
    stage.shiftWhenWide(-40);

    stage.patch("images/objects/obj_mine_1_clue_solved.jpg", {171, 405}, Step::mine1ClueChalk3);
    // The lever is a child of the cart's group, so it moves and shrinks along with the cart.
    const Handle cart = stage.content.group();
    cart.image("images/objects/obj_mine_1_cart.png", {598, 510});
    const Handle lever = cart.image("images/objects/obj_mine_1_lever.png", {659, 541})
        .setAnchor(0.55, 0.55).show(stage.is(Step::mine1LeverPlaced));
    if (stage.is(Step::mine1CartMoved)) {
        cart.set(rolledAway);
        lever.set(leverPulled);
    }

    stage.exit({170, 400, 150, 170}).zoom(SceneId::mine_1_clue, {163, 397});
    stage.exit({480, 680, 680, 170}).fade(SceneId::mine_outside);
    // mine1LeverPlaced still holds after the cart has moved, so the moved case has to come first.
    stage.hotspot({650, 380, 300, 410})
        .when(Step::mine1CartMoved).gravel().slideLeft(SceneId::mine_2)
        .when(Step::mine1LeverPlaced)
            .set(Step::mine1CartMoved).run([&stage, cart, lever] { releaseBrake(stage, cart, lever); })
        .use(Item::rusty_lever, Step::mine1LeverPlaced).sound(Sfx::puzzleNotch, 0.5).show(lever)
        .describe(Text::mine1PathBlocked);
    stage.item(Item::grappling, "images/items/item_grappling.jpg", {303, 226})
        .take(Text::takeGrappling, Step::itemGrapplingTaken);
}

}  // namespace dv::countryside
