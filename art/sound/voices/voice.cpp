/*
 * Levels voices and combines them into larger ones. The functions that arrange strokes or notes
 * build a list of layers and leave the rest to `mix`, which performs each layer afresh. `series`
 * and `scatter` choose their times at each performance, whereas `bounce` and `melody` fix them
 * when built.
 */
#include "voices/voice.hpp"

#include "dsp/filter.hpp"
#include "dsp/loudness.hpp"

namespace sound {

Signal perform(const Voice& voice, Random& random) {
    // The short fade comes before the measuring, so the loudness is that of the signal as it will
    // be heard.
    Signal signal = faded(voice(random), 0, 0.004);
    const double present = strength(signal);
    for (double& sample : signal) sample /= present;
    return signal;
}

Voice mix(std::vector<Layer> layers) {
    return [=](Random& random) {
        Signal sum;
        for (const Layer& layer : layers) {
            addTo(sum, perform(layer.voice, random), layer.start, toGain(layer.decibels));
        }
        return sum;
    };
}

Voice series(int count, double interval, Voice voice, double decibelsEach) {
    return [=](Random& random) {
        std::vector<Layer> strokes;
        for (int i = 0; i < count; ++i) {
            // The first stroke stays exactly at 0. Lateness is added to the stroke's own place in
            // the beat, so it does not build up.
            const double lateness = i == 0 ? 0 : 0.06 * random.noise();
            strokes.push_back({(i + lateness) * interval, i * decibelsEach + 1.5 * random.noise(), voice});
        }
        return mix(strokes)(random);
    };
}

Voice scatter(int count, double seconds, Voice voice) {
    return [=](Random& random) {
        std::vector<Layer> strokes;
        for (int i = 0; i < count; ++i) {
            // Each stroke has its own slot, and the power crowds them towards the start: of four,
            // the middle of the second slot moves from 0.375 to 0.23.
            const double progress = i == 0 ? 0 : std::pow((i + random.between(0, 1)) / count, 1.5);
            strokes.push_back({progress * seconds, -14 * progress - random.between(0, 8), voice});
        }
        return mix(strokes)(random);
    };
}

Voice bounce(double firstInterval, Voice voice) {
    std::vector<Layer> strokes;
    double time = 0;
    for (int i = 0; i < 5; ++i) {
        strokes.push_back({time, -6.0 * i, voice});
        // A first interval of 0.3 s puts the strokes at 0, 0.3, 0.486, 0.601 and 0.673 s.
        time += firstInterval * std::pow(0.62, i);
    }
    return mix(strokes);
}

Voice melody(std::vector<int> notes, double interval, std::function<Voice(double)> instrument) {
    std::vector<Layer> layers;
    double time = 0;
    for (const int note : notes) {
        // Note 69 gives 440 Hz and 60 about 261.6 Hz. Dividing by 12.0 keeps the fraction that
        // whole numbers would drop.
        layers.push_back({time, 0, instrument(440 * std::exp2((note - 69) / 12.0))});
        time += interval;
    }
    return mix(layers);
}

Voice muffled(double hz, Voice voice) {
    return [=](Random& random) { return lowPassed(voice(random), hz); };
}

Voice swelling(double inSeconds, double outSeconds, Voice voice) {
    return [=](Random& random) { return faded(voice(random), inSeconds, outSeconds); };
}

}  // namespace sound
