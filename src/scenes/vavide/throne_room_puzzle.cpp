/*
 * Builds a close-up of tiles that turn by quarters, keeps the turns in the settings so that they
 * outlast the visit, and records the solved step once the tiles match the solution.
 */
#include "scenes/puzzles/quarter_turns.hpp"
#include "scenes/stage/motions.hpp"
#include "scenes/vavide/vavide.hpp"
#include "tables/solutions.hpp"

namespace dv::vavide {

void throneRoomPuzzle(Stage& stage) {
    stage.puzzleCloseUp(SceneId::vavide_throne_room, Music::vavide);
    stage.keepMessageOnLeaving();

    static constexpr Step solved = Step::throneRoomPuzzleCompleted;
    const QuarterTurns tiles(stage.game.settings.vavideThroneRoom, solutions::vavideThroneRoom, 180);
    for (std::size_t i = 0; i < solutions::vavideThroneRoom.size(); ++i) {
        // Four tiles form a two by two block, and the blocks stand side by side. Tile 6 falls in
        // block 1, at column 0 and row 1, so it lands at (465, 428).
        const Point block{225 + 240 * (i / 4), 328};
        const Point inBlock{100 * (i % 2), 100 * (i / 2 % 2)};
        const Handle tile =
            stage.image("images/puzzles/throne_room/tile.png", block + inBlock).setRotation(tiles.angle(i));
        stage.hotspot(tile).unless(solved).sound(Sfx::stoneGrindOut, 0.5).run([=, &stage] {
            // A click during a turn is dropped before anything changes, so the picture and the
            // stored turn advance together.
            if (tile.tweening()) return;
            turnQuarter(tile);
            tiles.turn(i);
            stage.game.core.saveSettings();
            if (tiles.solved()) stage.solve({.sets = {solved}, .spends = {Item::clue_throne_room}});
        });
    }
}

}  // namespace dv::vavide
