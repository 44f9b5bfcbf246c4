// The twin torch holders of the forest path and the mine. `flame` is where the game centres their flame.
#pragma once

#include "paint/canvas.hpp"

namespace art {

void emptyTorchHolder(Canvas& c, Point flame);
/// These two go over the empty holder.
void torchInHolder(Canvas& c, Point flame);
void burningTorchInHolder(Canvas& c, Point flame);

}  // namespace art
