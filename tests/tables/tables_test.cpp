/*
 * Checks the fixed tables against the enums and against each other: names and files, hints, map
 * places and the maze. Several tests walk through a whole enum or grid, so a new entry is covered
 * without a change here.
 */
#include <gtest/gtest.h>

#include "tables/hint_chain.hpp"
#include "tables/map_cells.hpp"
#include "tables/maze_grid.hpp"
#include "tables/sfx.hpp"
#include "tables/walkthrough_videos.hpp"

namespace dv {
namespace {

// Saves and resources refer to these spellings, so a renamed enumerator would lose touch with
// them. Scene names carry a prefix, and without it "trail_1" must not parse.
TEST(Names, AreSpelledAsInTheFiles) {
    EXPECT_EQ(nameOf(Step::dockWaterEntered), "dockWaterEntered");
    EXPECT_EQ(parse<Step>("completedGame"), Step::completedGame);
    EXPECT_EQ(nameOf(SceneId::trail_1), "scenes.trail_1");
    EXPECT_EQ(parse<SceneId>("ui.main_menu"), SceneId::ui_main_menu);
    EXPECT_FALSE(parse<SceneId>("trail_1"));
    EXPECT_EQ(fileOf(Sfx::windmillFloor2ButtonPush), "audio/sfx/windmill_floor_2_button_push.mp3");
    EXPECT_EQ(fileOf(Sfx::takeItem), "audio/sfx/SFX_Take_Item.mp3");
}

TEST(HintChain, RunsFromTheCharcoalToTheDeviceAndFollowsTheHook) {
    Steps steps;
    EXPECT_EQ(nextHint(steps), HintKey::findItemCharcoal);

    // Starts from a finished game and takes single steps back, so each hint below follows from the
    // few flags that are named.
    for (const Step step : allOf<Step>()) steps[step] = true;
    EXPECT_EQ(nextHint(steps), HintKey::findItemTimeDevice);

    // The tower in Vavide still has the hook, so it must be fetched from there. Once that flag is
    // cleared, the hint is to place it at the gatehouse, and once it is placed, to open the chest.
    steps[Step::gatehouseTreeChestOpen] = false;
    steps[Step::gatehouseTowerGrapplingPlaced] = false;
    EXPECT_EQ(nextHint(steps), HintKey::getGrapplingFromTower);
    steps[Step::vavideTowerGrapplingPlaced] = false;
    EXPECT_EQ(nextHint(steps), HintKey::placeGrapplingGatehouseTower);
    steps[Step::gatehouseTowerGrapplingPlaced] = true;
    EXPECT_EQ(nextHint(steps), HintKey::openGatehouseTreeChest);
}

TEST(HintChain, EveryHintHasAVideo) {
    for (const HintKey hint : allOf<HintKey>()) EXPECT_NE(walkthroughVideoOf(hint), "") << nameOf(hint);
}

TEST(MapCells, PlacesFollowTheKeysAndHoldTheirFastTravelPoints) {
    // Looking up a key must give the entry with the same key, which fails if the table and the
    // enum get out of step.
    for (const MapKey key : allOf<MapKey>()) EXPECT_EQ(mapPlaceOf(key).key, key);
    for (const FastTravelPoint& point : fastTravelPoints) EXPECT_EQ(mapKeyOf(point.scene), point.key);
}

TEST(MazeGrid, EveryOpeningFacesAnOpening) {
    for (int line = 1; line <= mazeSize; ++line) {
        for (int along = 1; along < mazeSize; ++along) {
            SCOPED_TRACE(testing::Message() << line << ", " << along);
            EXPECT_EQ(mazeCellAt({line, along}).right, mazeCellAt({line, along + 1}).left);
            const MazeLocation below{along + 1, line};
            // The gate is the one exception: it must be open at the top whether or not the cell
            // above opens downward.
            EXPECT_EQ(mazeCellAt({along, line}).down || below == mazeTempleGate, mazeCellAt(below).up);
        }
    }
}

}  // namespace
}  // namespace dv
