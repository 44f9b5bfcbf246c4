// The castle rooms where a crystal ball belongs, as the close-ups of their pedestals see them.
#pragma once

#include <functional>

#include "kit/pedestal.hpp"

namespace art {

struct PedestalRoom {
    Pedestal pedestal;
    /// The room as its own scene shows it, camera and light included, with the pedestal still empty.
    std::function<void(Canvas&)> paint;
};

PedestalRoom hiddenRoomOfBedroom();
PedestalRoom sunChapel();
PedestalRoom passageVault();

}  // namespace art
