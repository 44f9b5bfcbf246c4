// Ways up and down: winding stairs, the grappling hook's rope, and the vines on their lattice.
#pragma once

#include "kit/room.hpp"

namespace art {

/// Steps that wind up out of sight behind a doorway, towards a light.
void stairsUp(Solid& s, const Opening& doorway, const Ramp& stone, Colour light);

/// Steps that start `lead` metres before a doorway and go down through it.
struct StairsDown {
    Opening doorway;
    double lead;

    /// The hole that they need in the floor.
    Outline plan() const;
    /// `edged` gives each step a pale, worn lip and a shadowed riser, and lights the treads from above, so
    /// that the steps read from across a room.
    void build(Solid& s, const Ramp& stone, Colour light, bool edged = false) const;
};
/// Lets a rendered way down, by its doorway's outline on the canvas, fall into shadow towards the glow of a
/// torch somewhere below.
void shadeWayDown(Canvas& c, const Outline& way);

/// A laid rope through the knots.
void paintRope(Canvas& c, const Outline& knots, double width, Colour light = white);
/// The grappling hook without its coil, flukes uppermost until it is turned, with its eye at `eye`.
void paintHook(Canvas& c, Point eye, double size, double turn = 0);

/// Crossed laths between two stiles, on an area of the wall at the solid's present origin.
void lattice(Solid& s, Area area);
/// Old wisteria, thick enough to climb, over an area of the canvas.
void wisteria(Canvas& c, Area area);

}  // namespace art
