#pragma once

#include <optional>

#include "tables/hint_key.hpp"
#include "tables/step.hpp"

namespace dv {

/// The hint for the first thing of the walkthrough that the player has not done yet.
HintKey nextHint(const Steps& steps);
/// The flag that stands for that thing; none once only the ending is left.
std::optional<Step> nextStep(const Steps& steps);

}  // namespace dv
