// Clipped hedges: modelled as plain masses, and then covered in leaves that take the masses' light.
#pragma once

#include "kit/interior.hpp"

namespace art::maze {

struct Garden {
    Solid greenery;  ///< Grows leaves.
    Solid things;
    Solid touches;  ///< Only flourishes, which go on after the leaves.
};

Material yew(double tone = 0.3);
/// A hedge whose face runs between two places on the ground, with its thickness to the left of that run.
void hedge(Garden& garden, Vec3 from, Vec3 to, double height, double thickness = 0.9, double tone = 0.3);
/// How a garden is seen: the air between, the size of a spray of leaves, and the stretch of painted ground,
/// in the world's x and z, that takes the garden's shadows.
struct GardenView {
    Air air{.haze = rgb(0xd0dcb0), .hazePerMetre = 0.022, .nookSize = 0.5, .ink = 0.45};
    double leafLength = 0.075;
    Area ground{0, 13.5, 30, 25};
};
/// Renders the garden on ground that is painted already.
void renderGarden(Canvas& c, const Garden& garden, const GardenView& seen = {});

}  // namespace art::maze
