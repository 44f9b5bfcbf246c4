/*
 * Picks the next hint from the player's steps and spaces new hints out with a countdown. `ask` is
 * the way in: it shows a hint and starts the wait, or during a wait repeats the last hint or
 * points to the time left. The seconds live in the settings and `countdown_` merely takes them
 * down, so the count can be stopped and resumed.
 */
#include "lib/hints.hpp"

#include "lib/game.hpp"
#include "tables/hint_chain.hpp"
#include "tables/walkthrough_videos.hpp"

namespace dv {

Hints::Hint Hints::findNext() {
    const HintKey key = nextHint(game_.steps);
    return {game_.core.getHintText(key), walkthroughVideoOf(key)};
}

void Hints::ask() {
    Settings& settings = game_.settings;
    explainCooldownOnce();

    const Hint hint = findNext();
    if (settings.hintsCooldownSecondsLeft == 0 || !settings.hintsCooldownOn) {
        // Stored before the dialog opens, because its video button reads the stored video when
        // pressed.
        settings.lastHintShownText = hint.text;
        settings.lastHintShownVideo = hint.video;
        game_.core.saveSettings();
        game_.core.showHelpDialog(hint.text);
        if (settings.hintsCooldownOn) startCooldownTimer();
    } else if (hint.text == settings.lastHintShownText) {
        game_.core.showHelpDialog(hint.text);
    } else {
        game_.hud.hintsButton.showTooltip();
    }
}

void Hints::explainCooldownOnce() {
    Settings& settings = game_.settings;
    if (!settings.hintsCooldownOn || settings.hintsCooldownAlertShown) return;
    // Saved before the alert appears, so that quitting while it is open does not bring it back.
    settings.hintsCooldownAlertShown = true;
    game_.core.saveSettings();
    game_.runtime.dialogs.showAlert({.title = "",
                                     .message = game_.core.getLangText(Text::hintsCooldownTimerSettingAlert),
                                     .buttons = {game_.core.getLangText(Text::btnOkay)}});
}

void Hints::startCooldownTimer() {
    game_.settings.hintsCooldownSecondsLeft = hintCooldownSeconds;
    game_.core.saveSettings();
    showCooldownTimer();
    runCooldownTimer();
}

void Hints::runCooldownTimer() {
    // Any earlier count ends first, so with no seconds left nothing goes on ticking.
    stopCooldownTimer();
    if (!game_.settings.hintsCooldownOn) return cancelCooldownTimer();
    if (game_.settings.hintsCooldownSecondsLeft > 0) {
        countdown_ = game_.runtime.scope.every(1s, [this] { tick(); });
    }
}

void Hints::stopCooldownTimer() {
    countdown_.cancel();
}

// Leaves `countdown_` alone: if it is running, its next tick finds zero and stops it.
void Hints::cancelCooldownTimer() {
    game_.settings.hintsCooldownSecondsLeft = 0;
    game_.core.saveSettings();
    hideCooldownTimer();
}

void Hints::showCooldownTimer() {
    if (!game_.settings.hintsCooldownOn) return cancelCooldownTimer();
    game_.runtime.system.print("Showing cooldown");
    game_.hud.hintsButton.showCooldown(game_.settings.hintsCooldownSecondsLeft);
}

void Hints::hideCooldownTimer() {
    game_.hud.hintsButton.hideCooldown();
}

void Hints::tick() {
    int& secondsLeft = game_.settings.hintsCooldownSecondsLeft;
    // From 1 this writes 0, and the test below then ends the wait within the same tick. The new
    // value is not saved here.
    if (secondsLeft > 0) game_.hud.hintsButton.setSecondsLeft(--secondsLeft);
    if (secondsLeft == 0) {
        stopCooldownTimer();
        hideCooldownTimer();
    }
}

}  // namespace dv
