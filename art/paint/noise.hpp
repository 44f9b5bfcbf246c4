// Repeatable randomness. Every function gives values from 0 to 1.
#pragma once

#include <cstdint>

#include "paint/geometry.hpp"

namespace art {

constexpr double hash(int x, int y) {
    uint32_t bits = uint32_t(x) * 374761393u + uint32_t(y) * 668265263u;
    bits = (bits ^ bits >> 13) * 1274126177u;
    return int((bits ^ bits >> 16) & 0xffffff) * (1 / 16777216.0);
}

/// Smooth noise, with features about 1 across.
constexpr double noise(double x, double y) {
    const int i = floorToInt(x), j = floorToInt(y);
    const double s = x - i, t = y - j, u = s * s * (3 - 2 * s), v = t * t * (3 - 2 * t);
    return mix(mix(hash(i, j), hash(i + 1, j), u), mix(hash(i, j + 1), hash(i + 1, j + 1), u), v);
}

/// Noise with finer and finer detail laid over it.
double fbm(double x, double y, int octaves = 4);

/// Where a point lies among irregular cells about 1 across: cobbles, cracks, facets, scales.
struct Cell {
    Point centre;
    double id;    ///< The same throughout a cell.
    double edge;  ///< Distance to the nearest border.
};
Cell cellAt(Point point);

class Random {
public:
    explicit Random(int seed = 1) : count_(uint32_t(seed) * 7919u) {}

    double operator()(double low = 0, double high = 1) { return mix(low, high, hash(int(++count_), 77)); }
    int below(int limit) { return int((*this)(0, limit)); }
    bool chance(double probability) { return (*this)() < probability; }
    Point inDisc() {
        const double angle = (*this)(0, 2 * pi);
        return polar(angle, std::sqrt((*this)()));
    }
    Point in(Area area) { return {(*this)(area.left(), area.right()), (*this)(area.top(), area.bottom())}; }

private:
    uint32_t count_;
};

}  // namespace art
