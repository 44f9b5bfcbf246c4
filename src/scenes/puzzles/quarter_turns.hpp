#pragma once

#include <algorithm>
#include <span>

namespace dv {

/// The rules of pieces that turn clockwise, a right angle at a time. Pieces count from 0.
class QuarterTurns {
public:
    /// Plays on the saved angles themselves. A piece looks the same again after `symmetry` degrees.
    QuarterTurns(std::span<int> angles, std::span<const int> solution, int symmetry = 360)
        : angles_(angles), solution_(solution), symmetry_(symmetry) {}

    int angle(std::size_t piece) const { return angles_[piece]; }
    void turn(std::size_t piece) const { angles_[piece] = (angles_[piece] + 90) % 360; }

    bool solved() const {
        return std::ranges::equal(angles_, solution_, {}, [this](int angle) { return angle % symmetry_; });
    }

private:
    std::span<int> angles_;
    std::span<const int> solution_;
    int symmetry_;
};

}  // namespace dv
