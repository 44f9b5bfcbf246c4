#pragma once

namespace dv {

class Game;

/// Tells the scene manager about the full screens and the pop-ups.
void registerScreens(Game& game);

}  // namespace dv
