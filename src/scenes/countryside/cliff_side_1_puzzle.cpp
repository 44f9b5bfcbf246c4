/*
 * Runs a dial with eight symbols: the player turns it, and a button flips whichever symbol faces
 * it in or out. The dial's angle and the state of the symbols are saved as they change. When the
 * pattern is right, `windBack` records it, turns the dial to zero and leaves the close-up.
 */
#include <fmt/core.h>

#include "scenes/countryside/countryside.hpp"
#include "scenes/puzzles/dial.hpp"
#include "scenes/puzzles/toggles.hpp"
#include "scenes/stage/motions.hpp"
#include "tables/solutions.hpp"

namespace dv::countryside {
namespace {

struct Symbol {
    Point out;
    /// The rotations that bring it to the button.
    solutions::AngleWindow window;

    // The second test covers windows that reach below zero: 350 lies in -21 to 22 as -10.
    bool facesButton(double rotation) const { return window.holds(rotation) || window.holds(rotation - 360); }
};

// The windows leave small gaps. At 30 degrees the second symbol faces the button; at 23 none does,
// and a press only clicks.
constexpr std::array<Symbol, 8> symbols{{
    {{0, -13}, {68, 110}},
    {{10, -10}, {24, 65}},
    {{15, 0}, {-21, 22}},
    {{10, 10}, {293, 336}},
    {{0, 13}, {248, 292}},
    {{-10, 10}, {203, 246}},
    {{-15, 0}, {157, 201}},
    {{-9, -9}, {112, 154}},
}};

class SymbolDial {
public:
    explicit SymbolDial(Stage& stage) : stage_(stage), dial_(stage.content.group({510, 385})) {
        const std::string folder = "images/puzzles/cliff_side_1/";
        Game& game = stage.game;
        dial_.setRotation(game.settings.cliffSide1PuzzleRotation).image(folder + "center.png");
        for (std::size_t i = 0; i < symbols.size(); ++i)
            pictures_[i] = dial_.image(fmt::format("{}symbol_{}.png", folder, i + 1), placeOf(i));
        completed_ = stage.hidden(folder + "puzzle_completed.png", {513, 387});
        stage.image(folder + "button.png", {818, 385});

        // Hidden, but made hit-testable so that it can still take the touch.
        button_ = stage.hidden(folder + "button_down.jpg", {840, 382}).setHitTestable(true);
        stage.hotspot(button_).run([this] { press(); });
        grip_ = stage.content.touchArea({510, 385, 430, 430});
        makeDial(stage, grip_, dial_, [&game](double rotation) {
            game.settings.cliffSide1PuzzleRotation = rotation;
            game.core.saveSettings();
        });
    }

private:
    Point placeOf(std::size_t symbol) const { return rules_.isOn(symbol) ? symbols[symbol].out : Point{}; }

    void press() {
        blink(button_, 150ms);
        stage_.sound(Sfx::windmillBasementPuzzleButton, 0.5);
        for (std::size_t i = 0; i < symbols.size(); ++i) {
            if (!symbols[i].facesButton(dial_.rotation())) continue;
            // The flip comes first, because `placeOf` reads the new state to decide where the
            // picture goes.
            stage_.sound(rules_.flip(i) ? Sfx::stoneGrindIn : Sfx::stoneGrindOut, 0.5);
            pictures_[i].moveTo(placeOf(i), 100ms);
            stage_.game.core.saveSettings();
        }
        if (rules_.solved()) windBack();
    }

    Script windBack() {
        // Recorded before the first wait, so the solution counts even if the scene is left during
        // the animation.
        stage_.record({.sets = {Step::cliffSide1PuzzleCompleted}, .solves = Photo::cottage_inside_puzzle});
        stage_.beginPuzzleReturn();
        // Button and grip are switched off, or a touch could flip a symbol or turn the dial while
        // it winds back.
        button_.setEnabled(false);
        grip_.setEnabled(false);
        co_await stage_.wait(100ms);

        for (const Handle& picture : pictures_) picture.moveTo({}, 500ms);
        stage_.sound(Sfx::slideThrone, 0.5);
        // Takes 15 ms per degree, so 90 degrees take 1350 ms. The angle is a double, so the
        // product must be rounded to whole Millis.
        co_await dial_.to({.rotation = 0}, std::chrono::round<Millis>(dial_.rotation() * 15ms));
        co_await completed_.fadeIn(500ms);
        stage_.returnSolved();
    }

    Stage& stage_;
    Toggles rules_{stage_.game.settings.cliffSide1PuzzleSymbols, solutions::cliffSide1PuzzleSymbols};
    Handle dial_;
    std::array<Handle, symbols.size()> pictures_;
    Handle completed_;
    Handle button_;
    Handle grip_;
};

}  // namespace

void cliffSide1Puzzle(Stage& stage) {
    stage.puzzleCloseUp(SceneId::cliff_side_1, Music::main);
    stage.keep<SymbolDial>(stage);
}

}  // namespace dv::countryside
