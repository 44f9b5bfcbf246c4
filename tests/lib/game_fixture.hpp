#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "lib/game.hpp"
#include "platform/headless/headless.hpp"
#include "platform/json.hpp"

namespace dv {

/// A game whose scenes are all blank, for testing the modules on their own. A play scene records its arrival
/// and shows the HUD, as the real ones do, and counts the touches that reach it.
class GameFixture : public testing::Test {
protected:
    GameFixture();

    /// Starts a run on the same documents folder as the last one, which ends as if in a crash.
    void launch(SceneId firstScene = SceneId::bridge_trail);
    // Two of its steps.
    void construct();
    void addBlankScenes();

    std::string pathOf(std::string_view file) const { return documents_.path() + '/' + std::string(file); }
    void writeFile(std::string_view file, std::string_view content) const;
    /// "" when there is no such file.
    std::string contentOf(std::string_view file) const;
    platform::Json savedSetting(std::string_view key) const;

    void wait(Millis time) { app->advance(time); }
    void tap(const Handle& object) { app->tap(object.bounds().center); }
    void tapImage(std::string_view path);
    void openSatchel();
    /// Touches the middle of the screen, and says whether the scene felt it.
    bool touchReachesScene();

    std::optional<SceneId> scene() const { return parse<SceneId>(app->runtime().scenes.currentName()); }
    std::optional<SceneId> popUp() const { return parse<SceneId>(app->runtime().scenes.overlayName()); }
    bool shows(std::string_view text) const { return static_cast<bool>(app->findText(text)); }
    bool shows(Text key) const { return shows(game->core.getLangText(key)); }
    bool showsHud() const { return game->hud.btnMap.shown(); }

    platform::Headless::Options options;
    BuildConfig config{.publishForAppStore = Store::google, .publishOnDesktop = false, .appSkipIntro = false};
    std::unique_ptr<platform::Headless> app;
    std::unique_ptr<Game> game;

private:
    platform::TemporaryFolder documents_;
    int sceneTouches_ = 0;
};

}  // namespace dv
