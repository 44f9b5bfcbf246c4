// Putting things in a modelled room where the game expects them, and painting the room's other states.
#pragma once

#include "kit/room.hpp"
#include "paint/output.hpp"

namespace art {

/// Moves the solid's origin to the place on a wall that lies under a canvas point.
Scope onWall(Solid& s, const Plane& wall, Point onCanvas);
/// The area of a wall that lies under an area of the canvas.
Area areaOn(const Plane& wall, Area onCanvas);
/// A picture, such as a puzzle's face, laid on an area of a material and shrunk to suit its size on the
/// canvas.
Material showing(const Canvas& picture, Area area, double widthOnCanvas, const Material& ground);
/// A picture on a slab that stands `depth` proud of a wall, under an area of the canvas.
void plaque(Solid& s, const Plane& wall, Area onCanvas, double depth, const Canvas& picture,
            const Material& slab);
/// A painting, in the scene's own coordinates, seen unlit through an opening.
void outlook(Solid& s, const Opening& opening, double depth, const Canvas& painting);

/// Writes a patch by painting the whole scene again in another state, within the area alone. Light that
/// changes beyond the area fades out towards its edge. Returns the scene with the patch on it.
Canvas repaint(Output& out, const std::string& path, const Canvas& under, Area area,
               const std::function<void(Canvas&)>& paintScene);

}  // namespace art
