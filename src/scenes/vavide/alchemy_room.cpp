/*
 * Lays out the alchemy room: a violet ball with a chalkboard in front, the ingredients, and exits
 * to the close-ups. The tubes puzzle's flag decides how high the board hangs. On the way back from
 * the solved puzzle, the board is first lowered again and then slides up in view of the player.
 */
#include "scenes/vavide/ingredients.hpp"
#include "scenes/vavide/vavide.hpp"

namespace dv::vavide {
namespace {

constexpr double boardDown = 204;
constexpr double boardUp = 70;
constexpr DishSpots dishSpots{{{697, 358}, {727, 372}, {779, 367}}};

}  // namespace

void alchemyRoom(Stage& stage) {
    stage.location(Music::vavide);

    constexpr Step solved = Step::alchemyRoomTubesPuzzleCompleted;
    stage.item(Item::violet_ball, "images/items/item_violet_ball.jpg", {669, 226})
        .takeOnce(solved, Text::takeVioletBall, Step::itemVioletBallTaken);
    // Laid after the ball and so drawn over it. A smaller y is higher up: 70 when solved, 204
    // before.
    const Handle board = stage.image("images/objects/obj_alchemy_room_chalkboard.png",
                                     {668, stage.is(solved) ? boardUp : boardDown});
    stage.hotspot(board).say(Text::alchemyRoomChalboard);
    stage.image("images/objects/obj_vavide_alchemy_room_chalkboard_shadow.png", {668, 64});
    for (const Ingredient& ingredient : ingredients)
        layIngredient(stage, ingredient, dishSpots).setScale(0.2);

    stage.exit({100, 360, 200, 600}).sound(Sfx::stepsFootsteps, 0.5).slideDown(SceneId::vavide_dungeon_2);
    stage.exit({420, 190, 200, 120}).zoom(SceneId::vavide_alchemy_room_books, {418, 200});
    stage.exit({770, 360, 210, 140}).zoom(SceneId::vavide_alchemy_room_table, {684, 350}, 3);
    stage.exit({556, 360, 170, 140}).swapMusic(Music::puzzle)
        .zoom(SceneId::vavide_alchemy_room_tubes, {567, 334});

    stage.solvedReveal([board] { board.setY(boardDown); }, [&stage, board] {
        stage.sound(Sfx::slidePictureFrame, 0.5);
        board.to({.y = boardUp}, 1500ms);
    });
}

}  // namespace dv::vavide
