#pragma once

#include "lib/tooltip_bubble.hpp"

namespace dv {

/// Points at the map button. Touches wait until it has arrived; the next one dismisses it and goes on.
class FastTravelTooltip {
public:
    explicit FastTravelTooltip(Game& game) : game_(game) {}

    void create(const Handle& parent);
    void show() const;
    /// After a change of language.
    void refreshText() const;
    Handle view() const { return bubble_.view(); }

private:
    bool touchFastTravelToucharea(const Touch& touch) const;

    Game& game_;
    Handle touchArea_;
    TooltipBubble bubble_;
};

}  // namespace dv
