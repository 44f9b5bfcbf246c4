/*
 * Turns path text into one outline, flattening curves into short straight pieces.
 */
#include "kit/path.hpp"

#include <cctype>
#include <sstream>
#include <stdexcept>

namespace art {
namespace {

Point onBezier(Outline controls, double t) {
    // Each pass blends neighbours and drops the last, until one point is left.
    for (; controls.size() > 1; controls.pop_back()) {
        for (size_t i = 0; i + 1 < controls.size(); ++i) controls[i] = mix(controls[i], controls[i + 1], t);
    }
    return controls.front();
}

}  // namespace

Outline path(const std::string& steps) {
    constexpr int pointsPerCurve = 14;
    std::istringstream in(steps);
    const auto readPoint = [&] {
        Point point;
        if (!(in >> point.x >> point.y)) throw std::invalid_argument("bad path: " + steps);
        return point;
    };

    Outline result;
    for (char command = 'M'; !(in >> std::ws).eof();) {
        // Without a new letter the last command repeats, so further number pairs continue it.
        if (std::isalpha(in.peek())) in >> command;
        if (command == 'M' || command == 'L') {
            result.push_back(readPoint());
            continue;
        }
        // Braces read the points in text order; a curve with no point before it throws.
        Outline controls{result.at(result.size() - 1), readPoint(), readPoint()};
        if (command == 'C') controls.push_back(readPoint());
        // Starts at 1, as the curve's start is already in the result.
        for (int i = 1; i <= pointsPerCurve; ++i)
            result.push_back(onBezier(controls, double(i) / pointsPerCurve));
    }
    return result;
}

}  // namespace art
