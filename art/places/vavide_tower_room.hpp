// The room below the top of the tower, which the close-up of its blue pedestal shows too.
#pragma once

#include "kit/pedestal.hpp"

namespace art {

/// An empty canvas that looks at the room as the game's scene does.
Canvas towerRoomCanvas();
Pedestal towerRoomPedestal(const View& view);
/// The whole room, with its door bolted or standing open.
void paintTowerRoom(Canvas& c, bool doorOpen = false);

}  // namespace art
