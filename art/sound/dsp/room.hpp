#pragma once

#include "dsp/random.hpp"

namespace sound {

struct Room {
    double ring;      ///< Seconds until the echoes have fallen by 60 dB.
    double decibels;  ///< The echoes against the direct sound.
};

/// The sound together with its echoes. Every call builds slightly different walls, which gives width when
/// the two channels are treated one by one.
Signal reverberated(const Signal& dry, Room room, Random& random);

}  // namespace sound
