#pragma once

#include <cstdint>

#include "dsp/signal.hpp"

namespace sound {

using Bytes = std::vector<std::uint8_t>;

/// The file begins with LAME's header, from which the game's decoder learns how many samples to drop at each
/// end; so it gives back exactly as many as went in.
Bytes encodeMp3(const Stereo& stereo);

/// An encoder takes what lies beyond the ends for silence, and smears that edge into a click. So a loop is
/// encoded with a little of itself on either side, and the header tells the decoder to drop that too.
Bytes encodeMp3Loop(const Stereo& loop);

}  // namespace sound
