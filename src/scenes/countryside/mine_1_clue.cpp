/*
 * Lets the player rub chalk over a clue in three strokes, each remembered by its own step, and
 * photographs it as mine_1 when the rubbing is done. After the third step the hotspot does nothing
 * more.
 */
#include "scenes/countryside/chalk_rubbing.hpp"
#include "scenes/countryside/countryside.hpp"
#include "scenes/stage/clue.hpp"

namespace dv::countryside {

void mine1Clue(Stage& stage) {
    stage.closeUp(SceneId::mine_1, Music::main);

    const auto rubbing = chalkRubbing(stage, "images/objects/obj_mine_1_clue_chalk_", {521, 394},
                                      {Step::mine1ClueChalk1, Step::mine1ClueChalk2, Step::mine1ClueChalk3});
    stage.hotspot({512, 384, 600, 500})
        .when(Step::mine1ClueChalk3).nothing()
        .strokes(Item::chalk, rubbing).run([&stage] { stage.photograph(Photo::mine_1); })
        .describe(Text::mine1Clue);
    retakeLostPhoto(stage, Photo::mine_1);
}

}  // namespace dv::countryside
