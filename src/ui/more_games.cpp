// The screens that present the maker's other games: the sequel alone, and all of them in a strip.

#include <fmt/core.h>

#include "platform/scroll_view.hpp"
#include "ui/screens.hpp"
#include "ui/shared/links.hpp"
#include "ui/shared/page.hpp"

namespace dv::ui {
namespace {

constexpr std::string_view sequelCategory = "Related Games Scene";
constexpr std::string_view stripCategory = "More Games Scene";

// Returns the picture without a handler, so that each screen can attach its own.
Handle gamePicture(const Handle& parent, std::string_view key, Point at, double scale) {
    return parent.image(fmt::format("images/scenes_more_games/{}.jpg", key), at)
        .setScale(scale)
        .setStroke({platform::white, 3});
}

void addStrip(Screen& screen) {
    constexpr double columnWidth = 330;
    Game& game = screen.game;
    const platform::ScrollView strip(game.runtime, screen.view, game.runtime.display.canvas(),
                                     {.axis = platform::Axis::horizontal});
    for (int index = 0; const OtherGame& other : otherGames) {
        // Two games share a column, one above the other: games 0 and 1 stand at x 330, game 2
        // opens the next column at 660.
        const int column = index / 2 + 1;
        const Point at{columnWidth * column, index % 2 == 0 ? 315 : 515};
        // The key is copied into the handler, which runs long after the loop has ended.
        const auto open = [&screen, key = other.key] {
            screen.click();
            screen.game.runtime.system.print(key);
            screen.game.urls.openGameURL(key);
        };
        gamePicture(strip.content(), other.key, at, 0.3)
            .onTap(logged(screen, stripCategory, fmt::format("Pressed {} image", other.key), open));
        // Set again on each pass, so the last game decides: five games fill three columns and give
        // 990 + 330 = 1320, one column's width past the last centre.
        strip.setLength(at.x + columnWidth);
        ++index;
    }
}

void addAllGamesButton(Screen& screen) {
    const Game& game = screen.game;
    const Area area{game.screenRight - 150, game.screenTop + (isCompact(game) ? 35 : 50), 270, 40};
    Button(screen.view, area, screen.text(Text::btnAllGamesOnStore), look::darkButton(18),
           logged(screen, stripCategory, "Pressed All games on store button", [&screen] {
               screen.click();
               screen.game.urls.openAllAppsOnStore();
           }));
}

}  // namespace

void relatedGames(Screen& screen) {
    Game& game = screen.game;
    const bool compact = isCompact(game);
    followTopEdge(screen, showcasePage(screen, Text::relatedGamesTitle), compact ? 35 : 50);
    screen.view.text(screen.text(Text::relatedGamesTapImage), {game.centerX, compact ? 522 : 540},
                     look::whiteText(22, 760));

    // The y of 0 is a placeholder; the layout step below sets the real height.
    const Button noThanks(
        screen.view, {512, 0, 220, 40}, screen.text(Text::btnNoThanks), look::darkButton(18),
        logged(screen, sequelCategory, "Pressed not now", leadTo(screen, SceneId::ui_thank_you)));
    // The compact layout has a fixed height, the other keeps 50 above the bottom edge. The button
    // is captured by value because the local ends with this function.
    screen.layOut(
        [&game, noThanks, compact] { noThanks.view().setY(compact ? 565 : game.screenBottom - 50); });

    screen.view.text(screen.text(Text::relatedGamesPart2), {512, 230}, look::whiteText(24, 760));
    gamePicture(screen.view, sequelKey, {512, compact ? 375 : 384}, 0.41)
        .onPress(logged(screen, sequelCategory, "Pressed Dezavivedo castle 2 image", [&screen] {
            screen.click();
            screen.game.urls.openGameURL(sequelKey);
        }));

    // Saved on arrival and not while the screen is being built, with the story music as the type
    // to go with it.
    screen.onArrival([&game] { game.core.saveCurrentScene(SceneId::ui_related_games, Music::story); });
}

void moreGames(Screen& screen) {
    const Game& game = screen.game;
    followTopEdge(screen, showcasePage(screen, Text::btnMoreGames), 35);
    addStrip(screen);
    // Builds for the Samsung store go without the button that opens the full list.
    if (game.config.publishForAppStore != Store::samsung) addAllGamesButton(screen);

    BackButtonPlace place = isCompact(game) ? BackButtonPlace{{85, 40}, 0.6} : BackButtonPlace{};
    // Replaces only the offset used after a resize; the rest of the place chosen above stays.
    if (game.device.isWide) place.offsetAfterResize = {70, 40};
    // Worked out once, while the screen is built. If the previous scene's name is not a known
    // SceneId, the back button leads to the place of play instead.
    const SceneId opener = parse<SceneId>(game.runtime.scenes.previousName()).value_or(placeOfPlay(game));
    backButton(screen, place).onTap(leadTo(screen, opener));
}

}  // namespace dv::ui
