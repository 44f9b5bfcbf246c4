/*
 * Offers the pewter key; taking it records the step that also ends the key's patch in the dining
 * hall.
 */
#include "scenes/vavide/vavide.hpp"

namespace dv::vavide {

void diningHallTable(Stage& stage) {
    stage.closeUp(SceneId::vavide_dining_hall, Music::vavide);
    stage.item(Item::pewter_key, "images/items/item_pewter_key.jpg", {503, 341})
        .take(Text::takePewterKey, Step::itemPewterKeyTaken);
}

}  // namespace dv::vavide
