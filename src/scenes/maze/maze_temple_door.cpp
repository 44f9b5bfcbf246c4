/*
 * Runs the sliding bars that lock the temple door. Each bar is left or right, and that state lives
 * in the settings, so a half-finished try is kept. A press flips one bar and saves, and the whole
 * row is compared with the solution after the bar has arrived.
 */
#include "scenes/maze/maze_scenes.hpp"
#include "tables/solutions.hpp"

namespace dv::maze {
namespace {

constexpr double xOf(BarSide side) {
    return side == BarSide::left ? 403 : 626;
}

Script slide(Stage& stage, Handle bar, BarSide& side) {
    // A press on a moving bar is ignored, so the picture and the saved side can't drift apart.
    if (bar.tweening()) co_return;
    stage.sound(Sfx::mazeTempleDoorWood, 0.8);
    side = side == BarSide::left ? BarSide::right : BarSide::left;
    stage.game.core.saveSettings();

    co_await bar.to({.x = xOf(side)}, 300ms);
    if (stage.game.settings.mazeTempleDoor != solutions::mazeTempleDoor) co_return;
    stage.solve({.sets = {Step::mazeTempleDoorOpen}, .solves = Photo::vavide_main_hall_2_room}, 300ms);
}

}  // namespace

void templeDoor(Stage& stage) {
    stage.closeUp(SceneId::maze_temple, Music::puzzle);
    stage.setBackClickVolume(0.8);

    for (int number = 1; BarSide& side : stage.game.settings.mazeTempleDoor) {
        // Bar 1 is at y 190 and bar 2 at 270. This must come before the image call, which
        // increments number.
        const int y = 110 + 80 * number;
        const Handle bar = stage.image(
            "images/puzzles/maze_temple_door/button_" + std::to_string(number++) + ".png", {xOf(side), y});
        stage.hotspot({510, y, 440, 74})
            .unless(Step::mazeTempleDoorOpen).run([&stage, bar, &side] { slide(stage, bar, side); });
    }
}

}  // namespace dv::maze
