/*
 * Makes repeatable pseudo-random numbers from a seed. Everything draws on `next` through `unit`,
 * and each draw advances the one state, so the same seed gives the same results only for the same
 * calls in the same order.
 */
#pragma once

#include <cstdint>
#include <initializer_list>

#include "platform/clock.hpp"

namespace platform {

/// SplitMix64: small, and the same on every machine for the same seed.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    /// In [0, 1).
    double unit() { return static_cast<double>(next() >> 11U) * 0x1p-53; }
    /// Both ends included.
    int between(int low, int high) { return low + static_cast<int>(unit() * (high - low + 1)); }
    // Both limits must fit an `int`, as the draw is made by the overload above.
    Millis between(Millis low, Millis high) {
        return Millis{between(static_cast<int>(low.count()), static_cast<int>(high.count()))};
    }
    template <class Choice>
    Choice among(std::initializer_list<Choice> choices) {
        // Needs at least one choice, since the last index is the size less one.
        return choices.begin()[between(0, static_cast<int>(choices.size()) - 1)];
    }

private:
    std::uint64_t next() {
        // Only the sum is kept as state; the mixing below shapes the result alone.
        std::uint64_t mixed = state_ += 0x9e3779b97f4a7c15U;
        mixed = (mixed ^ (mixed >> 30U)) * 0xbf58476d1ce4e5b9U;
        mixed = (mixed ^ (mixed >> 27U)) * 0x94d049bb133111ebU;
        return mixed ^ (mixed >> 31U);
    }

    std::uint64_t state_;
};

}  // namespace platform
