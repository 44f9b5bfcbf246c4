/*
 * Paints a single item into a scene or thumbnail. The public functions each choose a model and
 * hand it to place, which lets it paint on a canvas of its own, adds a shadow to the target and
 * then draws the finished item over that. Keeping the item apart until the end is what allows its
 * shadow to be taken from its own pixels. modelItem ties the Item values to their models, and
 * fitted brings in those that are puzzle pieces.
 */
#include "items/items.hpp"

#include "items/figures.hpp"
#include "paint/paint.hpp"
#include "puzzles/dot_grid.hpp"
#include "puzzles/fireplace_buttons.hpp"
#include "puzzles/lion_shelf.hpp"
#include "puzzles/throne_tiles.hpp"

namespace art {
namespace {

using model::Figurine;

/// An item that is also part of a puzzle is the puzzle's own painting of it.
void fitted(const Figurine& figure, const Canvas& face) {
    const Area size = face.area();
    // The longer side becomes 104 units and the other keeps its proportion: a face of 200 by 100
    // is shown at 104 by 52. The face must have a size above zero, because it is the divisor.
    const double scale = 104 / std::max(size.width, size.height);
    figure.picture(face, {0, 0, size.width * scale, size.height * scale});
}

void modelItem(const Figurine& figure, Item item) {
    using namespace model;
    // There is no default, so a compiler that checks switches over enums can point out a new Item
    // without a model. A value not listed falls through and paints nothing.
    switch (item) {
        case Item::amulet: return amulet(figure);
        case Item::arrows: return arrows(figure);
        case Item::bellows: return bellows(figure);
        case Item::blue_ball: return crystalBall(figure, finish::sapphire);
        case Item::bow: return bow(figure);
        case Item::brass_key: return brassKey(figure);
        case Item::breathing_apparatus: return divingHelmet(figure);
        case Item::chalk: return chalk(figure);
        case Item::charcoal: return charcoal(figure);
        case Item::clue_bell_piece: return fitted(figure, bellFragmentFace());
        case Item::clue_grave_stone_parchment: return graveRubbing(figure);
        case Item::clue_horseshoe_puzzle_parchment: return horseshoeParchment(figure);
        case Item::clue_knight_puzzle_parchment: return knightParchment(figure);
        case Item::clue_throne_passage_room: return fitted(figure, dotTabletFace());
        case Item::clue_throne_room: return fitted(figure, throneTabletFace());
        case Item::crank: return crank(figure);
        case Item::firewood: return firewood(figure);
        case Item::flint: return flintAndSteel(figure);
        case Item::flower: return whiteFlower(figure);
        case Item::gear: return woodenGear(figure);
        case Item::glass_piece_1: return glassPetal(figure, finish::sapphire);
        case Item::glass_piece_2: return glassPetal(figure, finish::amethyst);
        case Item::glass_piece_3: return glassPetal(figure, finish::emerald);
        case Item::glass_piece_4: return glassPetal(figure, finish::ruby);
        case Item::glass_piece_5: return glassBoss(figure);
        case Item::glowing_powder: return powderFlask(figure, true);
        case Item::gold_key: return goldKey(figure);
        case Item::grappling: return grapplingHook(figure);
        case Item::green_ball: return crystalBall(figure, finish::emerald);
        case Item::h_key: return letterKey(figure);
        case Item::heart_left: return heartHalf(figure, true);
        case Item::heart_right: return heartHalf(figure, false);
        case Item::herbs: return herbs(figure);
        // The four horseshoes are separate items but look the same, so they share one model.
        case Item::horseshoe_1:
        case Item::horseshoe_2:
        case Item::horseshoe_3:
        case Item::horseshoe_4: return horseshoe(figure, finish::steel);
        case Item::iron_key: return ironKey(figure);
        case Item::lever: return woodenLever(figure);
        case Item::lion_statue: return fitted(figure, lionFigure(3));
        case Item::lit_torch: return litTorch(figure);
        case Item::magnet: return magnet(figure);
        case Item::mandrake: return mandrake(figure);
        case Item::pewter_key: return pewterKey(figure);
        case Item::pickaxe: return pickaxe(figure);
        case Item::powder: return powderFlask(figure, false);
        case Item::prism: return prism(figure);
        case Item::pruning_knife: return pruningKnife(figure);
        case Item::pry_bar: return pryBar(figure);
        case Item::red_ball: return crystalBall(figure, finish::ruby);
        case Item::rusty_lever: return rustyLever(figure);
        case Item::shard: return crystalShard(figure);
        case Item::spade: return spade(figure);
        case Item::sundial: return sundialStyle(figure);
        case Item::telescope: return telescope(figure);
        case Item::trowel: return trowel(figure);
        case Item::unlit_torch: return unlitTorch(figure);
        case Item::violet_ball: return crystalBall(figure, finish::amethyst);
        case Item::wood_ball: return woodenBall(figure);
        case Item::yellow_ball: return crystalBall(figure, finish::amber);
    }
}

/// Glows cast no shadow, so only what is nearly opaque is kept.
Canvas silhouette(Canvas thing) {
    thing.pixels().forEach([&](int x, int y) {
        // A wash of 0.35, like the glass of the powder flask, lies under the floor of 0.7 and adds
        // no shadow by itself.
        thing.setPixel(x, y, {black, ease(0.7, 1, thing.pixel(x, y).alpha)});
    });
    return thing;
}

Area paintedArea(const Canvas& thing) {
    Outline painted;
    thing.pixels().forEach([&](int x, int y) {
        if (thing.pixel(x, y).alpha > 0.5) painted.push_back(thing.pointAt(x, y));
    });
    // When no pixel passes 0.5 there are no points to take bounds of, so the whole canvas stands
    // in.
    return painted.empty() ? thing.area() : bounds(painted);
}

void castShadow(Canvas& c, const Canvas& thing, const ItemPlacement& placement) {
    const Canvas mass = silhouette(thing);
    const double size = placement.size;
    if (placement.shadow == ItemPlacement::underfoot) {
        // Measured on the silhouette and not on the item, so a glow that reaches below the base
        // does not lower the foot.
        const Area body = paintedArea(mass);
        const Point foot{body.x + size * 0.04, body.bottom() - size * 0.025};
        // A broad oval and then a narrower one on the same spot, so the darkness gathers where the
        // item touches the ground. For a size of 100 the spot lies 4 units right of the middle and
        // 2.5 above the lowest edge.
        shadow(c, oval(foot, body.width * 0.55, size * 0.09), size * 0.06, 0.65);
        shadow(c, oval(foot, body.width * 0.32, size * 0.045), size * 0.025, 0.7);
        return;
    }
    // A close shadow and a farther one, both down and to the right. At size 100 the offsets are
    // (0.72, 1.2) and (2.4, 4), and the softness grows with the drop.
    for (const double drop : {0.012, 0.04}) {
        const Area area = thing.area();
        drawShadow(c, mass, {area.centre() + Point{0.6, 1} * (size * drop), area.width, area.height},
                   size * drop, 0.55);
    }
}

void place(Canvas& c, const ItemPlacement& placement, const std::function<void(const Figurine&)>& modeller) {
    // Small items are modelled larger and reduced, which keeps their fine lines smooth.
    const double density = c.toPixels().scale() * (placement.size * c.toPixels().scale() < 300 ? 2 : 1);
    // The room beyond the item's own size is for turning and for glows. A square of 100 turned by
    // 45 degrees needs about 141, and this gives 160; what a model paints beyond that is lost.
    const double side = std::ceil(placement.size * 1.6);
    Canvas thing(Area{placement.centre, side, side}, density);
    // The steps nest from the outside in, so the model is mirrored first, then scaled and turned,
    // and squashed last. The squash therefore works along the scene's vertical whatever the turn;
    // placed after the turn in this chain, it would follow the item's own axis. Models are 100
    // units wide, hence size / 100, and they take degrees, so a turn of pi / 2 becomes 90.
    modeller(Figurine(thing)
                 .at(placement.centre)
                 .stretched({1, placement.squash})
                 .at({0, 0}, placement.size / 100, placement.turn * 180 / pi)
                 .stretched({placement.mirrored ? -1 : 1, 1})
                 .tinted(placement.light));
    // The shadow goes on the target before the item, which would otherwise be darkened by it.
    if (placement.shadow != ItemPlacement::none) castShadow(c, thing, placement);
    draw(c, thing);
}

}  // namespace

// The lambda binds the item, since place accepts modellers that take nothing but a figure.
void paintItem(Canvas& c, Item item, const ItemPlacement& placement) {
    place(c, placement, [item](const Figurine& figure) { modelItem(figure, item); });
}

void paintHourkeeper(Canvas& c, const ItemPlacement& placement, bool running) {
    place(c, placement, [running](const Figurine& figure) { model::hourkeeper(figure, running); });
}

void paintArrow(Canvas& c, const ItemPlacement& placement) {
    // The model already has the signature place expects, so it is passed as it is, as in the two
    // functions below.
    place(c, placement, model::arrow);
}

void paintAmuletMedallion(Canvas& c, const ItemPlacement& placement) {
    place(c, placement, model::sunMedallion);
}

void paintMandrakeLeaves(Canvas& c, const ItemPlacement& placement) {
    place(c, placement, model::mandrakeLeaves);
}

}  // namespace art
