/*
 * Turns an `Effect` description into finished stereo. The layers are mixed, each channel gets its
 * own echoes, the result is looped or trimmed, and levelling comes last because it has to measure
 * what will really be heard. One `Random` runs through all of it, so the order of the steps and
 * layers decides which numbers each one draws.
 */
#include "effects/effect.hpp"

#include <algorithm>

#include "dsp/filter.hpp"
#include "dsp/loudness.hpp"

namespace sound {
namespace {

constexpr double defaultSoundVolume = 0.75;

Stereo mixDown(const std::vector<Layer>& layers, Random& random) {
    Stereo stereo;
    for (const Layer& layer : layers) {
        const Signal signal = perform(layer.voice, random);
        // Equal-power panning: -1 is left only, 1 is right only, and 0 gives both sides 0.707.
        const double angle = (1 + layer.pan) * pi / 4;
        addTo(stereo[0], signal, layer.start, toGain(layer.decibels) * std::cos(angle));
        addTo(stereo[1], signal, layer.start, toGain(layer.decibels) * std::sin(angle));
    }
    return stereo;
}

/// How long the sound lasts before it sinks out of hearing.
std::size_t audibleFrames(const Signal& signal) {
    const double threshold = strength(signal) * toGain(-42);
    const auto last = std::find_if(signal.rbegin(), signal.rend(),
                                   [=](double sample) { return std::abs(sample) > threshold; });
    // Counts up to and including the last sample above the threshold; zero if there is none.
    return signal.rend() - last;
}

/// A moment of silence in front gives the encoder's pre-echo somewhere to go other than the first sample.
Signal trimmed(Signal signal, std::size_t frames) {
    signal.resize(frames);
    Signal padded;
    // The fade-out takes a quarter of the length, up to 0.25 s.
    addTo(padded, faded(signal, 0.0003, 0.25 * std::min(toSeconds(frames), 1.0)), 0.008);
    return padded;
}

}  // namespace

Stereo render(const Effect& effect) {
    Random random(effect.file);
    Stereo stereo = mixDown(effect.layers, random);
    for (Signal& channel : stereo) channel = highPassed(reverberated(channel, effect.room, random), 35);

    const bool loops = effect.loopSeconds > 0;
    // Measured once, on the left, because the echoes may leave the channels unequal and `levelled`
    // needs them equally long.
    const std::size_t frames = audibleFrames(stereo[0]);
    for (Signal& channel : stereo) {
        channel = loops ? wrapped(channel, effect.loopSeconds) : trimmed(channel, frames);
    }

    // Makes up for the game's volume: a factor of 0.6 plays at 0.45, or -6.9 dB, so a soft effect
    // (-29) is levelled to about -22.1 LUFS.
    const double playedAt = toDecibels(std::min(1.0, defaultSoundVolume * effect.factor));
    return levelled(stereo, static_cast<int>(effect.presence) - playedAt,
                    loops ? effect.loopSeconds : moment);
}

}  // namespace sound
