/*
 * Checks that a clue's photo is neither lost nor taken twice when the game stops between saving
 * the found flag and taking the photo. One test finds each clue, quits in that gap, and expects
 * the next visit to make up for it once. The other resumes with the clue both found and used up,
 * and expects no photo. Both run over the same table and give each clue a fresh Player, so no save
 * carries over to the next.
 */
#include <gtest/gtest.h>

#include "playthrough/walker.hpp"
#include "playthrough/ways.hpp"

namespace dv {
namespace {

/// A clue whose found flag is saved a moment before its photo is taken.
struct Clue {
    SceneId scene;
    // Where the way to the clue starts, and where the first test goes before its second visit.
    SceneId parent;
    Photo photo;
    Step found;
    // Once this step is saved the photo is no longer owed, even if it was never taken.
    Step usedUp;
    /// For a rubbing: what has been drawn already, and what lets the last stroke be drawn.
    std::vector<Step> drawn = {};
};

// The last two entries are rubbings: their found flag is the third chalk stroke, and a list of
// earlier steps sends them down the chalk branch below.
const std::vector<Clue> clues{
    {SceneId::trail_1_sign, SceneId::trail_1, Photo::trail_1_sign, Step::trail1SignClueFound,
     Step::vavideTowerShelfPuzzleCompleted},
    {SceneId::church_inside_clue, SceneId::church_inside, Photo::church_inside, Step::churchInsideClueFound,
     Step::windmillBasementPuzzleCompleted},
    {SceneId::cottage_inside_puzzle_clue, SceneId::cottage_inside_puzzle, Photo::cottage_inside_puzzle,
     Step::cottageInsidePuzzleClueFound, Step::cliffSide1PuzzleCompleted},
    {SceneId::grave_hidden_room_clue, SceneId::grave_hidden_room, Photo::grave_hidden_room,
     Step::graveHiddenRoomClueFound, Step::windmillFloor2PuzzleCompleted},
    {SceneId::vavide_alchemy_room_books, SceneId::vavide_alchemy_room, Photo::alchemy_room_books,
     Step::alchemyRoomBooksFound, Step::knightPuzzle2Completed},
    {SceneId::vavide_dungeon_cell_clue, SceneId::vavide_dungeon_cell, Photo::dungeon_cell,
     Step::dungeonCellClueFound, Step::cottageInsidePuzzleCompleted},
    {SceneId::vavide_garden_clue, SceneId::vavide_garden, Photo::vavide_garden, Step::vavideGardenClueFound,
     Step::forest2DoorOpen},
    {SceneId::vavide_main_hall_2_room_clue, SceneId::vavide_main_hall_2_room, Photo::vavide_main_hall_2_room,
     Step::vavideMainHall2RoomClueFound, Step::mazeTempleDoorOpen},
    {SceneId::vavide_throne_passage_room_clue, SceneId::vavide_throne_passage_room,
     Photo::vavide_throne_passage_room, Step::thronePassageRoomClueFound,
     Step::alchemyRoomTubesPuzzleCompleted},
    {SceneId::maze_temple_inside_clue, SceneId::maze_temple_inside, Photo::maze_temple_inside,
     Step::mazeTempleInsideClueFound, Step::thronePassage2PuzzleCompleted},
    {SceneId::church_outside_clue,
     SceneId::church_outside,
     Photo::church_outside,
     Step::churchOutsideChalk3,
     Step::churchBellPuzzleSolved,
     {Step::churchOutsideClueDoorOpen, Step::churchOutsideChalk1, Step::churchOutsideChalk2}},
    {SceneId::mine_1_clue,
     SceneId::mine_1,
     Photo::mine_1,
     Step::mine1ClueChalk3,
     Step::hallway1DoorOpen,
     {Step::mine1ClueChalk1, Step::mine1ClueChalk2}},
};

/// Finds the clue, and quits in the moment after its found flag has been saved and before its photo.
void findAndQuitAtOnce(const Walker& walker, const Clue& clue) {
    Player& player = walker.player;
    if (clue.drawn.empty()) {
        // With every flag set, no unmet need can hide the way to the clue. The save itself then
        // gets only the flag which that way needs, if it has one.
        Steps anything;
        for (const Step flag : allOf<Step>()) anything[flag] = true;
        const Way way = firstWay(clue.parent, clue.scene, anything);
        player.resumeAt(clue.parent, {}, way.needs ? std::vector{*way.needs} : std::vector<Step>{});
        walker.touch(way.at.value());
    } else {
        // Everything before the last stroke is already saved, so a single touch with the chalk
        // finishes the rubbing.
        player.resumeAt(clue.scene, {Item::chalk}, clue.drawn);
        player.select(Item::chalk);
        walker.touch({512, 390});
    }
    // Steps of 10 ms stop the game close behind the save of the flag, since a coarse wait could
    // run on past the photo. The limit of 300 waits gives up after three seconds.
    for (int waits = 0; !player.saved(clue.found) && waits < 300; ++waits) player.wait(10ms);
    ASSERT_TRUE(player.saved(clue.found));
    ASSERT_FALSE(player.hasPhoto(clue.photo));
    player.quit();
}

TEST(CluePhotos, AGameQuitBeforeThePhotoTakesItOnTheNextVisit) {
    for (const Clue& clue : clues) {
        SCOPED_TRACE(nameOf(clue.scene));
        Player player;
        const Walker walker(player);
        findAndQuitAtOnce(walker, clue);

        walker.sitDown();
        walker.goTo(clue.scene);
        player.settle();
        EXPECT_TRUE(player.hasPhoto(clue.photo));
        EXPECT_EQ(player.heard(Sfx::cameraPhoto), 1);

        // The photo is held now, and a later visit only shows the clue.
        walker.goTo(clue.parent);
        walker.goTo(clue.scene);
        player.settle();
        // The count covers both visits, so it would be 2 if the second had taken the photo again.
        EXPECT_EQ(player.heard(Sfx::cameraPhoto), 1);
    }
}

TEST(CluePhotos, OneWhosePuzzleIsSolvedIsNotTakenAgain) {
    for (const Clue& clue : clues) {
        SCOPED_TRACE(nameOf(clue.scene));
        Player player;
        std::vector<Step> flags = clue.drawn;
        flags.insert(flags.end(), {clue.found, clue.usedUp});
        player.resumeAt(clue.scene, {}, flags);
        // Leaves time for a photo to be taken, so that its absence means something.
        player.wait(10s);
        EXPECT_FALSE(player.hasPhoto(clue.photo));
        EXPECT_EQ(player.heard(Sfx::cameraPhoto), 0);
    }
}

}  // namespace
}  // namespace dv
