/*
 * Reshapes linear progress by picking a curve formula and, for the out and in-out kinds, wrapping
 * it. Only the "in" shapes are written as formulas; `out` and `inOut` derive the rest by mirroring
 * them. The two halves of `inOut` meet at 0.5 because each "in" curve reaches 1 at t = 1.
 */
#include "platform/easing.hpp"

#include <cmath>
#include <numbers>

namespace platform {
namespace {

using Curve = double (*)(double);

constexpr double overshoot = 1.70158;

double sine(double t) {
    return 1 - std::cos(t * std::numbers::pi / 2);
}
double quad(double t) {
    return t * t;
}
double cubic(double t) {
    return t * t * t;
}
double quint(double t) {
    return t * t * t * t * t;
}
// Goes below zero until t = amount / (amount + 1), about 0.63 for `overshoot`, then climbs to 1.
double backBy(double amount, double t) {
    return t * t * ((amount + 1) * t - amount);
}
double back(double t) {
    return backBy(overshoot, t);
}
double halfBack(double t) {
    return backBy(overshoot * 1.525, t);
}

double out(Curve in, double t) {
    return 1 - in(1 - t);
}
double inOut(Curve in, double t) {
    // With `quad`, 0.25 gives quad(0.5) / 2 = 0.125 and 0.75 gives 1 - 0.125 = 0.875.
    return t < 0.5 ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

}  // namespace

double eased(Ease ease, double t) {
    switch (ease) {
        case Ease::linear: return t;
        case Ease::inSine: return sine(t);
        case Ease::outSine: return out(sine, t);
        case Ease::inOutSine: return inOut(sine, t);
        case Ease::inQuad: return quad(t);
        case Ease::outQuad: return out(quad, t);
        case Ease::inOutQuad: return inOut(quad, t);
        case Ease::inCubic: return cubic(t);
        case Ease::outCubic: return out(cubic, t);
        case Ease::inOutCubic: return inOut(cubic, t);
        case Ease::inQuint: return quint(t);
        case Ease::outQuint: return out(quint, t);
        case Ease::inOutQuint: return inOut(quint, t);
        case Ease::inBack: return back(t);
        case Ease::outBack: return out(back, t);
        case Ease::inOutBack: return inOut(halfBack, t);
    }
    return t;
}

}  // namespace platform
