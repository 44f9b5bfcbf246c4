/*
 * Shows a locked box under the bed, with a wood ball to take nearby. The brass key sets
 * cottageBoxOpen and fades in the open box and its parchment; until then a touch rattles the lid.
 */
#include "scenes/countryside/countryside.hpp"
#include "scenes/stage/motions.hpp"

namespace dv::countryside {

void cottageUnderBed(Stage& stage) {
    stage.closeUp(SceneId::cottage_inside, Music::main);
    stage.shiftWhenWide(-30);

    const Handle lid = stage.hidden("images/objects/obj_cottage_box_lid_moved.jpg", {386, 449});
    const Handle openBox =
        stage.patch("images/objects/obj_cottage_box_open.jpg", {376, 465}, Step::cottageBoxOpen);
    const Handle parchment =
        stage.item(Item::clue_knight_puzzle_parchment, "images/items/item_cottage_parchment.jpg", {389, 452})
            .takeOnce(Step::cottageBoxOpen, Text::cottageTakeParchment, Step::cottageBoxParchmentTaken);
    stage.item(Item::wood_ball, "images/items/item_wood_ball.jpg", {753, 455})
        .take(Text::takeWoodBall, Step::itemWoodBallTaken);

    const auto rattleLid = [&stage, lid] { rattle(stage, lid); };
    // The key's own branch comes before refuseItems, which would otherwise turn the key away too.
    // A touch without an item hints at using one if the brass key has been taken, and says that
    // the box is locked if not.
    stage.hotspot({390, 488, 428, 268})
        .until(Step::cottageBoxOpen)
        .use(Item::brass_key, Step::cottageBoxOpen).sound(Sfx::smallBoxOpening, 3)
            .fadeIn(openBox, 200ms).fadeIn(parchment, 200ms)
        .when(Step::itemBrassKeyTaken).run(rattleLid).say(Text::toUseItem, 6000ms)
        .refuseItems()
        .otherwise().run(rattleLid).say(Text::cottageBoxIsLocked);
}

}  // namespace dv::countryside
