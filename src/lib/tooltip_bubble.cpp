/*
 * Builds a speech bubble from a box, an arrow and a text, and animates its arrival. The
 * constructor derives the direction of the nudge from the arrow, and `show` restarts the whole
 * movement each time.
 */
#include "lib/tooltip_bubble.hpp"

#include "lib/look.hpp"

namespace dv {
namespace {

// Handle and point are taken by value, since a coroutine outlives the call that starts it.
Script arrive(Handle view, Point nudge) {
    // Back to the origin first, or a repeated showing would start from the nudged place.
    co_await view.setPosition({}).fadeIn(200ms);
    co_await view.moveTo(nudge, 1000ms, Ease::inOutBack);
}

}  // namespace

TooltipBubble::TooltipBubble(const Handle& parent, Point boxCenter, Arrow arrow, std::string_view text)
    : view_(parent.group().hide()),
      body_(view_.group(boxCenter)),
      nudge_(arrow == Arrow::left ? Point{-30, 0} : Point{0, 30}) {
    constexpr Area box{0, 0, 360, 100};
    body_.roundedRect(box, 10, {Color::grey(0.9), Color::grey(0.95)}).setStroke({platform::white, 6});

    const Handle tip = body_.polygon({}, {{0, 0}, {40, 0}, {20, 20}});
    // The box reaches from -180 to 180 and from -50 to 50, so the lower left arrow is put at
    // (-145, 59).
    switch (arrow) {
        case Arrow::bottomLeft: tip.setPosition({box.left() + 35, box.bottom() + 9}); break;
        case Arrow::bottomRight: tip.setPosition({box.right() - 35, box.bottom() + 9}); break;
        case Arrow::left: tip.setPosition({box.left() - 9, box.top() + 35}).setRotation(90); break;
    }
    text_ = body_.text(text, {}, look::bodyText(22, 330, platform::black));
}

Task TooltipBubble::show() const {
    return arrive(view_.cancelTweens(), nudge_);
}

}  // namespace dv
