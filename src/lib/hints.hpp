#pragma once

#include "lib/platform_names.hpp"

namespace dv {

/// Finds the next hint, and keeps the ten minutes' wait between new ones.
class Hints {
public:
    struct Hint {
        std::string text;
        std::string_view video;
    };

    explicit Hints(Game& game) : game_(game) {}

    Hint findNext();
    /// What the hints button does: shows the next hint, or the last one again, or how long there is to wait.
    void ask();

    void startCooldownTimer();
    /// Counts on from the seconds that are left.
    void runCooldownTimer();
    /// Pauses the count.
    void stopCooldownTimer();
    /// Ends the wait.
    void cancelCooldownTimer();

    // The wait's look on the hints button.
    void showCooldownTimer();
    void hideCooldownTimer();

private:
    void explainCooldownOnce();
    void tick();

    Game& game_;
    Task countdown_;
};

}  // namespace dv
