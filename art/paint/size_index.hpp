// The list of every picture's size in canvas units, which the game reads: lines of `path width height`.
#pragma once

#include <string>

#include "paint/geometry.hpp"

namespace art {

/// Safe while other threads or painters are doing the same.
void recordSize(const std::string& indexFile, const std::string& picture, Point size);
/// Throws if the picture is not listed.
Point recordedSize(const std::string& indexFile, const std::string& picture);

}  // namespace art
