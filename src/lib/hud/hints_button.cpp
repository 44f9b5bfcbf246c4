#include "lib/hud/hints_button.hpp"

#include <fmt/core.h>

#include <algorithm>

#include "lib/game.hpp"
#include "lib/look.hpp"

namespace dv {
namespace {

constexpr double wholeButtonMaskY = -96;

/// The mask uncovers the button a step for every minute, and once more for the last half minute.
double maskYFor(int secondsLeft) {
    return secondsLeft < 30 ? -68 : -64 + 6 * std::min(secondsLeft / 60, 9);
}

}  // namespace

void HintsButton::create(Game& game, const Handle& bar) {
    game_ = &game;
    view_ = bar.group({265, 55});
    btnHUDHintsTransparent_ = view_.image("images/hud/hud_btn_hints_transparent.png").setScale(0.8);
    btnHUDHints_ = view_.image("images/hud/hud_btn_hints.png").setScale(0.8);
    btnHUDHints_.setMask("images/hud/hud_btn_hints_mask.png");
    TextStyle countdown = look::whiteText(20);
    countdown.emboss = platform::Emboss{};
    cooldownText_ = view_.text("10:00", {0, -3}, countdown);
    tooltip_ = {bar,
                {410, -113},
                TooltipBubble::Arrow::bottomLeft,
                game.core.getLangText(Text::hintCooldownTimeLeft)};
    hideCooldown();
}

void HintsButton::showCooldown(int secondsLeft) const {
    setSecondsLeft(secondsLeft);
    btnHUDHintsTransparent_.setAlpha(0.5);
    cooldownText_.show();
}

void HintsButton::setSecondsLeft(int secondsLeft) const {
    cooldownText_.setText(fmt::format("{}:{:02}", secondsLeft / 60, secondsLeft % 60));
    btnHUDHints_.setMaskY(maskYFor(secondsLeft));
}

void HintsButton::hideCooldown() const {
    btnHUDHintsTransparent_.hide();
    btnHUDHints_.setMaskY(wholeButtonMaskY);
    cooldownText_.hide();
}

void HintsButton::showTooltip() const {
    // One that is showing runs its course; stopping it halfway would leave it on screen for good.
    if (tooltip_.view().alpha() > 0) return;
    tooltip_.setText(game_->core.getLangText(Text::hintCooldownTimeLeft));  // the language may have changed
    tooltip_.show().then([this] { game_->runtime.scope.after(2000ms, [this] { hideTooltip(); }); });
}

void HintsButton::hideTooltip() const {
    if (tooltip_.view().alpha() > 0) tooltip_.view().cancelTweens().fadeOut(200ms);
}

}  // namespace dv
