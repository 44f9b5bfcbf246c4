/*
 * Builds the dock over rippling water, where using the breathing apparatus starts a dive into
 * dock_water. The chest's flag governs both the shine in the water and the remark about it, so
 * both end once the chest is open.
 */
#include "scenes/countryside/countryside.hpp"
#include "scenes/stage/ambience.hpp"

namespace dv::countryside {

void dock(Stage& stage) {
    stage.location(Music::main);

    const WaterFrames water = waterFrames(stage.content, "images/objects/obj_dock_water_", {512, 484});
    stage.onArrival([water] { rippleWater(water); });
    ambientLoopOnArrival(stage, {Sfx::ambienceWaterStream, 0.1});
    stage.image("images/objects/obj_dock_shine.png", {686, 368})
        .setAlpha(stage.is(Step::dockWaterChestOpen) ? 0 : 0.8);

    // showAnimation is what Dive::arrive reads to play the descent instead of starting at the
    // river floor.
    const auto dive = [&game = stage.game] {
        game.hud.hide();
        game.core.fadeToScene(SceneId::dock_water, 800ms, {.showAnimation = true});
    };
    stage.polygonHotspot({{945, 600}, {645, 600}, {295, 200}, {945, 200}})
        .with(Item::breathing_apparatus).run(dive)
        .refuseItems()
        .unless(Step::dockWaterChestOpen).say(Text::dockSomethingShining);
    stage.polygonHotspot({{5, 390}, {385, 390}, {685, 730}, {5, 730}}).fade(SceneId::dock_trail);
}

}  // namespace dv::countryside
