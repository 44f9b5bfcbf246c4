/*
 * Builds the front of the temple from saved progress: the handles copy the bar positions set in
 * the door close-up, and patches show the open door, the placed ball and the opened puzzle. The
 * door leads to its close-up until mazeTempleDoorOpen is set, and inside after that. Arriving here
 * is what completes the maze.
 */
#include "scenes/maze/maze_scenes.hpp"
#include "scenes/stage/ambience.hpp"

namespace dv::maze {

void temple(Stage& stage) {
    stage.location(Music::main);
    stage.fastTravelPoint(Step::mazeTempleFastTravelClosed);

    driftClouds(stage, cloudSky(stage.content));
    stage.background("images/scenes/scene_maze_temple.png");
    // Reads the same array that templeDoor changes. The handles are 14 apart, so the second is at
    // y 318, at x 504 or 466 depending on its side.
    for (int y = 304; const BarSide side : stage.game.settings.mazeTempleDoor) {
        stage.image("images/objects/obj_maze_temple_handle.jpg", {side == BarSide::right ? 504 : 466, y});
        y += 14;
    }
    const Handle openDoor =
        stage.patch("images/objects/obj_maze_temple_door_open.jpg", {484, 342}, Step::mazeTempleDoorOpen);
    stage.patch("images/objects/obj_maze_temple_ball_added.jpg", {483, 349}, Step::violetBallPlaced);
    stage.patch("images/objects/obj_maze_temple_puzzle_open.jpg", {484, 307},
                Step::mazeTempleInsidePuzzleCompleted);

    stage.exit({510, 670, 680, 180}).fade(SceneId::vavide_garden);
    stage.exit({490, 330, 212, 280})
        .when(Step::mazeTempleDoorOpen)
            .sound(Sfx::footstepsStonePath, 0.6).zoom(SceneId::maze_temple_inside, {483, 350})
        .otherwise().zoom(SceneId::maze_temple_door, {485, 343});
    stage.exit({724, 450, 130, 120}).zoom(SceneId::maze_temple_pot, {725, 407});
    stage.item(Item::bow, "images/items/item_bow.jpg", {163, 542}).take(Text::takeBow, Step::itemBowTaken);

    // The step is already set when the player comes back from the close-up, so the open door is
    // hidden first and then faded in with its sound.
    stage.solvedReveal([openDoor] { openDoor.hide(); }, [&stage, openDoor] {
        stage.sound(Sfx::doorOpen, 0.5);
        openDoor.fadeIn(1000ms);
    });
    stage.onArrival([&stage] {
        // The flash sound and the step belong to the first arrival only.
        if (stage.is(Step::mazeCompleted)) return;
        stage.sound(Sfx::crystalBallFlash, 0.5);
        stage.set(Step::mazeCompleted);
    });
}

}  // namespace dv::maze
