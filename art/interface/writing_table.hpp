#pragma once

#include "paint/canvas.hpp"

namespace art::model {

/// The boards of the table at home, seen from above.
Canvas tableTop();

}  // namespace art::model
