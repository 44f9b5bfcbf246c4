/*
 * Plays the castle's puzzles through simulated touches and drags, and checks what is saved, heard
 * and shown. The common puzzles come from a table that one test works through, with a fresh player
 * for each; the hutch door, the lion shelf and the knight have tests of their own. Restarts are
 * placed in the middle of the play, so that progress has to come back from what was saved.
 */
#include <gtest/gtest.h>

#include "support/player.hpp"

namespace dv {
namespace {

struct Puzzle {
    SceneId scene;
    Step solved;
    Sfx success;
    std::vector<Point> pieces;
    /// Pieces to touch, from 1. Only the last touch solves the puzzle; the way there passes near misses.
    std::vector<std::size_t> moves;
    // Steps already done when the scene is resumed.
    std::vector<Step> preparations = {};
};

// Lists the places row by row, which gives the pieces their numbers. With the first at (255, 235),
// a spacing of (192, 350) and 4 columns, piece 5 begins the second row at (255, 585).
std::vector<Point> grid(Point first, Point spacing, int columns, int rows) {
    std::vector<Point> places;
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column)
            places.push_back(first + Point{column * spacing.x, row * spacing.y});
    return places;
}

std::vector<Puzzle> puzzles() {
    using enum Step;
    // clang-format off
    return {
        {SceneId::vavide_alchemy_room_tubes, alchemyRoomTubesPuzzleCompleted, Sfx::unlock2,
         grid({255, 235}, {192, 350}, 4, 2), {5, 1, 2, 2, 2, 3, 3, 3, 3, 3, 3, 1, 4, 5}},
        {SceneId::vavide_hallway_1_door, hallway1DoorOpen, Sfx::unlock1,
         grid({475, 155}, {0, 90}, 1, 6), {1, 2, 3, 5, 1}},
        {SceneId::vavide_dining_hall_hutch, hutchPuzzle2Completed, Sfx::windmillFloor1Panel,
         grid({286, 225}, {90, 90}, 6, 2), {12, 7, 5, 3, 2, 12}, {diningHallHutchOpen}},
        {SceneId::vavide_main_hall_2_puzzle, mainHall2PuzzleCompleted, Sfx::thronePassage2Completed,
         grid({298, 280}, {210, 210}, 3, 2), {1, 4, 6, 6, 2, 3, 3, 5, 1, 4, 6, 6, 2, 3, 5}},
        {SceneId::vavide_tower_shelf, vavideTowerShelfPuzzleCompleted, Sfx::unlock2,
         grid({240, 465}, {190, 0}, 4, 1), {4, 4, 1, 2, 2, 3, 2, 4}, {lionStatuePlaced}},
        {SceneId::vavide_throne_room_puzzle, throneRoomPuzzleCompleted, Sfx::unlock1,
         {{225, 328}, {325, 328}, {225, 428}, {465, 328}, {565, 328}, {465, 428}, {565, 428}, {705, 428},
          {805, 428}}, {1, 2, 2, 2, 3, 4, 5, 6, 7, 8, 9, 1}},
        {SceneId::vavide_throne_passage_2_puzzle, thronePassage2PuzzleCompleted, Sfx::unlock1,
         grid({271, 239}, {248, 248}, 3, 2), {4, 1, 1, 2, 2, 2, 3, 3, 5, 6, 6, 6, 4, 4, 4}},
        {SceneId::vavide_throne_passage_room_puzzle, thronePassageRoomPuzzleCompleted, Sfx::unlock1,
         grid({314, 184}, {100, 100}, 5, 5),
         {13, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 15, 17, 18, 19, 20, 22, 23, 24, 13}},
        {SceneId::vavide_stable_stall_puzzle, vavideStableStallPuzzleCompleted, Sfx::windmillFloor1Panel,
         grid({394, 283}, {253, 222}, 2, 2), {1, 1, 1, 2, 2, 3, 3, 4, 4, 4, 1, 1},
         {vavideStableStallPuzzle1, vavideStableStallPuzzle2, vavideStableStallPuzzle3,
          vavideStableStallPuzzle4}},
    };
    // clang-format on
}

TEST(CastlePuzzles, RememberNearMissesAndAreWonOnce) {
    for (const Puzzle& puzzle : puzzles()) {
        SCOPED_TRACE(nameOf(puzzle.scene));
        Player player;
        player.resumeAt(puzzle.scene, {}, puzzle.preparations);
        // Each touch is preceded by a check that the puzzle is still unsolved, so a win before the
        // last move fails.
        for (std::size_t move = 0; move < puzzle.moves.size(); ++move) {
            ASSERT_FALSE(player.saved(puzzle.solved)) << "before move " << move;
            // Restarts with two touches to go, so the arrangement up to here must have been saved.
            // The subtraction is unsigned and needs at least two moves.
            if (move == puzzle.moves.size() - 2) player.restart();
            player.touch(puzzle.pieces.at(puzzle.moves[move] - 1));
            // Gives the piece up to 1.6 s to come to rest, since one still in motion ignores the
            // next touch; the wait ends early once the puzzle is solved.
            for (Millis waited{}; waited < 1600ms && !player.saved(puzzle.solved); waited += 100ms)
                player.wait(100ms);
        }
        EXPECT_TRUE(player.saved(puzzle.solved));

        // Further touches on the solved puzzle must not play the success sound again.
        for (int again = 0; again < 2; ++again) player.touch(puzzle.pieces.at(puzzle.moves.back() - 1));
        player.wait(2s);
        EXPECT_EQ(player.heard(puzzle.success), 1);
    }
}

TEST(CastlePuzzles, APieceInMotionIgnoresTouches) {
    Player player;
    // The second touch comes 300 ms after the first, while the piece still moves. The settings are
    // returned as a copy, so the next resumeAt cannot change them.
    const auto touchTwiceAt = [&](SceneId scene, Point piece) {
        player.resumeAt(scene);
        player.touch(piece);
        player.wait(300ms);
        player.touch(piece);
        player.wait(2s);
        return player.game().settings;
    };
    EXPECT_EQ(touchTwiceAt(SceneId::vavide_alchemy_room_tubes, {255, 235}).vavideAlchemyRoomTubes[0], 1);
    EXPECT_EQ(touchTwiceAt(SceneId::vavide_throne_room_puzzle, {225, 328}).vavideThroneRoom[0], 90);
    EXPECT_EQ(touchTwiceAt(SceneId::vavide_throne_passage_2_puzzle, {271, 239}).vavideThronePassage2[0], 90);
}

TEST(Hutch, TheGlassDoorGuardsTheStonesUntilItsLastPiece) {
    constexpr Point stone{466, 315};
    const std::vector pieces{Item::glass_piece_5, Item::glass_piece_2, Item::glass_piece_4,
                             Item::glass_piece_1, Item::glass_piece_3};
    Player player;
    player.resumeAt(SceneId::vavide_dining_hall_hutch, pieces);
    // Until the fifth piece is in, a tap on the stone gets the door's text. The restart after each
    // piece shows that every single one is saved.
    for (const Item piece : pieces) {
        player.tap(stone);
        EXPECT_TRUE(player.reads(Text::diningHallHutchDoor));
        player.use(piece, stone);
        player.restart();
    }
    player.tap(stone);
    EXPECT_EQ(player.heard(Sfx::stoneGrindIn), 1);
}

TEST(LionShelf, LeadsBackByItselfWhenResumedInOrder) {
    Player player;
    // The file holds the finished order while the completing step is not set, so the scene has to
    // notice this on its own when it resumes.
    player.writeFile("table_settings.json", R"({"vavideTowerShelf": [3, 1, 4, 2]})");
    player.resumeAt(SceneId::vavide_tower_shelf, {}, {Step::lionStatuePlaced});
    EXPECT_EQ(player.scene(), SceneId::vavide_tower);
    EXPECT_TRUE(player.saved(Step::vavideTowerShelfPuzzleCompleted));
    EXPECT_TRUE(player.game().groupHUDVisible);
}

TEST(Knight, OneSweepSetsSeveralHandlesAndTheDialsWaitTheirTurn) {
    Player player;
    player.resumeAt(SceneId::vavide_main_hall_1_knight, {Item::clue_knight_puzzle_parchment});
    player.drag({200, 342}, {820, 399});
    player.tap({418, 260});
    EXPECT_EQ(player.game().settings.knightPuzzle1Handles, (std::array{370, 370, 370, 370}));
    player.drag({418, 370}, {418, 282});
    player.drag({606, 370}, {606, 458});
    EXPECT_FALSE(player.saved(Step::knightPuzzle1Completed));
    EXPECT_EQ(player.heard(Sfx::wheelDialTurn), 0);
    player.drag({606, 486}, {606, 457});
    EXPECT_FALSE(player.holds(Item::clue_knight_puzzle_parchment));

    // The drag starts 30 units to the right of (x, 399), and `to` is an offset from that same
    // point: turn(509, {30, 30}) goes from (539, 399) to (539, 429).
    const auto turn = [&](double x, Point to) { player.drag({x + 30, 399}, Point{x, 399} + to); };
    turn(279, {-30, -25});
    turn(741, {-30, 1});
    turn(509, {30, 30});
    EXPECT_FALSE(player.saved(Step::knightPuzzle2Completed));
    // The same turn before and after the restart only solves the puzzle together, so the first
    // must have been kept.
    player.restart();
    turn(509, {30, 30});
    player.tap({506, 419});
    EXPECT_TRUE(player.holds(Item::glass_piece_5));
}

}  // namespace
}  // namespace dv
