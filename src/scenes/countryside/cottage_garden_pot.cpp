/*
 * Shows a close-up with a brass key, whose taking is recorded in itemBrassKeyTaken; the way back
 * is cottage_garden.
 */
#include "scenes/countryside/countryside.hpp"

namespace dv::countryside {

void cottageGardenPot(Stage& stage) {
    stage.closeUp(SceneId::cottage_garden, Music::main);
    stage.item(Item::brass_key, "images/items/item_brass_key.jpg", {504, 510})
        .take(Text::takeBrassKey, Step::itemBrassKeyTaken);
}

}  // namespace dv::countryside
