// The stall's doors with their four turning horseshoes, and the parchment that shows how each must hang.
#pragma once

#include "paint/canvas.hpp"

namespace art {

/// In its frame, 640 by 546: shut, with four empty sockets, or open on the bare niche.
Canvas horseshoePanelFace(bool open);
/// A horseshoe on its roundel, about (0, 0) and 200 across; unturned, it opens upwards.
Canvas horseshoeTileFace();

}  // namespace art
