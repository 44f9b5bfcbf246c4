#include "lib/core/effects.hpp"

#include <algorithm>
#include <cmath>

namespace dv {

Script Effects::glow(Handle object, double lowest, double highest) {
    co_await glowOnce(object, lowest, highest);
    while (true) co_await glowOnce(object, 0.5, 1);
}

Task Effects::glowOnce(const Handle& object, double lowest, double highest) {
    const Millis rest = random_.between(500ms, 800ms);
    const double target = std::clamp(random_.unit(), lowest, highest);
    const double change = std::abs(target - object.alpha());
    const Millis wanted = change == 0 ? rest : Millis{std::lround(change * 2000)};
    // Its time is random anyway, so it ends on a step of the scenery, in a frame that is drawn for that.
    constexpr Millis step = platform::Clock::ambientStep;
    const Millis now = clock_.now();
    const Millis end = std::max((now + wanted + step / 2) / step, now / step + 1) * step;
    return object.to({.alpha = target}, end - now, Ease::linear, {}, Pace::ambient);
}

Script Effects::shakeScreen(Handle group, int steps, int magnitude) {
    // Slightly enlarged, so that a jolt does not uncover the picture's far edges.
    constexpr double overscan = 1.005;
    const Point home = group.position();
    const double xScale = group.xScale();
    const double yScale = group.yScale();

    for (int step = 0; step <= steps; ++step) {
        const platform::Pose jolted{.x = home.x + random_.between(-magnitude, 0),
                                    .y = home.y + random_.between(-magnitude, 0),
                                    .xScale = xScale * overscan,
                                    .yScale = yScale * overscan};
        co_await group.to(jolted, step == 0 ? 50ms : 30ms);
    }
    co_await group.to({.x = home.x, .y = home.y, .xScale = xScale, .yScale = yScale}, 30ms);
}

}  // namespace dv
