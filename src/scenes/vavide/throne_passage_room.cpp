/*
 * Lays out the room behind the spikes, with the green ball's pedestal, a horseshoe and an amulet
 * to take. One spot leads to the puzzle until it is solved and to the clue afterwards.
 */
#include "scenes/vavide/vavide.hpp"

namespace dv::vavide {

void thronePassageRoom(Stage& stage) {
    stage.location(Music::vavide);

    constexpr Step solved = Step::thronePassageRoomPuzzleCompleted;
    const std::string stem = "images/objects/obj_vavide_throne_passage_room_";
    stage.placedBall(stem + "ball.jpg", {506, 329}, Step::greenBallPlaced);
    const Handle door = stage.imageUntil(stem + "puzzle_door.jpg", {509, 204}, solved);
    stage.image(stem + "mask.jpg", {509, 105});

    stage.exit({510, 190, 160, 170})
        .when(solved).zoom(SceneId::vavide_throne_passage_room_clue, {509, 211})
        .otherwise().swapMusic(Music::puzzle).zoom(SceneId::vavide_throne_passage_room_puzzle, {509, 206});
    stage.exit({510, 665, 850, 200}).fade(SceneId::vavide_throne_passage_2);
    stage.exit({508, 405, 140, 200}).zoom(SceneId::vavide_throne_passage_room_pedistal, {511, 327});
    stage.item(Item::horseshoe_4, "images/items/item_throne_passage_room_horseshoe.jpg", {265, 451})
        .take(Text::vavideThronePassage2RoomItemHorseshoe, Step::thronePassageRoomItemHorseshoeTaken);
    stage.item(Item::amulet, "images/items/item_amulet.jpg", {856, 464})
        .take(Text::itemAmulet, Step::itemAmuletTaken);

    // Once solved the door is left out, so the first callback restores it for the second to raise
    // from 204 to 104, behind the mask laid over it.
    stage.solvedReveal([door] { door.show(); }, [&stage, door] {
        stage.sound(Sfx::cliffSideSlide, 0.5);
        door.to({.y = 104}, 1500ms);
    });
}

}  // namespace dv::vavide
