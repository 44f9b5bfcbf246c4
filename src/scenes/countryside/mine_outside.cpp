/*
 * Builds the place outside the mine, where the way into mine_1 opens only when the torch holder is
 * lit. The holder's steps, texts and pictures are bundled in a TorchHolder and passed to
 * setUpTorchHolder, which handles the torch and flint. Its twin is the holder on trail_1.
 */
#include "scenes/countryside/countryside.hpp"
#include "scenes/countryside/torch_holder.hpp"

namespace dv::countryside {

void mineOutside(Stage& stage) {
    stage.location(Music::main);

    const TorchHolder holder{
        .placed = Step::mineTorchPlaced,
        .lit = Step::minePathLit,
        .twinLit = Step::trail1PathLit,
        .takeLitTorch = Text::mineTakeLitTorch,
        .notLit = Text::mineTorchNotLit,
        .empty = Text::mineEmptyTorchHolder,
        .unlitTorch = stage.image("images/objects/obj_mine_outside_unlit_torch.jpg", {476, 368}),
        .light = stage.image("images/objects/obj_mine_outside_mine_lit.jpg", {543, 368}),
        .flame = {stage, stage.content, {486, 290}, {0.6, 0.6}, 500ms},
    };

    stage.polygonHotspot({{395, 550}, {775, 550}, {875, 770}, {245, 770}})
        .sound(Sfx::footstepsStonePath, 0.6).fade(SceneId::dock_trail);
    stage.exit({250, 500, 240, 240}).zoom(SceneId::mine_outside_cart, {250, 428});
    stage.exit({540, 378, 280, 320})
        .when(Step::minePathLit).gravel().zoom(SceneId::mine_1, {563, 346})
        .otherwise().say(Text::mineTooDark);
    // Lighting the holder sets the same step that opens the mine exit, and it also ends this
    // hotspot.
    setUpTorchHolder(stage, {460, 380, 120, 200}, holder).until(Step::minePathLit);
}

}  // namespace dv::countryside
