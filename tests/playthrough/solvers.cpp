/*
 * Solves the puzzles by touch, working from the current settings and the table of solutions. Most
 * solvers describe where the pieces lie and how many touches each needs, then leave the work to a
 * shared helper that taps or swaps. The rest play a fixed sequence, drag, turn dials or use held
 * items. All of them use fixed positions on the screen, so the walker must already stand in the
 * puzzle's scene.
 */
#include "playthrough/solvers.hpp"

#include <algorithm>

#include "tables/solutions.hpp"

namespace dv {
namespace {

/// Where piece `index` of a grid lies.
struct Grid {
    Point first;
    Point step;
    std::size_t columns;

    // Pieces count from 0, row by row. Piece 3 of horseshoeSlots is in row 1, column 1, at (394 +
    // 253, 283 + 222) = (647, 505).
    Point operator()(std::size_t index) const {
        const std::size_t row = index / columns;
        return first +
               Point{step.x * static_cast<double>(index % columns), step.y * static_cast<double>(row)};
    }
};

/// Touches each piece, as it stands on arrival, as often as `touches` says it needs.
template <class State, class Solution, class Touches>
void adjust(const Walker& walker, State pieces, const Solution& solution, Touches touches,
            const auto& placeOf, Millis pause = {}) {
    // The pieces are a copy, so the counts don't shift while the taps change the live settings.
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        // A count of zero or less means no tap. Puzzles with separate controls for up and down
        // rely on this, making one pass for each direction.
        for (int left = touches(pieces[i], solution[i]); left > 0; --left) {
            walker.tap(placeOf(i));
            walker.player.wait(pause);
        }
    }
}

constexpr auto flips = [](auto now, auto wanted) { return now == wanted ? 0 : 1; };
// Adding 360 keeps the remainder from going negative: from 270 to 0 is 90 / 90 = 1 touch, and from
// 90 to 0 is 270 / 90 = 3.
constexpr auto quarterTurns = [](int now, int wanted) { return (wanted - now + 360) % 360 / 90; };

/// Pieces that already stand right do not open a lock by themselves, so one is put wrong first.
template <class State, class Touches>
void solveByTouching(const Walker& walker, const State& pieces, const State& solution, Touches touches,
                     const auto& placeOf, Millis pause = {}) {
    // The two one-element arrays differ, so this is exactly one tap on piece 0. The pieces are a
    // reference to the live settings, so the next call sees that change and puts it right as well.
    if (pieces == solution) adjust(walker, std::array{0}, std::array{1}, flips, placeOf, pause);
    adjust(walker, pieces, solution, touches, placeOf, pause);
}

// Entry i says where piece i lies now, and the solution where it belongs. The pieces must be the
// live settings, because a swap also moves the piece that was in the way. With {1, 0} and a
// solution of {0, 1}, one swap settles both and the second entry is skipped.
template <class State>
void solveBySwapping(const Walker& walker, const State& pieces, const State& solution, const auto& pointOf) {
    // Read before going back, which leaves this scene.
    const SceneId here = walker.player.scene().value();
    walker.player.goBack();  // drops any selection
    walker.goTo(here);
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (pieces[i] == solution[i]) continue;
        const Point from = pointOf(pieces[i]);
        walker.tap(from);
        walker.tap(pointOf(solution[i]));
    }
}

Point centerOf(TileCenter tile) {
    return {tile.x, tile.y};
}

// With none of them held it returns the first, so the list must not be empty.
Item firstHeld(const Walker& walker, std::initializer_list<Item> items) {
    const auto* held = std::ranges::find_if(items, [&](Item item) { return walker.player.holds(item); });
    return held == items.end() ? *items.begin() : *held;
}

constexpr Grid horseshoeSlots{{394, 283}, {253, 222}, 2};

}  // namespace

void solveWindmillTiles(const Walker& walker) {
    solveBySwapping(walker, walker.settings().puzzleWindmillOutsideTiles,
                    solutions::puzzleWindmillOutsideTiles, centerOf);
}

void solveCottageTiles(const Walker& walker) {
    solveBySwapping(walker, walker.settings().cottageInsidePuzzle, solutions::cottageInsidePuzzle, centerOf);
}

void solveLions(const Walker& walker) {
    // Slots are saved as numbers from 0, so slot 3 is at x = 50 + 190 * 3 = 620.
    solveBySwapping(walker, walker.settings().vavideTowerShelf, solutions::vavideTowerShelf, [](int slot) {
        return Point{50 + 190 * slot, 500};
    });
}

