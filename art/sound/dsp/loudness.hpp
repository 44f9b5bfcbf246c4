#pragma once

#include "dsp/signal.hpp"

namespace sound {

/// The span, in seconds, over which the ear judges the loudness of a short sound.
constexpr double moment = 0.2;

/// The ear-weighted RMS of the loudest stretch of `window` seconds.
double strength(const Signal& signal, double window = moment);

/// Brings the loudest `window` to `lufs` and holds the peaks below full scale. A very spiky sound is left
/// quieter than asked instead of being crushed.
Stereo levelled(Stereo stereo, double lufs, double window);

}  // namespace sound
