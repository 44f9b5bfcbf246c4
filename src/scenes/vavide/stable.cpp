/*
 * Lays out the stable with arrows that can be taken and exits to the stall and the courtyard.
 */
#include "scenes/vavide/vavide.hpp"

namespace dv::vavide {

void stable(Stage& stage) {
    stage.location(Music::vavide);

    stage.item(Item::arrows, "images/items/item_arrows.jpg", {568, 386})
        .take(Text::takeArrows, Step::itemArrowsTaken);
    stage.exit({190, 400, 380, 600}).fade(SceneId::vavide_stable_stall);
    stage.exit({840, 400, 340, 600}).fade(SceneId::vavide_courtyard_2);
}

}  // namespace dv::vavide
