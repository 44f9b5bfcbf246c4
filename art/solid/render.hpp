#pragma once

#include "solid/solid.hpp"

namespace art {

/// What lies between the eye and a solid, and how its edges are drawn.
struct Air {
    Colour haze = black;
    double hazePerMetre = 0;
    double sunbeams = 0;     ///< How brightly the dust shows where a distant lamp shines in; about 0.1.
    double nookSize = 0.45;  ///< Corners gather gloom over this many metres.
    double ink = 0.6;
};

/// Paints a solid by the view's lamps and its own, with cast shadows and inked edges. Only the canvas's
/// clip is worked on, so a patch is cheap. Where there is no solid, the canvas is left as it is.
void render(Canvas& c, const Solid& solid, const Air& air = {});

/// Renders a thing that stands on ground which is painted already, and shades that ground.
void renderOnGround(Canvas& c, Solid thing, const Air& air = {});

}  // namespace art
