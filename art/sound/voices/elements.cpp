/*
 * Makes the sounds of air, water and fire, mostly from filtered noise and from many small bubbles.
 * Each function returns a voice that draws its chances only when called with a Random. The private
 * pieces feed the public ones: `turbulence` lies under `rumble`, `flames` and `runningWater`,
 * `sparks` crackle in `flames`, and `bubbles` make up the water.
 */
#include "voices/elements.hpp"

#include "dsp/filter.hpp"
#include "voices/friction.hpp"

namespace sound {
namespace {

/// A pocket of air rings briefly, and rises in pitch as it nears the surface.
Signal bubble(double hz, Random& random) {
    // The time to fall by 60 dB, since 6.9 is the natural logarithm of 1000. Small bubbles die
    // sooner: about 0.55 seconds at 200 Hz, 0.08 at 1000.
    const double seconds = 6.9 / (0.043 * hz + 0.0014 * std::pow(hz, 1.5));
    const double rise = random.between(0.15, 0.9);
    const Signal ring = generate(seconds, [&](double time) {
        const double progress = time / seconds;
        // Halving the rise is right because this is phase, not pitch: the pitch is its slope, `hz
        // * (1 + rise * progress)`. With a rise of 0.5, 400 Hz ends at 600.
        return std::sin(2 * pi * hz * time * (1 + rise * progress / 2)) * toGain(-60 * progress);
    });
    return faded(ring, 0.001, 0);
}

Voice turbulence(double hz, double flutterHz, double seconds) {
    return [=](Random& random) {
        Drift flutter(random, flutterHz);
        Filter filter(hz, 0.6);
        return generate(seconds, [&](double) {
            const double size = toGain(4 * flutter.next());
            return size * filter(random.noise()).band;
        });
    };
}

Voice sparks(double hz, double perSecond, double seconds) {
    return [=](Random& random) {
        Drift activity(random, 2);
        double size = 0;
        const Signal snaps = generate(seconds, [&](double) {
            // A snap sets a new size, which then shrinks with each sample and halves in about 46.
            // The drift raises and lowers the chance of snaps, so they come in bursts.
            size = random.happens(perSecond * toGain(9 * activity.next())) ? random.grain() : 0.985 * size;
            return size * random.noise();
        });
        return bandPassed(snaps, hz, 1);
    };
}

}  // namespace

Voice whoosh(double fromHz, double toHz, double seconds) {
    return [=](Random& random) {
        Filter filter(fromHz, 1.6);
        Filter softener(fromHz);
        return generate(seconds, [&](double time) {
            const double hz = glide(fromHz, toHz, time / seconds);
            filter.tune(hz);
            softener.tune(3 * hz);
            // Silent at both ends and loudest about 40% of the way through, where the inner power
            // reaches one half.
            const double size = std::pow(std::sin(pi * std::pow(time / seconds, 0.75)), 2);
            return size * softener(filter(random.noise()).band).low;
        });
    };
}

Voice splash(double seconds) {
    return mix({{0, 0, grains(2600, 26000, 0.45 * seconds)},
                {0, -3, whoosh(900, 200, 0.25 * seconds)},
                {0.03, -3, swelling(0.02, 0.6 * seconds, bubbles(200, 900, 60, 0.6 * seconds))},
                {0.1, -6, swelling(0.1, seconds, bubbles(800, 4500, 220, seconds))}});
}

Voice wind(double hz, double seconds) {
    return [=](Random& random) {
        Drift gusts(random, 0.4);
        Drift eddies(random, 2.5);
        Filter body(hz, 1.1);
        Filter whistle(hz, 16);
        const Signal air = generate(seconds, [&](double) {
            const double gust = gusts.next();
            const double speed = gust + 0.18 * eddies.next();
            // One speed drives pitch and loudness together. At speed 1, wind of 360 Hz moves its
            // body to about 527 and its whistle from 612 to 780, 5 dB louder.
            body.tune(hz * std::exp2(0.55 * speed));
            whistle.tune(1.7 * hz * std::exp2(0.35 * speed));
            const double noise = toGain(5 * speed) * random.noise();
            return body(noise).band + (1 + speed) * whistle(noise).band;
        });
        return lowPassed(air, 5 * hz);
    };
}

Voice rumble(double hz, double seconds) {
    return muffled(2.5 * hz, turbulence(hz, 13, seconds));
}

Voice flames(double seconds) {
    return mix({{0, 0, rumble(150, seconds)},
                {0, -9, muffled(5000, turbulence(1800, 6, seconds))},
                {0, -2, sparks(3400, 60, seconds)},
                {0, -2, sparks(1100, 9, seconds)}});
}

Voice bubbles(double lowHz, double highHz, double perSecond, double seconds) {
    return [=](Random& random) {
        Signal sum(toFrames(seconds));
        // The logarithm gives the irregular gaps of independent events. Its lower bound of 0.001
        // keeps it finite: at 20 a second, gaps average about 0.05 seconds and never exceed 0.35.
        for (double time = 0; time < seconds; time -= std::log(random.between(0.001, 1)) / perSecond) {
            const double hz = glide(lowHz, highHz, random.between(0, 1));
            const double size = std::pow(random.between(0.3, 1), 2) * std::pow(lowHz / hz, 0.3);
            addTo(sum, bubble(hz, random), time, size);
        }
        // Bubbles born near the end ring past it, and are cut here to keep the promised length.
        sum.resize(toFrames(seconds));
        return sum;
    };
}

Voice runningWater(double seconds) {
    return mix({{0, 0, bubbles(450, 2400, 260, seconds)},
                {0, -5, bubbles(1500, 6500, 1100, seconds)},
                {0, -6, bubbles(220, 600, 22, seconds)},
                {0, -6, muffled(5000, turbulence(1100, 8, seconds))}});
}

Voice pour(double fromHz, double toHz, double seconds) {
    return [=](Random& random) {
        const Signal water = runningWater(seconds)(random);
        Filter airColumn(fromHz, 9);
        return generate(seconds, [&](double time) {
            airColumn.tune(glide(fromHz, toHz, time / seconds));
            // The water was made whole beforehand and is read back at the same moment; a little of
            // it stays beneath the resonance of the vessel.
            const double sample = water[toFrames(time)];
            return 0.3 * sample + airColumn(sample).band;
        });
    };
}

}  // namespace sound
