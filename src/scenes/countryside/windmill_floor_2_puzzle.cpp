/*
 * Turns four buttons into a direction lock for the safe. Each press blinks its button, is added to
 * the remembered presses and is checked at once, so the safe opens on the press that completes the
 * solution.
 */
#include "scenes/countryside/countryside.hpp"
#include "scenes/puzzles/last_presses.hpp"
#include "scenes/stage/motions.hpp"
#include "tables/solutions.hpp"

namespace dv::countryside {

void windmillFloor2Puzzle(Stage& stage) {
    stage.puzzleCloseUp(SceneId::windmill_floor_2, Music::main);

    // Static, so the lambdas below can use it without capturing it.
    static constexpr Step opened = Step::windmillFloor2PuzzleCompleted;
    // The safe remembers presses from one visit to the next, but they are never saved.
    const LastPresses<PadDirection> lock(stage.memory<std::vector<PadDirection>>(), solutions::windmillSafe);
    const auto addButton = [&](PadDirection direction, const std::string& name, Point at,
                               const std::vector<Point>& corners) {
        const Handle pressed = stage.hidden("images/puzzles/windmill_floor_2/" + name + ".png", at);
        // Each callback holds its own copy of lock; the four buttons form one sequence because the
        // presses are kept in the stage's memory.
        stage.polygonHotspot(corners).until(opened)
            .sound(Sfx::windmillFloor2ButtonPush).run([=, &stage] {
                blink(pressed, 200ms);
                lock.press(direction);
                if (lock.solved()) stage.solve({.sets = {opened}, .solves = Photo::grave_hidden_room});
            });
    };
    // Each hotspot is a triangle pointing inwards; this one narrows from y 202 to its tip at 352.
    addButton(PadDirection::up, "top", {514, 281}, {{364, 202}, {664, 202}, {514, 352}});
    addButton(PadDirection::right, "right", {615, 383}, {{703, 533}, {703, 233}, {553, 383}});
    addButton(PadDirection::down, "bottom", {514, 485}, {{664, 568}, {364, 568}, {514, 418}});
    addButton(PadDirection::left, "left", {412, 383}, {{333, 233}, {333, 533}, {483, 383}});
}

}  // namespace dv::countryside
