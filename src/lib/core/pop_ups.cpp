/*
 * Counts scene changes during a game and opens a pop-up over the scene once one is due.
 * `countSceneChange` picks the pop-up and schedules `open`, which hides the HUD; `closePopUp`
 * undoes that.
 */
#include "lib/core/pop_ups.hpp"

#include "lib/game.hpp"

namespace dv {
namespace {

constexpr int postcardThreshold = 20;
constexpr int rateAppThreshold = 150;

bool allowsPopUp(SceneId scene) {
    return isPlayScene(scene) && scene != SceneId::vavide_gatehouse_portcullis;
}

}  // namespace

bool PopUps::isPopUpOpen() const {
    return !game_.runtime.scenes.overlayName().empty();
}

void PopUps::closePopUp() {
    game_.core.playClick();
    game_.runtime.scenes.hideOverlay(400ms);
    if (game_.settings.overlayWasHUDOpen) game_.hud.show();
}

void PopUps::countSceneChange(SceneId scene, Millis fadeInTime) {
    Settings& settings = game_.settings;
    if (settings.overlayPostcardSceneCount < postcardThreshold) {
        game_.runtime.system.print("Increasing count for postcard feature overlay");
    }
    // The count stands left of `&&`, so it advances even after the feature was closed.
    const bool postcardDue = countUpTo(postcardThreshold, settings.overlayPostcardSceneCount) &&
                             !settings.overlayPostcardsFeatureClosed;
    const bool rateAppDue =
        countUpTo(rateAppThreshold, settings.overlayRateAppSceneCount) && !settings.overlayRateAppClosed;
    if (!(postcardDue || rateAppDue) || !allowsPopUp(scene) || game_.core.isChangingScene()) return;

    // If both are due, the postcards go first and the rating waits.
    const SceneId popUp = postcardDue ? SceneId::overlays_postcards_introduction : SceneId::overlays_rate_app;
    opening_ = game_.runtime.scope.after(fadeInTime + 100ms, [this, popUp] { open(popUp); });
}

/// Says whether the count was full already.
bool PopUps::countUpTo(int threshold, int& count) {
    if (count >= threshold) return true;
    if (game_.settings.gameInProgress()) {
        ++count;
        game_.core.saveSettings();
    }
    return false;
}

void PopUps::open(SceneId popUp) {
    // Read before the HUD is hidden, because `closePopUp` shows it again only if it was visible
    // here.
    game_.settings.overlayWasHUDOpen = game_.groupHUDVisible;
    game_.core.saveSettings();
    game_.hud.hide();
    game_.runtime.scenes.showOverlay(nameOf(popUp), 500ms);
}

}  // namespace dv
