/*
 * Measures foreground time in slices: `uncountedSince_` marks where the current slice began, and
 * `countPlayTime` closes it and opens the next.
 */
#include "lib/core/play_time.hpp"

#include "lib/game.hpp"

namespace dv {

PlayTime::PlayTime(Game& game) : game_(game), uncountedSince_(game.runtime.clock.now()) {
    game.runtime.lifecycle.listen(game.runtime.scope, [this](platform::Lifecycle event) { follow(event); });
}

void PlayTime::startGameplayTimer() {
    countPlayTime();
    game_.settings.timestampGameStarted = game_.runtime.system.wallClock();
    game_.core.saveSettings();
}

void PlayTime::endGameplayTimer() {
    if (!game_.settings.gameplayTimerTime) return;
    // Has to come before the step is set, since a completed game no longer gains time.
    countPlayTime();
    game_.steps[Step::completedGame] = true;
    game_.core.saveSteps();
    game_.settings.timestampGameCompleted = game_.runtime.system.wallClock();
    game_.core.saveSettings();
}

void PlayTime::countPlayTime() {
    if (!uncountedSince_) return;
    Settings& settings = game_.settings;
    const Millis now = game_.runtime.clock.now();
    if (settings.gameplayTimerTime && settings.gameInProgress() && !game_.steps[Step::completedGame]) {
        *settings.gameplayTimerTime += (now - *uncountedSince_).count();
    }
    // Moves on even if nothing was added, so time spent outside a game is not credited to it
    // later.
    uncountedSince_ = now;
}

/// Start-up's own listener, which is younger than this one, saves the settings afterwards.
void PlayTime::follow(platform::Lifecycle event) {
    countPlayTime();
    if (event == platform::Lifecycle::resume) {
        // The mark is empty after a suspend, so the count above added nothing and the time away is
        // left out.
        uncountedSince_ = game_.runtime.clock.now();
    } else {
        uncountedSince_.reset();
    }
}

}  // namespace dv
