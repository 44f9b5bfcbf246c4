#pragma once

#include <string_view>

#include "tables/hint_key.hpp"

namespace dv {

/// The id, on the video site, of the walkthrough that shows how to follow a hint.
std::string_view walkthroughVideoOf(HintKey hint);

}  // namespace dv
