/*
 * Checks each language's file twice: that its keys match the game's enums, and that its texts fit
 * where the game shows them. For the second check the fixture plays through menus, screens, HUD
 * and dialogs, and the proofreader examines what is on the screen at each stop. The proofreader
 * also remembers what it has read, and readMessages() uses that to find the texts that are still
 * left.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "assets/proofreader.hpp"
#include "platform/files.hpp"
#include "tables/hint_key.hpp"
#include "ui/screen_fixture.hpp"

namespace dv {
namespace {

using platform::Json;

class EachLanguage : public ScreenFixture, public testing::WithParamInterface<Language> {
protected:
    static std::string file() {
        return fmt::format(DV_SOURCE_DIR "/assets/languages/{}.json", nameOf(GetParam()));
    }

    void SetUp() override {
        ASSERT_TRUE(platform::fileExists(file())) << "No texts in " << nameOf(GetParam());
    }

    // Resuming comes first and the language second, so the scene opened last is built with the
    // chosen wording. The spade gives the inventory something to show.
    void playAt(SceneId scene, const std::vector<Step>& flags = {}) {
        resumeAt(SceneId::windmill_basement, {Item::spade}, flags);
        game().localization.chooseLanguage(GetParam());
        open(scene);
    }

    // The wait lets fades finish before the texts are measured. The trace adds the scene's name to
    // a failure, which otherwise tells just the text.
    void proofread(Millis after = 1s) {
        SCOPED_TRACE(game().runtime.scenes.currentName());
        wait(after);
        proofreader.read();
    }

    void readMenus() {
        playAt(SceneId::ui_main_menu);
        proofread(4s);
        // With no saved scene the menu opens as it does for a new game, so both of its forms are
        // read. The start button pressed next belongs to this second form.
        settings().currentScene.reset();
        open(SceneId::ui_main_menu);
        proofread();
        press(Text::btnStart);
        proofread();

        open(SceneId::ui_settings);
        press(Text::btnResetGame);
        proofread();

        open(SceneId::ui_settings_how_to_play);
        // Reads before it touches, so the first page is included and the touch after the twelfth
        // has nothing left to show.
        for (int page = 1; page <= 12; ++page) {
            proofread();
            touch({924, 405});
        }
    }

    void readScreens() {
        using enum SceneId;
        for (const SceneId screen :
             {ui_settings, ui_settings_more_settings, ui_settings_credits, ui_more_games, ui_postcards,
              ui_story_intro, ui_story_exit, ui_related_games, ui_thank_you, ui_main_menu, maze_left_right,
              bridge_trail}) {
            open(screen);
            // Long enough for the story screens, where the translation starts to fade in after 6 s
            // and takes 1 s more.
            proofread(9s);
        }
        for (const SceneId popUp : {overlays_postcards_introduction, overlays_rate_app}) {
            game().runtime.scenes.showOverlay(nameOf(popUp), {});
            proofread();
        }
        playAt(windmill_floor_2_parchment, {Step::windmillFloor2Parchment3});
        proofread();
    }

    void readHud() {
        playAt(SceneId::windmill_basement);
        game().inventory.showItemsHolder();
        game().hud.hintsButton.showTooltip();
        proofread(2s);

        // Starting again clears away the tooltip before, which could otherwise overlap the next
        // one and be reported.
        playAt(SceneId::windmill_basement);
        game().hud.fastTravelTooltip.show();
        proofread(2s);

        playAt(SceneId::windmill_basement);
        game().hud.postcardDialog.open();
        proofread();
        tap({392, 440});
        for (int greeting = 1; greeting <= 6; ++greeting) {
            proofread();
            touch(game().center());
        }
    }

    void readItemsAndHints() {
        playAt(SceneId::windmill_basement);
        select(Item::spade);
        for (const Item item : allOf<Item>()) {
            // The label is handed over directly, so items that the player does not carry are
            // covered as well.
            game().hud.satchel.showSelection({}, game().core.getItemLabel(item));
            proofread();
        }
        for (const HintKey hint : allOf<HintKey>()) {
            game().hud.helpDialog.open(game().core.getHintText(hint));
            proofread();
        }
    }

    /// Whatever has turned up nowhere else is taken for a message.
    void readMessages() {
        // An alert grows with its text, and in English the letters are painted.
        const std::set unboxed{Text::hintsCooldownTimerSettingAlert, Text::storyIntroText,
                               Text::storyExitText, Text::windmillFloor2ParchmentText};
        playAt(SceneId::windmill_basement);
        for (const Text key : allOf<Text>()) {
            // Compares whole wordings, so this has to run after the other readers. A text they
            // have already met is not shown again.
            if (proofreader.hasRead(game().core.getLangText(key)) || unboxed.contains(key)) continue;
            game().message.show(key);
            proofread(300ms);
        }
    }

    // Lives as long as the test, so its memory spans both wordings and both screen sizes.
    Proofreader proofreader{*this};
};

/// The table has a text for each `Key`, with any braces as in "{Tap|Click}", and nothing else but `keys`.
template <class Key>
void expectTexts(const Json& table, std::set<std::string> keys = {}) {
    // A missing key is read as an empty text, which the pattern refuses because it wants at least
    // one character. It accepts "{Tap|Click} here" but not "{Tap} here" or a lone brace.
    for (const Key key : allOf<Key>()) {
        keys.emplace(nameOf(key));
        EXPECT_THAT(std::string(table[nameOf(key)].string().value_or("")),
                    testing::MatchesRegex(R"(([^{|}]|\{[^{|}]+\|[^{|}]+\})+)"))
            << nameOf(key);
    }
    for (const auto& [key, text] : table.members()) EXPECT_TRUE(keys.contains(key)) << "Unknown key " << key;
}

TEST_P(EachLanguage, HasExactlyTheGamesKeys) {
    // A file that cannot be read or parsed becomes an empty table, so the test reports the keys as
    // missing and goes on.
    const Json table = Json::parse(platform::readFile(file()).value_or("")).value_or(Json());
    // The two nested tables sit beside the plain texts, so their names have to be allowed here.
    expectTexts<Text>(table, {"hints", "items"});
    expectTexts<HintKey>(table["hints"]);
    expectTexts<Item>(table["items"]);
}

TEST_P(EachLanguage, FitsItsBoxesInTheRealFonts) {
    options.density = 0.25;
    for (const bool desktop : {false, true}) {
        options.config.publishOnDesktop = desktop;
        for (const Size screen : {wideScreen, canvasSize}) {
            SCOPED_TRACE(fmt::format("{} wording, {:.0f} high", desktop ? "click" : "tap", screen.height));
            options.screen = screen;
            // Empties the saved data, so that a round does not resume what the round before has
            // left.
            std::filesystem::remove_all(documents());
            std::filesystem::create_directory(documents());
            readMenus();
            readScreens();
            readHud();
        }
        // Outside the loop over sizes, so these run once for each wording, with the screen still
        // at canvasSize from the last round.
        readItemsAndHints();
        readMessages();
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, EachLanguage, testing::ValuesIn(allOf<Language>()),
                         [](const auto& test) { return std::string(nameOf(test.param)); });

}  // namespace
}  // namespace dv
