#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/render/pixels.hpp"

namespace platform::render {

/// `reduction` (1, 2, 4 or 8) divides both sides, rounding up, and saves most of the work.
std::optional<Pixels> decodeJpeg(std::string_view bytes, int reduction);
std::optional<Pixels> decodePng(std::string_view bytes);
/// A failure leaves no file.
[[nodiscard]] bool writePng(const Pixels& pixels, const std::string& path);

}  // namespace platform::render
