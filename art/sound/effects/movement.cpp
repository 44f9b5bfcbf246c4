/*
 * Describes steps, climbing and rope sounds as layered recipes for `render`. Most are a `series`
 * of one step or grip, with quieter details laid over it. All are soft and play once; gravel,
 * vines and ropes sound outdoors, while stone, ship and ladder steps get the stronger echoes of
 * `chamber`.
 */
#include "effects/props.hpp"
#include "voices/creatures.hpp"

namespace sound {

Effects movementEffects() {
    using enum Presence;
    // A mix is itself a `Voice`, so it can be repeated by `series` or stand as a single layer.
    // This one serves both rope effects, and a change here alters the two together.
    const Voice handOverHand = mix({{0, 0, ropeStrain(0.3)}, {0.05, -3, cloth(0.3)}});
    const Voice throughVines = mix({{0, 0, leaves(0.45)}, {0.03, -2, stepOnWood(270)}});
    // The factor must match the volume the game uses. Soft effects are levelled to about -22.1
    // LUFS at 0.6, -20.5 at 0.5 and -26.5 at 1, which all arrive at -29. A file written for 0.5
    // but played at 1 would be heard 6 dB too loud.
    return {
        {"footsteps_gravel_1.mp3", 0.6, soft, outdoors, {{0, 0, series(3, 0.42, stepOnGravel(), -1.5)}}},
        {"footsteps_gravel_2.mp3", 0.6, soft, outdoors, {{0, 0, series(4, 0.34, stepOnGravel(), -1.5)}}},
        {"footsteps_gravel_3.mp3",
         0.6,
         soft,
         outdoors,
         {{0, 0, series(3, 0.46, stepOnGravel(), -1)}, {0.55, -12, bounce(0.09, knock(rock, 1300))}}},
        {"footsteps_gravel_4.mp3",
         0.6,
         soft,
         outdoors,
         {{0, 0, muffled(3200, series(3, 0.38, stepOnGravel(), -2))}}},
        {"footsteps_gravel_5.mp3",
         0.6,
         soft,
         outdoors,
         {{0, 0, series(3, 0.36, stepOnGravel(), -1)}, {1.0, -6, gravel(0.35)}}},
        {"footsteps_stone_path.mp3", 0.6, soft, chamber, {{0, 0, series(3, 0.4, stepOnStone(380), -1.5)}}},
        {"SFX_Ship_Steps_Footsteps.mp3",
         0.5,
         soft,
         chamber,
         {{0, 0, series(4, 0.33, stepOnWood(125), -1.2)}, {0.4, -13, creak(timber, 300, 70, 120, 0.25)}}},
        {"SFX_Ladder_Footsteps.mp3",
         0.5,
         soft,
         chamber,
         {{0, 0, series(4, 0.35, stepOnWood(215), -1)},
          {0.17, -11, series(3, 0.35, knock(timber, 390))},
          {0.75, -11, creak(timber, 380, 110, 70, 0.25)}}},
        {"climbing_lattice_vines.mp3",
         0.5,
         soft,
         outdoors,
         {{0, 0, series(4, 0.33, throughVines, -1)}, {0.45, -8, ropeStrain(0.35)}}},
        {"rope_up_1.mp3", 1, soft, outdoors, {{0, 0, series(3, 0.38, handOverHand, -1)}}},
        {"down_rope.mp3",
         1,
         soft,
         outdoors,
         {{0, -2, handOverHand},
          {0.2, 0, cloth(1.0)},
          {0.2, -3, whoosh(1900, 700, 0.9)},
          {1.0, -2, ropeStrain(0.4)}}},
    };
}

}  // namespace sound
