#pragma once

#include "voices/voice.hpp"

namespace sound {

/// Air moved by something passing.
Voice whoosh(double fromHz, double toHz, double seconds);

Voice splash(double seconds);

// The rest hold a steady level and stop dead: shape them with `swelling`.

/// Gusts that sing faintly around `hz`.
Voice wind(double hz, double seconds);
Voice rumble(double hz, double seconds);
Voice flames(double seconds);
Voice bubbles(double lowHz, double highHz, double perSecond, double seconds);
Voice runningWater(double seconds);

/// Liquid running into a vessel (rising pitch) or out of it (falling).
Voice pour(double fromHz, double toHz, double seconds);

}  // namespace sound
