#include "scenes/register.hpp"

#include "scenes/countryside/countryside.hpp"

namespace dv {

void registerScenes(Game& game) {
    countryside::registerScenes(game);
}

}  // namespace dv
