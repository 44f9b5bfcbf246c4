#pragma once

#include <array>
#include <cmath>
#include <cstddef>
#include <numbers>
#include <vector>

namespace sound {

constexpr int sampleRate = 44100;
constexpr double pi = std::numbers::pi;

using Signal = std::vector<double>;
using Stereo = std::array<Signal, 2>;

inline std::size_t toFrames(double seconds) {
    return std::lround(seconds * sampleRate);
}
inline double toSeconds(std::size_t frames) {
    return static_cast<double>(frames) / sampleRate;
}
inline double toGain(double decibels) {
    return std::pow(10.0, decibels / 20);
}
inline double toDecibels(double gain) {
    return 20 * std::log10(gain);
}

/// The frequency that lies `progress` (0 to 1) of the way between two others, as the ear measures it.
inline double glide(double fromHz, double toHz, double progress) {
    return fromHz * std::pow(toHz / fromHz, progress);
}

/// Calls `sampleAt(time)` for each sample, in order.
template <class Function>
Signal generate(double seconds, Function sampleAt) {
    Signal signal(toFrames(seconds));
    for (std::size_t i = 0; i < signal.size(); ++i) signal[i] = sampleAt(toSeconds(i));
    return signal;
}

/// Adds `source` from `start` seconds on, making `target` longer where needed.
void addTo(Signal& target, const Signal& source, double start = 0, double gain = 1);

/// Equal-power fades, so that a fade-out laid over a fade-in keeps noise at a steady level.
Signal faded(Signal signal, double inSeconds, double outSeconds);

/// Makes a loop by laying whatever rings on past `seconds` over the beginning. The length is rounded to whole
/// MP3 blocks (by 7 ms at most), so that the encoder treats both sides of the join alike.
Signal wrapped(const Signal& signal, double seconds);

}  // namespace sound
