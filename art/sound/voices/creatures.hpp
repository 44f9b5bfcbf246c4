#pragma once

#include "voices/voice.hpp"

namespace sound {

/// One syllable of birdsong: a whistle that bends through three pitches, with a quaver of `trill` (0 to 1).
Voice chirp(double fromHz, double viaHz, double toHz, double seconds, double trill = 0);

Voice wingbeats(int count);

/// Heel, then toe.
Voice stepOnGravel();
Voice stepOnStone(double hz);
Voice stepOnWood(double hz);

}  // namespace sound
