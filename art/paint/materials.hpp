// What surfaces are made of. Sizes are metres.
#pragma once

#include <functional>

#include "paint/colour.hpp"

namespace art {

struct Texel {
    Colour colour;
    double height = 0;  ///< Bumps catch the light.
    double gloss = 0;   ///< From matt, 0, to polished, 1.
    double glow = 0;    ///< How far it shines by itself, whatever the light.
};

class Canvas;
using Material = std::function<Texel(Point)>;

Material plain(Colour colour, double gloss = 0);
Material rock(const Ramp& ramp, int variant = 0);
/// Rough stones in uneven courses. `moss` runs from -1, none, through 0, a trace, to 0.3, overgrown.
Material masonry(double stoneWidth, double stoneHeight, const Ramp& ramp, double moss = -1);
/// Dressed blocks or flagstones in true courses, with fine joints.
Material ashlar(double stoneWidth, double stoneHeight, const Ramp& ramp, double gloss = 0);
Material cobbles(double size, const Ramp& ramp);
Material planks(double width, const Ramp& ramp, bool upright = true);
/// One piece of wood, with its grain running along y.
Material timber(const Ramp& ramp, double gloss = 0);
Material plaster(const Ramp& ramp = {0x9a7c58, 0xd9c39a, 0xf0e2c0, 0xf7edd4});
Material marble(const Ramp& ramp);
Material metal(const Ramp& ramp, double gloss = 0.7);
Material cloth(const Ramp& ramp);
/// Square tiles of two materials by turns, set straight or corner to corner.
Material chequer(double size, Material first, Material second, bool diagonal = false);
/// The material turned a quarter, so that a grain runs along x.
Material across(Material material);
Material glowing(Material material, double glow = 1);
/// A picture laid upright on an area of another material. Shrink a detailed picture first, or it sparkles.
Material pictured(const Canvas& picture, Area area, Material ground = plain(black));

}  // namespace art
