/*
 * Lays signals over each other, fades their ends and folds them into loops, with times in seconds
 * turned into whole frames.
 */
#include "dsp/signal.hpp"

#include <algorithm>

namespace sound {

void addTo(Signal& target, const Signal& source, double start, double gain) {
    const std::size_t offset = toFrames(start);
    target.resize(std::max(target.size(), offset + source.size()));
    for (std::size_t i = 0; i < source.size(); ++i) target[offset + i] += gain * source[i];
}

Signal faded(Signal signal, double inSeconds, double outSeconds) {
    const auto ramp = [](std::size_t frame, double seconds) {
        // Zero seconds skips the division and means no fade.
        return toSeconds(frame) < seconds ? std::sin(pi / 2 * toSeconds(frame) / seconds) : 1.0;
    };
    for (std::size_t i = 0; i < signal.size(); ++i) {
        signal[i] *= ramp(i, inSeconds) * ramp(signal.size() - 1 - i, outSeconds);
    }
    return signal;
}

Signal wrapped(const Signal& signal, double seconds) {
    constexpr std::size_t block = 576;
    // Rounds to the nearest block: 2 s is 88200 frames, which become 153 blocks or 88128 frames.
    const std::size_t frames = (toFrames(seconds) + block / 2) / block * block;
    Signal loop(frames);
    for (std::size_t i = 0; i < signal.size(); ++i) loop[i % frames] += signal[i];
    return loop;
}

}  // namespace sound
