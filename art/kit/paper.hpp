// Parchment, ink and chalk.
#pragma once

#include "paint/paint.hpp"

namespace art {

inline constexpr Colour sepiaInk = rgb(0x3a2214), redInk = rgb(0x962820), chalkWhite = rgb(0xf2eee0);

/// A stained sheet with torn edges, once folded in four, on a canvas a little larger than the area.
Canvas parchmentSheet(Area area, int seed = 1);
/// A quill's line, which wavers and swells.
void inkLine(Canvas& c, const Outline& path, double width, Colour ink = sepiaInk);
void hatch(Canvas& c, const Outline& shape, double spacing, Colour ink = sepiaInk);
/// Thin colour that pools at its edges.
void watercolour(Canvas& c, const Outline& shape, Colour colour, double strength = 0.7);
/// A line of handwriting too small to read.
void scribble(Canvas& c, Point from, double width, double height, Colour ink = sepiaInk);
/// Lays a drawing on a rough surface, which takes it unevenly: chalk, scratches or old paint.
void drawWorn(Canvas& c, const Canvas& drawing, double wear);
/// Chalk rubbed over the shape: a haze of strokes, in which whatever is white in `marks` stands out.
void rubChalk(Canvas& c, const Canvas& marks, const Outline& shape, Colour chalk = chalkWhite);

}  // namespace art
