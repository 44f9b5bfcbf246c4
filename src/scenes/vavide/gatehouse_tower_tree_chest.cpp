/*
 * Shows the inside of the chest with two items. Each has its own step, so they can be taken in
 * either order or left for later.
 */
#include "scenes/vavide/vavide.hpp"

namespace dv::vavide {

void gatehouseTowerTreeChest(Stage& stage) {
    stage.closeUp(SceneId::vavide_gatehouse_tower_tree, Music::vavide);
    stage.keepMessageOnLeaving();

    stage.item(Item::blue_ball, "images/items/item_blue_ball.jpg", {291, 307})
        .take(Text::takeBlueBall, Step::itemBlueBallTaken);
    stage.item(Item::breathing_apparatus, "images/items/item_breathing_apparatus.jpg", {705, 362})
        .take(Text::takeBreathingApparatus, Step::itemBreathingApparatusTaken);
}

}  // namespace dv::vavide
