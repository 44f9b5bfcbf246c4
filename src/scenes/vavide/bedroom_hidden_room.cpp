/*
 * Sets up a hidden room where the right heart can be taken, which is one half of what opens the
 * iron maiden in the dungeon, and from which two exits lead on.
 */
#include "scenes/vavide/vavide.hpp"

namespace dv::vavide {

void bedroomHiddenRoom(Stage& stage) {
    stage.location(Music::vavide);

    stage.placedBall("images/objects/obj_red_ball_placed.jpg", {509, 328}, Step::redBallPlaced);
    stage.item(Item::heart_right, "images/items/item_heart_right.jpg", {843, 456})
        .take(Text::takeRightHeart, Step::itemHeartRightTaken);

    stage.exit({110, 290, 200, 550}).sound(Sfx::stepsFootsteps, 0.5).slideDown(SceneId::vavide_bedroom);
    stage.exit({510, 430, 200, 270}).fade(SceneId::vavide_bedroom_hidden_room_pedistal);
}

}  // namespace dv::vavide
