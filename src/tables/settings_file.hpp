#pragma once

#include "platform/json.hpp"
#include "tables/settings.hpp"

namespace dv {

/// The settings that a saved object holds. A key that is missing, or whose value has the wrong type, length
/// or range, gets its default and leaves the others alone.
Settings readSettings(const platform::Json& saved);

/// Writes the settings into a saved object, leaving the keys that the game does not know as they are.
void writeSettings(const Settings& settings, platform::Json& saved);

}  // namespace dv
