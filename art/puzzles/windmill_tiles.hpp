// The picture in sixteen glazed tiles that locks the windmill's cellar hatch.
#pragma once

#include "paint/canvas.hpp"

namespace art {

/// The tiles in their iron frame, 470 units square.
Canvas windmillTilesFace(bool solved);

}  // namespace art
