#pragma once

#include "lib/platform_names.hpp"

namespace dv {

/// Adds up the time that the app spends in the foreground while a game is under way.
class PlayTime {
public:
    explicit PlayTime(Game& game);

    void startGameplayTimer();
    /// Also marks the game as completed.
    void endGameplayTimer();

protected:
    /// Moves the time since the last count into the settings, without saving them.
    void countPlayTime();

private:
    void follow(platform::Lifecycle event);

    Game& game_;
    std::optional<Millis> uncountedSince_;  ///< Empty while the app is suspended.
};

}  // namespace dv
