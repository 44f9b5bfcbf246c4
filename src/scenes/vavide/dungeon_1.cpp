/*
 * Sets up the first dungeon room, with a torch to take and exits to the windmill basement, the
 * hallway and the second dungeon room. The basement exit alone changes the music.
 */
#include "scenes/vavide/vavide.hpp"

namespace dv::vavide {

void dungeon1(Stage& stage) {
    stage.location(Music::vavide);
    stage.fastTravelPoint(Step::vavideDungeon1FastTravelClosed);

    stage.exit({170, 350, 300, 500}).swapMusic(Music::main).slideRight(SceneId::windmill_basement);
    stage.exit({391, 230, 192, 436}).sound(Sfx::ladderFootsteps, 0.5).slideDown(SceneId::vavide_hallway_1);
    stage.exit({716, 275, 310, 330}).sound(Sfx::footstepsStonePath, 0.6)
        .zoom(SceneId::vavide_dungeon_2, {746, 264}, 3);
    stage.item(Item::unlit_torch, "images/items/item_torch.jpg", {970, 476})
        .take(Text::takeTorch, Step::itemTorchTaken);
}

}  // namespace dv::vavide
