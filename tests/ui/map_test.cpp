/*
 * Tests the map screen: where it opens, which cells are clear of fog, and how it is dragged,
 * zoomed and used for travel. The fixture opens the map from a scene and keeps a handle to the
 * sheet, the group that moves and scales. Tests turn cell numbers into screen points through it,
 * so they stay right after the sheet has moved.
 */
#include "platform/node.hpp"
#include "ui/map_view.hpp"
#include "ui/screen_fixture.hpp"

namespace dv {
namespace {

using platform::Key;

constexpr Point zoomIn{55, 713};
constexpr Point zoomOut{130, 713};

class Map : public ScreenFixture {
protected:
    void openFrom(SceneId place, std::initializer_list<MapKey> visited = {}) {
        resumeAt(place);
        for (const MapKey key : visited) game().core.updateMap(key);
        press(game().hud.btnMap);
        ASSERT_EQ(scene(), SceneId::ui_map);
        // The sheet is two levels above the glow that marks the player. A failed assertion ends
        // just this helper, not the test that called it.
        sheet = platform().findImage("images/map/glow.png").parent().parent();
    }

    // Cell centers are in the sheet's own units, so they are scaled before its position is added.
    Point onScreen(int cell) const { return sheet.position() + ui::centerOfCell(cell) * sheet.xScale(); }

    bool isCovered(int cell) const {
        // Fog is recognised as a child of the sheet that isn't a group and lies exactly on the
        // center of the cell.
        return std::ranges::any_of(sheet.node()->children, [cell](const auto& child) {
            return !child->isGroup() && child->position == ui::centerOfCell(cell);
        });
    }

    Handle sheet;
};

TEST_F(Map, OpensOnThePlayerWithTheFogLiftedFromVisitedPlaces) {
    openFrom(SceneId::bridge_trail, {MapKey::trail2});
    // The scale is 0.6. Across, the player is centered: 720 * 0.6 + 80 = 512. Down, the lower
    // bound takes over: 768 - (3808 + 238) * 0.6 = -1659.6.
    EXPECT_NEAR(sheet.x(), 80, 1e-6);
    EXPECT_NEAR(sheet.y(), -1659.6, 1e-6);
    EXPECT_EQ(platform().findImage("images/map/glow.png").parent().position(), Point(720, 3689));

    std::vector<int> clear;
    for (int cell = 1; cell <= mapCellCount; ++cell) {
        if (!isCovered(cell)) clear.push_back(cell);
    }
    // Rows have 11 cells, so 102, 113 and 124 lie one below another. Cell 168 is the player's own,
    // at (720, 3689).
    EXPECT_THAT(clear, testing::ElementsAre(102, 113, 124, 168));
}

TEST_F(Map, IsDraggedWithinItsBounds) {
    options.screen = wideScreen;
    openFrom(SceneId::bridge_trail);
    const Point start = sheet.position();
    drag({600, 300}, {500, 350});
    EXPECT_NEAR(distance(sheet.position(), start + Point{-100, 50}), 0, 1e-6);
    // The drag goes far beyond two bounds at once. The sheet stops with a margin of one cell, 288
    // by 238 before scaling, at the left and at the bottom.
    drag({100, 500}, {1000, 200});
    EXPECT_NEAR(sheet.x(), 288 * 0.6, 1e-6);
    EXPECT_NEAR(sheet.y(), game().screenBottom - (3808 + 238) * 0.6, 1e-6);
}

TEST_F(Map, ZoomsInTenthsAboutItsCenterAndRemembersTheScale) {
    openFrom(SceneId::maze_temple);
    // Moves the sheet left by one cell, which brings cell 71 to the center. It must still be there
    // after zooming.
    drag({500, 400}, {500 - 288 * 0.6, 400});
    touch(zoomIn);
    touch(zoomIn);
    EXPECT_EQ(savedSetting("mapScale").number(), 0.7) << "the second tap came during the zoom";

    // Three taps lead from 0.7 to 1, and the other two must change nothing. The scale is compared
    // exactly, so adding 0.1 over and over would fail through rounding.
    for (int taps = 0; taps < 5; ++taps) tap(zoomIn);
    EXPECT_EQ(sheet.xScale(), 1);
    EXPECT_NEAR(distance(onScreen(71), game().center()), 0, 1e-6);
    EXPECT_EQ(platform().findImage("images/map/btn_zoom_in.png").alpha(), 0.3);

    for (int taps = 0; taps < 10; ++taps) tap(zoomOut);
    EXPECT_EQ(savedSetting("mapScale").number(), 0.2);
    // The left bound scales with the sheet: 288 * 0.2 = 57.6.
    EXPECT_NEAR(sheet.x(), 57.6, 1e-6);
    key(Key::enter);
    EXPECT_EQ(scene(), SceneId::maze_temple);
}

TEST_F(Map, TravelsOnlyOnATapNearAVisitedDestination) {
    openFrom(SceneId::bridge_trail, {MapKey::cottageOutside});
    tap(onScreen(168));
    tap(onScreen(134));
    // The reach of a destination lies between 109 and 111 map units, so this tap just misses.
    tap(onScreen(157) + Point{111 * 0.6, 0});
    // Moving by 6 units makes it a drag, while 4 units, as below, still pass for a tap.
    drag(onScreen(157), onScreen(157) + Point{6, 0});
    EXPECT_EQ(scene(), SceneId::ui_map);

    // Worked out only now, because the drag before may have moved the sheet.
    const Point edge = onScreen(157) + Point{109 * 0.6, 0};
    drag(edge - Point{4, 0}, edge);
    EXPECT_EQ(scene(), SceneId::cottage_outside);
}

TEST_F(Map, ChangesTheMusicForAJourneyThatNoKeyCallsOff) {
    openFrom(SceneId::mirror_world_2, {MapKey::mirrorWorld1});
    game().core.swapMusic(Music::mirror, Music::main);
    wait(1s);
    // A plain touch doesn't settle afterwards, so the back key comes 300 ms into the journey. It
    // must neither stop the journey nor keep the music from changing back.
    touch(onScreen(6));
    wait(300ms);
    key(Key::escape);
    EXPECT_EQ(scene(), SceneId::mirror_world_1);
    EXPECT_TRUE(hears(Music::mirror));
    EXPECT_FALSE(hears(Music::main));
}

}  // namespace
}  // namespace dv
