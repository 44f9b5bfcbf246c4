/*
 * Builds the tower room, which is first reached by the window because its door is still locked
 * from the stairs. Arriving there unlocks the door for good, so the player can take the grappling
 * away and still have a way in and out. The opening runs on a timer that does not belong to the
 * stage.
 */
#include "scenes/vavide/vavide.hpp"

namespace dv::vavide {
namespace {

constexpr Step doorOpen = Step::vavideTowerRoomDoorOpen;

/// The door opens even if the player has left by then; if they have quit, their next arrival opens it.
void unlockDoor(Stage& stage, const Handle& openDoor) {
    // Once the door is open, later arrivals start no second timer, sound or fade.
    if (stage.is(doorOpen)) return;
    stage.set(Step::vavideTowerRoomDoorFound);
    // The timer sits in the game's scope rather than the stage's, which lets it fire after the
    // player has left. For the same reason the callback captures the game and a copy of the
    // handle, but not the stage.
    stage.game.runtime.scope.after(600ms, [&game = stage.game, openDoor] {
        record(game, {.sets = {doorOpen}});
        game.core.playSoundFX(Sfx::doorOpen, 0.5);
        openDoor.fadeIn(400ms);
    });
}

}  // namespace

void towerRoom(Stage& stage) {
    stage.location(Music::vavide);

    constexpr Step hung = Step::vavideTowerGrapplingPlaced;
    const Handle openDoor =
        stage.patch("images/objects/obj_vavide_tower_room_door_open.jpg", {114, 305}, doorOpen);
    stage.placedBall("images/objects/obj_vavide_tower_room_ball.jpg", {508, 330}, Step::blueBallPlaced);
    const Handle rope = stage.patch("images/objects/obj_vavide_tower_room_rope.jpg", {819, 251}, hung);
    stage.item(Item::chalk, "images/items/item_chalk.jpg", {944, 496})
        .take(Text::takeChalk, Step::itemChalkTaken);

    stage.exit({125, 300, 250, 390}).slideRight(SceneId::vavide_tower_stairs);
    stage.exit({500, 440, 170, 260}).zoom(SceneId::vavide_tower_room_pedistal, {509, 329});
    stage.hotspot({830, 260, 200, 220})
        .when(hung).give(Item::grappling).clear(hung).say(Text::takeGrappling).hide(rope);

    stage.onArrival([&stage, openDoor] { unlockDoor(stage, openDoor); });
}

}  // namespace dv::vavide
