/*
 * Blurs a field with a box average, first along rows into a scratch buffer and then down columns
 * back into the field. Running sums add the value that enters the window and drop the one that
 * leaves, so a larger radius costs more only at the start of a row or column.
 */
#include "paint/field.hpp"

namespace art {
namespace {

// Beyond either end the edge value is repeated. With radius 1, the row 3, 0, 0 becomes 2, 1, 0.
// `from` and `to` must be different buffers, since values are read again after their place has
// been written.
void blurAcross(const float* from, float* to, int width, int height, int radius) {
    const float share = 1.0f / float(2 * radius + 1);
    for (int y = 0; y < height; ++y, from += width, to += width) {
        float sum = 0;
        for (int x = -radius; x <= radius; ++x) sum += from[std::clamp(x, 0, width - 1)];
        for (int x = 0; x < width; ++x) {
            to[x] = sum * share;
            sum += from[std::min(x + radius + 1, width - 1)] - from[std::max(x - radius, 0)];
        }
    }
}

// Keeps a running sum for each column, so that memory is still read row by row.
void blurDown(const float* from, float* to, int width, int height, int radius) {
    const float share = 1.0f / float(2 * radius + 1);
    const auto row = [&](int y) { return from + size_t(std::clamp(y, 0, height - 1)) * width; };
    std::vector<float> sums(width);
    for (int y = -radius; y <= radius; ++y) {
        const float* entering = row(y);
        for (int x = 0; x < width; ++x) sums[x] += entering[x];
    }
    for (int y = 0; y < height; ++y, to += width) {
        const float *entering = row(y + radius + 1), *leaving = row(y - radius);
        for (int x = 0; x < width; ++x) {
            to[x] = sums[x] * share;
            sums[x] += entering[x] - leaving[x];
        }
    }
}

}  // namespace

void Field::blur(int radius, int passes) {
    // An empty field has to stop here, as the clamps in both passes need at least one row and one
    // column.
    if (radius <= 0 || values_.empty()) return;
    std::vector<float> scratch(values_.size());
    for (int pass = 0; pass < passes; ++pass) {
        blurAcross(values_.data(), scratch.data(), width_, box_.height(), radius);
        blurDown(scratch.data(), values_.data(), width_, box_.height(), radius);
    }
}

}  // namespace art
