// The built parts of a room. Those that take no opening stand at the solid's present origin.
#pragma once

#include "kit/room.hpp"

namespace art {

/// Dressed stones round an opening, with a sill if it is off the floor.
void surround(Solid& s, const Opening& opening, double stoneSize, const Ramp& stone);
/// A plain moulded frame round an opening.
void architrave(Solid& s, const Opening& opening, double width, const Material& material);
/// Walls, vault and end wall behind an opening: a niche if shallow, a passage if deep.
void recess(Solid& s, const Opening& opening, double depth, const Material& material);
/// A vaulted passage with ribs, lit from its far end, where it turns a corner.
void passage(Solid& s, const Opening& opening, double depth, const Material& material, Colour light);
/// Bright leaded glass, which lets the sun through.
void glazing(Solid& s, const Opening& opening, const Ramp& glass, const Material& mullions);
/// Open daylight beyond an opening, from `view(0)` at the sill to `view(1)` at the head.
void daylight(Solid& s, const Opening& opening, double depth, const Ramp& view);

struct Door {
    enum Make { planked, panelled, barred };
    enum Side { left = -1, right = 1 };

    Make make = planked;
    Ramp wood = tones::oak;
    Side hinge = left;
    double swing = 0;  ///< Radians; positive opens away from the viewer.
    double inset = 0.12;
    /// Adds to the leaf, measured from the middle of its foot: a lock, a grille, a puzzle.
    std::function<void(Solid&)> fittings = {};
};
void door(Solid& s, const Opening& opening, const Door& door = {});

/// Steps that climb away from the origin, or go down if `rise` is negative.
void stairs(Solid& s, double width, int steps, double rise, double tread, const Material& material);
void balustrade(Solid& s, Vec3 from, Vec3 to, const Material& material);
void column(Solid& s, Vec3 foot, double height, double radius, const Material& material);
/// A rib arching from one springing point to another, `rise` above them.
void rib(Solid& s, Vec3 from, Vec3 to, double rise, double size, const Material& material);
void ladder(Solid& s, Vec3 foot, Vec3 top, double width, const Ramp& wood);
/// Framed wooden panels, each of the given size.
Material panelling(double width, double height, const Ramp& wood);

}  // namespace art
