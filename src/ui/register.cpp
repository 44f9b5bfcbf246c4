#include "ui/register.hpp"

namespace dv {

void registerScreens(Game& /*game*/) {}

}  // namespace dv
