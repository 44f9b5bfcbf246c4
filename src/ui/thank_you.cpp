/*
 * Lays out the closing page: a panel with title, text and rating button, then a row of light
 * buttons and the social icons. Wide screens get a flatter panel and rows placed higher. Arriving
 * saves this page as the current scene, and the way to the main menu replaces that entry again.
 */
#include "ui/screens.hpp"
#include "ui/shared/links.hpp"
#include "ui/shared/page.hpp"

namespace dv::ui {
namespace {

constexpr std::string_view category = "Thank You Scene";

void returnToMainMenu(Screen& screen) {
    Core& core = screen.game.core;
    // Overwrites what arrival saved, so the game is resumed on the trail and not on this page.
    core.saveCurrentScene(SceneId::bridge_trail, Music::main);
    core.swapMusic(Music::story, Music::puzzle);
    screen.click();
    core.fadeToScene(SceneId::ui_main_menu);
}

void addLightButtons(Screen& screen, double y) {
    constexpr auto light = look::button(platform::white.withAlpha(0.2), look::blue.withAlpha(0.5), 18, 0.3);
    // The three buttons stand 287 apart around x = 512. At a width of 240 that leaves gaps of 47,
    // which longer labels have to share.
    const auto add = [&](double x, std::string_view label, Action action) {
        Button(screen.view, {x, y, 240, 40}, label, light, std::move(action));
    };
    add(225, screen.text(Text::btnMoreGames),
        logged(screen, category, "Pressed Other Games button", leadTo(screen, SceneId::ui_more_games)));
    add(512, screen.text(Text::btnMainMenu), [&screen] { returnToMainMenu(screen); });
    add(799, websiteLabel(screen.game),
        logged(screen, category, "Pressed Website button", openWebsite(screen)));
}

}  // namespace

void thankYou(Screen& screen) {
    Game& game = screen.game;
    const Handle& view = screen.view;
    const bool wide = game.device.isWide;

    view.image("images/scenes_core/scene_thank_you.jpg", game.center());
    panel(view, {game.centerX, game.centerY + (wide ? 20 : 40), 920, wide ? 350 : 380}, 15, 0.7, 2);
    view.image("images/objects_core/obj_thank_you_title.png", {game.centerX, wide ? 211 : 173})
        .setScale(wide ? 0.8 : 1);
    view.text(screen.text(Text::thankYouText), game.center() - Point{0, 50}, look::letterText(game, 24, 820));

    Button(view, {game.centerX, game.centerY + (wide ? 50 : 60), 320, 60}, screen.text(Text::btnRateApp),
           look::blueButton(28, 0.5), rateGame(screen, category));
    addLightButtons(screen, wide ? 505 : 530);
    socialIconRow(screen, category, {game.centerX - 135, wide ? 580 : 615});

    screen.onArrival([&game] { game.core.saveCurrentScene(SceneId::ui_thank_you, Music::story); });
}

}  // namespace dv::ui
