/*
 * Checks what the game settles while starting: the first scene, the language, the wording for the
 * edition and the handling of the back key. Most tests set config, options or table files and then
 * launch, since a running game does not take up such changes. Where one test covers several cases,
 * each gets a game of its own.
 */
#include "app/start_up.hpp"

#include "game_fixture.hpp"

namespace dv {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

using StartUp = GameFixture;

TEST_F(StartUp, SkippingTheIntroEntersTheSavedSceneUnderItsNewName) {
    writeFile("table_settings.json", R"({"currentScene": "scene_bridge_trail"})");
    config.appSkipIntro = true;
    // startUp() does the preparing and beginning here and picks the scene itself, so launch()
    // cannot be used. The scenes must be registered before it runs.
    construct();
    addBlankScenes();

    startUp(*game);

    EXPECT_EQ(scene(), SceneId::bridge_trail);
    EXPECT_THAT(app->console().front(),
                HasSubstr("Store:.......Google\nDesktop:.....false\nSkip Intro:..true"));
}

TEST_F(StartUp, TakesTheDevicesLanguageOnTheFirstStartOnly) {
    // The whole code matters, not just its first part: "pt-br" and "pt" differ, and "zh-cn" ends
    // in English while "zh" does not.
    const std::pair<const char*, Language> cases[] = {
        {"fr-CA", Language::french},          {"pt-br", Language::brazil},
        {"pt", Language::portugal},           {"zh-cn", Language::english},
        {"zh", Language::chineseTraditional}, {"zh_hans", Language::chineseSimplified},
    };
    for (const auto& [code, language] : cases) {
        writeFile("table_settings.json", "{}");
        // The steps are cleared too, because the tooltip below appears only while its step is not
        // set.
        writeFile("table_steps.json", "{}");
        options.locale = code;
        launch();
        EXPECT_EQ(game->settings.language, language) << code;
        // The HUD, built once for the whole run, speaks it too.
        game->core.showFastTravelTooltip(Step::mine1FastTravelClosed);
        wait(1200ms);
        EXPECT_TRUE(shows(Text::fastTravelPossible)) << code;
    }

    game->localization.chooseLanguage(Language::german);
    // The device still reports the last code of the list, but the player's choice wins.
    launch();
    EXPECT_EQ(game->settings.language, Language::german);
}

TEST_F(StartUp, TextsSayTapOrClickToSuitTheEdition) {
    launch();
    EXPECT_THAT(game->core.getLangText(Text::touchPathContinue),
                AllOf(HasSubstr("Tap"), Not(HasSubstr("lick"))));
    config.publishOnDesktop = true;
    launch();
    // A brace left in the text would mean that a placeholder was not filled in.
    EXPECT_THAT(game->core.getLangText(Text::touchPathContinue),
                AllOf(HasSubstr("Click"), Not(HasSubstr("}"))));
}

TEST_F(StartUp, TheGameRunsWithoutItsLanguageFile) {
    const platform::TemporaryFolder empty;
    options.assets = empty.path();
    launch();
    EXPECT_EQ(game->core.getLangText(Text::btnOkay), "");
    EXPECT_EQ(game->hints.findNext().text, "No hint found");
}

TEST_F(StartUp, OnlyGoogleAndAmazonSwallowTheBackKeysRelease) {
    for (int target = 1; target <= 6; ++target) {
        config.publishForAppStore = Store{target};
        launch();
        // The flag tells a press (true) from a release (false). The press is passed on for all six
        // stores.
        EXPECT_EQ(app->runtime().sendKey({platform::Key::back, false}), target == 2 || target == 3) << target;
        EXPECT_FALSE(app->runtime().sendKey({platform::Key::back, true}));
    }
}

}  // namespace
}  // namespace dv
