/*
 * Shows a bubble together with a touch area as large as the canvas, which is hit-testable only
 * from `show` until the dismissing touch.
 */
#include "lib/hud/fast_travel_tooltip.hpp"

#include "lib/game.hpp"

namespace dv {

void FastTravelTooltip::create(const Handle& parent) {
    touchArea_ = parent.touchArea(game_.runtime.display.canvas()).setHitTestable(false);
    touchArea_.onTouch([this](const Touch& touch) { return touchFastTravelToucharea(touch); });
    bubble_ = {parent, {}, TooltipBubble::Arrow::bottomRight, ""};
    game_.keepPlaced(game_.runtime.scope, bubble_.body(), [this] {
        return Point{820, game_.screenBottom - 223};
    });
    refreshText();
}

void FastTravelTooltip::show() const {
    touchArea_.setHitTestable(true);
    bubble_.show();
}

void FastTravelTooltip::refreshText() const {
    bubble_.setText(game_.core.getLangText(Text::fastTravelPossible));
}

bool FastTravelTooltip::touchFastTravelToucharea(const Touch& touch) const {
    // Only the start of a touch counts. It is swallowed while the bubble is still arriving; after
    // that it closes the bubble, and returning false passes it on.
    if (!touch.began()) return false;
    if (!bubble_.hasArrived()) return true;
    bubble_.hide();
    touchArea_.setHitTestable(false);
    return false;
}

}  // namespace dv
