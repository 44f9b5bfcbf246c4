/*
 * Shows a stone that takes an amulet and then slides aside to uncover a tablet. Using the amulet
 * sets opened, shows it on the stone and starts slideStone. On a later visit the same flag builds
 * the stone at its end position.
 */
#include "scenes/countryside/countryside.hpp"

namespace dv::countryside {
namespace {

constexpr Step opened = Step::cliffSide2PuzzleCompleted;
constexpr double stoneAside = 420;

// The handles come by value, so the coroutine keeps its own copies after the hotspot's lambda has
// returned.
Script slideStone(Stage& stage, Handle stone, Handle tablet) {
    co_await stage.wait(500ms);
    stage.sound(Sfx::cliffSideSlide);
    tablet.show();
    stage.shake(60, 4);
    stage.sound(Sfx::rumble, 0.5);
    stone.to({.x = stoneAside}, 2000ms);
}

}  // namespace

void cliffSide2Puzzle(Stage& stage) {
    stage.puzzleCloseUp(SceneId::cliff_side_2, Music::main);

    const Handle tablet =
        stage.item(Item::clue_throne_passage_room, "images/items/item_throne_passage_room_tablet.jpg",
                   {512, 454})
            .takeOnce(opened, Text::takeThronePassageRoomTablet, Step::cliffSide2TabletTaken);
    // Stone and amulet share this group, so one move of x from 0 to 420 carries both.
    const Handle stone = stage.content.group({stage.is(opened) ? stoneAside : 0, 0});
    const Handle face = stone.image("images/puzzles/cliff_side_2/stone.png", {512, 386});
    const Handle amulet =
        stone.image("images/puzzles/cliff_side_2/amulet.jpg", {505, 386}).show(stage.is(opened));

    stage.hotspot(face)
        .use(Item::amulet, opened).sound(Sfx::placeAmulet).show(amulet)
            .run([=, &stage] { slideStone(stage, stone, tablet); })
        .describe(Text::cliffSide2PuzzleStone);
}

}  // namespace dv::countryside
