#pragma once

#include <cstdint>
#include <random>
#include <string_view>

#include "dsp/signal.hpp"

namespace sound {

/// Seeded by a name, so that each sound is the same at every build whatever happens to the others.
/// The standard distributions are avoided because libraries differ in what they return.
class Random {
public:
    explicit Random(std::string_view name) {
        std::seed_seq seed(name.begin(), name.end());
        engine_.seed(seed);
    }

    double between(double low, double high) { return std::lerp(low, high, engine_() / 0x1p32); }
    double noise() { return between(-1, 1); }
    double around(double value, double spread) { return value * (1 + spread * noise()); }

    /// Asked once a sample, true `perSecond` times a second on average.
    bool happens(double perSecond) { return between(0, sampleRate) < perSecond; }

    /// Many faint and a few strong, as with grains, sparks and drops.
    double grain() { return std::pow(noise(), 3); }

private:
    std::mt19937 engine_;
};

/// A value that drifts smoothly within -1 to 1, turning about `hz` times a second.
class Drift {
public:
    Drift(Random& random, double hz) : random_(random), hz_(hz), from_(random.noise()), to_(random.noise()) {}

    double next() {
        progress_ += hz_ * pace_ / sampleRate;
        if (progress_ >= 1) {
            progress_ = 0;
            pace_ = random_.around(1, 0.5);
            from_ = to_;
            to_ = random_.noise();
        }
        return std::lerp(from_, to_, progress_ * progress_ * (3 - 2 * progress_));
    }

private:
    Random& random_;
    double hz_;
    double from_;
    double to_;
    double progress_ = 0;
    double pace_ = 1;
};

}  // namespace sound
