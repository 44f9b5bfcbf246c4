/*
 * Sets up the tower, where the grappling hook can be hung up to reach the tree. Two hotspots
 * accept the hook and share one step, so either of them can hang it.
 */
#include "scenes/vavide/vavide.hpp"

namespace dv::vavide {

void gatehouseTower(Stage& stage) {
    stage.location(Music::vavide);
    stage.shiftWhenWide(-25);

    constexpr Step hung = Step::gatehouseTowerGrapplingPlaced;
    const Handle hook = stage.patch("images/objects/obj_gatehouse_tower_grappling.jpg", {651, 204}, hung);

    stage.exit({150, 390, 300, 600}).sound(Sfx::stepsFootsteps, 0.5).slideUp(SceneId::vavide_gatehouse);
    stage.hotspot({825, 190, 370, 270})
        .when(hung).sound(Sfx::ropeUp1).zoom(SceneId::vavide_gatehouse_tower_tree, {850, 140}, 3)
        .use(Item::grappling, hung).sound(Sfx::throwGrappling, 0.5).fadeIn(hook, 500ms)
        .describe(Text::gatehouseTowerTree);
    // Taking the hook back undoes everything that hanging it did: item, step and picture. The tree
    // then asks for the hook again, and it can be hung anew.
    stage.hotspot({530, 310, 180, 140})
        .when(hung).give(Item::grappling).clear(hung).say(Text::takeGrappling).hide(hook)
        .use(Item::grappling, hung).fadeIn(hook, 500ms)
        .describe(Text::gatehouseTowerHook);
    stage.item(Item::horseshoe_2, "images/items/item_gatehouse_tower_horseshoe.jpg", {788, 618})
        .take(Text::gatehouseTowerTakeHorseshoe, Step::gatehouseTowerItemHorseshoeTaken);
}

}  // namespace dv::vavide
