/*
 * Lays out the stall, mirroring the state of its horseshoe puzzle: each placed horseshoe is drawn
 * at the angle kept in the settings, and solving opens the panel and shows the lion until it is
 * taken. Half a heart lies in the open, while a flint has to be found in the hay first.
 */
#include <fmt/core.h>

#include "scenes/vavide/hay.hpp"
#include "scenes/vavide/horseshoe_slots.hpp"
#include "scenes/vavide/vavide.hpp"

namespace dv::vavide {

void stableStall(Stage& stage) {
    stage.location(Music::vavide);

    constexpr Step solved = Step::vavideStableStallPuzzleCompleted;
    for (std::size_t i = 0; i < horseshoeSlots.size(); ++i) {
        // Slots count from 0 but pictures from 1, so slot 0 uses the one ending in
        // horseshoe_1.jpg.
        const std::string path = fmt::format("images/objects/obj_vavide_stable_stall_horseshoe_{}.jpg",
                                             i + 1);
        stage.patch(path, horseshoeSlots[i].inStall, horseshoeSlots[i].filled)
            .setRotation(stage.game.settings.vavideStableStall[i]);
    }
    stage.patch("images/objects/obj_vavide_stable_stall_puzzle_open.jpg", {397, 209}, solved);
    stage.patch("images/objects/obj_vavide_stable_stall_lion.jpg", {395, 229}, solved,
                Step::itemLionStatueTaken);
    stage.item(Item::heart_left, "images/items/item_heart_left.jpg", {289, 457})
        .take(Text::takeLeftHeart, Step::itemheartLeftTaken);

    stage.exit({512, 660, 838, 186}).fade(SceneId::vavide_stable);
    stage.exit({404, 214, 175, 160}).swapMusic(Music::puzzle)
        .zoom(SceneId::vavide_stable_stall_puzzle, {400, 211});

    // Made before the hay, which is given its handle.
    const Handle flint = stage.item(Item::flint, "images/items/item_flint.jpg", {714, 464})
        .takeOnce(Step::itemFlintFound, Text::takeFlint, Step::itemFlintTaken);
    hideInHay(stage, flint,
        {{727, 482, 428, 200}, Step::itemFlintFound, Text::stableStallHay, Text::stableStallFlintFound});
}

}  // namespace dv::vavide
