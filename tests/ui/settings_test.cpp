/*
 * Drives the settings screens by touch, mouse wheel and keys, and compares what they show with the
 * settings in memory and in the saved file. Most tests start a run at a chosen scene with
 * resumeAt, after setting the options that the run is to start with. Time passes only through
 * explicit waits and the fixture's own steps, so the durations in the tests mark when saves, page
 * turns and demonstrations are due.
 */
#include <fmt/format.h>

#include "ui/screen_fixture.hpp"

namespace dv {
namespace {

using platform::Key;

class SettingsScreens : public ScreenFixture {
protected:
    /// Leaves the settings alone for a period, and says whether they were written meanwhile.
    bool savesPeriodically() const {
        // The change makes memory differ from the file, so the two can agree after 31 seconds only
        // if a save took place.
        settings().hintsCooldownSecondsLeft += 1;
        wait(31s);
        return savedSetting("hintsCooldownSecondsLeft") == settings().hintsCooldownSecondsLeft;
    }

    void openDeveloperGate() {
        open(SceneId::ui_settings_more_settings);
        for (int taps = 0; taps < 5; ++taps) touch({512, 550});
        pressText("Developer Tools");
    }

    // The pause comes before a caller's flip reads the position of a row.
    void openList(std::string_view name) const {
        pressText(name);
        wait(600ms);
    }
    // Taps at x = 50, level with the row's text. The row has to be on show already, so long lists
    // are scrolled first.
    void flip(std::string_view row) const { tap({50, platform().findText(row).bounds().center.y}); }
};

TEST_F(SettingsScreens, SlidersSaveTheVolumeUnderTheKnob) {
    resumeAt(SceneId::ui_settings);
    // Saved volumes have two decimals. At x = 256 and further left the result is 0, while one unit
    // to the right already gives 0.05. By 600 the knob has reached its right end, so 700 gives the
    // same 0.83. The drag ends at y = 500, well below the slider, which must not matter.
    for (const auto& [x, volume] :
         {std::pair{257, 0.05}, {256, 0.0}, {260, 0.06}, {600, 0.83}, {700, 0.83}, {100, 0.0}}) {
        platform().drag({400, 260}, {x, 500}, 0ms, 1);
        EXPECT_EQ(savedSetting("musicVolume").number(), volume) << x;
        EXPECT_EQ(platform().mixer().channel(1).volume, volume) << x;
    }
    drag({560, 340}, {453.5, 340});
    EXPECT_EQ(savedSetting("soundVolume").number(), 0.5);
    EXPECT_EQ(platform().sounds().back().volume, 0.5);
}

TEST_F(SettingsScreens, ALanguageTakesEffectAtOnce) {
    resumeAt(SceneId::ui_settings);
    // Kept as a string because getLangText follows the current language and would return the
    // German text after the tap.
    const std::string english = game().core.getLangText(Text::btnMoreSettings);
    tap({840, 243});
    EXPECT_EQ(savedSetting("language"), "german");
    EXPECT_FALSE(shows(english));
    EXPECT_EQ(platform().findImage("images/buttons/radio_button_active.png").y(), 243);
    tap({840, 26});
    EXPECT_TRUE(shows(english));
}

TEST_F(SettingsScreens, AResetStartsAfreshAndKeepsThePreferences) {
    resumeAt(SceneId::cottage_outside, {Item::spade}, {Step::cottageDoorOpen});
    settings().musicVolume = 0.9;
    game().hints.startCooldownTimer();
    open(SceneId::ui_settings);
    press(Text::btnResetGame);
    // The question is open now, so this drag over the music slider must have no effect. If it did,
    // the volume would not still be 0.9 below. The next press on the same label confirms the
    // reset.
    drag({400, 260}, {300, 260});
    press(Text::btnResetGame);
    EXPECT_FALSE(saved(Step::cottageDoorOpen) || holds(Item::spade));
    EXPECT_EQ(savedSetting("musicVolume").number(), 0.9);
    EXPECT_EQ(scene(), SceneId::ui_settings);

    wait(5s);
    EXPECT_TRUE(shows(Text::btnStart));
    EXPECT_EQ(settings().hintsCooldownSecondsLeft, 0);
    EXPECT_TRUE(savesPeriodically());
}

TEST_F(SettingsScreens, ThePeriodicSaveRestsOnlyWhileTheResetIsInQuestion) {
    const Action waysOut[] = {[this] { press(Text::btnCancel); }, [this] { key(Key::escape); },
                              [this] {
                                  // The loop has already opened the question, so this press
                                  // confirms it, and Escape follows at once. Saving must have
                                  // resumed when the five seconds are over.
                                  press(Text::btnResetGame);
                                  key(Key::escape);
                                  wait(5s);
                              }};
    for (const Action& leave : waysOut) {
        resumeAt(SceneId::ui_settings);
        press(Text::btnResetGame);
        EXPECT_FALSE(savesPeriodically());
        leave();
        EXPECT_TRUE(savesPeriodically());
    }
}

TEST_F(SettingsScreens, TheDeveloperToolsTakeFiveTapsAndTheCode) {
    options.config.developerToolsCode = "sesame";
    resumeAt(SceneId::ui_settings_more_settings);
    tap({260, 440});
    EXPECT_EQ(savedSetting("hintsCooldownOn"), false);
    for (int taps = 0; taps < 4; ++taps) touch({512, 550});
    EXPECT_FALSE(shows("Developer Tools"));
    // The count of taps survives reopening the screen: four before and one after make the five
    // that bring up the button.
    open(SceneId::ui_settings_more_settings);
    touch({512, 550});

    pressText("Developer Tools");
    // A trailing space makes the code wrong, whereas the different case further down is accepted.
    platform().type("sesame ");
    key(Key::enter);
    EXPECT_EQ(scene(), SceneId::ui_settings_more_settings);
    press(Text::btnCancel);
    pressText("Developer Tools");
    platform().type("SeSaMe");
    key(Key::enter);
    EXPECT_EQ(scene(), SceneId::ui_settings_developer_tools);
}

TEST_F(SettingsScreens, OnlySteamOnTheMacNeedsNoCode) {
    for (const Store store : {Store::steamMac, Store::steamPc}) {
        options.config.publishForAppStore = store;
        resumeAt(SceneId::ui_settings);
        openDeveloperGate();
        press(Text::btnContinue);
        // Comparing two truth values tests both directions: one store must get in with nothing
        // typed, the other must not.
        EXPECT_EQ(scene() == SceneId::ui_settings_developer_tools, store == Store::steamMac);
    }
}

TEST_F(SettingsScreens, TheDeveloperToolsSwitchItemsFlagsAndTheScene) {
    resumeAt(SceneId::bridge_trail, {Item::bow});
    open(SceneId::ui_settings_developer_tools);
    openList("Items");
    // The run starts with the bow and without the amulet, so the two flips cover both switching on
    // and switching off.
    flip("amulet");
    flip("bow");
    EXPECT_TRUE(holds(Item::amulet));
    EXPECT_FALSE(holds(Item::bow));
    key(Key::escape);

    openList("Steps");
    // Takes the step whose name sorts first, expected near the top of the list, so that no
    // scrolling is needed.
    const Step first = std::ranges::min(allOf<Step>(), {}, nameOf<Step>);
    flip(nameOf(first));
    EXPECT_TRUE(saved(first));
    pressText("« Back");

    openList("Scenes");
    // The repeated name shows that a second tap on the chosen scene leaves it chosen, unlike the
    // switches for items.
    for (const std::string name : {"bridge_trail", "cottage_garden", "cottage_garden"}) {
        if (!shows(name)) platform().wheel({512, 384}, 6);
        flip(name);
        EXPECT_EQ(savedSetting("currentScene"), "scenes." + name);
    }
    key(Key::escape);
    key(Key::escape);
    EXPECT_EQ(scene(), SceneId::ui_settings);
}

TEST_F(SettingsScreens, HowToPlayDemonstratesOnlyThePageThatIsReached) {
    constexpr Point next{924, 405};
    resumeAt(SceneId::ui_settings_how_to_play);
    // There is no page before the first, so this touch must do nothing; five touches on the other
    // side then lead to page 1 + 5 = 6.
    touch({100, 405});
    for (int taps = 0; taps < 5; ++taps) touch(next);
    EXPECT_TRUE(shows(Text::howToPlayText6));
    // The flames must be absent at 3450 ms, visible at 3550 ms and gone again at 4950 ms.
    wait(800ms + 2650ms);
    EXPECT_FALSE(sees("images/animations/flames.png"));
    EXPECT_FALSE(sees("images/scenes_howtoplay/scene_7_clue.jpg"));
    wait(100ms);
    EXPECT_TRUE(sees("images/animations/flames.png"));
    wait(1400ms);
    EXPECT_FALSE(sees("images/animations/flames.png")) << "the next round has begun";

    touch({952, 648});
    touch(next);
    EXPECT_TRUE(shows(Text::howToPlayText12));
}

TEST_F(SettingsScreens, HowToPlayKeepsItsPagesBetweenTheTextAndTheDotsOnEveryShape) {
    // Each shape at start-up, and a window given another while the screen is open; 16:9 is the common one.
    // Russian has the longest texts, the fourth page's above all.
    constexpr Size sixteenByNine{1024, 576};
    constexpr Text texts[] = {Text::howToPlayText1, Text::howToPlayText2, Text::howToPlayText3,
                              Text::howToPlayText4};
    for (const Language language : {Language::english, Language::russian}) {
        for (const auto& [atStart, shape] : {std::pair{canvasSize, canvasSize},
                                             {sixteenByNine, sixteenByNine},
                                             {wideScreen, wideScreen},
                                             {canvasSize, sixteenByNine},
                                             {wideScreen, canvasSize}}) {
            options.screen = atStart;
            resumeAt(SceneId::ui_settings_how_to_play);
            settings().language = language;
            // The language was changed after the screen had been built, so the screen is opened
            // again to get its texts in that language.
            open(SceneId::ui_settings_how_to_play);
            platform().resize(shape);
            for (int page = 0; page < 4; ++page) {
                SCOPED_TRACE(fmt::format("page {} on {} by {}, {}", page + 1, shape.width, shape.height,
                                         nameOf(language)));
                // Lets the page turn finish before positions are measured; y grows downwards in
                // the checks below.
                wait(1s);
                const Area title = find(Text::btnHowToPlay).bounds();
                const Area text = find(texts[page]).bounds();
                const Area picture =
                    platform()
                        .findImage(fmt::format("images/scenes_howtoplay/scene_{}.jpg", page + 1))
                        .bounds();
                // Their boxes meet by no more than the room that lines leave above and below their letters.
                EXPECT_LT(title.bottom() - text.top(), 5);
                EXPECT_LT(text.bottom(), picture.top());
                EXPECT_LT(picture.bottom(), game().screenBottom - 45);
                EXPECT_NEAR(picture.center.x, game().centerX, 2);
                touch({924, 405});
            }
        }
    }
}

TEST_F(SettingsScreens, HowToPlayDemonstratesThePageThatAResizeCutsTheTurnToShort) {
    resumeAt(SceneId::ui_settings_how_to_play);
    touch({924, 405});
    wait(300ms);
    platform().resize({1024, 576});
    bool demonstrated = false;
    // The open box is on show for only part of the demonstration, so a single look could miss it.
    // This looks every 100 ms for up to 6 seconds.
    for (int tenths = 0; tenths < 60 && !demonstrated; ++tenths) {
        wait(100ms);
        demonstrated = sees("images/scenes_howtoplay/scene_2_box_open.jpg");
    }
    EXPECT_TRUE(demonstrated);
}

}  // namespace
}  // namespace dv
