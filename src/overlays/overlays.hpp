#pragma once

namespace dv {

class Screen;

/// The functions that build the pop-ups. `PopUps` (lib/core/pop_ups.hpp) decides when they open.
namespace overlays {

void postcardsIntroduction(Screen& screen);
void rateApp(Screen& screen);

}  // namespace overlays
}  // namespace dv
