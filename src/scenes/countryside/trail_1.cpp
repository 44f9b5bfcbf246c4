/*
 * Builds a trail junction whose path to forest_1 stays too dark to take until the torch holder is
 * lit. The holder mirrors the one outside the mine with the two path steps swapped, so each knows
 * whether the other already burns.
 */
#include "scenes/countryside/countryside.hpp"
#include "scenes/countryside/torch_holder.hpp"

namespace dv::countryside {

void trail1(Stage& stage) {
    stage.location(Music::main);
    birdCall(stage);

    const TorchHolder holder{
        .placed = Step::trail1TorchPlaced,
        .lit = Step::trail1PathLit,
        .twinLit = Step::minePathLit,
        .takeLitTorch = Text::trail1TakeLitTorch,
        .notLit = Text::trail1TorchNotLit,
        .empty = Text::trail1EmptyTorchHolder,
        .unlitTorch = stage.image("images/objects/obj_trail_1_torch_added.jpg", {82, 230}),
        .light = stage.image("images/objects/obj_trail_1_path_lit.jpg", {195, 258}),
        .flame = {stage, stage.content, {93, 150}, {0.6, 0.6}},
    };
    // Nothing in this scene sets the step; the patch only reflects it.
    stage.patch("images/objects/obj_trail_1_church_door_open.jpg", {936, 321}, Step::churchOutsideDoorOpen);

    stage.exit({530, 300, 320, 350}).zoom(SceneId::trail_2, {604, 310});
    stage.exit({430, 640, 520, 230}).fade(SceneId::cottage_outside);
    stage.exit({855, 370, 300, 500}).gravel().zoom(SceneId::church_outside, {890, 304});
    // trail1PathLit, set by the holder below, turns the refusal into a way through with its own
    // music.
    stage.exit({250, 290, 210, 350})
        .when(Step::trail1PathLit)
            .swapMusic(Music::vavide).sound(Sfx::ladderFootsteps, 0.6).zoom(SceneId::forest_1, {204, 313})
        .otherwise().say(Text::trail1PathTooDark);
    stage.exit({65, 440, 110, 200}).zoom(SceneId::trail_1_sign, {130, 390});
    // No further condition is needed on the hotspot, because its first clause already does nothing
    // once the holder is lit.
    setUpTorchHolder(stage, {65, 220, 120, 180}, holder);
}

}  // namespace dv::countryside
