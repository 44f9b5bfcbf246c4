/*
 * Lays out a hall with five ways out, each with its own rectangle, transition and target; the one
 * to the knight also changes the music to the puzzle track.
 */
#include "scenes/vavide/vavide.hpp"

namespace dv::vavide {

void mainHall1(Stage& stage) {
    stage.location(Music::vavide);

    stage.exit({600, 256, 240, 358}).sound(Sfx::ladderFootsteps, 0.5)
        .zoom(SceneId::vavide_bedroom, {699, 127});
    stage.exit({520, 660, 700, 210}).sound(Sfx::footstepsStonePath, 0.6).fade(SceneId::vavide_hallway_1);
    stage.exit({180, 310, 220, 450}).slideRight(SceneId::vavide_courtyard_2);
    stage.exit({900, 310, 260, 450}).slideLeft(SceneId::vavide_main_hall_2);
    stage.exit({380, 360, 90, 210}).swapMusic(Music::puzzle)
        .zoom(SceneId::vavide_main_hall_1_knight, {382, 323});
}

}  // namespace dv::vavide
