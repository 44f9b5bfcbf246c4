/*
 * Sets up a small room with the bellows to pick up, a sliding exit to the cemetery and a zoom to
 * the clue.
 */
#include "scenes/countryside/countryside.hpp"

namespace dv::countryside {

void graveHiddenRoom(Stage& stage) {
    stage.location(Music::main);
    stage.item(Item::bellows, "images/items/item_bellows.jpg", {647, 474})
        .take(Text::takeBellows, Step::itemBellowsTaken);
    stage.exit({350, 230, 200, 440}).sound(Sfx::ladderFootsteps, 0.5).slideDown(SceneId::cemetery);
    stage.exit({590, 240, 250, 150}).zoom(SceneId::grave_hidden_room_clue, {598, 220});
}

}  // namespace dv::countryside
