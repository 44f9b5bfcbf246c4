/*
 * Lets the player fit the missing gear, which sets the trap door's step, starts the gears below
 * the top one and leads back to windmill_floor_1. The top gear turns from arrival, with or without
 * the others.
 */
#include "scenes/countryside/countryside.hpp"
#include "scenes/stage/ambience.hpp"
#include "scenes/stage/motions.hpp"

namespace dv::countryside {

void windmillFloor1Gears(Stage& stage) {
    stage.closeUp(SceneId::windmill_floor_1, Music::main);
    ambientLoopOnArrival(stage, {Sfx::windmillCogLoop, 2});

    constexpr Step placed = Step::windmillFloor1TrapDoorOpen;
    const Handle top = stage.image("images/objects/obj_windmill_gear_top.png", {275, 230});
    const Handle center = stage.patch("images/objects/obj_windmill_gear_center.png", {455, 377}, placed);
    const Handle bottom = stage.image("images/objects/obj_windmill_gear_bottom.png", {636, 516});
    stage.image("images/objects/obj_windmill_floor_1_gears_cover.png", stage.game.center());

    // The center gear turns against its two neighbours, and faster: 3.9 seconds for 360 degrees
    // against their 10.
    const auto engage = [center, bottom] {
        spin(center, 360, 3900ms);
        spin(bottom, -360, 10s);
    };
    stage.onArrival([top] { spin(top, -360, 10s); });
    // A gear fitted on an earlier visit starts on arrival; one fitted now starts from the hotspot
    // below.
    if (stage.is(placed)) stage.onArrival(engage);

    stage.hotspot({530, 400, 534, 376}).until(placed)
        .use(Item::gear, placed).sound(Sfx::placeWood).show(center).run(engage)
            .run([&stage] { stage.puzzleReturn(1500ms); })
        .describe(Text::windmillGears);
}

}  // namespace dv::countryside
