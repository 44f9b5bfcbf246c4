/*
 * Provides the common pieces of pages: titles, backgrounds, panels and buttons. Titles are placed
 * from the top of the visible area, and followTopEdge keeps an object there when the window
 * changes size. The turning rays of a showcase page stop their loop once their handle is empty.
 */
#include "ui/shared/page.hpp"

#include <algorithm>

namespace dv::ui {
namespace {

/// The rays are soft: a step of the scenery's pace turns them by 0.675 degrees, which changes no pixel by
/// more than 11 levels of 255, less than a step of the water's ripple does.
Script spin(Handle rays) {
    while (rays) co_await rays.setRotation(0).to({.rotation = 360}, 48s, Ease::linear, {}, Pace::ambient);
}

}  // namespace

Handle pageTitle(Screen& screen, Text key, double size, double belowTop) {
    const Game& game = screen.game;
    return screen.view.text(screen.text(key), {game.centerX, game.screenTop + belowTop},
                            look::screenTitle(game, size));
}

// Moves nothing at the time of the call; the object has to be placed first.
void followTopEdge(Screen& screen, const Handle& object, double belowTop) {
    screen.onResize([&game = screen.game, object, belowTop] { object.setY(game.screenTop + belowTop); });
}

// Takes the tighter of the two ratios, and never enlarges: text of 400 by 30 in a room of 200 by
// 40 gives 0.5 and 1, so it is scaled by 0.5. Text that fits gets 1.
Handle shrinkToFit(const Handle& text, Size room) {
    const Size size = text.size();
    return text.setScale(std::min(room.width / std::max(size.width, room.width),
                                  room.height / std::max(size.height, room.height)));
}

Handle panel(const Handle& parent, Area area, double cornerRadius, double opacity, double borderWidth) {
    return parent.roundedRect(area, cornerRadius, platform::black.withAlpha(opacity))
        .setStroke({platform::white, borderWidth});
}

Handle showcasePage(Screen& screen, Text title) {
    const Game& game = screen.game;
    screen.view.image("images/scenes_core/scene_howtoplay.jpg", game.center());
    spin(screen.view.image("images/objects_core/spinner_1.png", game.center()));
    screen.sound(Sfx::harp1, 2);
    return pageTitle(screen, title, 45, isCompact(game) ? 35 : 50);
}

void settingsBackground(Screen& screen) {
    screen.view.image("images/scenes_core/scene_settings.jpg", screen.game.center());
}

// On wide devices the title starts 35 below the top and goes to 30 after a resize; elsewhere it is
// 70 both times.
void settingsSubtitle(Screen& screen, Text key) {
    const bool wide = screen.game.device.isWide;
    followTopEdge(screen, pageTitle(screen, key, 50, wide ? 35 : 70), wide ? 30 : 70);
}

BackButtonPlace settingsBackButtonPlace(const Game& game) {
    return game.device.isWide ? BackButtonPlace{{85, 50}, 0.7, {70, 40}} : BackButtonPlace{};
}

// The label may be empty, as on the main settings screen, which sets it later.
Button settingsButton(Screen& screen, Point at, std::string_view label, Action action,
                      const platform::ButtonStyle& style) {
    return {screen.view, {at, Size{280, 36}}, label, style, std::move(action)};
}

}  // namespace dv::ui
