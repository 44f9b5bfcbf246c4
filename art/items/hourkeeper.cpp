/*
 * Builds a clock, an hourglass and a flame by laying simple shapes over one another from back to
 * front, so the order of calls decides what hides what. The clock paints its mirrored frame and
 * turned base first, then sets a small hourglass and two dials on them, each modelled at full size
 * and scaled down. Its running flag goes on to both dials, which change their colours and hands
 * but not their layout. The flame stands apart and shares nothing with the clock.
 */
#include "items/figures.hpp"

namespace art::model {
namespace {

// The outline points up and is 30 long from its pivot at (0, 0), so length / 30 gives the scale. A
// length of 39 scales by 1.3, which widens the hand as well.
void hand(const Figurine& dial, double angle, double length) {
    dial.at({0, 0}, length / 30, angle)
        .chiselled("M 0 -30 L 3.6 -20 1.2 -17 1.8 6 0 9 -1.8 6 -1.2 -17 -3.6 -20 Z", finish::gold, 2);
}

/// Day above and night below, with the sun's hand stuck in the afternoon until the works are going.
void dayDial(const Figurine& dial, bool running) {
    dial.solid(cog({0, 0}, 50, 47, 48), finish::brass, 4);
    dial.solid(disc({0, 0}, 43), finish::ivory, 2);
    for (int tick = 0; tick < 60; ++tick) {
        // Sixty ticks of 6 degrees close the circle. Every fifth starts at 33.5 instead of 38 and
        // is thicker, and both kinds end at 41, just inside the ivory's edge at 43.
        const bool hour = tick % 5 == 0;
        dial.line(segment(around(tick * 6, hour ? 33.5 : 38), around(tick * 6, 41)), hour ? 2 : 0.6,
                  0x3a2410);
    }
    const Figurine sky = dial.within(disc({0, 0}, 31));
    sky.gradient(disc({0, 0}, 32), {0, -30}, running ? 0x6a4c9c : 0x3c8cc8, {0, 4},
                 running ? 0xff9850 : 0xf8e0a0);
    // The sun must come before the ground. Running, it sits at y = 0 with radius 10 and the ground
    // hides its lower part; stopped, its lowest point is at -5, clear of the horizon.
    sky.chiselled(star(running ? Point{17, 0} : Point{12, -15}, 10, 5.5, 12), finish::gold, 4);
    sky.solid("M -36 4 Q -18 -6 0 2 Q 18 8 36 0 L 36 40 -36 40 Z", finish::midnight, 2);
    sky.solid("M -12 9 C -23 10 -22 25 -10 24 C -17 21 -17 13 -12 9 Z", finish::pewter, 1.5);
    for (const Point point : {Point{2, 22}, Point{13, 14}, Point{19, 20}, Point{-3, 13}})
        sky.wash(star(point, 2.4, 0.9, 4), 0xfff0b0);
    // The ring covers radii 30.5 to 32.5 and so hides the edge of the sky, which is clipped at 31.
    dial.rod(disc({0, 0}, 31.5), 2, 2, finish::gold);
    // The short hand tells hours and the long one minutes. Running, 225 / 30 = 7.5 and 180 / 6 =
    // 30 give half past seven; stopped, they show four o'clock. Change both angles together to
    // keep a possible time.
    hand(dial, running ? 225 : 120, 27);
    hand(dial, running ? 180 : 0, 39);
    dial.ball({0, 0}, 4, finish::ruby);
    dial.wash("M -38 -10 Q -32 -34 -8 -39 Q -26 -26 -31 -6 Z", 0xffffff, 0.35, 1);
}

/// The second dial, which points to somewhere else.
void wayDial(const Figurine& dial, bool running) {
    dial.solid(disc({0, 0}, 50), finish::brass, 9);
    dial.hollow(disc({0, 0}, 39), running ? finish::turquoise : finish::midnight, 8);
    dial.chiselled(star({0, 0}, 34, 9, 4), finish::pewter, 9);
    dial.at({0, 0}, 1, running ? 55 : 180).chiselled("M 0 -42 L 9 0 0 16 -9 0 Z", finish::redPaint, 8);
    dial.ball({0, 0}, 7, finish::gold);
}

}  // namespace

void hourglass(const Figurine& figure) {
    const Shape bulbs =
        "M -19 -40 C -24 -12 -3 -8 -3 0 C -3 8 -24 12 -19 40 L 19 40 C 24 12 3 8 3 0 C 3 -8 24 -12 19 -40 Z";
    figure.solid(bulbs, finish::ice, 10);
    // The sand's outline is wider and deeper than the glass, and the clip trims it to the curve of
    // the bulbs. Its stream is 2 wide, within the neck's 6.
    figure.within(bulbs).solid("M -22 -22 L 22 -22 1 2 1 22 22 36 22 42 -22 42 -22 36 -1 22 -1 2 Z",
                               finish::amber, 5);
    figure.wash(taper("M -13 -36 Q -15 -22 -8 -13", 3.4, 1), 0xffffff, 0.8);
    for (const double x : {-26.0, 26.0})
        figure.at({x, 0}).turned("~ 2 -42 3.6 -26 2 -6 4.4 0 2 6 3.6 26 2 42", finish::gold);
    // The end plates come last because they cover the ends of the glass at 40 and of the pillars
    // at 42.
    for (const double y : {-44.0, 44.0}) figure.solid(rounded({0, y}, 66, 9, 4), finish::gold, 4.5);
}

void hourkeeper(const Figurine& figure, bool running) {
    if (running) figure.glow({0, 0}, 62, 0xffc860, 0.5);
    for (const Figurine& side : {figure, figure.mirrored()}) {
        side.solid(cog({21, -19}, 11, 8.6, 12) + disc({21, -19}, 3), finish::copper, 1.2);
        side.solid(cog({26, 17}, 8, 6, 9) + disc({26, 17}, 2), finish::bronze, 1);
        side.rod("~ 12 38 24 35 33 22 35 2 31 -8 35 -13 39 -9", 3.6, 1.8, finish::brass);
        side.rod("~ 5 -29 13 -32 15 -38 11 -39", 2.2, 1.2, finish::brass);
        side.solid(ellipse({23, 47.5}, 6, 2.8), finish::bronze, 2.8);
    }
    figure.turned("~ 9 20 10 30 17 37 26 40", finish::brass);
    figure.turned("M 27 39 L 29 41 29 45 31 46.5", finish::brass);
    // Five gems 10 apart from -20 end at 20, centred on the base. Another gem needs a new start or
    // step.
    double x = -20;
    for (const Finish& gem :
         {finish::ruby, finish::amber, finish::emerald, finish::sapphire, finish::amethyst}) {
        figure.ball({x, 42.8}, 2.3, gem);
        x += 10;
    }
    figure.solid(hoop({0, -47}, 3.4, 1.9), finish::gold, 0.8);
    // Each of these overlaps the one before: the hourglass ends near y = -27, the big dial spans
    // -29 to 27, and the small dial starts near 23.
    hourglass(figure.at({0, -36}, 0.19));
    dayDial(figure.at({0, -1}, 0.56), running);
    wayDial(figure.at({0, 31}, 0.165), running);
}

void tongueOfFlame(const Figurine& figure) {
    const Shape tongue =
        "M 0 36 C -34 34 -36 4 -20 -18 Q -18 -4 -12 -4 C -14 -26 -2 -34 2 -54 C 8 -34 18 -28 16 -10 "
        "Q 22 -12 23 -22 C 38 4 32 34 0 36 Z";
    figure.glow({0, 0}, 85, 0xff8c20, 0.6);
    figure.wash(tongue, 0xf05410, 0.92, 2);
    // The same tongue at 0.74 and 0.44 is shifted down so that the feet stay close, at about y =
    // 36, 35.6 and 33.8, while the tips drop from -54 to -31 and -6.
    figure.at({0, 9}, 0.74).wash(tongue, 0xffb028, 1, 3);
    figure.at({0, 18}, 0.44).wash(tongue, 0xfff8c8, 1, 5);
}

}  // namespace art::model
