// Brushwork over rendered masses, which keeps their light and shade and breaks up their edges.
#pragma once

#include "solid/solid.hpp"

namespace art {

/// Covers in leaves whatever is green within the shape.
void leafOver(Canvas& c, const Outline& shape, double leafSize);
/// Covers in stalks whatever is straw-coloured within the shape. `density` is 1 for a heap.
void strawOver(Canvas& c, const Outline& shape, double stalkLength, double density = 1);

Material hedging();
Material hay();
/// A lumpy heap standing on `foot`; `size` gives its half width, height and half depth.
void mound(Solid& s, Vec3 foot, Vec3 size, const Material& material);

}  // namespace art
