/*
 * Sets up the dungeon room with the iron maiden and the locked gate. Until the maiden is open, a
 * touch on it zooms to the close-up where the heart halves are placed; afterwards it leads to the
 * alchemy room. The gate likewise turns from a lock into a way through once the pewter key is
 * used.
 */
#include "scenes/stage/motions.hpp"
#include "scenes/vavide/vavide.hpp"

namespace dv::vavide {

void dungeon2(Stage& stage) {
    stage.location(Music::vavide);
    stage.shiftWhenWide(-30);

    constexpr Step maidenOpen = Step::dungeon2IronMaidenOpen;
    constexpr Point heart{506, 392};
    const Handle lock = stage.hidden("images/objects/obj_vavide_dungeon_2_lock_moved.jpg", {944, 487});
    const Handle openGate =
        stage.patch("images/objects/obj_vavide_dungeon_2_gate_open.jpg", {882, 433}, Step::dungeon2GateOpen);
    stage.patch("images/objects/obj_vavide_dungeon_2_heart_left.jpg", heart, Step::dungeon2HeartLeftPlaced,
                maidenOpen);
    stage.patch("images/objects/obj_vavide_dungeon_2_heart_right.jpg", heart, Step::dungeon2HeartRightPlaced,
                maidenOpen);
    const Handle wholeHeart = stage.hidden("images/objects/obj_vavide_dungeon_2_heart_both.jpg", heart);
    const Handle openMaiden =
        stage.patch("images/objects/obj_vavide_dungeon_2_iron_maiden_open.jpg", {502, 382}, maidenOpen);

    stage.hotspot({160, 400, 260, 350}).say(Text::vavideDungeon2Devices);
    stage.exit({510, 400, 200, 330})
        .when(maidenOpen).sound(Sfx::stepsFootsteps, 0.5).slideUp(SceneId::vavide_alchemy_room)
        .otherwise().zoom(SceneId::vavide_dungeon_2_iron_maiden, {497, 395});
    stage.hotspot({870, 420, 290, 330})
        .when(Step::dungeon2GateOpen).slideLeft(SceneId::vavide_dungeon_cell)
        .use(Item::pewter_key, Step::dungeon2GateOpen).sound(Sfx::metalGateOpening).fadeIn(openGate, 400ms)
        .describe(Text::vavideDungeon2Gate).run([&stage, lock] {
            // Touches during a blink are dropped, so the sound and the blink do not start over
            // each other.
            if (lock.tweening()) return;
            stage.sound(Sfx::chestLocked);
            blink(lock, 150ms);
        });
    stage.exit({510, 660, 750, 200}).fade(SceneId::vavide_dungeon_1);

    // After the puzzle the step is already set, so the open maiden would show at once. This puts
    // the closed state back, with both halves in place, for the second callback to fade the
    // opening in over it.
    const auto close = [wholeHeart, openMaiden] {
        wholeHeart.show();
        openMaiden.hide();
    };
    stage.solvedReveal(close, [&stage, openMaiden] {
        stage.sound(Sfx::openHatch, 0.5);
        openMaiden.fadeIn(400ms);
    });
}

}  // namespace dv::vavide
