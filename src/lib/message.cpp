/*
 * Shows timed messages in a bar at the top, with one bar for the HUD and one for the scene. Each
 * call picks the bar through current(), so load() must have run once before a message is shown.
 */
#include "lib/message.hpp"

#include "lib/game.hpp"
#include "lib/look.hpp"

namespace dv {

void Message::load(const Handle& parent) {
    const double width = game_.screenRight - game_.screenLeft;
    Bar bar{.group = parent.group().hide()};
    bar.group.onPress([this] { hide(); });
    bar.group.rect({0, 40, width, 84}, platform::black.withAlpha(0.8));
    bar.text = bar.group.text("", {0, 41}, look::goldText(26, width - 60));

    // The first call fills the HUD's bar and sets up the resize listener once; later calls replace
    // only the scene's bar.
    if (hudBar_.group) {
        sceneBar_ = bar;
    } else {
        hudBar_ = bar;
        game_.runtime.resize.listen(game_.runtime.scope, [this] { placeBars(); });
    }
    placeBars();
}

void Message::placeBars() const {
    for (const Bar& bar : {hudBar_, sceneBar_}) bar.group.setPosition({game_.centerX, game_.screenTop});
}

void Message::show(Text key, Millis time) {
    show(game_.core.getLangText(key), time);
}

void Message::show(std::string_view text, Millis time) {
    const Handle group = current().group.cancelTweens();
    current().text.setText(text);
    // Without this, the timer of the previous message would fade the new one too early.
    hideTimer_.cancel();
    if (group.alpha() > 0) {
        group.show();
    } else if (text.empty()) {
        return;
    } else {
        group.fadeIn(200ms);
    }
    // The group is captured by value, so the timer fades the bar that showed this text even if
    // another has become current.
    hideTimer_ = game_.runtime.scope.after(time, [group] { group.fadeOut(1000ms); });
}

void Message::hide() {
    hideTimer_.cancel();
    current().group.cancelTweens().fadeOut(200ms);
}

void Message::wrongItem() {
    constexpr std::array texts{Text::wrongItemMessage1, Text::wrongItemMessage2, Text::wrongItemMessage3};
    show(texts.at(static_cast<std::size_t>(game_.runtime.random.between(0, 2))));
}

std::string Message::text() const {
    // The timer covers the start of the fade-in, when alpha is still 0.
    return hideTimer_.running() || current().group.alpha() > 0 ? current().text.text() : std::string();
}

}  // namespace dv
