/*
 * Shows the inside of the temple with its exits, and patches that follow the ball, the ring puzzle
 * and the lever.
 */
#include "scenes/maze/maze_scenes.hpp"

namespace dv::maze {

void templeInside(Stage& stage) {
    stage.location(Music::main);

    constexpr Step ringOpen = Step::mazeTempleInsidePuzzleCompleted;
    stage.placedBall("images/objects/obj_maze_temple_inside_ball.jpg", {504, 384}, Step::violetBallPlaced);
    stage.patch("images/objects/obj_maze_temple_inside_puzzle_open.jpg", {509, 241}, ringOpen);
    // The lever is visible from the opening of the ring until it is taken, hence the two steps.
    stage.patch("images/objects/obj_maze_temple_inside_lever.jpg", {516, 257}, ringOpen,
                Step::itemLeverTaken);

    stage.exit({510, 670, 680, 180}).fade(SceneId::maze_temple);
    stage.exit({834, 488, 100, 120}).zoom(SceneId::maze_temple_inside_clue, {830, 488});
    stage.exit({507, 238, 150, 150}).zoom(SceneId::maze_temple_inside_puzzle, {508, 238});
    stage.exit({507, 460, 142, 212}).zoom(SceneId::maze_temple_inside_pedistal, {509, 380});
}

}  // namespace dv::maze
