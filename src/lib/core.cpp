/*
 * Joins the services into one object and adds the few operations that need several of them at
 * once, such as marking a place on the map or starting over.
 */
#include "lib/core.hpp"

#include <utility>

#include "lib/game.hpp"

namespace dv {

Core::Core(Game& game)
    : Saves(game),
      Sound(game),
      Texts(game),
      Transitions(game),
      PopUps(game),
      Camera(game),
      Effects(game.runtime.random, game.runtime.clock),
      PlayTime(game),
      game_(game) {
    if (game.device.isGoogle || game.device.isAmazon) {
        // Left unhandled, the back key's release makes these systems close the game.
        game.runtime.key.listen(game.runtime.scope, [](const platform::KeyEvent& event) {
            return event.key == platform::Key::back && !event.down;
        });
    }
}

void Core::updateMap(MapKey place) {
    // `exchange` hands back the old flag, so the map is saved on the first visit only.
    if (!std::exchange(game_.mapScenes[place], true)) saveMap();
}

void Core::showFastTravelTooltip(Step shownBefore) {
    if (std::exchange(game_.steps[shownBefore], true)) return;
    saveSteps();
    playSoundFX(Sfx::bling1, 0.6);
    game_.hud.fastTravelTooltip.show();
}

void Core::showHelpDialog(std::string_view hint) {
    game_.hud.helpDialog.open(hint);
}

void Core::resetGame() {
    // Counts first, because the count depends on the settings and the completed-game step that are
    // reset below.
    countPlayTime();
    game_.hints.stopCooldownTimer();
    game_.settings.resetForNewGame();
    saveSettings();
    deleteProgress();
    game_.startItemNumber = 1;
    game_.inventory.loadItems();
}

}  // namespace dv
