/*
 * Runs a lock of discs, three to a row, whose state is kept in the settings; solving it records
 * the step and lights the whole picture.
 */
#include "scenes/vavide/disc_lock.hpp"
#include "scenes/vavide/vavide.hpp"
#include "tables/solutions.hpp"

namespace dv::vavide {

void thronePassage2Puzzle(Stage& stage) {
    stage.puzzleCloseUp(SceneId::vavide_throne_passage_2, Music::vavide);

    // Static, so the callback can use it without capturing it.
    static constexpr Step solved = Step::thronePassage2PuzzleCompleted;
    const Handle aglow =
        stage.hidden("images/puzzles/vavide_throne_passage_2/completed.png", stage.game.center());
    const DiscLock lock{
        .rules = {stage.game.settings.vavideThronePassage2, solutions::vavideThronePassage2},
        .solved = solved,
        .onSolved = [&stage, aglow] {
            stage.solve({.sets = {solved}, .solves = Photo::maze_temple_inside}, 1500ms, Sfx::unlock1, 1);
            aglow.fadeIn(1000ms);
        },
    };
    for (std::size_t i = 0; i < solutions::vavideThronePassage2.size(); ++i) {
        // Disc 5 is column 2, row 1, and lands at 271 + 496 = 767, 239 + 248 = 487.
        const Point at{271 + 248 * (i % 3), 239 + 248 * (i / 3)};
        mountDisc(stage, lock, i, stage.image("images/puzzles/vavide_throne_passage_2/disc.png", at));
    }
    // Lifts the glow above the discs, which were laid after it.
    aglow.toFront();
}

}  // namespace dv::vavide
