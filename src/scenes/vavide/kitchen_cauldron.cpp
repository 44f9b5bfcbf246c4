/*
 * Lays out the cauldron close-up around one step: until the kitchen fire is lit the green liquid
 * is described, and after it the emptied cauldron and its ball appear.
 */
#include "scenes/vavide/vavide.hpp"

namespace dv::vavide {

void kitchenCauldron(Stage& stage) {
    stage.closeUp(SceneId::vavide_kitchen, Music::vavide);

    constexpr Step boiledAway = Step::kitchenFireLit;
    stage.patch("images/objects/obj_vavide_kitchen_couldron_empty.jpg", stage.game.center(), boiledAway);
    stage.item(Item::green_ball, "images/items/item_green_ball.jpg", {512, 530})
        .takeOnce(boiledAway, Text::takeGreenBall, Step::itemGreenBallTaken);
    stage.hotspot({500, 428, 750, 400}).until(boiledAway).say(Text::kitchenGreenLiquid);
}

}  // namespace dv::vavide
