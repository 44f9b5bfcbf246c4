// What the player's camera makes of a finished picture.
#pragma once

#include "paint/canvas.hpp"

namespace art {

/// The whole scene, seen through the camera's eyepiece.
Canvas throughViewfinder(const Canvas& picture);
/// The print that the photo viewer shows.
Canvas asSlide(const Canvas& picture);

}  // namespace art
