#pragma once

#include "paint/canvas.hpp"

namespace art {

/// The main menu's view, once evening has come.
Canvas valleyAtSunset();

}  // namespace art
