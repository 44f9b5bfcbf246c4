/*
 * Follows the player through the screens around the game itself: launch, main menu, story,
 * settings, the ending and the list of other games. Tests start either with a launch, as from the
 * desktop, or directly in a screen, and then press buttons by their text. They check the scene,
 * the music and the requests that reach the platform. Options are set before a start, because a
 * running game doesn't take them up.
 */
#include "ui/screen_fixture.hpp"

namespace dv {
namespace {

using platform::Key;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;

using FrontEnd = ScreenFixture;

TEST_F(FrontEnd, LeadsAFreshInstallThroughTheStoryIntoPlay) {
    launch();
    // The two waits pin down the length of the launch screen: it is still there after 3100 ms and
    // gone by 3200 ms.
    wait(3100ms);
    EXPECT_EQ(scene(), SceneId::app_launch);
    wait(100ms);
    ASSERT_EQ(scene(), SceneId::ui_main_menu);
    EXPECT_TRUE(hears(Music::puzzle));

    press(Text::btnStart);
    press(Text::btnNoThanks);
    ASSERT_EQ(scene(), SceneId::ui_story_intro);
    EXPECT_TRUE(hears(Music::story));
    EXPECT_FALSE(shows(Text::btnContinue));

    wait(7s);
    EXPECT_FALSE(shows(Text::storyIntroText));
    const int clicks = heard(Sfx::menuButtonClick);
    // The position is kept because the second touch must land on the same spot even if the button
    // has gone by then. One more click in all shows that this touch had no effect.
    const Point button = find(Text::btnContinue).bounds().center;
    tap(button);
    touch(button);
    EXPECT_EQ(heard(Sfx::menuButtonClick), clicks + 1);
    wait(5s);
    EXPECT_EQ(scene(), SceneId::bridge_trail);
    EXPECT_TRUE(hears(Music::main));
    EXPECT_FALSE(hears(Music::story) || hears(Music::puzzle));
}

TEST_F(FrontEnd, OffersTheLessonsOnlyOnce) {
    resumeAt(SceneId::ui_main_menu);
    press(Text::btnStart);
    press(Text::btnSettings);
    EXPECT_EQ(scene(), SceneId::ui_main_menu) << "the prompt covers the menu";
    press(Text::btnOkay);
    ASSERT_EQ(scene(), SceneId::ui_settings_how_to_play);

    // The save folder is still the same, so the prompt counts as answered and the start button
    // leads straight to the story.
    resumeAt(SceneId::ui_main_menu);
    press(Text::btnStart);
    EXPECT_EQ(scene(), SceneId::ui_story_intro);
}

TEST_F(FrontEnd, ContinuesAtTheSavedSceneWithItsMusicAndItsCooldown) {
    for (const auto& [place, music] : {std::pair{SceneId::cottage_outside, Music::main},
                                       {SceneId::cottage_inside_puzzle, Music::puzzle},
                                       {SceneId::ui_story_intro, Music::story}}) {
        resumeAt(place);
        settings().hintsCooldownSecondsLeft = 100;
        quit();
        launch();
        wait(4s);
        EXPECT_FALSE(shows(Text::btnStart));
        press(Text::btnContinue);
        EXPECT_EQ(scene(), place);
        EXPECT_TRUE(hears(music));
        // The menu plays the puzzle track too, so it must have stopped unless the saved scene uses
        // it as well.
        EXPECT_EQ(hears(Music::puzzle), music == Music::puzzle);
        EXPECT_LT(settings().hintsCooldownSecondsLeft, 100);
    }
}

TEST_F(FrontEnd, AsksSilentlyBeforeTheBackKeyEndsTheGame) {
    resumeAt(SceneId::ui_main_menu);
    // Both answers are given in one run, where exit requests add up. Button 0 leaves the count at
    // 0 and button 1 raises it to 1, so each expected count equals the button.
    for (const int button : {0, 1}) {
        const int clicks = heard(Sfx::menuButtonClick);
        key(Key::escape);
        EXPECT_EQ(heard(Sfx::menuButtonClick), clicks);
        platform().pressAlertButton(button);
        EXPECT_EQ(platform().exitRequests(), button);
    }
}

TEST_F(FrontEnd, HasAnExitButtonExceptOnApplePhones) {
    options.config.publishForAppStore = Store::apple;
    for (const bool desktop : {false, true}) {
        options.config.publishOnDesktop = desktop;
        resumeAt(SceneId::ui_main_menu);
        wait(3s);
        // A fixed point is touched because there is no button to look for in the phone version.
        touch({100, 38});
        EXPECT_EQ(platform().exitRequests(), desktop ? 1 : 0);
    }
}

TEST_F(FrontEnd, EndsWithTheSequelTheThanksAndAReset) {
    options.locale = "fr";
    resumeAt(SceneId::ui_story_exit);
    EXPECT_TRUE(saved(Step::completedGame));
    wait(7s);
    EXPECT_TRUE(shows(Text::storyExitText));
    settings().language = Language::english;
    tap({806, 698});

    ASSERT_EQ(scene(), SceneId::ui_related_games);
    tap({512, 384});
    EXPECT_THAT(platform().links(), ElementsAre(EndsWith("dezavivedo_vavide_2")));
    press(Text::btnNoThanks);
    press(Text::btnMoreGames);
    goBack();
    ASSERT_EQ(scene(), SceneId::ui_thank_you);

    press(Text::btnMainMenu);
    EXPECT_TRUE(hears(Music::puzzle));
    EXPECT_FALSE(shows(Text::btnContinue));
    press(Text::btnResetGame);
    // The first press only asks for confirmation. Leaving with the back key and going on to the
    // settings must take that question back, and the reset itself is not carried out here.
    EXPECT_TRUE(shows(Text::btnResetConfirm));
    key(Key::escape);
    press(Text::btnSettings);
    EXPECT_FALSE(shows(Text::btnResetConfirm));
}

TEST_F(FrontEnd, ScrollsTheGamesWithoutOpeningOne) {
    resumeAt(SceneId::ui_more_games);
    // The drag starts and ends on the list and moves it 330 units to the left. That must not count
    // as a tap, while the tap that follows opens the game at index 2, the third in the table.
    drag({660, 315}, {330, 315});
    EXPECT_THAT(platform().links(), IsEmpty());
    tap({330, 315});
    EXPECT_THAT(platform().links(), ElementsAre(HasSubstr(std::string(otherGames[2].ids.google))));
}

TEST_F(FrontEnd, EveryScreenSurvivesAResizeAndLeavesNothingRunning) {
    for (const Size shape : {canvasSize, wideScreen}) {
        options.screen = shape;
        resumeAt(SceneId::cottage_outside);
        for (const SceneId screen : allOf<SceneId>()) {
            // Play scenes and overlays are skipped, which leaves the full screens of the front
            // end.
            if (isPlayScene(screen) || isOverlay(screen)) continue;
            SCOPED_TRACE(nameOf(screen));
            open(screen);
            platform().resize({1024, 600});
            open(SceneId::ui_settings_credits);
            // Sounds from opening the screens would spoil the check below, so the record is
            // emptied first. Whatever plays from here on was left behind by a closed screen or set
            // off by the resize.
            platform().sounds().clear();
            platform().resize(shape);
            wait(10s);
            EXPECT_EQ(scene(), SceneId::ui_settings_credits);
            EXPECT_TRUE(platform().sounds().empty());
            EXPECT_NE(game().runtime.clock.idleTime(), 0ms);
        }
    }
}

}  // namespace
}  // namespace dv
