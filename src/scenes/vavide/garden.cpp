/*
 * Sets up the garden, with its birds, its sundial and the way to the maze. Until the maze is
 * completed, each departure into it begins at the entrance.
 */
#include "scenes/stage/ambience.hpp"
#include "scenes/stage/birds.hpp"
#include "scenes/vavide/vavide.hpp"

namespace dv::vavide {

void garden(Stage& stage) {
    stage.location(Music::vavide);

    stage.patch("images/objects/obj_vavide_garden_glow.jpg", {118, 474}, Step::windmillFloor2MazeViewed);
    stage.patch("images/objects/obj_vavide_garden_style.jpg", {480, 385},
                Step::vavideGardenSundialStyleAdded);
    perchedBirds(stage, {{{Bird::Facing::right, {221, 349}, {147, 147}, 0.5, 393, 1000ms},
                          {Bird::Facing::left, {453, 528}, {308, 308}, 0.5, 400},
                          {Bird::Facing::left, {616, 678}, {308, 308}, 0.5, 410}}});
    birdCall(stage);

    // Overwrites the saved place in the maze, so that one left from an earlier try is not taken up
    // again. It has to run before the slide into the maze.
    const auto startMazeAfresh = [&game = stage.game] {
        game.settings.mazeLocation = mazeEntrance;
        game.core.saveSettings();
    };
    stage.exit({460, 440, 110, 180}).swapMusic(Music::puzzle)
        .zoom(SceneId::vavide_garden_pedistal, {467, 391});
    // A completed maze is passed by, straight to the temple, and its saved place is left alone.
    stage.exit({100, 350, 196, 520})
        .when(Step::mazeCompleted).gravel().fade(SceneId::maze_temple)
        .otherwise().swapMusic(Music::puzzle).run(startMazeAfresh).gravel()
            .slideRight(SceneId::maze_left_right);
    stage.exit({800, 360, 300, 500}).slideLeft(SceneId::vavide_hallway_1);
    stage.exit({277, 330, 105, 110}).zoom(SceneId::vavide_garden_clue, {274, 329});
}

}  // namespace dv::vavide
