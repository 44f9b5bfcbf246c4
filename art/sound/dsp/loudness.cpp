/*
 * Measures how loud a sound seems and scales a stereo pair to a target without letting peaks pass
 * a ceiling. `levelled` takes one gain from the `strength` of both channels and lowers it only
 * around peaks, following an envelope of the louder channel at each sample. Both channels get the
 * same gain, so limiting does not pull the sound to one side.
 */
#include "dsp/loudness.hpp"

#include <algorithm>

#include "dsp/filter.hpp"

namespace sound {
namespace {

constexpr double ceilingDecibels = -2.5;  // MP3 coding overshoots.
constexpr double deepestLimitingDecibels = 6;

Signal peaksOf(const Stereo& stereo) {
    Signal peaks(stereo[0].size());
    std::ranges::transform(stereo[0], stereo[1], peaks.begin(), [](double left, double right) {
        return std::max(std::abs(left), std::abs(right));
    });
    return peaks;
}

/// Gives each peak a slope on both sides. It goes round twice, so a loop's gain meets itself at the join.
Signal envelopeOver(Signal peaks) {
    const auto spread = [&peaks](double decibelsPerSecond) {
        const double fall = toGain(-decibelsPerSecond / sampleRate);
        double held = 0;
        for (int lap = 0; lap < 2; ++lap) {
            for (double& peak : peaks) peak = held = std::max(peak, held * fall);
        }
        // The second call thus runs backwards in time, and its own reversal restores the order.
        // After a peak the envelope falls at 200 dB a second, before it rises at 2000: 6 dB take
        // 30 ms and 3 ms.
        std::ranges::reverse(peaks);
    };
    spread(200);
    spread(2000);
    return peaks;
}

}  // namespace

double strength(const Signal& signal, double window) {
    // Close to the K-weighting of broadcast meters: no deep bass, and 4 dB more treble.
    Signal weighted = highPassed(signal, 60);
    Filter shelf(1900);
    for (double& sample : weighted) {
        const auto bands = shelf(sample);
        // Weights of 1 would give the input back; these lift the middle by 2 dB and the top by 4.
        sample = bands.low + 1.26 * bands.band + 1.58 * bands.high;
    }
    const std::size_t span = toFrames(window);
    double energy = 0;
    double most = 0;
    for (std::size_t i = 0; i < weighted.size(); ++i) {
        energy += weighted[i] * weighted[i];
        if (i >= span) energy -= weighted[i - span] * weighted[i - span];
        most = std::max(most, energy);
    }
    // Divides by the whole window even if the sound is shorter: a steady 0.05 s in a 0.2 s window
    // comes out at half its RMS.
    return std::sqrt(most / static_cast<double>(span));
}

Stereo levelled(Stereo stereo, double lufs, double window) {
    const Signal envelope = envelopeOver(peaksOf(stereo));
    const double present = std::hypot(strength(stereo[0], window), strength(stereo[1], window));
    const double ceiling = toGain(ceilingDecibels);
    // The second term lets the highest peak exceed the ceiling by 6 dB at most before limiting.
    const double gain = std::min(toGain(lufs + 0.691) / present,
                                 ceiling * toGain(deepestLimitingDecibels) / std::ranges::max(envelope));
    for (Signal& channel : stereo) {
        // The envelope is never below the peak, so no product passes the ceiling. It has the first
        // channel's length, which the other must share.
        for (std::size_t i = 0; i < channel.size(); ++i) channel[i] *= std::min(gain, ceiling / envelope[i]);
    }
    return stereo;
}

}  // namespace sound
