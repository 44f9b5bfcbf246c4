#pragma once

#include "lib/core/camera.hpp"
#include "lib/core/effects.hpp"
#include "lib/core/play_time.hpp"
#include "lib/core/pop_ups.hpp"
#include "lib/core/saves.hpp"
#include "lib/core/sound.hpp"
#include "lib/core/texts.hpp"
#include "lib/core/transitions.hpp"
#include "tables/map_key.hpp"
#include "tables/step.hpp"

namespace dv {

/// The services that every scene and screen calls, under one name: `game.core.fadeToScene(...)`.
class Core : public Saves,
             public Sound,
             public Texts,
             public Transitions,
             public PopUps,
             public Camera,
             public Effects,
             public PlayTime {
public:
    explicit Core(Game& game);

    /// Marks a place as visited.
    void updateMap(MapKey place);
    /// Points at the map button, once for each of the fast-travel points' flags.
    void showFastTravelTooltip(Step shownBefore);
    void showHelpDialog(std::string_view hint);
    /// Turns the saved game back into a new one. Preferences, play time and postcards stay.
    void resetGame();

private:
    Game& game_;
};

}  // namespace dv
