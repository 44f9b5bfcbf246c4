/*
 * Sums octaves of noise, and divides the plane into irregular cells around one jittered centre per
 * unit square.
 */
#include "paint/noise.hpp"

namespace art {

double fbm(double x, double y, int octaves) {
    double sum = 0, total = 0, weight = 1;
    for (int octave = 0; octave < octaves; ++octave) {
        sum += weight * noise(x, y);
        total += weight;
        weight *= 0.55;
        // Turning each octave hides the lattice.
        const double nextX = 1.7 * x + 1.1 * y + 17;
        y = 1.7 * y - 1.1 * x + 5;
        x = nextX;
    }
    // Dividing by the summed weights keeps the result within 0 to 1; octaves must be at least 1.
    return sum / total;
}

Cell cellAt(Point point) {
    Point centres[9];
    int nearest = 0;
    for (int k = 0; k < 9; ++k) {
        const int i = floorToInt(point.x) + k % 3 - 1, j = floorToInt(point.y) + k / 3 - 1;
        centres[k] = {i + 0.1 + 0.8 * hash(i, j), j + 0.1 + 0.8 * hash(i + 57, j - 91)};
        const Point gap = centres[k] - point, best = centres[nearest] - point;
        if (dot(gap, gap) < dot(best, best)) nearest = k;
    }
    const Point centre = centres[nearest];
    double edge = 1;
    for (int k = 0; k < 9; ++k) {
        if (k == nearest) continue;
        // The border with a neighbour lies halfway between the two centres, so the nearest centre
        // must be settled before this loop.
        edge = std::min(edge, dot(mix(centre, centres[k], 0.5) - point, unit(centres[k] - centre)));
    }
    return {centre, hash(floorToInt(centre.x) + 13, floorToInt(centre.y) + 29), edge};
}

}  // namespace art
