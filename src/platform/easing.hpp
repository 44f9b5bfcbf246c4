#pragma once

namespace platform {

enum class Ease {
    linear,
    inSine,
    outSine,
    inOutSine,
    inQuad,
    outQuad,
    inOutQuad,
    inCubic,
    outCubic,
    inOutCubic,
    inQuint,
    outQuint,
    inOutQuint,
    inBack,
    outBack,
    inOutBack,
};

/// How far a tween has come (0 to 1, overshooting for the "back" curves) at time `t` of 0 to 1.
double eased(Ease ease, double t);

}  // namespace platform
