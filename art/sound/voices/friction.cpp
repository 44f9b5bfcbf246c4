/*
 * Builds voices of rubbing and rustling from random trains of tiny impacts or slips. Scraping and
 * creaking drive a solid body with such a force, while the granular textures filter it into bands.
 * The randomness is drawn when a voice is performed, not when it is built.
 */
#include "voices/friction.hpp"

#include <algorithm>

#include "dsp/filter.hpp"

namespace sound {
namespace {

/// Tiny impacts that come in clusters, as they do when a surface is uneven.
Signal roughness(double perSecond, double seconds, Random& random) {
    Drift pressure(random, 9);
    Drift bumps(random, 55);
    return generate(seconds, [&](double) {
        const double slow = pressure.next();
        // The weight acts twice, on the chance of an impact and on its size, so dense clusters are
        // also the loud ones.
        const double weight = toGain(5 * slow + 5 * bumps.next());
        return random.happens(perSecond * weight) ? weight * random.grain() : 0.0;
    });
}

}  // namespace

Voice scrape(Material material, double hz, double seconds) {
    // Both fades reach their caps at 0.6 s. A scrape of 0.2 s gets 0.05 s in and 0.1 s out.
    const double in = std::min(0.15, 0.25 * seconds);
    const double out = std::min(0.3, 0.5 * seconds);
    const Voice tone = [=](Random& random) {
        const Signal force = faded(roughness(2500, seconds, random), in, out);
        return excite({material, hz, 0.5 * material.cycles / hz}, lowPassed(force, 9 * hz), random);
    };
    const Voice grit = [=](Random& random) {
        return bandPassed(faded(roughness(1500, seconds, random), in, out), 8 * hz, 0.8);
    };
    return mix({{0, 0, tone}, {0, -11, muffled(7000, grit)}});
}

Voice creak(Material material, double hz, double fromHz, double toHz, double seconds) {
    return [=](Random& random) {
        Drift wobble(random, 11);
        Drift pressure(random, 7);
        double strain = 0;
        const Signal slips = generate(seconds, [&](double time) {
            strain += glide(fromHz, toHz, time / seconds) * (1 + 0.13 * wobble.next()) / sampleRate;
            // Drawn before the early return, so that the pressure drifts with time and not with
            // the number of slips.
            const double weight = toGain(5 * pressure.next());
            if (strain < 1) return 0.0;
            // Subtracting about one, instead of resetting to zero, carries the overshoot into the
            // next cycle, so the slip rate keeps to the glide.
            strain -= random.around(1, 0.025);
            return random.around(weight, 0.3);
        });
        const Signal force = lowPassed(faded(slips, 0.25 * seconds, 0.35 * seconds), 7 * hz);
        return excite({material, hz, 0.5 * material.cycles / hz}, force, random);
    };
}

Voice grains(double hz, double perSecond, double seconds) {
    return [=](Random& random) {
        Signal sum;
        for (const double band : {0.4, 0.65, 1.0, 1.6}) {
            const Signal force =
                faded(roughness(perSecond / 4, seconds, random), 0.2 * seconds, 0.7 * seconds);
            // With `hz` at 1500 the bands centre near 600, 975, 1500 and 2400, and the gain falls
            // from 1.58 to 0.79 as they rise.
            addTo(sum, bandPassed(force, random.around(band * hz, 0.15), 2.2), 0, 1 / std::sqrt(band));
        }
        return lowPassed(sum, 3 * hz);
    };
}

Voice cloth(double seconds) {
    // `mix` levels both layers first, so their densities change the texture and not the balance.
    return mix({{0, 0, grains(1500, 30000, seconds)}, {0, -3, grains(320, 9000, seconds)}});
}

Voice paper(double seconds) {
    return mix({{0, 0, grains(3600, 24000, seconds)},
                {0, -3, grains(2400, 500, seconds)},
                {0, -9, grains(500, 900, seconds)}});
}

Voice leaves(double seconds) {
    return mix({{0, 0, grains(4400, 9000, seconds)}, {0, -5, grains(2000, 700, seconds)}});
}

Voice gravel(double seconds) {
    return mix({{0, 0, grains(2600, 2600, seconds)}, {0, -2, grains(900, 2000, seconds)}});
}

Voice powder(double seconds) {
    return grains(5200, 22000, seconds);
}

}  // namespace sound
