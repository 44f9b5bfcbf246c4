/*
 * Paints three parchments, each on the same scroll, with its own picture laid over it. Pale
 * details follow the dark shapes they are cut from, in the tone of bare parchment, so they look
 * like gaps in the ink.
 */
#include "items/figures.hpp"

// The parchments show what kind of clue they hold but never the answer: that is the clue picture's job.
namespace art::model {
namespace {

constexpr uint32_t ink = 0x4a2c14;

void scroll(const Figurine& figure) {
    const Shape sheet = "M -33 -40 L 35 -40 Q 31 -14 34 4 L 31 7 34 10 35 40 -35 40 Q -31 0 -33 -40 Z";
    figure.solid(sheet, finish::parchment, 3);
    // The clip keeps the inner half of the stroke, a browned border 3.5 wide.
    figure.within(sheet).line(sheet, 7, 0x9a6428, 0.22);
    for (const double y : {-40.0, 40.0}) {
        figure.at({0, y}, 1, 90).turned("M 6 -38 L 6 38", finish::parchment);
        figure.hollow(ellipse({38, y}, 2.6, 5.6), finish::oak, 2);
    }
}

}  // namespace

void graveRubbing(const Figurine& figure) {
    scroll(figure);
    figure.wash("M -21 30 L -21 -12 C -21 -38 21 -38 21 -12 L 21 30 Z", 0x241e1c, 0.82, 2);
    figure.wash("M 3 -24 C -12 -24 -12 -3 3 -3 C -5 -8 -5 -19 3 -24 Z", 0xecdcb0);
    figure.wash("M -8 2 L 8 2 1 13 8 24 -8 24 -1 13 Z", 0xecdcb0);
}

void horseshoeParchment(const Figurine& figure) {
    scroll(figure);
    figure.line("M -11 20 C -34 -28 34 -28 11 20", 7.5, ink, 0.9);
    // Nails sit at -100, -50, 0, 50 and 100 degrees, which leaves the open end at the bottom free.
    for (int nail = -2; nail <= 2; ++nail)
        figure.wash(disc(Point{0, -1} + around(nail * 50, 15.5), 1.2), 0xecdcb0);
    figure.line("M -22 28 L 22 28", 0.9, ink, 0.6);
}

void knightParchment(const Figurine& figure) {
    scroll(figure);
    figure.wash("M 0 -20 C 2 -34 20 -32 22 -18 Q 12 -26 0 -20 Z", 0x9c2020, 0.9);
    // The helmet follows the plume and covers its foot.
    figure.wash("M -16 24 L -14 14 -17 -4 C -17 -26 17 -26 17 -4 L 14 14 16 24 Q 0 30 -16 24 Z", ink, 0.88);
    figure.line("M -13 -4 L 13 -4 M -8 3 L -7 14 M -2.7 3 L -2.5 16 M 2.7 3 L 2.5 16 M 8 3 L 7 14", 2.2,
                0xecdcb0);
}

}  // namespace art::model
