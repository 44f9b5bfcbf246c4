/*
 * Takes the shard on the bracket, which sets forest3ShardPlaced, shows the shard in place and
 * leads back to forest_3 through puzzleReturn.
 */
#include "scenes/countryside/countryside.hpp"

namespace dv::countryside {

void forest3Bracket(Stage& stage) {
    stage.closeUp(SceneId::forest_3, Music::vavide);

    constexpr Step placed = Step::forest3ShardPlaced;
    const Handle shard = stage.patch("images/objects/obj_forest_3_bracket_shard.jpg", {664, 215}, placed);
    stage.hotspot({600, 370, 280, 430}).until(placed)
        .use(Item::shard, placed).sound(Sfx::puzzleNotch).show(shard)
            .run([&stage] { stage.puzzleReturn(300ms); })
        .describe(Text::forest3Bracket);
}

}  // namespace dv::countryside
