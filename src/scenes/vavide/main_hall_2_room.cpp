/*
 * Lays out a room whose floor tile can be pried up with the bar; once lifted, the same spot leads
 * to the clue beneath.
 */
#include "scenes/vavide/vavide.hpp"

namespace dv::vavide {

void mainHall2Room(Stage& stage) {
    stage.location(Music::vavide);
    stage.shiftWhenWide(-30);

    constexpr Step lifted = Step::mainHall2RoomTileLifted;
    stage.placedBall("images/objects/obj_vavide_main_hall_2_room_ball_added.jpg", {502, 330},
                     Step::yellowBallPlaced);
    const Handle tile =
        stage.patch("images/objects/obj_vavide_main_hall_2_room_tile.jpg", {797, 467}, lifted);

    stage.exit({510, 410, 170, 230}).zoom(SceneId::vavide_main_hall_2_room_pedistal, {510, 330});
    stage.hotspot({796, 500, 230, 110})
        .when(lifted).zoom(SceneId::vavide_main_hall_2_room_clue, {768, 490})
        .use(Item::pry_bar, lifted).sound(Sfx::mainHall2RoomMoveTile, 0.5).fadeIn(tile, 400ms)
        .describe(Text::mainHall2RoomTile);
    // Two rectangles, 500 by 190 and 240 by 148, share one target, so the way out covers a shape
    // that one alone would not fit.
    stage.exit({400, 665, 500, 190}).fade(SceneId::vavide_main_hall_2);
    stage.exit({770, 690, 240, 148}).fade(SceneId::vavide_main_hall_2);
}

}  // namespace dv::vavide
