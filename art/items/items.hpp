// The things that the player carries, painted alike in their scenes and on their thumbnails.
#pragma once

#include "paint/canvas.hpp"
#include "tables/item.hpp"

namespace art {

using dv::Item;

/// Unturned, tools, torches, levers and plants stand upright with their working end at the top (but the
/// spade's blade, the bellows' handles and the horseshoes' gap are at the bottom), and keys lie level with
/// their bit to the right. The two halves of the heart make a whole one when given the same placement.
struct ItemPlacement {
    enum Shadow {
        behind,     ///< It lies on something, or hangs against it.
        underfoot,  ///< It stands on something.
        none,
    };

    Point centre;
    double size = 100;  ///< Its length or diameter.
    double turn = 0;    ///< Radians, clockwise.
    Colour light = white;
    Shadow shadow = behind;
    double squash = 1;  ///< Less than 1 foreshortens it, as when it lies on a floor or table.
    bool mirrored = false;
};

void paintItem(Canvas& c, Item item, const ItemPlacement& placement);

/// Isaure's device: a brass clock about 0.8 as wide as it is high. Running, it glows and shows sunset.
void paintHourkeeper(Canvas& c, const ItemPlacement& placement, bool running = false);
/// A single arrow, point up.
void paintArrow(Canvas& c, const ItemPlacement& placement);
/// The amulet without its chain, as it sits in the carved stone.
void paintAmuletMedallion(Canvas& c, const ItemPlacement& placement);
/// All that shows of the mandrake while it is in the ground; the leaves spring from the centre.
void paintMandrakeLeaves(Canvas& c, const ItemPlacement& placement);

}  // namespace art
