/*
 * Draws five keys, each lying along the x axis with its handle to the left and its bit to the
 * right. Four of them share one shaft and differ in bit, handle and metal; the letter key has a
 * shorter shaft of its own. The bit is painted before the shaft, which then covers its upper edge
 * at y = 0.
 */
#include "items/figures.hpp"

namespace art::model {
namespace {

void shank(const Figurine& figure, const Finish& metal, double thickness) {
    // The shaft narrows to 0.85 of its thickness, and the collars and tip follow that thickness.
    // With 7, it ends at 5.95, the collars are 12 high and the tip has a radius of 4.2.
    figure.rod("M -18 0 L 46 0", thickness, thickness * 0.85, metal);
    for (const double x : {-15.0, -9.5}) figure.solid(rounded({x, 0}, 4.6, thickness + 5, 2.2), metal, 2.3);
    figure.ball({47, 0}, thickness * 0.6, metal);
}

}  // namespace

void brassKey(const Figurine& figure) {
    figure.solid("M 26 0 L 43 0 43 20 37 20 37 13 32 13 32 20 26 20 Z", finish::brass, 1.8);
    for (const Point lobe : {Point{-31, -11}, Point{-31, 11}, Point{-40, 0}}) {
        figure.solid(hoop(lobe, 10.5, 5.5), finish::brass, 2.6);
    }
    // Covers the spot where the three rings and the shaft come together.
    figure.ball({-24, 0}, 6.5, finish::brass);
    shank(figure, finish::brass, 7);
}

void goldKey(const Figurine& figure) {
    figure.solid("M 24 0 L 43 0 43 8 39 10 43 13 43 21 36 17 33.5 22 31 17 24 21 24 13 28 10 24 8 Z",
                 finish::gold, 1.8);
    const Figurine head = figure.at({-33, 0});
    // Starting at 30 degrees leaves a gap between two scrolls at 0, where the shaft enters. The
    // disc painted later covers their inner parts, out to 12.
    for (int scroll = 0; scroll < 6; ++scroll) {
        head.at({0, 0}, 1, scroll * 60 + 30).solid(hoop({14, 0}, 6.4, 3), finish::gold, 1.8);
    }
    shank(figure, finish::gold, 6.5);
    head.solid(disc({0, 0}, 12), finish::gold, 3);
    head.ball({0, 0}, 7.5, finish::sapphire);
}

void ironKey(const Figurine& figure) {
    figure.solid(Shape("M 22 0 L 44 0 44 23 36 23 36 17 30 17 30 23 22 23 Z") + rounded({33, 9.5}, 10, 4, 1),
                 finish::iron, 1.8);
    figure.solid(ellipse({-33, 0}, 17, 21) + ellipse({-33, 0}, 10, 14), finish::iron, 3.5);
    shank(figure, finish::iron, 9);
    // Rust goes on last, with one spot each on the shaft, the handle and the bit.
    for (const Point spot : {Point{8, 1}, Point{-42, 13}, Point{39, 19}}) {
        figure.wash(ellipse(spot, 4, 2.2), 0x9a4c20, 0.6, 1.5);
    }
}

void pewterKey(const Figurine& figure) {
    figure.solid("M 22 0 L 44 0 44 21 39 21 39 10 35 10 35 17 31 17 31 10 27 10 27 21 22 21 Z",
                 finish::pewter, 1.6);
    figure.solid(
        Shape("M -51 0 Q -38 -6 -33 -21 Q -28 -6 -15 0 Q -28 6 -33 21 Q -38 6 -51 0 Z") + disc({-33, 0}, 5),
        finish::pewter, 2.5);
    figure.solid(hoop({-33, 0}, 15.5, 11.5), finish::pewter, 2);
    shank(figure, finish::pewter, 7.5);
}

void letterKey(const Figurine& figure) {
    // Ends at x = 18, inside the left stem of the letter, which is painted over it. Its thickness
    // of 8 equals the height of the crossbar, from -4 to 4, so shaft and bar read as one line.
    figure.rod("M -20 0 L 18 0", 8, 8, finish::bronze);
    figure.solid(cog({-34, 0}, 16, 13.5, 10) + disc({-34, 0}, 7), finish::bronze, 3);
    for (const double x : {-15.0, -9.0, 8.0})
        figure.solid(rounded({x, 0}, 4.6, 13, 2.2), finish::bronze, 2.3);
    figure.chiselled(
        "M 12 -22 L 27 -22 27 -18 24 -17 24 -4 38 -4 38 -17 35 -18 35 -22 50 -22 50 -18 47 -17 "
        "47 17 50 18 50 22 35 22 35 18 38 17 38 4 24 4 24 17 27 18 27 22 12 22 12 18 15 17 "
        "15 -17 12 -18 Z",
        finish::bronze, 2.4);
}

}  // namespace art::model
