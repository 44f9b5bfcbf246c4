#pragma once

#include <functional>
#include <vector>

#include "dsp/random.hpp"

namespace sound {

/// Something that makes a sound. As with real things, no two performances are quite the same.
using Voice = std::function<Signal(Random&)>;

/// Voices are brought to one loudness before they are mixed, so `decibels` means the same for all.
struct Layer {
    double start;
    double decibels;
    Voice voice;
    double pan = 0;  ///< From -1 (left) to 1 (right); heeded only in an effect's own layers.
};

Signal perform(const Voice& voice, Random& random);

Voice mix(std::vector<Layer> layers);

/// A slightly uneven beat, each stroke `decibelsEach` louder than the last.
Voice series(int count, double interval, Voice voice, double decibelsEach = 0);

/// Strokes at random times, thinning out and dying away like falling debris.
Voice scatter(int count, double seconds, Voice voice);

/// Something dropped: ever quicker, ever fainter.
Voice bounce(double firstInterval, Voice voice);

/// Notes, as MIDI numbers, played one after another on an instrument that takes a frequency.
Voice melody(std::vector<int> notes, double interval, std::function<Voice(double)> instrument);

Voice muffled(double hz, Voice voice);
Voice swelling(double inSeconds, double outSeconds, Voice voice);

}  // namespace sound
