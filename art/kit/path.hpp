#pragma once

#include <string>

#include "paint/outline.hpp"

namespace art {

/// One line in the notation of SVG paths, with absolute M, L, Q and C: "M0 0 L10 0 Q20 0 20 10".
Outline path(const std::string& steps);

}  // namespace art
