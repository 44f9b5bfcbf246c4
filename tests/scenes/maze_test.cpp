/*
 * Checks the maze, the temple door and the mirror world, mainly for what is saved while something
 * is still moving. The maze tests depend on the saved cell, which resumeInCell writes to the
 * settings file before the game resumes, while the others start straight from a scene and its
 * steps. Several tests touch, wait for part of an animation and then restart or go back, and
 * afterwards check that progress is kept and that a win is not played twice.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "support/player.hpp"

namespace dv {
namespace {

constexpr Point leftSide{200, 300};
constexpr Point rightSide{880, 300};

// Resumes in a given maze cell by writing it, row first, to the settings file; {8, 5} becomes
// {"mazeLocation": [8,5]}. The file has to be there before resumeAt. The cell decides what is
// shown, so savedScene need not match it.
void resumeInCell(Player& player, SceneId savedScene, MazeLocation cell,
                  const std::vector<Step>& flags = {}) {
    player.writeFile("table_settings.json", R"({"mazeLocation": [)" + std::to_string(cell.row) + "," +
                                                std::to_string(cell.column) + "]}");
    player.resumeAt(savedScene, {}, flags);
}

TEST(Maze, TheArrowsLeadFromTheEntranceIntoTheTemple) {
    const std::pair<const char*, Point> arrows[] = {
        {"left", leftSide}, {"right", rightSide}, {"up", {512, 300}}, {"down", {510, 600}}};
    Player player;
    player.resumeAt(SceneId::maze_left_right, {}, {Step::windmillFloor2MazeViewed});
    int moves = 0;
    // Follows whichever arrow picture is visible, one move at a time. The limit of 100 ends the
    // loop if the arrows lead in a circle; the exact length is checked below.
    for (; player.scene() != SceneId::maze_right_up_temple && moves < 100; ++moves) {
        const auto arrow = std::ranges::find_if(arrows, [&](const auto& one) {
            return player.sees(std::string("images/objects/obj_maze_arrow_") + one.first + ".png");
        });
        // Has to stop the test, because the next line dereferences the iterator.
        ASSERT_NE(arrow, std::end(arrows)) << "after " << moves << " moves";
        player.tap(arrow->second);
    }
    EXPECT_EQ(moves, 42);
    EXPECT_TRUE(player.game().hud.btnExitMaze.shown());

    player.tap({460, 300});
    EXPECT_TRUE(player.saved(Step::mazeCompleted));
    EXPECT_FALSE(player.game().hud.btnExitMaze.shown());
}

TEST(Maze, JunctionsGlowTheWayThatTheRouteTakesThem) {
    const std::pair<MazeLocation, std::string> cases[] = {
        {{12, 6}, "t_right_right_up"}, {{12, 4}, "t_right_right_up"}, {{12, 1}, "t_right_up_down"},
        {{15, 9}, "t_up_left_right"},  {{10, 3}, "t_up_left_up"},
    };
    for (const auto& [cell, glow] : cases) {
        Player player;
        // The same scene is passed for every case, so the differing glow pictures can only come
        // from the cell.
        resumeInCell(player, SceneId::maze_x, cell, {Step::windmillFloor2MazeViewed});
        EXPECT_TRUE(player.sees("images/objects/obj_maze_glow_" + glow + ".jpg")) << glow;
    }
}

TEST(Maze, QuittingDuringAMoveResumesInTheNewCell) {
    Player player;
    player.resumeAt(SceneId::maze_left_right);
    player.touch(leftSide);
    // The restart falls into the middle of the move, so the new cell must already have been saved
    // when the move began.
    player.wait(300ms);
    player.restart();
    EXPECT_EQ(player.scene(), SceneId::maze_t_up);
    EXPECT_TRUE(player.game().hud.btnExitMaze.shown());
    EXPECT_TRUE(player.game().hud.btnMazeCompass.shown());
}

TEST(Maze, ACellWithoutASceneCannotBeReached) {
    Player player;
    resumeInCell(player, SceneId::maze_left_right, {8, 5});
    // Calls the maze directly, because the test is about the move being refused and not about
    // which sides can be touched.
    player.game().maze.move(MazeWay::up);
    player.settle();
    // The extra parentheses keep the macro from splitting its argument at the comma inside the
    // braces.
    EXPECT_EQ(player.game().settings.mazeLocation, (MazeLocation{8, 5}));

    // A save can also name a cell that has no scene. The game then starts at the entrance and
    // ignores the saved scene too.
    resumeInCell(player, SceneId::maze_straight, {6, 4});
    EXPECT_EQ(player.game().settings.mazeLocation, mazeEntrance);
    EXPECT_EQ(player.scene(), SceneId::maze_left_right);
}

TEST(TempleDoor, OpensOnceHoweverFastTheBarsAreMovedAndTheSceneIsLeft) {
    Player player;
    player.resumeAt(SceneId::maze_temple_door);
    for (const int y : {190, 270, 430}) player.tap({510, y});
    EXPECT_FALSE(player.saved(Step::mazeTempleDoorOpen));

    for (const int y : {190, 190}) player.touch({510, y});  // the second touch finds the bar sliding
    // Gives the sliding bar time to arrive, so that the next touch at the same height moves it
    // again.
    player.wait(400ms);
    for (const int y : {190, 510}) player.touch({510, y});
    player.wait(350ms);
    // Leaves shortly after the last bar was touched. The opening must be neither lost nor played a
    // second time on the way out.
    player.key(platform::Key::escape);
    EXPECT_TRUE(player.saved(Step::mazeTempleDoorOpen));
    EXPECT_EQ(player.heard(Sfx::unlock1), 1);
    EXPECT_EQ(player.scene(), SceneId::maze_temple);
}

TEST(MirrorLights, ThePhotoIsEarnedEvenIfThePlayerLeavesOrQuitsFirst) {
    for (const bool quits : {false, true}) {
        Player player;
        player.resumeAt(SceneId::mirror_world_1_puzzle, {}, {Step::mirrorWorld1IceBroken});
        player.tap({432, 297});
        // Undoes the stray tap above. The five touches below win only from the starting board: the
        // centre and the four points 160 units off it both ways.
        player.tap({954, 70});  // reset
        for (const Point light : {Point{352, 217}, {672, 217}, {512, 377}, {352, 537}, {672, 537}})
            player.touch(light);
        ASSERT_TRUE(player.saved(Step::mirrorWorld1PuzzleCompleted));

        quits ? player.restart() : player.key(platform::Key::escape);
        player.wait(3s);
        EXPECT_TRUE(player.hasPhoto(Photo::mirror_world_1));
    }
}

TEST(MirrorLights, PressesWhileTheBoardSlidesAwayStillToggleButWinNoMore) {
    Player player;
    player.resumeAt(SceneId::mirror_world_1_puzzle, {}, {Step::mirrorWorld1IceBroken});
    // Reads the file anew on each call, so it counts the lights as saved and not as drawn.
    const auto litInSave = [&player] {
        return std::ranges::count_if(player.savedFile("table_settings.json")["mirrorWorld1Lights"].elements(),
                                     [](const platform::Json& light) { return light.number() == 1; });
    };
    constexpr Point centre{512, 377};
    for (const Point light : {Point{352, 217}, {672, 217}, centre, {352, 537}, {672, 537}})
        player.touch(light);
    ASSERT_TRUE(player.saved(Step::mirrorWorld1PuzzleCompleted));
    ASSERT_EQ(litInSave(), 0);

    player.wait(100ms);
    player.touch(centre);
    // One press on the dark board lights five lamps, and the same press again puts them out. That
    // makes the winning board a second time, yet the sounds below must be heard only once.
    EXPECT_EQ(litInSave(), 5);
    player.wait(200ms);
    player.touch(centre);  // dark again, while the board is still on its way
    EXPECT_EQ(litInSave(), 0);

    player.wait(3s);
    EXPECT_EQ(player.heard(Sfx::stoneGrindIn), 1);
    EXPECT_EQ(player.heard(Sfx::cliffSideSlide), 1);
    EXPECT_TRUE(player.hasPhoto(Photo::mirror_world_1));

    player.settle();
    player.touch({512, 126});  // where the bottom row has gone, under the mask
    EXPECT_EQ(litInSave(), 0);
}

TEST(MirrorWorld, TheDeviceAnswersOnlyOnceThePillarIsUp) {
    constexpr Point device{360, 464};
    Player player;
    player.resumeAt(SceneId::mirror_world_2, {Item::glowing_powder});
    player.use(Item::glowing_powder, {230, 527});
    player.tap(device);
    player.wait(1s);
    EXPECT_EQ(player.scene(), SceneId::mirror_world_2);

    // The powder's effect must outlast the restart. The same tap that was refused while the pillar
    // was rising now leads to the device.
    player.restart();
    player.tap(device);
    player.wait(4s);
    EXPECT_EQ(player.scene(), SceneId::mirror_world_2_device);
    EXPECT_TRUE(player.platform().findText(player.game().core.getLangText(Text::mirrorWorld2DeviceFound)));
    EXPECT_FALSE(player.game().groupHUDVisible);
}

}  // namespace
}  // namespace dv
