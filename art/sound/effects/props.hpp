#pragma once

#include "effects/effect.hpp"
#include "voices/elements.hpp"
#include "voices/friction.hpp"
#include "voices/struck.hpp"

// Things built from the plain voices that turn up in several effects.
namespace sound {

/// A sprung catch: pressed, then let go.
inline Voice latch(double hz) {
    return mix({{0, -4, click(1.4 * hz)}, {0.055, 0, click(hz)}, {0.055, -5, knock(timber, hz / 4)}});
}

inline Voice ratchet(double hz, int teeth, double interval) {
    return series(teeth, interval, mix({{0, 0, click(hz)}, {0.004, -5, knock(timber, hz / 3)}}));
}

/// Something pushed along its groove until it meets the stop.
inline Voice slide(Material material, double hz, double seconds) {
    return mix({{0, -7, knock(material, 1.5 * hz)},
                {0, 0, scrape(material, hz, seconds + 0.04)},
                {seconds - 0.02, 0, knock(material, 1.1 * hz)}});
}

/// A slide with weight enough to shake the floor.
inline Voice heavySlide(Material material, double hz, double seconds) {
    return mix({{0, 0, slide(material, hz, seconds)},
                {0, -4, swelling(0.2, 0.3, rumble(85, seconds))},
                {seconds - 0.02, 1, thud(62)}});
}

inline Voice setDown(Material material, double hz) {
    return mix({{0, 0, knock(material, hz)}, {0, -6, thud(150)}, {0.07, -11, knock(material, 1.15 * hz)}});
}

inline Voice debris(double seconds) {
    return mix({{0, 0, scatter(9, seconds, knock(rock, 1100))}, {0, -3, gravel(seconds)}});
}

inline Voice chain(double seconds) {
    return series(static_cast<int>(seconds / 0.11), 0.11, scatter(3, 0.1, knock(iron, 1300, 0.1)));
}

inline Voice ropeStrain(double seconds) {
    return creak(timber, 420, 38, 75, seconds);
}

inline Voice sparkle(double seconds) {
    return scatter(static_cast<int>(14 * seconds), seconds,
                   [](Random& random) { return chime(random.between(2600, 5600))(random); });
}

}  // namespace sound
