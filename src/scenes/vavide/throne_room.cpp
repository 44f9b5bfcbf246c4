/*
 * Builds the throne room, where one flag, throneRoomPuzzleCompleted, decides how the throne stands
 * and what a click on it does. Until the flag is set the exit to the puzzle is open; afterwards
 * the throne hotspot leads into the passage instead of showing a message. The picture is laid in
 * its final place at once, and solvedReveal plays the slide on top of that.
 */
#include "scenes/vavide/vavide.hpp"

namespace dv::vavide {
namespace {

constexpr platform::Pose inPlace{.x = 536, .y = 250, .scale = 1};
constexpr platform::Pose slidBack{.x = 536, .y = 265, .scale = 0.66};

}  // namespace

void throneRoom(Stage& stage) {
    stage.location(Music::vavide);
    stage.fastTravelPoint(Step::vavideThroneRoomFastTravelClosed);

    constexpr Step solved = Step::throneRoomPuzzleCompleted;
    const Handle throne = stage.image("images/objects/obj_vavide_throne_room_throne.png", {})
        .set(stage.is(solved) ? slidBack : inPlace);

    stage.hotspot({530, 250, 280, 415})
        .when(solved).sound(Sfx::ladderFootsteps, 0.5).slideUp(SceneId::vavide_throne_passage_1)
        .otherwise().say(Text::touchThrone);
    stage.exit({536, 420, 120, 80}).until(solved)
        .swapMusic(Music::puzzle).zoom(SceneId::vavide_throne_room_puzzle, {540, 417});
    stage.exit({100, 360, 200, 512}).slideRight(SceneId::vavide_main_hall_2);
    stage.item(Item::magnet, "images/items/item_magnet.jpg", {838, 419})
        .take(Text::takeMagnet, Step::itemMagnetTaken);

    // With the flag set the throne is already laid at slidBack, so the first callback returns it
    // to inPlace. Without that, the tween to y 265 and scale 0.66 would have no distance to cover.
    stage.solvedReveal([throne] { throne.set(inPlace); }, [&stage, throne] {
        stage.shake();
        stage.sound(Sfx::rumble, 0.5);
        stage.sound(Sfx::slideThrone, 0.5);
        throne.to(slidBack, 2000ms);
    });
}

}  // namespace dv::vavide
