// What the gardeners left in the maze, by which one turning can be told from another. Each stands at the
// garden's present origin.
#pragma once

#include "places/maze/hedges.hpp"

namespace art::maze {

using Ornament = void (*)(Garden&);

/// Stands an ornament on the ground, turned as by `Solid::at`.
void place(Garden& garden, Ornament ornament, Vec3 foot, double turn = 0, double scale = 1);

Material gardenStone();

void fountain(Garden& garden);
void stoneBench(Garden& garden);
void beehives(Garden& garden);
void gardenersCorner(Garden& garden);
void birdBath(Garden& garden);
void stoneHourglass(Garden& garden);
void armillary(Garden& garden);
void dovecote(Garden& garden);
void obelisk(Garden& garden);
void wheelbarrow(Garden& garden);
void flowerUrn(Garden& garden);
void lanternPost(Garden& garden);
void gatePost(Garden& garden);
void spiralTopiary(Garden& garden);
void tieredTopiary(Garden& garden);
void peacockTopiary(Garden& garden);

}  // namespace art::maze
