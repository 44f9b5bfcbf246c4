/*
 * Makes birdsong from a gliding sine wave, and wingbeats and footsteps from short mixes of struck
 * and airy voices.
 */
#include "voices/creatures.hpp"

#include "voices/elements.hpp"
#include "voices/friction.hpp"
#include "voices/struck.hpp"

namespace sound {

Voice chirp(double fromHz, double viaHz, double toHz, double seconds, double trill) {
    return [=](Random& random) {
        const double tuning = random.around(1, 0.03);
        const double trillHz = random.between(45, 70);
        Drift waver(random, 160);
        double phase = 0;
        return generate(seconds, [&](double time) {
            const double progress = time / seconds;
            // The pitch starts at `fromHz` and ends at `toHz`; `viaHz` bends the middle like the
            // control point of a curve.
            const double hz = glide(glide(fromHz, viaHz, progress), glide(viaHz, toHz, progress), progress);
            const double quaver = trill * std::sin(2 * pi * trillHz * time);
            // Phase is summed sample by sample, so a changing pitch never makes the wave jump. A
            // trill of 0.5 sways the pitch by 5% and, below, the level by 30%.
            phase += 2 * pi * hz * (tuning + 0.1 * quaver + 0.012 * waver.next()) / sampleRate;
            // The sine is zero at both ends, so a syllable starts and stops without a click.
            const double size = std::pow(std::sin(pi * progress), 1.3) * (1 + 0.6 * quaver);
            return size * (std::sin(phase) + 0.07 * std::sin(2 * phase));
        });
    };
}

Voice wingbeats(int count) {
    return series(count, 0.075, mix({{0, 0, whoosh(900, 350, 0.06)}, {0, -6, grains(2500, 20000, 0.05)}}),
                  -0.9);
}

Voice stepOnGravel() {
    return mix({{0, -3, thud(95)}, {0, 0, gravel(0.13)}, {0.08, -2, gravel(0.22)}});
}

Voice stepOnStone(double hz) {
    // At 300 Hz the heel is a thud at 100 under a knock at 300, and the toe follows 75 ms later at
    // 420.
    return mix({{0, 0, thud(hz / 3)},
                {0, -3, knock(rock, hz)},
                {0.05, -12, grains(2600, 9000, 0.13)},
                {0.075, -10, knock(rock, 1.4 * hz)}});
}

Voice stepOnWood(double hz) {
    return mix({{0, -2, thud(0.7 * hz)},
                {0, 0, knock(timber, hz)},
                {0.06, -11, knock(timber, 1.5 * hz)},
                {0.03, -16, cloth(0.2)}});
}

}  // namespace sound
