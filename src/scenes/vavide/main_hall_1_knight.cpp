/*
 * Builds a close-up with two puzzles stacked over a piece of glass: sliding handles in front,
 * rotating dials behind them. Solving the handles records a step, shows the dial panel and slides
 * the handles off; solving the dials records another, shows the glass and slides the dials off.
 * Positions live in the game settings and are saved along the way, so a half-done puzzle survives
 * leaving the scene.
 */
#include <algorithm>
#include <utility>

#include "scenes/puzzles/dial.hpp"
#include "scenes/vavide/vavide.hpp"
#include "tables/solutions.hpp"

namespace dv::vavide {
namespace {

constexpr Step handlesSolved = Step::knightPuzzle1Completed;
constexpr Step dialsSolved = Step::knightPuzzle2Completed;

// A coroutine, so it takes the panel by value to keep its own handle across the wait. The panel is
// disabled first, so a finger can't work it while it shrinks for 500 ms and then rises away.
Script slideAway(Stage& stage, Handle panel) {
    panel.setEnabled(false);
    stage.sound(Sfx::knightPuzzleSlide);
    co_await panel.to({.x = 25, .y = -5, .scale = 0.95}, 500ms);
    panel.to({.y = -430}, 1500ms);
}

/// The notch that a finger at this height pulls a knob to.
std::optional<int> notchAt(double y) {
    // The reaches run from 253 to 486: a finger at 300 falls in the second and gives the second
    // notch, one at 500 gives none and leaves the knob alone.
    constexpr std::array<std::pair<int, int>, knightHandleNotches.size()> reaches{
        {{253, 282}, {283, 341}, {342, 399}, {400, 457}, {458, 486}}};
    for (std::size_t i = 0; i < reaches.size(); ++i)
        if (y >= reaches[i].first && y <= reaches[i].second) return knightHandleNotches[i];
    return std::nullopt;
}

/// The handles capture no touch, so one sweep of a finger can set several.
class HandlePanel {
public:
    HandlePanel(Stage& stage, Handle dialPanel) : stage_(stage), dialPanel_(std::move(dialPanel)) {
        constexpr std::array knobX{229, 418, 607, 797};
        constexpr std::array trackX{230, 418, 606, 795};
        panel_.image("images/puzzles/knight_1/bg.png", {510, 403});
        for (std::size_t i = 0; i < notches_.size(); ++i) {
            const Handle knob = panel_.image("images/puzzles/knight_1/knob.png", {knobX[i], notches_[i]});
            panel_.touchArea({trackX[i], 380, 150, 360}).onTouch([this, i, knob](const Touch& touch) {
                if (touch.moved()) pull(i, knob, touch.at.y);
                if (touch.over()) letGo();
                return true;
            });
        }
    }

private:
    void pull(std::size_t handle, const Handle& knob, double fingerY) {
        const auto notch = notchAt(fingerY);
        if (!notch) return;
        pulled_ = true;
        // The tween starts only when the notch changes, so further moves within one reach don't
        // restart it.
        if (std::exchange(notches_[handle], *notch) != *notch) knob.cancelTweens().to({.y = *notch}, 100ms);
    }

    void letGo() {
        if (std::exchange(pulled_, false)) {
            stage_.sound(Sfx::puzzleNotch, 0.3);
            stage_.game.settings.knightPuzzle1Handles = notches_;
            stage_.game.core.saveSettings();
        }
        // Checked on release, not while pulling, so sweeping through the right setting doesn't
        // solve the puzzle.
        if (notches_ != solutions::knightPuzzle1Handles) return;
        stage_.record({.sets = {handlesSolved}, .spends = {Item::clue_knight_puzzle_parchment}});
        dialPanel_.show();
        slideAway(stage_, panel_);
    }

    Stage& stage_;
    Handle dialPanel_;
    // Must stay below stage_, since this initializer and the next one read it.
    Handle panel_ = stage_.content.group();
    std::array<int, 4> notches_ = stage_.game.settings.knightPuzzle1Handles;  ///< as shown; saved on release
    bool pulled_ = false;
};

Handle layDialPanel(Stage& stage, const Handle& reward) {
    const Handle panel = stage.content.group().show(stage.is(handlesSolved));
    panel.image("images/puzzles/knight_2/bg.png", {510, 403});

    constexpr std::array knobX{279, 509, 741};
    auto& angles = stage.game.settings.knightPuzzle2Dials;
    for (std::size_t i = 0; i < angles.size(); ++i) {
        const Handle knob =
            panel.image("images/puzzles/knight_2/knob.png", {knobX[i], 399}).setRotation(angles[i]);
        makeDial(stage, knob, knob, [=, &stage, &angles](double angle) {
            angles[i] = angle;
            stage.game.core.saveSettings();
            // Each window is paired with the angle at the same index and must hold it; one angle
            // outside leaves the puzzle open.
            if (!std::ranges::equal(solutions::knightPuzzle2Dials, angles, &solutions::AngleWindow::holds))
                return;
            stage.record({.sets = {dialsSolved}, .solves = Photo::alchemy_room_books});
            reward.show();
            slideAway(stage, panel);
        });
    }
    return panel;
}

}  // namespace

void mainHall1Knight(Stage& stage) {
    stage.puzzleCloseUp(SceneId::vavide_main_hall_1, Music::vavide);
    stage.keepMessageOnLeaving();

    const Handle glass = stage.item(Item::glass_piece_5, "images/items/item_glass_piece_5.jpg", {506, 419})
        .takeOnce(dialsSolved, Text::knightTakeGlassPiece, Step::itemGlassPiece5Taken);
    // Dials go in before the handles so that the handle panel covers them; a panel already solved
    // isn't built again.
    if (!stage.is(dialsSolved)) {
        const Handle dialPanel = layDialPanel(stage, glass);
        if (!stage.is(handlesSolved)) stage.keep<HandlePanel>(stage, dialPanel);
    }
    stage.image("images/objects/obj_knight_mask.png", {stage.game.centerX, 118});
}

}  // namespace dv::vavide
