#include "scenes/register.hpp"

namespace dv {

void registerScenes(Game& /*game*/) {}

}  // namespace dv
