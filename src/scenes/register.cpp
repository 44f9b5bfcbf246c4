#include "scenes/register.hpp"

#include "scenes/countryside/countryside.hpp"
#include "scenes/maze/maze_scenes.hpp"

namespace dv {

void registerScenes(Game& game) {
    countryside::registerScenes(game);
    maze::registerScenes(game);
}

}  // namespace dv
