#pragma once

#include "scenes/stage/stage.hpp"

namespace dv {

/// A clue close-up photographs its clue on the first visit. Returns whether this is that visit.
bool photographOnFirstVisit(Stage& stage, Photo photo);

/// The clue's found flag is saved a moment before the camera comes out. A game that ended in that moment
/// takes the photo on the next visit, as long as its puzzle is still to be solved.
void retakeLostPhoto(Stage& stage, Photo photo);

/// Once the first photo ever has been taken, opens the satchel and points at the camera.
void introduceCamera(Stage& stage);

}  // namespace dv
