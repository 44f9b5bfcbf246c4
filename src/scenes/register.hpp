#pragma once

namespace dv {

class Game;

/// Tells the scene manager about the play scenes.
void registerScenes(Game& game);

}  // namespace dv
