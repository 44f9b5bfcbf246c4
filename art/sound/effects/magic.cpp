/*
 * Describes the magical sounds as data: nothing is synthesised here, and `render` does the work
 * for each entry. An entry gives the file name, the game's volume factor, the presence, the room
 * and then the layers, each with its start in seconds, its decibels, a voice and sometimes a pan.
 * No entry sets `loopSeconds`, so all of them are trimmed and played once.
 */
#include "effects/props.hpp"

namespace sound {

// The tuned effects keep to the notes D, E, G and A where they can, which all four tracks share.
Effects magicEffects() {
    using enum Presence;
    // Layer decibels only set the balance within one effect, since levelling follows: raising
    // every layer of an entry by 3 dB changes nothing. Pans work in the same relative way. In
    // `harp_1.mp3` the first run, at -0.3, gets 0.85 on the left and 0.52 on the right, about 4 dB
    // apart, and the second run mirrors it.
    return {
        {"bling_1.mp3", 0.6, soft, enchanted, {{0, 0, melody({86, 93, 98}, 0.07, chime)}}},
        {"harp_1.mp3",
         1,
         plain,
         enchanted,
         {{0, 0, melody({50, 57, 62, 64, 67}, 0.075, harp), -0.3},
          {0.375, -1, melody({69, 74, 76, 79, 81, 86}, 0.08, harp), 0.3}}},
        {"SFX_Trail_4_Puzzle_Amulet_Flash.mp3",
         1,
         plain,
         enchanted,
         {{0, 0, whoosh(400, 3800, 0.7)},
          {0.12, -2, melody({81, 86, 88, 93}, 0.045, chime), -0.3},
          {0.2, -8, sparkle(0.7), 0.4}}},
        {"glowing_powder.mp3",
         1,
         plain,
         enchanted,
         {{0, -5, powder(1.6)},
          {0, 0, swelling(0.5, 0, melody({74, 79, 81, 86, 88}, 0.2, chime)), 0.3},
          {0.3, -5, sparkle(1.5), -0.4}}},
        {"tile_glow_on.mp3",
         1,
         soft,
         chamber,
         {{0, -5, knock(rock, 480)},
          {0, 0, melody({74, 81}, 0.06, chime)},
          {0, -10, whoosh(700, 2400, 0.25)}}},
        {"tile_glow_off.mp3",
         1,
         soft,
         chamber,
         {{0, -3, knock(rock, 400)},
          {0, 0, muffled(900, melody({69, 62}, 0.06, chime))},
          {0, -8, whoosh(1800, 450, 0.25)}}},
        {"mirror_activated.mp3",
         1,
         loud,
         enchanted,
         {{0, -5, whoosh(150, 2600, 2.4)},
          {0, -3, swelling(0.7, 0, bell(146.8, 4.5))},
          {0.2, 0, melody({62, 69, 74, 76, 81, 86, 88, 93}, 0.17, chime), -0.3},
          {1.1, -8, sparkle(1.6), 0.5}}},
        {"SFX_Captains_Room_Shield_Puzzle_Map_Victory.mp3",
         1,
         loud,
         enchanted,  // Finding the Hourkeeper.
         {{0, 0, melody({50, 57, 62, 66, 69, 74, 78, 81}, 0.09, harp), -0.3},
          {0.75, -1, melody({86, 90, 93, 98}, 0.16, chime), 0.3},
          {0, -9, whoosh(300, 3000, 1.4)},
          {1.2, -10, sparkle(1.2)},
          {1.4, -12, series(4, 0.4, click(1800), -2)}}},
    };
}

}  // namespace sound
