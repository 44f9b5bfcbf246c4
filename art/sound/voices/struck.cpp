/*
 * Builds voices of things struck or plucked, in two main ways: a short noise burst excites a body,
 * or a list of partials is summed as separate resonances. The bell and the plucked string join
 * both, with a quiet knock under the tuned tone as its attack.
 */
#include "voices/struck.hpp"

#include "dsp/filter.hpp"

namespace sound {
namespace {

// All three are relative to what `tuned` is given: with `hz` 440 and `ring` 4, the partial {2, 1,
// 0.5} sounds at 880 Hz with a ring of 2 s.
struct Partial {
    double ratio;
    double size;
    double ring;
};

Signal burst(double seconds, Random& random) {
    // The level falls in a straight line in decibels, from 0 at the start through -30 halfway to
    // -60 at the end.
    return generate(seconds, [&](double time) { return random.noise() * toGain(-60 * time / seconds); });
}

/// Nothing cast or blown is perfectly round, so each partial is a close pair that beats slowly.
Voice tuned(double hz, double ring, std::vector<Partial> partials) {
    return [=](Random& random) {
        Signal sum;
        for (const Partial& partial : partials) {
            const double partialHz = hz * partial.ratio;
            // A chime at 2000 Hz loses its partial at 17860 Hz but keeps the one at 10800 Hz.
            if (partialHz > 13000) continue;
            addTo(sum, resonated({1}, partialHz, ring * partial.ring), 0, partial.size);
            // The offset is in hertz, not a ratio, so high partials beat no faster than low ones.
            // The weaker twin makes the level waver without cancelling it.
            const double twinHz = partialHz + random.between(0.6, 2.6);
            addTo(sum, resonated({1}, twinHz, ring * partial.ring), 0, 0.4 * partial.size);
        }
        return faded(sum, 0.001, 0);
    };
}

}  // namespace

Voice knock(Material material, double hz, double ring) {
    const Body body{material, hz, ring > 0 ? ring : material.cycles / hz};
    const Voice tone = [=](Random& random) {
        Signal force = lowPassed(burst(0.006, random), 12 * hz);
        // Added after the low-pass, so that the first instant of the blow stays sharp.
        force.front() += 2;
        return excite({material, random.around(hz, 0.05), body.ring}, force, random);
    };
    const Voice contact = [=](Random& random) { return bandPassed(burst(0.05, random), 4 * hz, 0.7); };
    return mix({{0, 0, tone}, {0, -10, contact}});
}

Voice thud(double hz) {
    return [=](Random& random) {
        // Lower thuds last longer: 0.46 s at 55 Hz, 0.16 s at 220 Hz.
        const double seconds = 0.06 + 22 / hz;
        Signal sum = lowPassed(burst(seconds, random), 3 * hz);
        addTo(sum, resonated({1}, random.around(hz, 0.08), 0.7 * seconds), 0, 0.12);
        return sum;
    };
}

Voice click(double hz) {
    return knock(iron, hz, 0.04);
}

Voice chime(double hz) {
    return tuned(hz, 1.5, {{1, 1, 1}, {2.76, 0.25, 0.4}, {5.4, 0.1, 0.18}, {8.93, 0.04, 0.08}});
}

Voice bell(double hz, double ring) {
    // Hum, prime, the minor third that marks a church bell, fifth, nominal, and the clang above them.
    const Voice tone = tuned(hz, ring,
                             {{0.5, 0.5, 1},
                              {1, 0.8, 0.7},
                              {1.19, 0.65, 0.6},
                              {1.5, 0.2, 0.4},
                              {2, 1, 0.5},
                              {2.52, 0.25, 0.25},
                              {2.67, 0.2, 0.22},
                              {3, 0.55, 0.3},
                              {4.08, 0.35, 0.2},
                              {5.33, 0.2, 0.13},
                              {6.7, 0.12, 0.09}});
    return mix({{0, 0, tone}, {0, -12, knock(iron, 3 * hz, 0.25)}});
}

Voice pluck(double hz, double ring) {
    constexpr double pluckingPoint = 0.23;
    std::vector<Partial> harmonics;
    for (int n = 1; n <= 14; ++n) {
        // Harmonics with a node near the plucking point almost vanish, such as the 13th, since 13
        // * 0.23 is 2.99. A negative size only flips the phase.
        const double size = std::sin(n * pi * pluckingPoint) / std::pow(n, 1.5);
        // Overtones are stretched slightly sharp, the tenth to 10.1 times `hz`, and die away
        // sooner the higher they are.
        harmonics.push_back({n * (1 + 0.0001 * n * n), size, std::pow(n, -0.8)});
    }
    return mix({{0, 0, tuned(hz, ring, harmonics)}, {0, -24, knock(timber, 210)}});
}

Voice harp(double hz) {
    return pluck(hz, 2.2);
}

}  // namespace sound
