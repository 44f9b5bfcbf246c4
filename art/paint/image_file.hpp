// JPEG and PNG files, told apart by their extension. Failures throw std::runtime_error.
#pragma once

#include <string>

#include "paint/canvas.hpp"

namespace art {

bool isPng(const std::string& path);
/// Makes the folder if need be. A JPEG shows black where the picture is transparent.
void writeImage(const std::string& path, const Canvas& picture, int jpegQuality);
/// Gives a canvas of one pixel to the unit.
Canvas readImage(const std::string& path);

}  // namespace art
