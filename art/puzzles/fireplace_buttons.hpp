// The six buttons over the fireplace, and the fragment of bell that gives their order.
#pragma once

#include "paint/canvas.hpp"

namespace art {

/// The carved panel, 800 by 570; solved, every button glows.
Canvas fireplaceButtonsFace(bool solved);
/// The inside of the fragment, 880 by 520.
Canvas bellFragmentFace();

}  // namespace art
