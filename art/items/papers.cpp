#include "items/figures.hpp"

// The clue items show what kind of clue they hold but never the answer: that is the clue picture's job.
namespace art::model {
namespace {

constexpr uint32_t ink = 0x4a2c14;

void scroll(const Figurine& figure) {
    const Shape sheet = "M -33 -40 L 35 -40 Q 31 -14 34 4 L 31 7 34 10 35 40 -35 40 Q -31 0 -33 -40 Z";
    figure.solid(sheet, finish::parchment, 3);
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
    for (int nail = -2; nail <= 2; ++nail)
        figure.wash(disc(Point{0, -1} + around(nail * 50, 15.5), 1.2), 0xecdcb0);
    figure.line("M -22 28 L 22 28", 0.9, ink, 0.6);
}

void knightParchment(const Figurine& figure) {
    scroll(figure);
    figure.wash("M 0 -20 C 2 -34 20 -32 22 -18 Q 12 -26 0 -20 Z", 0x9c2020, 0.9);
    figure.wash("M -16 24 L -14 14 -17 -4 C -17 -26 17 -26 17 -4 L 14 14 16 24 Q 0 30 -16 24 Z", ink, 0.88);
    figure.line("M -13 -4 L 13 -4 M -8 3 L -7 14 M -2.7 3 L -2.5 16 M 2.7 3 L 2.5 16 M 8 3 L 7 14", 2.2,
                0xecdcb0);
}

void bellPiece(const Figurine& figure) {
    const Shape fragment =
        "M -46 26 L -36 4 -39 -8 -22 -20 -16 -38 0 -30 14 -42 24 -20 38 -12 36 4 47 24 Q 0 48 -46 26 Z";
    figure.at({1.5, 3}).solid(fragment, finish::copper, 1);
    figure.chiselled(fragment, finish::bronze, 2.5);
    const Figurine face = figure.within(fragment);
    face.wash(ellipse({14, -24}, 18, 11), 0x4c9c80, 0.5, 5);
    face.rod("M -48 22 Q 0 44 48 20", 6, 6, finish::bronze);
    face.rod("M -44 -12 Q 0 4 44 -14", 3, 3, finish::bronze);
    for (int roundel = -2; roundel <= 2; ++roundel) {
        face.solid(hoop({roundel * 15.0, 13 - roundel * roundel * 1.3}, 6, 3), finish::brass, 1.5);
    }
}

void throneTablet(const Figurine& figure) {
    figure.chiselled("M -49 -22 L -44 -27 40 -27 49 -19 49 25 -42 27 -49 21 Z", finish::greenStone, 4);
    for (const double x : {-29.0, 0.0, 29.0}) {
        const Figurine square = figure.at({x, 0});
        square.hollow(rounded({0, 0}, 25, 25, 1), finish::slate, 2);
        square.rod("M -8 0 L 0 -8 8 0 0 8 Z", 2.2, 2.2, finish::gold);
    }
}

void dotTablet(const Figurine& figure) {
    figure.chiselled("M -43 -38 L -38 -43 43 -43 43 34 35 43 -43 43 Z", finish::slate, 4);
    figure.engrave(rounded({0, 0}, 70, 70, 2), 1);
    for (int row = -2; row <= 2; ++row) {
        for (int column = -2; column <= 2; ++column)
            figure.ball({column * 13.0, row * 13.0}, 3.4, finish::gold);
    }
}

}  // namespace art::model
