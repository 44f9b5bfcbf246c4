/*
 * Sets up the dining hall as layers of patches that follow recorded steps. The glass pieces come
 * from the same table as the hutch close-up, so both scenes show the same progress.
 */
#include <fmt/core.h>

#include "scenes/vavide/glass_pieces.hpp"
#include "scenes/vavide/vavide.hpp"

namespace dv::vavide {

void diningHall(Stage& stage) {
    stage.location(Music::vavide);

    constexpr Step lifted = Step::diningHallTableClothLifted;
    const Handle openDoor = stage.patch("images/objects/obj_vavide_dining_hall_door_open.jpg", {439, 253},
                                        Step::diningHallDoorOpen);
    stage.patch("images/objects/obj_vavide_dining_hall_cloth_lifted.jpg", {851, 376}, lifted);
    // Shown from the lifting of the cloth until the key is taken. The patch before it has no end
    // step and stays behind at the same point.
    const Handle key = stage.patch("images/objects/obj_vavide_dining_hall_cloth_lifted_key.jpg", {851, 376},
                                   lifted, Step::itemPewterKeyTaken);
    for (const GlassPiece& piece : glassPieces) {
        stage.patch(fmt::format("images/objects/obj_vavide_dining_hall_glass_{}.png", piece.number),
                    {739, 228}, piece.placed);
    }
    // The glass patches have no end step, so the open hutch comes after them to lie on top.
    stage.patch("images/objects/obj_vavide_dining_hall_hutch_open.jpg", {739, 229},
                Step::diningHallHutchOpen);
    stage.patch("images/objects/obj_vavide_dining_hall_hutch_puzzle_2_open.jpg", {739, 229},
                Step::hutchPuzzle2Completed);

    stage.exit({440, 260, 180, 280}).door(openDoor, Step::diningHallDoorOpen, 400ms)
        .sound(Sfx::footstepsStonePath, 0.6).zoom(SceneId::vavide_kitchen, {442, 222});
    stage.exit({730, 200, 146, 140}).swapMusic(Music::puzzle)
        .zoom(SceneId::vavide_dining_hall_hutch, {741, 240});
    stage.exit({115, 340, 230, 560}).slideRight(SceneId::vavide_hallway_1);
    // The first touch lifts the cloth and later ones zoom to the table. Once the key is taken,
    // neither rule applies.
    stage.hotspot({850, 360, 250, 120})
        .unless(lifted).set(lifted).sound(Sfx::moveCloth).fadeIn(key, 500ms)
        .unless(Step::itemPewterKeyTaken).zoom(SceneId::vavide_dining_hall_table, {862, 381});
}

}  // namespace dv::vavide
