/*
 * Runs a row of digit wheels with up and down buttons, and solves the puzzle when the digits equal
 * the solution. The digits live in the settings, so they last between visits; each Wheel points at
 * one of them, and turn changes it, saves, slides the strip and compares the whole row.
 */
#include "scenes/countryside/countryside.hpp"
#include "tables/solutions.hpp"

namespace dv::countryside {
namespace {

constexpr Step solved = Step::windmillBasementPuzzleCompleted;
constexpr int highestDigit = 9;

// Each digit lifts the strip by 86: digit 0 puts it at 756, digit 4 at 412 and digit 9 at -18.
constexpr double stripY(int digit) {
    return 756 - 86 * digit;
}

struct Wheel {
    int* digit;
    Handle strip;
    Handle upPressed;
    Handle downPressed;

    /// A button stays pressed in while the wheel is at its end stop.
    void showStops() const {
        upPressed.show(*digit == highestDigit);
        downPressed.show(*digit == 0);
    }
};

void turn(Stage& stage, const Wheel& wheel, int by) {
    const int digit = *wheel.digit + by;
    // The wheel doesn't wrap: up from 9 or down from 0 returns before any sound or save.
    if (digit < 0 || digit > highestDigit) return;
    *wheel.digit = digit;
    stage.game.core.saveSettings();

    stage.sound(Sfx::windmillBasementPuzzleButton);
    // Dropping the slide in progress lets quick presses head straight for the newest digit.
    wheel.strip.cancelTweens().to({.y = stripY(digit)}, 300ms);
    wheel.showStops();
    if (stage.game.settings.windmillBasementPuzzle == solutions::windmillBasementPuzzle)
        stage.solve({.sets = {solved}, .solves = Photo::church_inside});
}

}  // namespace

void windmillBasementPuzzle(Stage& stage) {
    stage.puzzleCloseUp(SceneId::windmill_basement, Music::main);

    const std::string folder = "images/puzzles/windmill_basement/";
    // The group is made before the background so that the strips lie behind it and show through
    // its windows.
    const Handle behindWindows = stage.content.group();
    stage.background("images/scenes/scene_windmill_basement_puzzle.png");

    for (int x = 265; int& digit : stage.game.settings.windmillBasementPuzzle) {
        stage.image(folder + "number_shadow.png", {x, 368});
        const Wheel wheel{&digit, behindWindows.image(folder + "numbers.jpg", {x, stripY(digit)}),
                          stage.image(folder + "button_down.png", {x, 269}),
                          stage.image(folder + "button_down.png", {x, 468})};
        wheel.showStops();
        stage.hotspot({x, 270, 80, 80}).until(solved).run([&stage, wheel] { turn(stage, wheel, 1); });
        stage.hotspot({x, 470, 80, 80}).until(solved).run([&stage, wheel] { turn(stage, wheel, -1); });
        x += 164;
    }
}

}  // namespace dv::countryside
