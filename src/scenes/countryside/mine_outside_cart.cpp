/*
 * Shows the cart outside the mine close up, with a piece of charcoal to take.
 */
#include "scenes/countryside/countryside.hpp"

namespace dv::countryside {

void mineOutsideCart(Stage& stage) {
    stage.closeUp(SceneId::mine_outside, Music::main);
    stage.item(Item::charcoal, "images/items/item_charcoal.jpg", {529, 438})
        .take(Text::takeCharcoal, Step::itemCharcoalTaken);
}

}  // namespace dv::countryside
