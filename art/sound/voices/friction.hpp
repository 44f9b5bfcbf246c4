#pragma once

#include "voices/body.hpp"
#include "voices/voice.hpp"

namespace sound {

/// One solid dragged over another.
Voice scrape(Material material, double hz, double seconds);

/// Sticking and slipping at a rate that moves from `fromHz` to `toHz`: a groan when slow, a squeal when fast.
Voice creak(Material material, double hz, double fromHz, double toHz, double seconds);

/// Countless tiny contacts around the pitch `hz`. Sparse they crackle, dense they hiss.
Voice grains(double hz, double perSecond, double seconds);

Voice cloth(double seconds);
Voice paper(double seconds);
Voice leaves(double seconds);
Voice gravel(double seconds);
Voice powder(double seconds);

}  // namespace sound
