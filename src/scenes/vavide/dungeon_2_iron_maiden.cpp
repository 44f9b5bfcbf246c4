/*
 * Takes the two heart halves in either order. The first one only shows its own picture, while the
 * second also opens the maiden and returns to the dungeon.
 */
#include "scenes/vavide/vavide.hpp"

namespace dv::vavide {

void dungeon2IronMaiden(Stage& stage) {
    stage.closeUp(SceneId::vavide_dungeon_2, Music::vavide);

    constexpr Step leftPlaced = Step::dungeon2HeartLeftPlaced;
    constexpr Step rightPlaced = Step::dungeon2HeartRightPlaced;
    constexpr Point at{548, 377};
    const Handle left = stage.patch("images/objects/obj_iron_maiden_heart_left_added.jpg", at, leftPlaced);
    const Handle right = stage.patch("images/objects/obj_iron_maiden_heart_right_added.jpg", at, rightPlaced);
    const Handle whole = stage.image("images/objects/obj_iron_maiden_heart_both_added.jpg", at)
        .show(stage.is(leftPlaced) && stage.is(rightPlaced));

    Hotspot& slot = stage.hotspot({550, 380, 350, 300});
    // Adds two rules for one half, tried in order. With the right half already placed, using the
    // left one skips the first rule and falls to the second, which shows the whole heart and sets
    // the open step.
    const auto accept = [&](Item half, Step placed, const Handle& picture, Step otherPlaced) {
        slot.unless(otherPlaced).use(half, placed).sound(Sfx::placeWood, 0.5).show(picture);
        slot.use(half, placed).set(Step::dungeon2IronMaidenOpen).sound(Sfx::placeWood, 0.5).show(whole)
            .sound(Sfx::unlock2, 0.5).run([&stage] { stage.puzzleReturn(300ms); });
    };
    accept(Item::heart_left, leftPlaced, left, rightPlaced);
    accept(Item::heart_right, rightPlaced, right, leftPlaced);
    slot.describe(Text::vavideDungeon2IronMaiden);
}

}  // namespace dv::vavide
