#pragma once

#include <algorithm>
#include <span>

namespace dv {

/// The rules of a set of things that are each on or off. They count from 0.
class Toggles {
public:
    /// Plays on the saved states themselves.
    Toggles(std::span<bool> states, std::span<const bool> solution) : states_(states), solution_(solution) {}

    bool isOn(std::size_t index) const { return states_[index]; }
    /// Returns the new state.
    bool flip(std::size_t index) const { return states_[index] = !states_[index]; }
    bool solved() const { return std::ranges::equal(states_, solution_); }

private:
    std::span<bool> states_;
    std::span<const bool> solution_;
};

}  // namespace dv
