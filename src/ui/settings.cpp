/*
 * Builds the main settings screen: a scrolling list of languages, two volume sliders, buttons to
 * other pages and the confirmation for a reset. Most texts start out empty and are filled by
 * refreshTexts(), which runs once at the end of construction and again after a language is chosen,
 * so the screen changes language without being rebuilt. The main menu can also have the
 * confirmation opened on arrival, through a variable of the scene manager.
 */
#include <fmt/core.h>

#include "platform/scroll_view.hpp"
#include "ui/reset_confirmation.hpp"
#include "ui/screens.hpp"
#include "ui/shared/links.hpp"
#include "ui/shared/page.hpp"
#include "ui/volume_slider.hpp"

namespace dv::ui {
namespace {

constexpr std::string_view category = "Settings Scene";

/// Each language by its own name, in the order of `Language`.
constexpr std::array<std::string_view, countOf<Language>> languageNames{
    "English",        "العربية",        "简体中文", "繁體中文", "Dansk",   "Nederlands",
    "Français",       "Deutsch",        "Italiano", "日本語",   "한국어",  "Norsk",
    "Português (PT)", "Português (BR)", "Русский",  "Español",  "Svenska", "Türkçe"};

// Rows are 31 apart: index 0 lies at 26, index 1 at 57, and index 17, the last name above, at 553.
// The list's length of 610 has to grow if more languages push the rows past it.
double rowOf(Language language) {
    return 26 + 31 * static_cast<double>(indexOf(language));
}

// Arabic gets a narrow, centred box close to the radio button, the other names a wide,
// left-aligned one. The call to at() throws if a language has no place in the table.
void addLanguageName(const Handle& list, Language language) {
    const bool rightToLeft = language == Language::arabic;
    TextStyle style = look::whiteText(18, rightToLeft ? 100 : 220);
    style.align = rightToLeft ? platform::Align::center : platform::Align::left;
    list.text(languageNames.at(indexOf(language)), {rightToLeft ? 64 : 150, rowOf(language)}, style);
}

class SettingsScreen {
public:
    explicit SettingsScreen(Screen& screen) : screen_(screen), game_(screen.game) {
        settingsBackground(screen);
        // Moved off the centre, because the language list takes up the right side.
        title_ = pageTitle(screen, Text::btnSettings, 50, game_.device.isWide ? 35 : 70).setX(460);
        addLanguageList();
        audioNotePlate_ = panel(screen.view, {460, 400, 30, 30}, 10, 0.35, 0);
        audioNote_ = screen.view.text("", {460, 400}, {.size = 18});
        screen.keep<VolumeSlider>(screen, VolumeSlider::Kind::music, 260);
        screen.keep<VolumeSlider>(screen, VolumeSlider::Kind::sound, 340);
        addButtons();
        backButtonAndKeys(screen, settingsBackButtonPlace(game_), SceneId::ui_main_menu);
        // Has to exist before refreshTexts(), which passes the refresh on to it.
        reset_ = &screen.keep<ResetConfirmation>(screen);
        refreshTexts();

        // The variable is cleared before the question opens, or the next visit to the settings
        // would ask again. Opening comes after refreshTexts(), so the question already has its
        // words.
        if (game_.runtime.scenes.variable(resetGameFromMainMenu)) {
            game_.runtime.scenes.setVariable(resetGameFromMainMenu, false);
            reset_->open();
        }
    }

private:
    void addLanguageList() {
        panel(screen_.view, {926, game_.centerY, 250, 780}, 0, 0.4, 1);
        const Point topLeft{820, game_.screenTop};
        const Area window = Area::between(topLeft, topLeft + Point{204, game_.screenHeight});
        const Handle list =
            platform::ScrollView(game_.runtime, screen_.view, window, {.length = 610}).content();
        for (const Language language : allOf<Language>()) {
            list.image("images/buttons/radio_button.png", {20, rowOf(language)});
            addLanguageName(list, language);
            // At 30 high against a row pitch of 31, neighbouring areas do not overlap.
            list.touchArea({40, rowOf(language), 80, 30}).onPress([this, language] { choose(language); });
        }
        // One marker serves the whole list. It waits at 0 until refreshTexts() moves it to the
        // chosen language's row.
        marker_ = list.image("images/buttons/radio_button_active.png", {20, 0});
    }

    void addButtons() {
        // The button starts without a label and is stored with its text key, from which
        // refreshTexts() labels it in the current language.
        const auto add = [this](Point at, Text label, const platform::ButtonStyle& style, Action action) {
            buttons_.emplace_back(label, settingsButton(screen_, at, "", std::move(action), style));
        };
        add({310, 460}, Text::btnRateApp, look::blueButton(18), rateGame(screen_, category));
        add({610, 460}, Text::btnNewsletter, look::blueButton(18), openPage(screen_, category, newsletter));
        add({610, 510}, Text::btnResetGame, look::darkButton(18), [this] {
            screen_.click();
            reset_->open();
        });
        // Stays out of buttons_, as its label is a web address and needs no translation.
        settingsButton(screen_, {310, 560}, websiteLabel(game_),
                       logged(screen_, category, "Pressed Website button", openWebsite(screen_)));
        add({610, 560}, Text::btnMoreSettings, look::darkButton(18),
            leadTo(screen_, SceneId::ui_settings_more_settings));
    }

    // The language is set before the refresh, which reads both the setting and the texts.
    void choose(Language language) const {
        screen_.click();
        game_.localization.chooseLanguage(language);
        game_.analytics.logEvent(category, fmt::format("Changed language to {}", nameOf(language)));
        refreshTexts();
    }

    void refreshTexts() const {
        marker_.setY(rowOf(game_.settings.language));
        title_.setText(screen_.text(Text::btnSettings));
        for (const auto& [label, button] : buttons_) button.setLabel(screen_.text(label));
        reset_->refreshTexts();
        audioNote_.setText(screen_.text(Text::noAudio));
        // Measured after the new text is set, so that the plate fits it: a note 200 wide gets a
        // plate of 230.
        audioNotePlate_.setSize({audioNote_.size().width + 30, 30});
    }

    Screen& screen_;
    Game& game_;
    Handle title_;
    Handle marker_;
    Handle audioNotePlate_;
    Handle audioNote_;
    std::vector<std::pair<Text, Button>> buttons_;
    // Owned by the screen. It is null until the constructor has built the confirmation, so
    // refreshTexts() must not run earlier.
    ResetConfirmation* reset_ = nullptr;
};

}  // namespace

void settings(Screen& screen) {
    screen.keep<SettingsScreen>(screen);
}

}  // namespace dv::ui