void solveSafe(const Walker& walker) {
    // Top, right, bottom, left, which must match the order of PadDirection.
    constexpr std::array<Point, 4> pad{{{514, 260}, {640, 383}, {514, 500}, {400, 383}}};
    for (const PadDirection direction : solutions::windmillSafe)
        if (!walker.is(Step::windmillFloor2PuzzleCompleted)) walker.tap(pad.at(indexOf(direction)));
}

void ringBells(const Walker& walker) {
    constexpr std::array ropeX{60, 336, 614};
    // Bells are numbered from 1, so bell 2 hangs on the rope at x = 336.
    for (const int bell : solutions::churchBell) {
        walker.player.wait(2500ms);
        if (!walker.is(Step::churchBellPuzzleSolved)) walker.tap({ropeX.at(bell - 1), 230});
    }
}

void solveFireplaceButtons(const Walker& walker) {
    constexpr Grid buttons{{299, 280}, {210, 210}, 3};
    // Buttons also count from 1: button 5 is index 4, in the middle of the second row at (509,
    // 490). No more are pressed once the puzzle is solved.
    for (const int button : solutions::vavideMainHall2)
        if (!walker.is(Step::mainHall2PuzzleCompleted)) walker.tap(buttons(button - 1));
}

void pumpBellows(const Walker& walker) {
    walker.tap({395, 563});
    for (int pump = 0; pump < 5; ++pump) {
        walker.touch({395, 563});
        walker.player.wait(350ms);
    }
}

void solveWheels(const Walker& walker) {
    const auto& digits = walker.settings().windmillBasementPuzzle;
    // The upper controls raise a digit and the lower ones reduce it, without going round past the
    // end. A wheel at 2 that should show 5 gets three taps in this pass and none in the next,
    // while one at 7 that should show 3 gets none here and four there.
    adjust(
        walker, digits, solutions::windmillBasementPuzzle, [](int now, int wanted) { return wanted - now; },
        Grid{{265, 270}, {164, 0}, 4});
    adjust(
        walker, digits, solutions::windmillBasementPuzzle, [](int now, int wanted) { return now - wanted; },
        Grid{{265, 470}, {164, 0}, 4});
}

void solveTubes(const Walker& walker) {
    const auto& levels = walker.settings().vavideAlchemyRoomTubes;
    const auto& wanted = solutions::vavideAlchemyRoomTubes;
    // If every level is already right, this lowers the first tube by one, and the raising pass at
    // the end restores it.
    if (levels == wanted) walker.tap({250, 585});
    walker.player.wait(2s);
    adjust(
        walker, levels, wanted, [](int now, int goal) { return now - goal; }, Grid{{250, 585}, {192, 0}, 4},
        1s);
    adjust(
        walker, levels, wanted, [](int now, int goal) { return goal - now; }, Grid{{250, 235}, {192, 0}, 4},
        1s);
}

void solveKnightHandles(const Walker& walker) {
    // The handles start at y = 480, 188 apart, and the solution gives the height to drag each one
    // to.
    for (int x = 230; const int notch : solutions::knightPuzzle1Handles) {
        if (!walker.is(Step::knightPuzzle1Completed)) walker.drag({x, 480}, {x, notch});
        x += 188;
    }
}

void solveKnightDials(const Walker& walker) {
    constexpr Grid dials{{279, 399}, {231, 0}, 3};
    // The solution allows a range of angles for each dial, and aiming at its middle leaves room on
    // both sides.
    for (std::size_t i = 0; i < solutions::knightPuzzle2Dials.size(); ++i)
        walker.turnDial(dials(i), 40, walker.settings().knightPuzzle2Dials[i],
                        solutions::knightPuzzle2Dials[i].middle());
}

void solveCliffDial(const Walker& walker) {
    for (int symbol = 0; symbol < 8; ++symbol) {
        const Settings& settings = walker.settings();
        if (settings.cliffSide1PuzzleSymbols.at(symbol) == solutions::cliffSide1PuzzleSymbols.at(symbol))
            continue;
        // Symbols lie 45 degrees apart, counting down from 90, so symbol 3 is at -45. Only wrong
        // symbols are turned to and pressed.
        walker.turnDial({510, 385}, 120, settings.cliffSide1PuzzleRotation, 90 - 45 * symbol);
        walker.tap({840, 382});
    }
}

void solveHallwayPanels(const Walker& walker) {
    // The board is drawn smaller on a wide screen.
    const bool wide = walker.player.game().device.isWide;
    const Grid panels = wide ? Grid{{478, 178}, {0, 81}, 1} : Grid{{475, 155}, {0, 90}, 1};
    solveByTouching(walker, walker.settings().vavideHallway1Door, solutions::vavideHallway1Door, flips,
                    panels);
}

