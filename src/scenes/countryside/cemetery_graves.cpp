/*
 * Holds the grave close-ups: one kind refuses the spade, the other is dug out in three strokes,
 * then opened and entered.
 */
#include "scenes/countryside/countryside.hpp"

namespace dv::countryside {
namespace {

constexpr Area headstone{520, 350, 300, 500};

}  // namespace

void plainGrave(Stage& stage) {
    stage.closeUp(SceneId::cemetery, Music::main);
    stage.hotspot(headstone).with(Item::spade).say(Text::dontDigGrave).describe(Text::thisOldGrave);
}

void hollowGrave(Stage& stage) {
    stage.closeUp(SceneId::cemetery, Music::main);
    stage.shiftWhenWide(-30);

    // Each picture is tied to the step that its stroke sets, so a half-dug grave looks the same on
    // return.
    const auto hole = [&stage](std::string_view name, Step dug) {
        return stage.patch("images/objects/obj_grave_4_hole_" + std::string(name) + ".jpg", {679, 443}, dug);
    };
    const std::array digging{Stroke{Step::grave4Hole1, Sfx::diggingGrave, hole("1", Step::grave4Hole1)},
                             Stroke{Step::grave4Hole2, Sfx::diggingGrave2, hole("2", Step::grave4Hole2)},
                             Stroke{Step::grave4Hole3, Sfx::diggingGrave, hole("3", Step::grave4Hole3)}};
    const Handle hatch = hole("door_open", Step::grave4DoorOpen);

    // The third hole stays dug after the door opens, so both steps are then set. The open door is
    // tested first; the other way round, the hatch would open again instead of letting the player
    // in.
    stage.hotspot(headstone)
        .strokes(Item::spade, digging).spend(Item::clue_grave_stone_parchment)
        .when(Step::grave4DoorOpen).sound(Sfx::ladderFootsteps, 0.5).slideUp(SceneId::grave_hidden_room)
        .when(Step::grave4Hole3).set(Step::grave4DoorOpen).sound(Sfx::openHatch, 0.5).fadeIn(hatch, 400ms)
        .describe(Text::thisOldGrave);
    stage.content.insert(stage.backButton());
}

}  // namespace dv::countryside
