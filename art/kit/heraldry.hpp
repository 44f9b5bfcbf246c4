// The castle's finery: devices, hangings, arms and pictures.
#pragma once

#include "kit/emblems.hpp"
#include "solid/solid.hpp"

namespace art {

/// An emblem on a transparent square, for a banner or a shield.
Canvas device(Emblem emblem, Colour colour = rgb(0xf0c050));
/// The castle's colours, hung by the top at the origin.
void castleBanner(Solid& s, double width, double drop, Emblem emblem);
/// A woven hanging of a beast among flowers, centred on the origin.
void tapestry(Solid& s, double width, double height, Emblem beast, const Ramp& field);
/// A shield over crossed swords, centred on the origin.
void trophyOfArms(Solid& s, Emblem emblem, const Ramp& field);
/// Two metres tall, plinth and plume included, with a panel on its breastplate.
void suitOfArmour(Solid& s, const Canvas& panel);

/// The valley in its endless afternoon, 240 by 180.
Canvas valleyPicture();

}  // namespace art
