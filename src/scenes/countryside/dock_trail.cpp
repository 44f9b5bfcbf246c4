/*
 * Builds a trail beside running water, with birds and ways to the bridge trail, the dock and the
 * mine. Ripples and stream sound start while the scene is being built, where the dock leaves its
 * ripples until arrival.
 */
#include "scenes/countryside/countryside.hpp"
#include "scenes/stage/ambience.hpp"
#include "scenes/stage/birds.hpp"

namespace dv::countryside {

void dockTrail(Stage& stage) {
    stage.location(Music::main);

    rippleWater(waterFrames(stage.content, "images/objects/obj_dock_trail_water_", {298, 356}));
    playAmbientLoop(stage, {Sfx::ambienceWaterStream, 0.1});
    perchedBirds(stage, {{{Bird::Facing::right, {192, 242}, {63, 100}, 0.4, 411},
                          {Bird::Facing::right, {176, 230}, {124, 172}, 0.4, 450},
                          {Bird::Facing::right, {288, 356}, {100, 130}, 0.4, 477}}});
    birdCall(stage);

    // This and the next rectangle make up one way back, a tall strip and a lower one beside it.
    stage.exit({100, 500, 200, 500}).slideRight(SceneId::bridge_trail);
    stage.exit({375, 600, 350, 250}).slideRight(SceneId::bridge_trail);
    stage.exit({450, 360, 280, 140}).sound(Sfx::ladderFootsteps, 0.6).zoom(SceneId::dock, {402, 310});
    stage.exit({750, 300, 300, 350}).sound(Sfx::footstepsStonePath, 0.6)
        .zoom(SceneId::mine_outside, {745, 237});
}

}  // namespace dv::countryside
