/*
 * Builds the compartment's close-up; taking the prism here also removes its picture from the
 * tower.
 */
#include "scenes/vavide/vavide.hpp"

namespace dv::vavide {

void towerShelfHole(Stage& stage) {
    stage.closeUp(SceneId::vavide_tower, Music::vavide);
    stage.item(Item::prism, "images/items/item_prism.jpg", {502, 386})
        .take(Text::takePrism, Step::itemPrismTaken);
}

}  // namespace dv::vavide
