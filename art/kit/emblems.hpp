// The valley's signs and badges, each drawn once and shown carved, painted or sketched.
#pragma once

#include "kit/relief.hpp"

namespace art {

enum class Emblem {
    sun,
    moon,
    star,
    flame,
    drop,
    wave,
    leaf,
    flower,
    bud,
    tree,
    apple,
    mushroom,
    bird,
    cat,
    fish,
    shell,
    lion,
    crown,
    fleur,
    heart,
    hourglass,
    key,
    bell,
    teapot,
    anchor,
    horseshoe,
    helm,
    sword,
    arrow,
    tower,
    throne,
    cottage,
    windmill,
};

/// A drawing about (0, 0) that fits a square of 100 units.
struct Figure {
    std::vector<Outline> masses;  ///< From back to front.
    std::vector<Outline> lines;   ///< Details upon them.
    std::vector<Outline> spots;   ///< Eyes, windows and other dark places.
};

Figure figureOf(Emblem emblem);

/// Where an emblem goes. Swords and arrows point up until they are turned.
struct Setting {
    Point centre;
    double size;
    double turn = 0;
};

/// Standing proud, in a substance of its own.
void emboss(Relief& r, Emblem emblem, Setting setting, const Stuff& stuff);
/// Sunk into the surface.
void engrave(Relief& r, Emblem emblem, Setting setting, double depth = 3);
/// Painted flat, with its edges and details in a second colour.
void stamp(Canvas& c, Emblem emblem, Setting setting, Colour body, Colour detail);
/// Outlines only.
void sketch(Canvas& c, Emblem emblem, Setting setting, double penWidth, Colour colour);

}  // namespace art
