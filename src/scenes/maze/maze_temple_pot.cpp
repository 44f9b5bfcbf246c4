/*
 * Shows a close-up of the pot, where the player can take the h_key item.
 */
#include "scenes/maze/maze_scenes.hpp"

namespace dv::maze {

void templePot(Stage& stage) {
    stage.closeUp(SceneId::maze_temple, Music::main);
    stage.item(Item::h_key, "images/items/item_h_key.jpg", {507, 492})
        .take(Text::takeHKey, Step::itemHKeyTaken);
}

}  // namespace dv::maze
