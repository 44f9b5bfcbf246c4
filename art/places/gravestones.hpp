// The cemetery's eight stones. Only one has a moon above an hourglass.
#pragma once

#include "kit/emblems.hpp"

namespace art {

inline constexpr int graveCount = 8, emptyGrave = 4;

/// Measured from the middle of its foot, and about 430 units tall.
struct Gravestone {
    Outline shape;
    Ramp stone;
    Emblem upper, lower;
    std::string name;
};

inline constexpr Setting upperCarving{{0, -292}, 98}, lowerCarving{{0, -180}, 98};

/// Graves are numbered from 1.
Gravestone gravestone(int number);
Canvas gravestoneFace(int number);
/// Stands a face in the ground, with its thickness and shadow.
void standGravestone(Canvas& c, const Canvas& face, Point foot, double height, double lean = 0);

}  // namespace art
