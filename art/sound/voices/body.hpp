#pragma once

#include "dsp/random.hpp"

namespace sound {

/// How a kind of solid rings.
struct Material {
    int modes;
    double spacing;  ///< The average ratio between one mode's frequency and the next.
    double damping;  ///< How much sooner the high modes die: 0 not at all, 1 in step with frequency.
    double tilt;     ///< How much weaker they start, on the same scale.
    double cycles;   ///< How many vibrations the lowest mode lasts when the thing is held or lying.
};

constexpr Material timber{.modes = 15, .spacing = 1.27, .damping = 0.6, .tilt = 0.45, .cycles = 32};
constexpr Material rock{.modes = 20, .spacing = 1.2, .damping = 0.45, .tilt = 0.15, .cycles = 22};
constexpr Material iron{.modes = 18, .spacing = 1.23, .damping = 0.4, .tilt = 0.2, .cycles = 170};
constexpr Material crystal{.modes = 4, .spacing = 2.1, .damping = 0.7, .tilt = 0.9, .cycles = 700};

struct Body {
    Material material;
    double hz;    ///< The lowest mode: the bigger the thing, the lower.
    double ring;  ///< Seconds.
};

/// What `body` gives out when `force` acts on it.
Signal excite(const Body& body, const Signal& force, Random& random);

}  // namespace sound
