#pragma once

#include "platform/json.hpp"

namespace dv {

class Game;

/// Repairs what older versions of the game saved. Every repair leaves a sound save as it is.
namespace patchfile {

/// Works on the settings as they were saved, since their old spellings could not be read otherwise.
/// Returns whether the file should be written again.
bool repairSettings(platform::Json& saved);

/// Repairs the tables once they are loaded.
void run(Game& game);

}  // namespace patchfile
}  // namespace dv
