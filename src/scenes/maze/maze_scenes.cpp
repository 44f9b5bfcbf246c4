/*
 * Registers the scenes of the maze: first the cells, which share one function and come from their
 * own table, then the temple and mirror world scenes, each paired with its own function.
 */
#include "scenes/maze/maze_scenes.hpp"

namespace dv::maze {

void registerScenes(Game& game) {
    addCellScenes(game);
    addScenes(game, {
        {SceneId::maze_temple, temple},
        {SceneId::maze_temple_door, templeDoor},
        {SceneId::maze_temple_pot, templePot},
        {SceneId::maze_temple_inside, templeInside},
        {SceneId::maze_temple_inside_puzzle, templeInsidePuzzle},
        {SceneId::mirror_world_1, mirrorWorld1},
        {SceneId::mirror_world_1_puzzle, mirrorWorld1Puzzle},
        {SceneId::mirror_world_2, mirrorWorld2},
        {SceneId::mirror_world_2_device, mirrorWorld2Device},
    });
}

}  // namespace dv::maze
