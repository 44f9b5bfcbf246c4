/*
 * Splits sound by frequency, one sample at a time. `Filter` divides its input into three bands
 * that add up to the input again, and the `...Passed` helpers each run a fresh one over a whole
 * signal and keep a single band. `resonated` is a separate recursion fed by its own last two
 * outputs.
 */
#pragma once

#include "dsp/signal.hpp"

namespace sound {

/// A state-variable filter, which stays stable while it is retuned.
class Filter {
public:
    struct Bands {
        double low;
        double band;
        double high;
    };

    explicit Filter(double hz, double q = 0.707) : damping_(1 / q) { tune(hz); }

    // The cap at 0.45 of the sample rate (19845 Hz) holds the tangent near 6.3, short of its pole
    // at half the rate. The states stay as they are, so this may be called in mid-signal.
    void tune(double hz) { step_ = std::tan(pi * std::fmin(hz / sampleRate, 0.45)); }

    Bands operator()(double input) {
        const double feedback = damping_ + step_;
        // Solved for this sample's own band and low, so the feedback has no delay of one sample.
        const double high = (input - feedback * bandState_ - lowState_) / (1 + step_ * feedback);
        const double band = step_ * high + bandState_;
        const double low = step_ * band + lowState_;
        bandState_ = band + step_ * high;
        lowState_ = low + step_ * band;
        // The damping factor brings the band's peak to a gain of 1 whatever q is.
        return {low, band * damping_, high};
    }

private:
    double damping_;
    double step_ = 0;
    double bandState_ = 0;
    double lowState_ = 0;
};

inline Signal lowPassed(Signal signal, double hz) {
    Filter filter(hz);
    for (double& sample : signal) sample = filter(sample).low;
    return signal;
}

inline Signal highPassed(Signal signal, double hz) {
    Filter filter(hz);
    for (double& sample : signal) sample = filter(sample).high;
    return signal;
}

inline Signal bandPassed(Signal signal, double hz, double q) {
    Filter filter(hz, q);
    for (double& sample : signal) sample = filter(sample).band;
    return signal;
}

/// One mode of a solid body set ringing by `force`; it falls by 60 dB in `ring` seconds.
inline Signal resonated(Signal force, double hz, double ring) {
    const double angle = 2 * pi * hz / sampleRate;
    // Decay per sample: with a ring of 0.5 s, 22050 steps multiply to 0.001.
    const double radius = toGain(-60 / (ring * sampleRate));
    const double drive = std::sin(angle);
    const double feedback = 2 * radius * std::cos(angle);
    double last = 0;
    double beforeLast = 0;
    // The added zeros give the mode room to ring on after the force ends.
    force.resize(force.size() + toFrames(ring));
    for (double& sample : force) {
        sample = drive * sample + feedback * last - radius * radius * beforeLast;
        beforeLast = last;
        last = sample;
    }
    return force;
}

}  // namespace sound
