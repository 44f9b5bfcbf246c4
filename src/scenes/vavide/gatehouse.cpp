/*
 * Sets up the gatehouse with its winch. Touching the crank winds it up and leads to the portcullis
 * scene, which comes back here when it ends.
 */
#include "scenes/stage/motions.hpp"
#include "scenes/vavide/vavide.hpp"

namespace dv::vavide {
namespace {

struct Winch {
    Handle smallGear;
    Handle largeGear;
    Handle crank;
};

Script windUp(Stage& stage, Winch winch) {
    // Stops touches, so that no exit can be used while the winch turns.
    stage.content.setEnabled(false);
    stage.game.hud.hide();
    // The spins are not awaited and so run together. Each lasts longer than the wait, which keeps
    // the wheels turning as the scene fades.
    spin(winch.largeGear, 360, 15s);
    spin(winch.smallGear, -360, 15s);
    spin(winch.crank, -360, 4s);
    co_await stage.wait(2000ms);
    stage.game.core.fadeToScene(SceneId::vavide_gatehouse_portcullis, 800ms);
}

}  // namespace

void gatehouse(Stage& stage) {
    stage.location(Music::vavide);

    const Winch winch{stage.image("images/objects/obj_vavide_gatehouse_gear.png", {545, 90}).setScale(0.4),
                      stage.image("images/objects/obj_vavide_gatehouse_gear.png", {465, 145}).setScale(0.7),
                      stage.image("images/objects/obj_vavide_gatehouse_crank.png", {642, 365})};
    stage.image("images/objects/obj_vavide_gatehouse_gear_cover.png", {510, 47});

    stage.exit({150, 370, 300, 550}).sound(Sfx::stepsFootsteps, 0.5)
        .slideDown(SceneId::vavide_gatehouse_tower);
    stage.exit({905, 400, 230, 500}).fade(SceneId::vavide_courtyard_1);
    stage.hotspot({600, 410, 200, 200})
        .unless(Step::vavidePortcullisUp).set(Step::vavidePortcullisUp)
        .sound(Sfx::gearsPortcullis).run([&stage, winch] { windUp(stage, winch); });
}

}  // namespace dv::vavide
