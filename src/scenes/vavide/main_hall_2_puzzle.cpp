/*
 * Runs a lock of six buttons that checks a stored history of presses. A press blinks its button,
 * goes into the settings and is saved; when the lock is solved, the whole panel glows, the step is
 * recorded and the bell clue is spent.
 */
#include <fmt/core.h>

#include "scenes/puzzles/last_presses.hpp"
#include "scenes/stage/motions.hpp"
#include "scenes/vavide/vavide.hpp"
#include "tables/solutions.hpp"

namespace dv::vavide {
namespace {

struct Button {
    int number;
    Point glow;
    Point touch;
    Millis glowTime = 200ms;
};

constexpr std::array<Button, 6> buttons{{
    {1, {299, 280}, {298, 280}, 300ms},
    {2, {509, 280}, {509, 280}},
    {3, {719, 280}, {719, 280}},
    {4, {299, 490}, {298, 489}},
    {5, {509, 490}, {509, 489}},
    {6, {719, 490}, {719, 489}},
}};

void press(Stage& stage, int button, const Handle& allAglow) {
    // Built anew for each press: the history lives in the settings, not in this object.
    const LastPresses<int> lock(stage.game.settings.vavideMainHall2, solutions::vavideMainHall2);
    lock.press(button);
    stage.game.core.saveSettings();
    if (!lock.solved()) return;
    allAglow.fadeIn(1000ms);
    stage.solve({.sets = {Step::mainHall2PuzzleCompleted}, .spends = {Item::clue_bell_piece}}, 1000ms,
                Sfx::thronePassage2Completed, 1);
}

}  // namespace

void mainHall2Puzzle(Stage& stage) {
    stage.puzzleCloseUp(SceneId::vavide_main_hall_2, Music::vavide);

    const Handle allAglow = stage.hidden("images/puzzles/vavide_main_hall_2/completed.jpg", {510, 388});
    for (const Button& button : buttons) {
        const std::string path = fmt::format("images/puzzles/vavide_main_hall_2/glow_{}.jpg", button.number);
        const Handle glow = stage.hidden(path, button.glow);
        stage.hotspot({button.touch, Size{160, 160}}).sound(Sfx::mainHall2ButtonPress, 5).run([=, &stage] {
            blink(glow, button.glowTime);
            press(stage, button.number, allAglow);
        });
    }
    // Created first so that the callbacks can capture it, it would otherwise lie under the button
    // glows.
    allAglow.toFront();
}

}  // namespace dv::vavide
