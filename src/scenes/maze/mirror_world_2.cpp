/*
 * Shows a shrine where glowing powder placed in the bowl raises a pillar that carries the device.
 * raisePillar plays that sequence and enables the device at its end; on later visits the pillar is
 * built already up and the device can be touched at once. Touching the device makes it glow, then
 * fades through white to the device scene.
 */
#include "scenes/maze/maze_scenes.hpp"
#include "scenes/stage/ambience.hpp"

namespace dv::maze {
namespace {

constexpr Step powderPlaced = Step::mirrorWorld2PowderPlaced;
constexpr double pillarUp = 279;

// The parts that raisePillar animates, bundled so that the script can hold its own copy while it
// runs.
struct Shrine {
    Handle pillar;
    Handle powder;
    Handle powderGlow;
    Handle device;
};

// The pillar first fades in at its low place, y 352, and then climbs 73 to pillarUp. The device is
// enabled last, so it can't be taken from a pillar still on its way.
Script raisePillar(Stage& stage, Shrine shrine) {
    shrine.powder.show();
    stage.game.core.glow(shrine.powderGlow);
    co_await stage.wait(1000ms);
    co_await shrine.pillar.fadeIn(2000ms);
    stage.shake(80, 7);
    stage.sound(Sfx::rumble, 0.5);
    co_await stage.wait(1000ms);
    stage.sound(Sfx::slideThrone, 0.5);
    co_await shrine.pillar.to({.y = pillarUp}, 1500ms);
    shrine.powderGlow.remove();
    shrine.powder.fadeOut(1000ms);
    shrine.device.setEnabled(true);
}

Script reachForDevice(Stage& stage, Handle glow) {
    // Ignores further touches while the glow is fading in, so one fade doesn't start the scene
    // change twice.
    if (glow.tweening()) co_return;
    co_await glow.to({.alpha = 0.5}, 700ms);
    stage.sound(Sfx::findDevice);
    stage.game.core.fadeWhiteToScene(SceneId::mirror_world_2_device, 1200ms);
    stage.game.hud.hide();
}

}  // namespace

void mirrorWorld2(Stage& stage) {
    stage.location(Music::mirror);
    stage.shiftWhenWide(-30);
    birdCall(stage);

    driftClouds(stage, cloudSky(stage.content));
    stage.background("images/scenes/scene_mirror_world_2.png");
    // Covers x from -10 to 0, a strip just outside the left edge of the picture.
    stage.content.rect({-5, stage.game.centerY, 10, 768}, platform::black);

    Shrine shrine;
    const bool raised = stage.is(powderPlaced);
    // Before the powder is placed, the pillar waits hidden at the low position; afterwards it
    // starts where the animation would have left it.
    shrine.pillar =
        stage.patch("images/puzzles/mirror_world_2/pillar.png", {352, raised ? pillarUp : 352}, powderPlaced);
    // Made after the pillar so that it hides the pillar's lower part.
    stage.image("images/puzzles/mirror_world_2/pillar_mask.png", {351, 626});
    shrine.powder = stage.hidden("images/objects/obj_mirror_world_2_powder.jpg", {257, 523});
    shrine.powderGlow = stage.hidden("images/objects/obj_mirror_world_2_powder_glow.png", {259, 502});
    const Handle deviceGlow = stage.hidden("images/puzzles/mirror_world_2/device_glow.png", {359, 462});

    stage.hotspot({354, 310, 134, 350}).until(powderPlaced).say(Text::mirrorWorld2Pillar);
    Hotspot& bowl = stage.hotspot({256, 527, 156, 62}).until(powderPlaced);
    stage.exit({875, 450, 290, 600}).gravel().fade(SceneId::mirror_world_1);
    shrine.device = stage.hotspot({360, 464, 150, 100})
        .run([&stage, deviceGlow] { reachForDevice(stage, deviceGlow); })
        .object().setEnabled(raised);
    // Wired only here because the handler copies shrine, whose device is filled in just above;
    // copied earlier, it would have no device to enable.
    bowl.use(Item::glowing_powder, powderPlaced).sound(Sfx::powderIntoBowl).sound(Sfx::crystalBallFlash, 0.5)
            .run([&stage, shrine] { raisePillar(stage, shrine); })
        .describe(Text::mirrorWorld2BrassBowl);

    stage.item(Item::glass_piece_2, "images/items/item_glass_piece_2.jpg", {103, 443})
        .take(Text::takeGlassPiece2, Step::itemGlassPiece2Taken);
    stage.item(Item::flower, "images/items/item_flower.jpg", {619, 489})
        .dig(Text::takeFlower, Step::itemFlowerTaken, Text::mirrorWorld2Flower);
}

}  // namespace dv::maze
