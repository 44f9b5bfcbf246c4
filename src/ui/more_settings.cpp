/*
 * Builds the screen of further settings: links out, the switch for the hint cooldown, and a
 * version line whose repeated presses bring out the button for the developer tools. That button
 * goes to DeveloperGate, which opens a prompt, adds a field for the code a moment later, and fades
 * to the tools once the code passes. The simulator skips the prompt, and one store's build skips
 * the code. The screen keeps the gate and the count of presses, because handlers hold references
 * to both.
 */
#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <utility>

#include "platform/text_field.hpp"
#include "ui/screens.hpp"
#include "ui/shared/links.hpp"
#include "ui/shared/page.hpp"
#include "ui/shared/prompt.hpp"

namespace dv::ui {
namespace {

using platform::TextField;

// The main settings screen logs under the same string, so the events of both screens fall into one
// category.
constexpr std::string_view category = "Settings Scene";
constexpr int tapsToReveal = 5;

struct VersionTaps {
    int count = 0;
};

// Swings the object about restX and brings it back: with a restX of 512 it goes to 522, 502, 522,
// 502 and then 512. The caller gives restX, since a position read during an earlier shake could be
// off centre.
Script shake(Handle object, double restX) {
    object.cancelTweens();
    for (int step = 0; step < 4; ++step) co_await object.to({.x = restX + (step % 2 == 0 ? 10 : -10)}, 100ms);
    object.to({.x = restX}, 100ms);
}

/// Warns of the developer tools, and asks for their access code.
class DeveloperGate {
public:
    explicit DeveloperGate(Screen& screen)
        : screen_(screen),
          game_(screen.game),
          prompt_(screen, {.buttonsBelowCenter = 90}, {Text::btnContinue, [this] { checkCode(); }},
                  {Text::btnCancel, [this] { cancel(); }}) {
        prompt_.question().text(
            "Developer Tools is used to make adjustments to the game and is not intended for normal use. "
            "Making changes can cause problems if not used correctly.",
            game_.center() - Point{0, 90}, {.size = 18, .width = 720});
    }

    // The field follows the prompt after 300ms. The wait is kept in fieldComing_ so that closing
    // the prompt early can call it off.
    void open() {
        screen_.click();
        if (game_.device.isSimulator) return enterTools();
        if (needsCode()) fieldComing_ = screen_.after(300ms, [this] { addField(); });
        prompt_.open();
    }

private:
    bool needsCode() const { return game_.config.publishForAppStore != Store::steamMac; }

    void addField() {
        const Area area{game_.center() - Point{0, 10}, Size{240, 40}};
        field_ =
            TextField(game_.runtime, prompt_.view(), area, "Enter key code", [this](TextField::Phase phase) {
                if (phase == TextField::Phase::submitted) checkCode();
            });
    }

    // Covers both states: a field still on its way is cancelled, and one already there is taken
    // out of field_ before it is removed, so field_ is left empty for the next opening.
    void removeField() {
        fieldComing_.cancel();
        std::exchange(field_, {}).remove();
    }

    // Without a field, as when Continue comes within the first 300ms, the answer is no. The typed
    // text alone is lowered, so "ABC1" matches a configured "abc1", and the configured code has to
    // be kept in lower case.
    bool codeIsRight() const {
        const auto lower = [](unsigned char letter) { return static_cast<char>(std::tolower(letter)); };
        return field_.view() && std::ranges::equal(field_.text(), game_.config.developerToolsCode, {}, lower);
    }

    // Reached from Continue and from submitting the field. A wrong code leaves the prompt and the
    // field in place for another try.
    void checkCode() {
        screen_.click();
        if (needsCode() && !codeIsRight()) {
            shake(field_.view(), game_.centerX);
            return;
        }
        removeField();
        enterTools();
    }

    void cancel() {
        screen_.click();
        prompt_.close();
        removeField();
    }

    void enterTools() const { game_.core.fadeToScene(SceneId::ui_settings_developer_tools); }

    Screen& screen_;
    Game& game_;
    Prompt prompt_;
    TextField field_;
    Task fieldComing_;
};

void addCooldownSwitch(Screen& screen) {
    Game& game = screen.game;
    const platform::Switch cooldown(screen.view, {260, 440}, game.settings.hintsCooldownOn,
                                    [&screen, &game](bool on) {
                                        screen.click();
                                        game.settings.hintsCooldownOn = on;
                                        game.core.saveSettings();
                                    });
    cooldown.view().setAlpha(0.9);
    screen.view
        .text(screen.text(Text::hintsCooldownTimer), {game.device.isAndroid ? 320 : 300, 440}, {.size = 18})
        .setAnchor(0, 0.5);
}

void addVersionLine(Screen& screen, const Handle& hiddenButton) {
    const Point at{screen.game.centerX, 550};
    screen.view.text(fmt::format("App Version: {}", appVersionString), at, {.size = 18, .width = 500});
    // The first four presses just count; the fifth shows the button, and later ones show it again.
    screen.view.touchArea({at, Size{250, 40}}).onPress([&taps = screen.memory<VersionTaps>(), hiddenButton] {
        if (++taps.count >= tapsToReveal) hiddenButton.show();
    });
}

}  // namespace

void moreSettings(Screen& screen) {
    const Game& game = screen.game;
    settingsBackground(screen);
    settingsSubtitle(screen, Text::btnMoreSettings);
    auto& gate = screen.keep<DeveloperGate>(screen);

    settingsButton(screen, {362, 250}, screen.text(Text::btnCredits),
                   leadTo(screen, SceneId::ui_settings_credits));
    settingsButton(screen, {662, 250}, screen.text(Text::btnSupport),
                   logged(screen, category, "Pressed Support button", openWebsite(screen, "/support")));
    settingsButton(screen, {362, 300}, screen.text(Text::btnPrivacyPolicy),
                   logged(screen, category, "Pressed Privacy Policy button",
                          openWebsite(screen, "/privacy-no-collection/")));
    const Button tools = settingsButton(screen, {662, 300}, "Developer Tools", [&gate] { gate.open(); });
    // On the simulator the button is there from the start. Elsewhere it waits for the presses on
    // the version line.
    tools.view().show(game.device.isSimulator);

    panel(screen.view, {game.centerX, 475, 640, 250}, 10, 0.5, 0);
    addCooldownSwitch(screen);
    addVersionLine(screen, tools.view());
    backButtonAndKeys(
        screen,
        game.device.isWide ? BackButtonPlace{{90, 50}, 0.65, {70, 40}} : BackButtonPlace{.scale = 0.7},
        SceneId::ui_settings);
}

}  // namespace dv::ui
