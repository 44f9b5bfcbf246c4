/*
 * Hands the game to the registration functions of the countryside, vavide and maze areas in turn.
 */
#include "scenes/register.hpp"

#include "scenes/countryside/countryside.hpp"
#include "scenes/maze/maze_scenes.hpp"
#include "scenes/vavide/vavide.hpp"

namespace dv {

void registerScenes(Game& game) {
    countryside::registerScenes(game);
    vavide::registerScenes(game);
    maze::registerScenes(game);
}

}  // namespace dv
