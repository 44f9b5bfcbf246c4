#pragma once

#include "lib/tooltip_bubble.hpp"

namespace dv {

/// The hints button in the satchel bar. During a cooldown it is pale, shows the time left and fills up again.
class HintsButton {
public:
    void create(Game& game, const Handle& bar);
    Handle view() const { return view_; }

    void showCooldown(int secondsLeft) const;
    void setSecondsLeft(int secondsLeft) const;
    void hideCooldown() const;

    /// Explains that the next hint has to wait.
    void showTooltip() const;
    void hideTooltip() const;

private:
    Game* game_ = nullptr;
    Handle view_;
    Handle btnHUDHintsTransparent_;
    Handle btnHUDHints_;
    Handle cooldownText_;
    TooltipBubble tooltip_;
};

}  // namespace dv
