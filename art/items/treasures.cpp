/*
 * Draws jewels, glass pieces and keepsakes as layers on a figure centred on the origin. Most
 * functions lay down a body first, then add inner light, lines and metalwork, and several end with
 * a sparkle that nothing may cover. Clipped figures keep inner details within an outline. The
 * amulet reuses the medallion at a smaller size.
 */
#include "items/figures.hpp"

namespace art::model {

void crystalBall(const Figurine& figure, const Finish& glass) {
    // The clip is one unit smaller than the ball, so the swirls and the glow never touch its rim.
    const Figurine inside = figure.within(disc({0, 0}, 45));
    figure.ball({0, 0}, 46, glass);
    inside.glow({10, 16}, 36, glass.light(), 0.55);
    inside.wash(taper("~ -32 10 -16 26 12 22 22 2 8 -10 -6 0 2 8", 1, 6), glass.light(), 0.5, 2.5);
    inside.wash(taper("~ 34 -8 20 -24 -4 -24 -18 -6", 1, 5), glass.light(), 0.3, 3);
    figure.wash("M -35 -13 Q -29 -33 -9 -37 L -7 -27 Q -21 -23 -26 -9 Z", 0xffffff, 0.6, 1);
    figure.sparkle({18, 20}, 8);
}

void woodenBall(const Figurine& figure) {
    figure.ball({0, 0}, 45, finish::paleWood);
    const Figurine surface = figure.within(disc({0, 0}, 44.5));
    // The rings grow from 6.2 by 7.4 to 49.6 by 59.2 while their centre drifts from (15, -7.4) to
    // (8, -3.2). The largest are bigger than the ball, so without the clip they would run off it.
    for (int year = 1; year < 9; ++year) {
        surface.line(ellipse({16.0 - year, -8.0 + year * 0.6}, year * 6.2, year * 7.4), 1.2, 0x5a3010, 0.35);
    }
    surface.engrave("M -44 6 Q -6 36 42 17 M -42 14 Q -6 42 38 24", 1.1);
}

void amulet(const Figurine& figure) {
    for (int link = 0; link < 8; ++link) {
        for (const Figurine& side : {figure, figure.mirrored()}) {
            // The sine takes radians and lifts the chain into an arch: y is -37 at the first link,
            // about -48 at the fifth and about -39 at the last.
            side.solid(hoop({4.0 + link * 4.4, -37 - 11 * std::sin(link * 0.42)}, 2.9, 1.3), finish::gold, 1);
        }
    }
    figure.solid(hoop({0, -33}, 5.5, 2.8), finish::gold, 1.4);
    sunMedallion(figure.at({0, 9}, 0.8));
}

void sunMedallion(const Figurine& figure) {
    // Eight points are 45 degrees apart, so a turn of 22.5 puts the bronze points halfway between
    // the gold ones.
    figure.at({0, 0}, 1, 22.5).chiselled(star({0, 0}, 40, 24, 8), finish::bronze, 9);
    figure.chiselled(star({0, 0}, 50, 25, 8), finish::gold, 12);
    figure.solid(disc({0, 0}, 26), finish::gold, 4);
    for (int bead = 0; bead < 16; ++bead) figure.ball(around(bead * 22.5, 21), 2.2, finish::gold);
    figure.ball({0, 0}, 17, finish::turquoise);
}

void heartHalf(const Figurine& figure, bool left) {
    const Shape heart =
        "M 0 -24 C 12 -54 50 -42 47 -10 C 44 14 14 30 0 46 C -14 30 -44 14 -47 -10 C -50 -42 -12 -54 0 -24 Z";
    const Shape crack = "M 0 -60 L 0 -24 -6 -12 6 -1 -6 11 5 23 0 33 0 60";
    const double outward = left ? -60 : 60;
    // The crack is closed around the outer side to make the clip, x = -60 for the left half and 60
    // for the right. Both halves use the same crack, so their broken edges fit each other.
    const Figurine half = figure.within(crack.continuedTo({{outward, 60}, {outward, -60}}));
    half.solid(heart, finish::gold, 4);
    half.at({0, -1}, 0.8).solid(heart, finish::ruby, 22);
    // The line runs along the edge of the clip, so only the part of its width on this half's side
    // shows.
    half.within(heart).line(crack, 2.6, 0xffc8b0, 0.8);
    for (const Point bead :
         {Point{14, -33}, Point{30, -35}, Point{41, -22}, Point{40, -3}, Point{29, 12}, Point{15, 25}}) {
        // The beads are listed for the right half, and the left one changes the sign of x.
        half.ball({left ? -bead.x : bead.x, bead.y}, 2, finish::gold);
    }
}

void prism(const Figurine& figure) {
    figure.gradient("M -8 -44 L 18 -36 47 28 32 40 Z", {0, -40}, 0x9cd0e8, {40, 36}, 0x3c5c9c);
    const Shape face = "M -8 -44 L 32 40 -46 34 Z";
    figure.chiselled(face, finish::ice, 4);
    double drop = 0;
    for (const uint32_t colour : {0xff4040, 0xffa030, 0xfff050, 0x50e070, 0x40a0ff, 0xa060ff}) {
        // Each colour is a thin wedge from (-22, 0) to the right. At x = 50 it is 7 high and the
        // next one starts 6.4 lower, so neighbours overlap by 0.6 and leave no gap. The clip, the
        // outline of both faces together, cuts them off at the glass.
        figure.within("M -8 -44 L 18 -36 47 28 32 40 -46 34 Z")
            .wash(Shape("M -22 0").continuedTo({{50, -4 + drop}, {50, 3 + drop}}), colour, 0.75, 0.8);
        drop += 6.4;
    }
    figure.line("M -46 34 L -8 -44 32 40 Z M -8 -44 L 18 -36 47 28 32 40", 1.2, 0xffffff, 0.85);
    figure.sparkle({-8, -42}, 11);
}

void crystalShard(const Figurine& figure) {
    figure.glow({0, 0}, 40, 0x90f0ff, 0.3);
    // The three facets share their corner points, so moving a corner means changing it in each
    // facet and in the lines drawn over them.
    figure.gradient("M 2 -50 L -13 -28 -11 34 -4 49 -4 -24 Z", {0, -50}, 0xffffff, {0, 50}, 0x78d0e4);
    figure.gradient("M 2 -50 L -4 -24 -4 49 3 40 7 45 8 -26 Z", {0, -40}, 0x8ce0f0, {0, 50}, 0xe0fcff);
    figure.gradient("M 2 -50 L 8 -26 7 45 13 30 15 -30 Z", {0, -50}, 0x58b0d4, {0, 50}, 0x2c649c);
    figure.line("M 2 -50 L -13 -28 -11 34 -4 49 3 40 7 45 13 30 15 -30 Z", 0.7, 0x1c4870, 0.8);
    figure.line("M -13 -28 L -4 -24 8 -26 15 -30 M 2 -50 L -4 -24 -4 48 M -3 4 L 7 -6 M -3 20 L 7 13", 0.7,
                0xffffff, 0.85);
    figure.sparkle({-4, -24}, 11);
}

void sundialStyle(const Figurine& figure) {
    for (const double x : {-24.0, 24.0}) figure.solid(rounded({x, 35}, 7, 13, 2), finish::bronze, 3);
    const Shape fin = Shape("M -48 28 L 40 -42 Q 44 -36 36 -26 C 24 -8 44 6 38 28 Z") + disc({15, 8}, 11) +
                      disc({-11, 16}, 5.5) + disc({20, -14}, 4);
    figure.at({2, 1}).solid(fin, finish::bronze, 1);
    figure.solid(fin, finish::brass, 2.2);
    figure.chiselled(star({15, 8}, 12, 4, 8), finish::gold, 4);
    figure.engrave("M -35 23 L 31 -30", 0.8);
    figure.solid(rounded({-3, 29}, 92, 6, 2), finish::brass, 3);
}

void glassPetal(const Figurine& figure, const Finish& glass) {
    const Shape petal = "M 0 -49 C 34 -26 36 12 14 44 Q 0 38 -14 44 C -36 12 -34 -26 0 -49 Z";
    figure.solid(petal, glass, 9);
    figure.within(petal).glow({4, 8}, 32, glass.light(), 0.6);
    figure.rod(
        "M 0 40 L 0 18 Q -16 -4 0 -26 Q 16 -4 0 18 M 0 -26 L 0 -47 M -8 -4 L -26 -12 M 8 -4 L 26 -12 M 0 22 "
        "L -23 18 M 0 22 L 23 18",
        1.8, 1.8, finish::iron);
    // The frame follows the petal's own outline and comes after the inner bars, so that it covers
    // their outer ends.
    figure.rod(petal, 3.4, 3.4, finish::pewter);
    figure.sparkle({-13, -22}, 9);
}

void glassBoss(const Figurine& figure) {
    figure.solid(disc({0, 0}, 42), finish::amber, 18);
    figure.glow({5, 8}, 34, finish::amber.light(), 0.6);
    for (int spoke = 0; spoke < 8; ++spoke) {
        // The spokes run from radius 17 to 42; the rings drawn later at 17 and 43 hide both ends.
        figure.rod(segment(around(spoke * 45, 17), around(spoke * 45, 42)), 1.9, 1.9, finish::iron);
    }
    figure.ball({0, 0}, 17, finish::amber);
    figure.rod(disc({0, 0}, 17), 2.2, 2.2, finish::iron);
    figure.rod(disc({0, 0}, 43), 4, 4, finish::pewter);
    figure.sparkle({-20, -22}, 9);
}

}  // namespace art::model
