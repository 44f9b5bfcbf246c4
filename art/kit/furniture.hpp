// Furniture and hangings. Each stands, or hangs by its top, at the solid's present origin, facing -z.
#pragma once

#include "solid/solid.hpp"

namespace art {

/// Sizes are width, height and depth.
void table(Solid& s, Vec3 size, const Ramp& wood);
void bench(Solid& s, double width, const Ramp& wood);
void stool(Solid& s, Vec3 foot, const Ramp& wood);
void chair(Solid& s, const Ramp& wood, const Ramp& upholstery);
void chest(Solid& s, Vec3 size, const Ramp& wood, double lidAngle = 0);
/// On brackets, with its top at the origin and its back to the wall.
void shelf(Solid& s, double width, double depth, const Ramp& wood);
/// Full of books and bottles, with its back to the wall.
void bookcase(Solid& s, Vec3 size, int shelves, const Ramp& wood);

/// Lying flat, centred on the origin, with a tassel at each corner.
void pillow(Solid& s, Vec3 size, const Ramp& fabric);
/// A patterned carpet, centred on the origin.
void rug(Solid& s, double width, double depth, const Ramp& field, const Ramp& border = tones::gold);
/// A swallow-tailed banner on a pole, with a device painted on a square transparent canvas.
void banner(Solid& s, double width, double drop, const Ramp& field, const Canvas& device);
/// Cloth in deep folds, gathered towards the left (or the right, if `width` is negative) by a share `tied`.
void curtain(Solid& s, double width, double drop, const Ramp& fabric, double tied = 0);
/// A picture in a moulded frame, centred on the origin.
void framedPicture(Solid& s, double width, double height, const Canvas& picture,
                   const Ramp& frame = tones::gold);

}  // namespace art
