/*
 * Plays single castle scenes through a simulated player and checks the rules around them: when a
 * tool is used up, what a restart or an early exit leaves behind, and which touches are ignored
 * during a sequence. A test typically resumes at a scene with chosen items and steps, acts, and
 * then looks at the scene, the inventory, the saved steps or the sounds. Several tests resume the
 * same player more than once and rely on its items and steps carrying over.
 */
#include <gtest/gtest.h>

#include "support/player.hpp"

namespace dv {
namespace {

/// Uses the item and does not wait for what follows.
void startUsing(const Player& player, Item item, Point at) {
    player.select(item);
    player.touch(at);
}

// Each job runs twice: once with another job for the tool still open, when the tool must stay, and
// once with all the others done, when it must go.
TEST(Castle, AToolStaysUntilItsOtherJobsAreDone) {
    struct Job {
        SceneId scene;
        Item tool;
        Point at;
        std::vector<Step> preparations;
        Step done;
        std::vector<Step> otherJobs;
    };
    using enum Step;
    const Job jobs[] = {
        {SceneId::vavide_dungeon_cell,
         Item::pickaxe,
         {400, 380},
         {dungeonCellCracks1, dungeonCellCracks2},
         dungeonCellCracks3,
         {itemShardTaken, mirrorWorld1IceBroken}},
        {SceneId::vavide_dungeon_cell,
         Item::magnet,
         {850, 490},
         {},
         dungeonCellHorseshoeFound,
         {itemFlintFound}},
        {SceneId::vavide_stable_stall,
         Item::magnet,
         {850, 490},
         {},
         itemFlintFound,
         {dungeonCellHorseshoeFound}},
        {SceneId::vavide_kitchen,
         Item::flint,
         {495, 364},
         {kitchenFirewoodPlaced},
         kitchenFireLit,
         {trail1PathLit, minePathLit}},
        {SceneId::vavide_bedroom,
         Item::pry_bar,
         {580, 540},
         {vavideBedroomRugLifted},
         vavideBedroomDoorOpen,
         {mainHall2RoomTileLifted}},
        {SceneId::vavide_main_hall_2_room,
         Item::pry_bar,
         {796, 500},
         {},
         mainHall2RoomTileLifted,
         {vavideBedroomDoorOpen}},
    };
    for (const Job& job : jobs) {
        for (const bool isLast : {false, true}) {
            SCOPED_TRACE(nameOf(job.done));
            std::vector<Step> flags = job.preparations;
            // For the run that is not the last job, the first of the other jobs is left out. The
            // pickaxe then lacks itemShardTaken and is kept, although mirrorWorld1IceBroken is
            // set. Every entry needs at least one other job, or begin() + 1 would pass the end.
            flags.insert(flags.end(), job.otherJobs.begin() + (isLast ? 0 : 1), job.otherJobs.end());
            Player player;
            player.resumeAt(job.scene, {job.tool}, flags);
            player.use(job.tool, job.at);
            EXPECT_TRUE(player.saved(job.done));
            EXPECT_EQ(player.holds(job.tool), !isLast);
        }
    }
}

TEST(Castle, TheHookCanBeTakenBackFromWhereverItHangs) {
    constexpr Point window{830, 260};
    constexpr Point parapet{530, 310};
    Player player;
    player.resumeAt(SceneId::vavide_tower, {Item::grappling});
    player.use(Item::grappling, window);
    EXPECT_FALSE(player.holds(Item::grappling));
    player.tap(window);
    // Climbing through the window leads into the tower room, where the hook can be taken from the
    // inside. This visit also opens the room's door, on which the last part of the test depends.
    player.tap({590, 360});
    ASSERT_EQ(player.scene(), SceneId::vavide_tower_room);
    player.tap(window);
    EXPECT_TRUE(player.holds(Item::grappling));

    player.resumeAt(SceneId::vavide_gatehouse_tower);
    player.use(Item::grappling, parapet);
    EXPECT_FALSE(player.holds(Item::grappling));
    // Takes the hook back, so the tap on the tree that follows gets a text instead of leading
    // across.
    player.tap(parapet);
    player.tap({825, 190});
    EXPECT_TRUE(player.reads(Text::gatehouseTowerTree));

    // With the tower room's door open, the window gives the hook back instead of leading out.
    player.resumeAt(SceneId::vavide_tower);
    player.use(Item::grappling, window);
    player.tap(window);
    EXPECT_EQ(player.scene(), SceneId::vavide_tower);
    EXPECT_TRUE(player.holds(Item::grappling));
    EXPECT_FALSE(player.saved(Step::vavideTowerGrapplingPlaced));
}

TEST(TowerRoom, ItsDoorOpensHoweverShortTheFirstVisit) {
    for (const bool quits : {false, true}) {
        Player player;
        player.resumeAt(SceneId::vavide_tower_window);
        player.touch({590, 360});
        // Stops between two moments: the door has been found but is not open yet. Quitting or
        // leaving now must not lose the opening.
        player.wait(900ms);
        ASSERT_TRUE(player.saved(Step::vavideTowerRoomDoorFound));
        ASSERT_FALSE(player.saved(Step::vavideTowerRoomDoorOpen));
        if (quits)
            player.restart();
        else
            player.touch({125, 300});
        player.wait(1500ms);
        EXPECT_EQ(player.scene(), quits ? SceneId::vavide_tower_room : SceneId::vavide_tower_stairs);
        EXPECT_TRUE(player.saved(Step::vavideTowerRoomDoorOpen));
    }
}

TEST(IronMaiden, TakesTheHalvesInEitherOrder) {
    for (const auto& [first, second] :
         {std::pair{Item::heart_left, Item::heart_right}, std::pair{Item::heart_right, Item::heart_left}}) {
        Player player;
        player.resumeAt(SceneId::vavide_dungeon_2_iron_maiden, {first, second});
        player.use(first, {550, 380});
        EXPECT_FALSE(player.saved(Step::dungeon2IronMaidenOpen));
        // The first half has to survive the restart, as the second one alone must complete the
        // pair.
        player.restart();
        player.use(second, {550, 380});
        player.tap({510, 400});
        EXPECT_EQ(player.scene(), SceneId::vavide_alchemy_room);
    }
}

TEST(Mortar, AFilledDishTakesNothingMoreAndThePowderSurvivesQuitting) {
    Player player;
    player.resumeAt(SceneId::vavide_alchemy_room_table, {Item::herbs, Item::mandrake, Item::flower});
    player.use(Item::mandrake, {823, 493});
    player.use(Item::herbs, {823, 493});
    // The refused herbs stay selected, which shows that the dish did not take them.
    EXPECT_EQ(player.game().currentSelectedItem, Item::herbs);
    player.tap({514, 410});
    startUsing(player, Item::flower, {630, 515});
    // Restarts right after the flower is used, before its sequence can play out. The powder must
    // be there to collect all the same.
    player.restart();
    player.tap({705, 315});
    EXPECT_TRUE(player.holds(Item::powder));
}

TEST(Kitchen, TheFireNeedsWoodAndEndsWithTheSequenceOrTheVisit) {
    constexpr Point cauldron{495, 364};
    for (const bool leaves : {false, true}) {
        Player player;
        player.resumeAt(SceneId::vavide_kitchen, {Item::flint, Item::firewood});
        // Without wood the flint counts as a wrong item, and it is kept for the second try below.
        player.use(Item::flint, cauldron);
        EXPECT_TRUE(player.readsWrongItem());
        player.use(Item::firewood, cauldron);
        player.use(Item::flint, cauldron);
        EXPECT_TRUE(player.hears(Sfx::fire));
        EXPECT_FALSE(player.game().groupHUDVisible);

        // Both ends must silence the fire and bring the HUD back: walking out to the dining hall
        // during the sequence, or letting it run its course.
        if (leaves)
            player.tap({100, 366});
        else
            player.wait(3600ms);
        EXPECT_FALSE(player.hears(Sfx::fire));
        EXPECT_TRUE(player.game().groupHUDVisible);
    }
}

TEST(Sundial, LeavingBeforeItsMarksAppearOnlyPutsThePhotoOff) {
    Player player;
    player.resumeAt(SceneId::vavide_garden_pedistal, {Item::sundial});
    player.use(Item::sundial, {500, 388});
    player.key(platform::Key::escape);
    // Long enough for the marks to have appeared, had the close-up stayed open. The photo must not
    // be taken after the player has left, but on the next visit.
    player.wait(5s);
    EXPECT_FALSE(player.hasPhoto(Photo::vavide_garden_pedistal));
    player.tap({460, 440});
    EXPECT_TRUE(player.hasPhoto(Photo::vavide_garden_pedistal));
}

TEST(Gatehouse, TheCrankCannotBeInterruptedAndTurnsOnce) {
    constexpr Point crank{600, 410};
    Player player;
    player.resumeAt(SceneId::vavide_gatehouse);
    player.touch(crank);
    // This is the way out to the courtyard. Touched straight after the crank, it must have no
    // effect, so the portcullis scene is still showing 4 s later.
    player.touch({905, 400});
    player.wait(4s);
    EXPECT_EQ(player.scene(), SceneId::vavide_gatehouse_portcullis);
    EXPECT_FALSE(player.game().groupHUDVisible);

    // Quitting during the sequence leads back to the gatehouse with the portcullis already up, and
    // the crank then stays silent.
    player.restart();
    EXPECT_EQ(player.scene(), SceneId::vavide_gatehouse);
    EXPECT_TRUE(player.saved(Step::vavidePortcullisUp));
    player.tap(crank);
    EXPECT_EQ(player.heard(Sfx::gearsPortcullis), 0);
}

TEST(ThronePassage, TheWallLetsNobodyThroughWhileItRises) {
    Player player;
    player.resumeAt(SceneId::vavide_throne_passage_1, {}, {Step::thronePassage1CrankPlaced});
    player.tap({906, 350});
    // Comes while the wall is still rising and must not lead on. The same tap does so after
    // another 3 s.
    player.tap({520, 320});
    EXPECT_EQ(player.scene(), SceneId::vavide_throne_passage_1);
    player.wait(3s);
    player.tap({520, 320});
    EXPECT_EQ(player.scene(), SceneId::vavide_throne_passage_2);
}

TEST(ThronePassage, KeepsTheCrankOnlyOnceTheCliffTopHasHadIt) {
    constexpr Point passageSocket{906, 350};
    constexpr Point treeSocket{280, 340};
    Player player;
    player.resumeAt(SceneId::vavide_throne_passage_1, {Item::crank}, {Step::throneRoomPuzzleCompleted});
    // cliffStepsRevealed is not set yet, so the socket refuses the crank; otherwise the cliff top
    // could no longer be opened with it.
    player.use(Item::crank, passageSocket);
    EXPECT_TRUE(player.reads(Text::thronePassage1Socket));
    EXPECT_TRUE(player.holds(Item::crank));
    EXPECT_FALSE(player.saved(Step::thronePassage1CrankPlaced));

    player.resumeAt(SceneId::cliff_top);
    player.use(Item::crank, treeSocket);
    // The first tap turns the crank, and the one after the wait takes it back, so that it is at
    // hand for the passage.
    player.tap(treeSocket);
    player.wait(4s);
    player.tap(treeSocket);
    ASSERT_TRUE(player.saved(Step::cliffStepsRevealed));
    ASSERT_TRUE(player.holds(Item::crank));

    player.resumeAt(SceneId::vavide_throne_passage_1);
    player.use(Item::crank, passageSocket);
    EXPECT_TRUE(player.reads(Text::crankFits));
    EXPECT_FALSE(player.holds(Item::crank));
    EXPECT_TRUE(player.saved(Step::thronePassage1CrankPlaced));
}

TEST(SpellCastingRoom, FourBallsDoNotOpenTheMirror) {
    constexpr Point button{506, 475};
    constexpr Point mirror{110, 290};
    Player player;
    player.resumeAt(SceneId::vavide_tower_room_pedistal, {Item::red_ball, Item::blue_ball},
                    {Step::violetBallPlaced, Step::yellowBallPlaced, Step::greenBallPlaced});
    // Red is refused here, so blue becomes the fourth ball beside violet, yellow and green.
    player.use(Item::red_ball, {510, 430});
    EXPECT_TRUE(player.readsWrongItem());
    player.use(Item::blue_ball, {510, 430});

    player.resumeAt(SceneId::vavide_spell_casting_room);
    player.tap(button);
    player.tap(mirror);
    EXPECT_TRUE(player.reads(Text::spellCastingRoomMirror));

    // Adds the fifth ball to the four already placed; the same two taps now lead through the
    // mirror.
    player.resumeAt(SceneId::vavide_spell_casting_room, {}, {Step::redBallPlaced});
    player.tap(button);
    player.tap(mirror);
    EXPECT_EQ(player.scene(), SceneId::mirror_world_1);
}

TEST(Archery, OnlyADrawnBowShootsAndTheAimSetsTheHeight) {
    // The lower the finger ends, the smaller the saved position: 300 gives 385, 326 gives 335 and
    // 360 gives 285.
    for (const auto& [fingerY, height] : {std::pair{300, 385}, std::pair{326, 335}, std::pair{360, 285}}) {
        Player player;
        player.resumeAt(SceneId::vavide_archery, {Item::arrows}, {Step::vavideArcheryBowPlaced});
        EXPECT_TRUE(player.reads(Text::holdBow));
        player.use(Item::arrows, {840, 333});
        // Neither of these drags shoots: the first does not begin at (700, 250), where the bow is
        // drawn, and the second begins at the far end of the pull.
        player.drag({700, fingerY}, {900, fingerY});
        player.drag({900, 250}, {780, fingerY});
        player.tap({474, 317});
        EXPECT_FALSE(player.saved(Step::vavideArcheryCompleted));
        EXPECT_FALSE(player.holds(Item::sundial));

        player.drag({700, 250}, {900, fingerY});
        // A second pull right after the shot, to another height, must neither shoot again nor
        // alter the saved position.
        player.platform().drag({700, 250}, {900, 400});
        EXPECT_EQ(player.heard(Sfx::arrowHitTarget), 1);
        player.restart();
        EXPECT_EQ(player.game().settings.archeryArrowPosition, height);
        player.tap({474, 317});
        EXPECT_TRUE(player.holds(Item::sundial));
    }
}

}  // namespace
}  // namespace dv
