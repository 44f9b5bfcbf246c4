/*
 * Lays out a hall whose fireplace hides a passage. The solved step picks between the puzzle above
 * the fireplace and the room behind it, while two doors open through steps of their own. The
 * solved reveal puts the wall back in view and then moves it off, so the change can be watched.
 */
#include "scenes/vavide/vavide.hpp"

namespace dv::vavide {
namespace {

Script openFireplace(Stage& stage, Handle wall) {
    stage.shake(60, 4);
    stage.sound(Sfx::rumble, 0.5);
    stage.sound(Sfx::slideThrone);
    // The wall shrinks first and only then rises from 319 to 200; without the wait both tweens
    // would start together.
    co_await wall.to({.scale = 0.8}, 1000ms);
    wall.to({.y = 200}, 1500ms);
}

}  // namespace

void mainHall2(Stage& stage) {
    stage.location(Music::vavide);

    constexpr Step solved = Step::mainHall2PuzzleCompleted;
    const Handle rightDoor = stage.patch("images/objects/obj_vavide_main_hall_2_right_door_open.jpg",
                                         {829, 341}, Step::mainHall2RightDoorOpen);
    const Handle backDoor = stage.patch("images/objects/obj_vavide_main_hall_2_back_door_open.jpg",
                                        {503, 304}, Step::mainHall2BackDoorOpen);
    const Handle wall =
        stage.imageUntil("images/objects/obj_vavide_main_hall_2_fireplace_door.png", {206, 319}, solved);
    stage.image("images/objects/obj_vavide_main_hall_2_fireplace_mask.png", {206, 242});
    stage.patch("images/objects/obj_vavide_main_hall_2_puzzle_completed.jpg", {207, 212}, solved);

    stage.hotspot({215, 330, 150, 120})
        .when(solved).sound(Sfx::footstepsStonePath, 0.6).zoom(SceneId::vavide_main_hall_2_room, {210, 294})
        .otherwise().say(Text::mainHall2Fireplace);
    stage.exit({210, 200, 150, 100})
        .unless(solved).swapMusic(Music::puzzle).zoom(SceneId::vavide_main_hall_2_puzzle, {209, 212});
    stage.exit({60, 360, 110, 512}).slideRight(SceneId::vavide_main_hall_1);
    stage.exit({830, 330, 220, 400}).door(rightDoor, Step::mainHall2RightDoorOpen, 400ms)
        .slideLeft(SceneId::vavide_throne_room);
    stage.exit({500, 300, 190, 230}).door(backDoor, Step::mainHall2BackDoorOpen, 400ms)
        .sound(Sfx::stepsFootsteps, 0.5).zoom(SceneId::vavide_tower_stairs, {507, 280});

    // imageUntil leaves the wall out once solved, so it must be shown again before it can be seen
    // to move.
    stage.solvedReveal([wall] { wall.show(); }, [&stage, wall] { openFireplace(stage, wall); });
}

}  // namespace dv::vavide
