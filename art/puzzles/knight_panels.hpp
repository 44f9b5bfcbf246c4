// The two panels in the knight's breastplate, with the parchment and the books that explain them.
#pragma once

#include "paint/canvas.hpp"

namespace art {

/// The front panel with its four handles, 800 by 390.
Canvas knightPanelFace();
/// Three books standing face out, 760 by 400.
Canvas knightBooksFace();

}  // namespace art
