/*
 * Sets up the cell, which holds two separate finds. Pickaxe blows widen the cracks until a clue
 * can be viewed, and the magnet draws a horseshoe out of the hay.
 */
#include "scenes/vavide/hay.hpp"
#include "scenes/vavide/vavide.hpp"

namespace dv::vavide {

void dungeonCell(Stage& stage) {
    stage.location(Music::vavide);

    // Makes each blow together with the patch it reveals, so that step, sound and picture stay
    // matched.
    const auto blow = [&stage](const std::string& number, Step done, Sfx sound) {
        const std::string cracks = "images/objects/obj_vavide_dungeon_cell_cracks_" + number + ".jpg";
        return Stroke{done, sound, stage.patch(cracks, {411, 413}, done), 0ms};
    };
    const std::array blows{blow("1", Step::dungeonCellCracks1, Sfx::pickaxeStone1),
                           blow("2", Step::dungeonCellCracks2, Sfx::pickaxeStone2),
                           blow("3", Step::dungeonCellCracks3, Sfx::pickaxeStone2)};
    stage.hotspot({400, 380, 200, 180})
        .when(Step::dungeonCellCracks3).zoom(SceneId::vavide_dungeon_cell_clue, {415, 390})
        .strokes(Item::pickaxe, blows, 1)
        .describe(Text::vavideDungeonCellCracks);
    stage.exit({125, 400, 250, 430}).slideRight(SceneId::vavide_dungeon_2);

    // Shared by the horseshoe and the hay: using the magnet sets it, and the horseshoe can be
    // taken from then on. The item is made first because hideInHay needs its handle to fade it in.
    constexpr Step found = Step::dungeonCellHorseshoeFound;
    const Handle horseshoe =
        stage.item(Item::horseshoe_3, "images/items/item_dungeon_cell_horseshoe.jpg", {722, 486})
            .takeOnce(found, Text::dungeonCellTakeHorseshoe, Step::dungeonCellItemHorseshoeTaken);
    hideInHay(stage, horseshoe,
              {{730, 490, 430, 180}, found, Text::dungeonCellHay, Text::dungeonCellHorseshoeFound});
}

}  // namespace dv::vavide
