/*
 * Draws a leaning torch holder around a given `flame` point, in layers that go over one another:
 * plate and basket, then a torch, then its light. The torch layer draws the front of the basket
 * again, so the torch looks slotted in. Both layers use the same placement and bars, so the second
 * front lands exactly on the first.
 */
#include "places/torch_holder.hpp"

#include "items/items.hpp"
#include "paint/paint.hpp"

namespace art {
namespace {

constexpr Point middleFromFlame{-10, 92};
constexpr double lean = degrees(9);

void forged(Canvas& c, const Outline& bar) {
    line(c, bar, 4.6, tones::iron(0.05));
    line(c, moved(bar, {0.5, -0.7}), 1.9, tones::steel(0.62));
}

void basketFront(Canvas& c) {
    for (const double x : {-16, 0, 16})
        forged(c, curve({{x * 1.15, -28}, {x, -16}, {x * 0.7, 4}, {x * 0.45, 22}}));
    forged(c, arc({0, -18}, 16, 6, 0, pi));
    forged(c, arc({0, 20}, 8, 3.5, 0, pi));
}

}  // namespace

void emptyTorchHolder(Canvas& c, Point flame) {
    const Scope placed = c.at(flame + middleFromFlame, 1, lean);
    const Outline plate = symmetric({{0, -14}, {12, -2}, {9, 36}, {13, 44}, {0, 60}}, 0);
    shadow(c, moved(plate, {-9, 4}), 5, 0.7);
    cushion(c, moved(plate, {-3, 0}), 3, tones::iron * grey(1.5));
    for (const double y : {34, 47}) cushion(c, circle({-3, y}, 2.6), 2, tones::brass);
    forged(c, oval({0, -18}, 16, 6));
    basketFront(c);
}

void torchInHolder(Canvas& c, Point flame) {
    const Scope placed = c.at(flame + middleFromFlame, 1, lean);
    paintItem(c, Item::unlit_torch, {.centre = {0, -6}, .size = 118});
    basketFront(c);
}

void burningTorchInHolder(Canvas& c, Point flame) {
    torchInHolder(c, flame);
    // The placement scope ended with torchInHolder, so these offsets are measured straight down
    // from the flame, without the lean.
    illuminate(c, circle(flame + Point{0, 50}, 62), 44, {1.9, 1.4, 0.9});
    glow(c, flame + Point{0, 25}, 125, rgb(0xff9030), 0.6);
}

}  // namespace art