void solveTreeTiles(const Walker& walker) {
    const auto steps = [](TreeTile now, TreeTile wanted) {
        // The tiles go through three states in a circle. Adding 3 keeps the difference from
        // dropping below zero: from state 2 to state 0 is (0 + 3 - 2) % 3 = 1 touch.
        return static_cast<int>((indexOf(wanted) + 3 - indexOf(now)) % 3);
    };
    solveByTouching(walker, walker.settings().forest2TreeTiles, solutions::forest2TreeTiles, steps,
                    Grid{{362, 227}, {100, 100}, 4});
}

void solveThroneTiles(const Walker& walker) {
    // A half turn makes no difference here, so 270 counts as 90. The wanted angle must therefore
    // be 0 or 90.
    const auto turns = [](int now, int wanted) { return now % 180 == wanted ? 0 : 1; };
    const auto placeOf = [](std::size_t tile) {
        // Tiles are numbered block by block, four to a block. Tile 6 is the third of block 1, at
        // (465, 428).
        const Point block = Grid{{225, 328}, {240, 0}, 3}(tile / 4);
        return Grid{block, {100, 100}, 2}(tile % 4);
    };
    solveByTouching(walker, walker.settings().vavideThroneRoom, solutions::vavideThroneRoom, turns, placeOf);
}

void solveDiscs(const Walker& walker) {
    solveByTouching(walker, walker.settings().vavideThronePassage2, solutions::vavideThronePassage2,
                    quarterTurns, Grid{{271, 239}, {248, 248}, 3});
}

void solveHorseshoes(const Walker& walker) {
    solveByTouching(walker, walker.settings().vavideStableStall, solutions::vavideStableStall, quarterTurns,
                    horseshoeSlots);
}

void solveTempleBars(const Walker& walker) {
    solveByTouching(walker, walker.settings().mazeTempleDoor, solutions::mazeTempleDoor, flips,
                    Grid{{510, 190}, {0, 80}, 1});
}

void solveDots(const Walker& walker) {
    solveByTouching(walker, walker.settings().vavideThronePassageRoom, solutions::vavideThronePassageRoom,
                    flips, Grid{{314, 184}, {100, 100}, 5});
}

void solveHutchStones(const Walker& walker) {
    solveByTouching(walker, walker.settings().vavideDiningHallHutchPuzzle2,
                    solutions::vavideDiningHallHutchPuzzle2, flips, Grid{{286, 225}, {90, 90}, 6});
}

void solveRing(const Walker& walker) {
    // Clockwise from the lower left, in the order of the saved tiles. It is static so that the
    // lambda can use it without a capture.
    static constexpr std::array<Point, 8> tiles{
        {{448, 538}, {360, 449}, {360, 322}, {448, 230}, {574, 230}, {664, 319}, {662, 443}, {573, 535}}};
    solveByTouching(walker, walker.settings().mazeTempleInside, solutions::mazeTempleInside, flips,
                    [](std::size_t tile) { return tiles.at(tile); });
}

void solveLights(const Walker& walker) {
    // The taps below, on the four corners and the centre, are right only from the starting layout,
    // so anything done before is reset first.
    walker.player.tap(walker.player.platform().findImage("images/hud/hud_btn_reset.png").bounds().center);
    constexpr Grid lights{{352, 217}, {80, 80}, 5};
    for (const int light : {0, 4, 12, 20, 24}) walker.tap(lights(light));
}

void shootArrow(const Walker& walker) {
    walker.drag({800, 320}, {950, 327});
}

void fillDish(const Walker& walker) {
    constexpr std::array<Point, 3> dishes{{{514, 410}, {630, 515}, {823, 493}}};
    for (const Point dish : dishes)
        if (!walker.is(Step::itemPowderCreated))
            walker.use(firstHeld(walker, {Item::flower, Item::mandrake, Item::herbs}), dish);
}

void setGlassPiece(const Walker& walker) {
    using enum Item;
    // Places one piece for each call, and all of them go to the same spot.
    walker.use(firstHeld(walker, {glass_piece_1, glass_piece_2, glass_piece_3, glass_piece_4, glass_piece_5}),
               {512, 372});
}

void nailHorseshoe(const Walker& walker) {
    using enum Item;
    using enum Step;
    // Must follow the order of horseshoeSlots, as the position of the first unset flag is the slot
    // to fill. At least one has to be unset: with all four set the slot would be 4, below the last
    // row.
    constexpr std::array filled{vavideStableStallPuzzle1, vavideStableStallPuzzle2, vavideStableStallPuzzle3,
                                vavideStableStallPuzzle4};
    const auto slot =
        std::ranges::find_if(filled, [&](Step flag) { return !walker.is(flag); }) - filled.begin();
    walker.use(firstHeld(walker, {horseshoe_1, horseshoe_2, horseshoe_3, horseshoe_4}), horseshoeSlots(slot));
}

}  // namespace dv
