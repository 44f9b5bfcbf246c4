/*
 * Takes a new `Game` to its first scene in two stages. `prepare` registers the scenes, loads and
 * repairs the saves, and only then sets up what depends on them: language, HUD and audio. `begin`
 * cuts to the scene and attaches the error and lifecycle listeners. After that, `follow` keeps the
 * periodic save running while the app is in the foreground.
 */
#include "app/start_up.hpp"

#include <fmt/core.h>

#include "app/launch.hpp"
#include "app/patchfile.hpp"
#include "lib/game.hpp"
#include "scenes/register.hpp"
#include "scenes/stage/screen.hpp"
#include "ui/register.hpp"

namespace dv {
namespace {

using platform::Lifecycle;

std::string describe(const BuildConfig& config) {
    // Must keep the order of `Store`, which counts from 1: `Store::amazon` is 3 and picks index 2.
    // `at` throws for a value outside 1 to 6.
    constexpr std::array storeNames{"Apple", "Google", "Amazon", "Samsung", "Steam Mac", "Steam PC"};
    return fmt::format(
        "{0}\n"
        "BUILD SETTINGS\n"
        "Store:.......{1}\n"
        "Desktop:.....{2}\n"
        "Skip Intro:..{3}\n"
        "Show Errors:.{4}\n"
        "{0}",
        std::string(53, '-'), storeNames.at(static_cast<std::size_t>(config.publishForAppStore) - 1),
        config.publishOnDesktop, config.appSkipIntro, config.showErrors);
}

void follow(Game& game, Lifecycle event) {
    if (event == Lifecycle::resume) {
        if (game.device.isGoogle || game.device.isAmazon) game.runtime.system.setImmersiveMode();
        game.core.savePeriodically();
    } else {
        game.core.cancelSavePeriodically();
        game.core.saveSettings();
    }
}

/// Returns whether the error counts as handled.
bool report(const Game& game, const platform::UnhandledError& error) {
    if (!game.config.publishOnDesktop) {
        game.analytics.logEvent("Error",
                                fmt::format("({}) {} [[Stack Trace]]:{}", game.runtime.scenes.currentName(),
                                            error.message, error.stackTrace));
    }
    return !game.config.showErrors;
}

}  // namespace

void startUp(Game& game) {
    prepare(game);
    // Empty when no scene has been saved, so even a build that skips the intro then opens the
    // launch screen.
    const auto skipTo = game.config.appSkipIntro ? game.settings.currentScene : std::nullopt;
    begin(game, skipTo.value_or(SceneId::app_launch));
}

void prepare(Game& game) {
    platform::System& system = game.runtime.system;
    system.print(describe(game.config));
    system.setImmersiveMode();
    system.hideStatusBar();
    system.mixWithOtherAudio();

    registerScenes(game);
    registerScreens(game);
    addScreen(game, SceneId::app_launch, launch);

    game.core.loadSavedTables(patchfile::repairSettings);
    // Before the HUD, whose texts are written once: a first start on a French phone is French throughout.
    game.localization.loadLanguage();
    game.hud.create();
    patchfile::run(game);
    // Presets the channel volumes from the settings, so it has to follow their loading.
    game.core.setUpAudio();
}

void begin(Game& game, SceneId firstScene) {
    platform::Runtime& runtime = game.runtime;
    game.core.cutToScene(firstScene);
    runtime.unhandledError.listen(
        runtime.scope, [&game](const platform::UnhandledError& error) { return report(game, error); });
    // `PlayTime` attached its own listener when `Core` was built, so the time is already counted
    // when `follow` saves the settings.
    runtime.lifecycle.listen(runtime.scope, [&game](Lifecycle event) { follow(game, event); });
    game.core.savePeriodically();
}

}  // namespace dv
