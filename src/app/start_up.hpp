#pragma once

#include "tables/scene_id.hpp"

namespace dv {

class Game;

/// Sets a new `Game` going: `prepare`, then `begin` at the launch screen or, in a build that skips the
/// intro, at the saved scene.
void startUp(Game& game);

/// All that comes before the first scene: the platform, the saves, the language, the HUD and audio.
void prepare(Game& game);
/// Enters the first scene and starts following the app's lifecycle.
void begin(Game& game, SceneId firstScene);

}  // namespace dv
