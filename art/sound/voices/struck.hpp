#pragma once

#include "voices/body.hpp"
#include "voices/voice.hpp"

namespace sound {

/// A blow on a thing of about the given pitch. Without a `ring`, in seconds, the material decides it.
Voice knock(Material material, double hz, double ring = 0);

/// A blow with no pitch to speak of: earth, leather, a heavy thing coming to rest.
Voice thud(double hz);

/// A small metal catch.
Voice click(double hz);

/// A tuned bar of glass.
Voice chime(double hz);

/// A cast bell whose strike note is `hz`.
Voice bell(double hz, double ring);

Voice pluck(double hz, double ring);
Voice harp(double hz);

}  // namespace sound
