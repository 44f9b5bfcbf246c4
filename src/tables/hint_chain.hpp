#pragma once

#include "tables/hint_key.hpp"
#include "tables/step.hpp"

namespace dv {

/// The hint for the first thing of the walkthrough that the player has not done yet.
HintKey nextHint(const Steps& steps);

}  // namespace dv
