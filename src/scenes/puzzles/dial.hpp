#pragma once

#include "scenes/stage/stage.hpp"

namespace dv {

/// Lets a drag on `grip` turn `dial` about its position, clicking as it goes. `onRelease` is given the
/// rotation at which it comes to rest, from 0 to 360.
void makeDial(Stage& stage, const Handle& grip, const Handle& dial, std::function<void(double)> onRelease);

}  // namespace dv
