/*
 * Sets up the place by the tree, with a pickaxe to take and a locked chest. One hotspot serves the
 * chest throughout: it rattles the lock, accepts the iron key and, once open, zooms in.
 */
#include "scenes/stage/motions.hpp"
#include "scenes/vavide/vavide.hpp"

namespace dv::vavide {

void gatehouseTowerTree(Stage& stage) {
    stage.location(Music::vavide);
    stage.shiftWhenWide(-40);

    constexpr Step opened = Step::gatehouseTreeChestOpen;
    const Handle lock = stage.hidden("images/objects/obj_vavide_gatehouse_tree_lock_moved.jpg", {655, 413});
    // Shown by its step on later visits; on this one, using the key fades it in.
    const Handle openChest =
        stage.patch("images/objects/obj_vavide_gatehouse_tree_chest_open.jpg", {683, 349}, opened);

    stage.exit({150, 390, 300, 600}).sound(Sfx::ropeUp1).fade(SceneId::vavide_gatehouse_tower);
    stage.hotspot({660, 400, 230, 220})
        .when(opened).zoom(SceneId::vavide_gatehouse_tower_tree_chest, {690, 360})
        .use(Item::iron_key, opened).sound(Sfx::chestOpen, 0.5).fadeIn(openChest, 400ms)
        .describe(Text::gatehouseTowerTreeChestLocked).run([&stage, lock] { rattle(stage, lock); });
    stage.item(Item::pickaxe, "images/items/item_pickaxe.jpg", {812, 550})
        .take(Text::takePickaxe, Step::gatehouseTowerItemPickaxeTaken);
}

}  // namespace dv::vavide
