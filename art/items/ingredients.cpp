/*
 * Models plants, fuel, chalk and powder as stacks of shapes painted from back to front. Two local
 * helpers, a veined leaf and a split log, are placed repeatedly at different sizes and angles to
 * make up sprigs, flowers and bundles. Parts that fan out are painted from the outside in, so the
 * middle one lies in front. Ropes, berries and highlights follow the parts they lie on and would
 * vanish beneath them if moved earlier.
 */
#include "items/figures.hpp"

namespace art::model {
namespace {

void veinedLeaf(const Figurine& figure, Point stalk, Point tip, double width, const Finish& green) {
    figure.solid(leafShape(stalk, tip, width), green, width);
    // The vein stops at 85 per cent of the way to the tip and scales with the leaf: a width of 8
    // gives a vein of 0.96.
    figure.line(segment(stalk, stalk + (tip - stalk) * 0.85), width * 0.12, green.light(), 0.7);
}

void splitLog(const Figurine& figure) {
    // The log is modelled upright as a turned profile and laid on its side by the turn of -90
    // degrees, which brings its top at y = -38 to x = -38. The sawn face below is centred there,
    // so the two numbers belong together.
    figure.at({0, 0}, 1, -90).turned("~ 13 -38 14 0 12.6 40 8 45", finish::bark);
    figure.engrave("~ -30 -6 -8 -8 14 -5 40 -7 ~ -28 4 0 2 20 5 42 3 ~ -20 9 6 10 30 9", 1);
    figure.solid(ellipse({-38, 0}, 9.5, 13.5), finish::bark, 2);
    figure.solid(ellipse({-38, 0}, 7.6, 11.4), finish::paleWood, 1);
    for (const double ring : {0.3, 0.55, 0.8})
        figure.line(ellipse({-38, 0}, 7.6 * ring, 11.4 * ring), 0.6, 0x6a3c14, 0.7);
    figure.line("M -38 0 L -34 -9", 0.8, 0x3a200c, 0.8);
}

}  // namespace

void firewood(const Figurine& figure) {
    splitLog(figure.at({4, 6}, 0.95, -14));
    splitLog(figure.at({0, -14}, 0.95, -10));
    splitLog(figure.at({4, 21}, 0.95, -8));
    splitLog(figure.at({-3, 4}, 0.9, -12));
    // The rope goes round the finished stack, so it must follow the last log.
    figure.rod("M 4 -28 C 20 -18 22 22 12 33 M 9 -29 C 25 -18 27 22 17 32", 3, 3, finish::rope);
}

void charcoal(const Figurine& figure) {
    figure.chiselled("M -6 -8 L 8 -30 34 -24 46 2 36 22 8 18 Z", finish::charcoal, 11);
    figure.chiselled("M -48 14 L -38 -8 -6 -20 14 -8 20 14 -2 28 -34 33 Z", finish::charcoal, 10);
    figure.chiselled("M 12 26 L 24 16 40 22 38 35 20 38 Z", finish::charcoal, 7);
    figure.line("M -36 6 L -8 -6 6 -2 M -30 18 L 4 7 M -22 0 L -18 14 M -4 -5 L -2 9 M 16 -18 L 32 -10", 1.1,
                0x000000, 0.8);
    // The first two strokes repeat cracks from the line above, one unit lower, to give them a lit
    // edge. The last two trace the upper edges of the two big lumps and must follow any change to
    // those outlines.
    figure.line("M -36 7 L -8 -5 M -30 19 L 4 8 M -38 -8 L -6 -20 M 8 -30 L 34 -24", 0.8, 0xb8c0d0, 0.65);
}

void chalk(const Figurine& figure) {
    const auto stick = [](const Figurine& one) {
        one.turned("M 3 -44 L 8 -36 8.6 40", finish::chalk);
        // The end's half width of 8.6 matches the last radius of the profile, so the rim meets the
        // side without a step.
        one.solid(ellipse({0, 40}, 8.6, 3.6), finish::chalk, 1);
    };
    stick(figure.at({17, 16}, 0.66, 22));
    stick(figure.at({-5, 0}, 1.05));
}

void herbs(const Figurine& figure) {
    for (const double lean : {-34.0, 33.0, -17.0, 17.0, 0.0}) {
        // The sprigs turn about the point where the rope ties them. Outer ones are shorter: a lean
        // of 34 gives a scale of 0.87, the upright one 1.
        const Figurine sprig = figure.at({0, 27}, 1 - std::abs(lean) / 260, lean);
        sprig.rod("M 0 22 L 0 -66", 2.4, 1.2, finish::leaf);
        for (int pair = 0; pair < 5; ++pair) {
            const double y = -16.0 - pair * 10;
            for (const double side : {-1.0, 1.0}) {
                veinedLeaf(sprig, {0, y}, {side * (14 - pair * 1.4), y - 12}, 4.2,
                           pair % 2 == 0 ? finish::sage : finish::leaf);
            }
        }
        // Buds alternate 1.7 to either side of the stem and shrink from 2.6 to 1.6 as they climb
        // from y = -63 to -75.
        for (int bud = 0; bud < 6; ++bud)
            sprig.ball({bud % 2 * 3.4 - 1.7, -63.0 - bud * 2.4}, 2.6 - bud * 0.2, finish::lavender);
    }
    figure.rod("M -4 25 L 4 24 M -4 28 L 4 27 M 3 27 Q 14 26 15 38", 2.6, 2.6, finish::rope);
}

void mandrakeLeaves(const Figurine& figure) {
    for (const double lean : {-72.0, 70.0, -42.0, 40.0, -14.0, 15.0}) {
        // Leaves that lean further are shorter: at 72 degrees the length is about 33.9, at 14
        // degrees it is 38.
        veinedLeaf(figure, {0, 0}, around(lean, 39 - std::abs(lean) / 14), 8, finish::leaf);
    }
    for (const Point berry : {Point{-6, -9}, Point{5, -12}, Point{0, -5}})
        figure.ball(berry, 3.2, finish::redPaint);
}

void mandrake(const Figurine& figure) {
    for (const Figurine& side : {figure, figure.mirrored()}) {
        side.rod("~ 5 20 11 32 8 42 15 50", 12, 1, finish::root);
        side.rod("~ 9 8 20 12 25 22 33 24", 8, 1, finish::root);
        side.line("M 11 36 Q 18 36 21 42 M 22 15 Q 28 11 32 14", 0.7, 0xc8a070);
    }
    // The body follows the limbs so that it hides where they start.
    figure.solid("~ 0 -15 13 -9 15 4 11 22 0 28 -11 22 -15 4 -13 -9 Z", finish::root, 14);
    figure.engrave(
        "M -9 -2 Q -6 1 -3 -2 M 3 -2 Q 6 1 9 -2 M -3 7 Q 0 5 3 7 M -9 15 Q -2 18 5 16 M -3 22 L 7 21", 1.2);
    // The shift to y = -12 puts the foot of the leaves just below the root's top at -15, so they
    // seem to grow out of it.
    mandrakeLeaves(figure.at({0, -12}));
}

void whiteFlower(const Figurine& figure) {
    figure.rod("~ 0 -14 4 12 1 34 -3 49", 3.2, 3.6, finish::leaf);
    veinedLeaf(figure, {1, 38}, {-30, 16}, 7, finish::sage);
    veinedLeaf(figure, {2, 32}, {32, 12}, 7, finish::sage);
    const Figurine bloom = figure.at({0, -18});
    bloom.glow({0, 0}, 40, 0xe8f0ff, 0.3);
    // The ring turned by 30 degrees is painted first. Its petals, 28.25 long against 32, show in
    // the gaps between the front six, which stand 60 degrees apart.
    for (const double turn : {30.0, 0.0}) {
        for (int petal = 0; petal < 6; ++petal) {
            bloom.solid(leafShape({0, 0}, around(petal * 60 + turn, 32 - turn / 8), 9), finish::petal, 8);
        }
    }
    for (int stamen = 0; stamen < 8; ++stamen) bloom.ball(around(stamen * 45, 6), 2.2, finish::gold);
    bloom.ball({0, 0}, 4.4, finish::amber);
}

void powderFlask(const Figurine& figure, bool glowing) {
    const Shape flask = "M -10 -32 L 10 -32 10 -18 C 48 -6 42 46 12 47 L -12 47 C -42 46 -48 -6 -10 -18 Z";
    // This glow must come before the glass to shine from behind it; the second glow below lies
    // over the contents.
    if (glowing) figure.glow({0, 16}, 58, 0x80ffe0, 0.75);
    figure.wash(flask, 0xb8e0e8, 0.35);
    const Figurine inside = figure.within(flask);
    // The heap runs past the sides and bottom of the flask and is trimmed by the clip, so only its
    // upper edge needs a careful shape.
    inside.solid("~ -44 16 -20 10 0 -1 20 9 44 16 30 56 -30 56 Z", glowing ? finish::luminous : finish::dust,
                 14);
    // The clip keeps the inner half of this stroke, a pale rim 2.5 wide that suggests thick glass.
    inside.line(flask, 5, 0xe0f8ff, 0.4);
    figure.line(flask, 0.9, 0x18303c, 0.8);
    figure.turned("M 10.5 -48 L 11 -46 8.4 -30", finish::paleWood);
    figure.rod("M -11 -33 L 11 -33", 4.6, 4.6, finish::ice);
    figure.rod("M -10 -23 L 10 -24 Q 20 -22 23 -10", 2.4, 2.4, finish::rope);
    figure.wash(taper("M -15 -9 Q -32 2 -29 22", 4.6, 1), 0xffffff, 0.8, 0.5);
    if (!glowing) return;
    figure.glow({0, 22}, 30, 0xffffff, 0.6);
    for (const Point mote : {Point{-12, 20}, Point{14, 30}, Point{8, -6}, Point{36, -18}, Point{-34, -24}})
        figure.sparkle(mote, 8);
}

}  // namespace art::model
