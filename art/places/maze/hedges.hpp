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
/// Renders the garden on ground that is painted already.
void renderGarden(Canvas& c, const Garden& garden);

}  // namespace art::maze
