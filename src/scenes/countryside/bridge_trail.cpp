#include "lib/tooltip_bubble.hpp"
#include "scenes/countryside/countryside.hpp"
#include "scenes/stage/ambience.hpp"
#include "scenes/stage/birds.hpp"

namespace dv::countryside {
namespace {

/// Teaches, once in an installation, that touching a path walks on. Returns what puts the lesson away.
Action pointAtPath(Stage& stage) {
    Game& game = stage.game;
    if (game.settings.tooltipTouchPathShown) return [] {};
    game.settings.tooltipTouchPathShown = true;
    game.core.saveSettings();

    const TooltipBubble bubble(stage.content, {730, 388}, TooltipBubble::Arrow::left,
                               stage.text(Text::touchPathContinue));
    const Task due = stage.after(600ms, [bubble] { bubble.show(); });
    return [bubble, due] {
        due.cancel();
        bubble.hide();
    };
}

}  // namespace

void bridgeTrail(Stage& stage) {
    stage.location(Music::main);

    driftClouds(stage, cloudSky(stage.content));
    stage.background("images/scenes/scene_bridge_trail.png");
    rippleWater(waterFrames(stage.content, "images/objects/obj_bridge_trail_water_", {512, 570}));
    playAmbientLoop(stage, {Sfx::ambienceWaterStream, 0.1});
    perchedBirds(stage, {{{Bird::Facing::left, {670, 710}, {289, 310}, 0.3, 500},
                          {Bird::Facing::left, {740, 770}, {280, 300}, 0.3, 520},
                          {Bird::Facing::left, {715, 798}, {315, 338}, 0.3, 535}}});
    birdCall(stage);

    const Action hideBubble = pointAtPath(stage);
    // What the HUD opens over the scene puts the lesson away, or the bubble would show through it.
    const Hud& hud = stage.game.hud;
    for (const Handle& button : {hud.btnMap, hud.hintsButton.view(), hud.satchel.btnHUDPostcard})
        stage.overhear(button, hideBubble);

    for (const Area path : {Area{420, 360, 350, 200}, Area{480, 525, 280, 130}}) {
        stage.exit(path).sound(Sfx::footstepsStonePath, 0.6).run(hideBubble)
            .zoom(SceneId::cottage_outside, {484, 368});
    }
    stage.exit({850, 500, 400, 300}).run(hideBubble).slideLeft(SceneId::dock_trail);
}

}  // namespace dv::countryside
