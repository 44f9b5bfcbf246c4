/*
 * Plays the raising of the portcullis without any controls, then returns to the gatehouse.
 */
#include "scenes/vavide/vavide.hpp"

namespace dv::vavide {
namespace {

Script raise(Stage& stage, Handle portcullis) {
    co_await portcullis.to({.y = 100}, 3000ms);
    stage.game.core.fadeToScene(SceneId::vavide_gatehouse, 800ms);
}

}  // namespace

void gatehousePortcullis(Stage& stage) {
    stage.background("images/scenes/scene_vavide_outside.jpg");
    const Handle portcullis = stage.image("images/objects/obj_vavide_gatehouse_portcullis.png", {363, 250});
    // Comes after the portcullis, so that it rises behind the mask.
    stage.image("images/objects/obj_vavide_gatehouse_portcullis_mask.png", {363, 180});
    stage.onArrival([&stage, portcullis] { raise(stage, portcullis); });
}

}  // namespace dv::vavide
