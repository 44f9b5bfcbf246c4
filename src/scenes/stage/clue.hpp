#pragma once

#include "scenes/stage/stage.hpp"

namespace dv {

/// A clue close-up photographs its clue on the first visit. Returns whether this is that visit.
bool photographOnFirstVisit(Stage& stage, Photo photo, Step found);

/// Once the first photo ever has been taken, opens the satchel and points at the camera.
void introduceCamera(Stage& stage);

}  // namespace dv
