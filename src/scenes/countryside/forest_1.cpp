/*
 * Builds a forest scene where three bush pictures at one point block a side path. Each cut with
 * the pruning knife sets a flag and hides one picture, from front to back. The flags also decide
 * which bushes are built on the next visit.
 */
#include "scenes/countryside/countryside.hpp"
#include "scenes/stage/ambience.hpp"

namespace dv::countryside {

void forest1(Stage& stage) {
    stage.location(Music::vavide);
    ambientLoopOnArrival(stage, wind(9));
    stage.fastTravelPoint(Step::forest1FastTravelClosed);

    constexpr Point thicket{255, 411};
    const Handle back =
        stage.imageUntil("images/objects/obj_forest_1_bush_3.jpg", thicket, Step::forest1Bush3Gone);
    const Handle middle =
        stage.imageUntil("images/objects/obj_forest_1_bush_2.jpg", thicket, Step::forest1Bush2Gone);
    const Handle front =
        stage.imageUntil("images/objects/obj_forest_1_bush_1.jpg", thicket, Step::forest1Bush1Gone);

    stage.exit({580, 320, 360, 380}).gravel().zoom(SceneId::forest_3, {580, 304}, 3);
    stage.exit({630, 640, 500, 230}).swapMusic(Music::main).sound(Sfx::ladderFootsteps, 0.6)
        .fade(SceneId::trail_1);
    // The branches follow the progress of the cutting: with only forest1Bush1Gone set, the first
    // knife branch is passed over and the second hides middle. After the third cut the hotspot is
    // the way to forest_2.
    stage.hotspot({180, 340, 330, 450})
        .when(Step::forest1Bush3Gone).gravel().slideRight(SceneId::forest_2)
        .with(Item::pruning_knife).unless(Step::forest1Bush1Gone)
            .set(Step::forest1Bush1Gone).sound(Sfx::cuttingBush).hide(front)
        .with(Item::pruning_knife).unless(Step::forest1Bush2Gone)
            .set(Step::forest1Bush2Gone).sound(Sfx::cuttingBush).hide(middle)
        .use(Item::pruning_knife, Step::forest1Bush3Gone).sound(Sfx::cuttingBush).hide(back)
        .describe(Text::forest1PathBlocked).sound(Sfx::cuttingBush);
}

}  // namespace dv::countryside
