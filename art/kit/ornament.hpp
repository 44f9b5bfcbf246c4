// Mouldings, fittings and the marks of age, for reliefs.
#pragma once

#include "kit/relief.hpp"

namespace art {

/// A half-round bead that follows a line; give it `closed(shape)` for a rim.
void moulding(Relief& r, const Outline& path, double width, const Stuff& stuff);
void beading(Relief& r, const Outline& path, double radius, const Stuff& stuff);
void ropework(Relief& r, const Outline& path, double width, const Stuff& stuff);
/// A waving stem with leaves and berries, `width` across.
void vineScroll(Relief& r, Point from, Point to, double width, const Stuff& stuff);
/// A band of vine between two mouldings, just inside the area, with a rosette at each corner.
void vineBorder(Relief& r, Area outer, double width, const Stuff& stuff);
/// A running key pattern, the sign of the maze.
void meander(Relief& r, Point from, Point to, double width, const Stuff& stuff);
/// A ring of laurel leaves.
void wreath(Relief& r, Point centre, double radius, double width, const Stuff& stuff);
void rosette(Relief& r, Point centre, double radius, const Stuff& stuff, int petals = 8);
/// A pair of leafy curls that spread to either side of a point.
void flourish(Relief& r, Point centre, double width, const Stuff& stuff, double turn = 0);
void rivet(Relief& r, Point centre, double radius, const Stuff& stuff);
void cornerRivets(Relief& r, Area area, double radius, const Stuff& stuff);
/// A rounded stone in a gold collar.
void gem(Relief& r, Point centre, double radius, Colour colour);
/// A sunken field with a raised middle, as on a door.
void fieldedPanel(Relief& r, Area area, double depth = 6);
/// Wanders from a point, roughly the way of `heading`.
void crack(Relief& r, Point from, double heading, double length);
/// A line of worn writing in the valley's old tongue.
void runes(Relief& r, Point from, double width, double height);

/// A number from 1 to 12 in Roman numerals, as a shape.
Outline numeral(int number, Point centre, double size);
/// The places of a grid of cells, row by row, about its centre.
std::vector<Point> gridAbout(Point centre, int columns, int rows, Point spacing);

}  // namespace art
