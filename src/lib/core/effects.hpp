#pragma once

#include "lib/platform_names.hpp"
#include "platform/clock.hpp"
#include "platform/random.hpp"

namespace dv {

/// Both effects are tweens of their object, and end with it or when its tweens are cancelled.
class Effects {
public:
    Effects(platform::Random& random, const platform::Clock& clock) : random_(random), clock_(clock) {}

    /// Lets an object's opacity wander without end. The bounds hold for the first move only.
    Script glow(Handle object, double lowest = 0.5, double highest = 1);
    /// Jolts a group up and to the left, by up to `magnitude` units, and puts it back.
    Script shakeScreen(Handle group, int steps = 60, int magnitude = 7);

private:
    Task glowOnce(const Handle& object, double lowest, double highest);

    platform::Random& random_;
    const platform::Clock& clock_;
};

}  // namespace dv
