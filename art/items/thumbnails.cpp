/*
 * Paints one small picture for each value of the item enum and writes it out. For each item a
 * fresh canvas gets its lining first, then the item itself in the pose chosen for it, and the
 * finished canvas goes to the output under the item's name. Nothing carries over from one item to
 * the next.
 */
#include "items/items.hpp"
#include "paint/paint.hpp"

namespace art {
namespace {

/// Long things lie along the diagonal, where there is most room for them.
ItemPlacement poseOf(Item item) {
    switch (item) {
        case Item::arrows:
        case Item::bow:
        case Item::lever:
        case Item::rusty_lever:
        case Item::spade:
        case Item::telescope:
        case Item::trowel:
        case Item::unlit_torch: return {.size = 94, .turn = degrees(45)};
        case Item::pruning_knife:
        case Item::pry_bar: return {.centre = {2, 4}, .size = 86, .turn = degrees(45)};
        case Item::bellows:
        case Item::chalk:
        case Item::shard: return {.size = 84, .turn = degrees(42)};
        case Item::lit_torch: return {.centre = {-1, 2}, .size = 88, .turn = degrees(22)};
        case Item::pickaxe: return {.centre = {-5, 5}, .size = 80, .turn = degrees(42)};
        case Item::brass_key:
        case Item::gold_key:
        case Item::h_key:
        case Item::iron_key:
        case Item::pewter_key: return {.size = 82, .turn = degrees(-40)};
        case Item::clue_bell_piece:
        case Item::clue_throne_room:
        case Item::lion_statue: return {.size = 82};
        case Item::heart_left: return {.centre = {17, 0}, .size = 80};
        case Item::heart_right: return {.centre = {-17, 0}, .size = 80};
        case Item::horseshoe_2: return {.size = 72, .turn = degrees(25)};
        case Item::horseshoe_3: return {.size = 72, .turn = degrees(-25)};
        case Item::horseshoe_4: return {.size = 72, .turn = degrees(180)};
        case Item::magnet: return {.size = 68, .turn = degrees(-145)};
        // An item without a case of its own lands here, so a newly added one still gets a picture.
        default: return {.size = 75};
    }
}

/// Clues lie on crimson, so that they are told from the things that can be used.
void lining(Canvas& c, Item item) {
    constexpr Ramp baize{0x0c1a1c, 0x1c3c3c, 0x3c6c62, 0x7ca890},
        velvet{0x1c060a, 0x48101a, 0x7c2428, 0xb05040};
    paint(c, box(c.area()), [&](Point p) {
        // The light centres on (-4, -6) and fades by 1/80 per unit: 40 units away the tone is 0.86
        // - 0.5 = 0.36 before the noise. In the far corner it falls just below 0, so the ramps
        // must accept that.
        const double tone =
            0.86 - length(p - Point{-4, -6}) / 80 + (fbm(p.x / 9 + 20, p.y / 9 + 20, 5) - 0.5) * 0.22;
        return (dv::isClue(item) ? velvet : baize)(tone);
    });
    line(c, closed(box(c.area())), 3, rgb(0x140c06));
    line(c, closed(box(c.area().grown(-2))), 0.8, tones::brass(0.7));
}

void paintThumbnails(Output& out) {
    for (const Item item : dv::allOf<Item>()) {
        Canvas c = Canvas::centred(90, 90);
        lining(c, item);
        paintItem(c, item, poseOf(item));
        out.thumbnail("images/item_thumbs/" + std::string(nameOf(item)) + ".jpg", c);
    }
}

// The function above is hidden in the unnamed namespace, so this object is the only way to reach
// it.
const Place thumbnails{"item_thumbs", paintThumbnails};

}  // namespace
}  // namespace art
