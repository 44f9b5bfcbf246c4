/*
 * Draws hand tools, weapons and gear as layered vector figures about the origin, with y growing
 * downwards. Nothing is kept between calls: each function lays shapes on the figure it is given,
 * and later shapes cover earlier ones, so the order of the calls is the depth order. Figures
 * moved, scaled, turned, mirrored or clipped from the given one let a part be drawn in its own
 * coordinates. A few functions build on others here, as the bundle of arrows and the burning torch
 * do.
 */
#include "items/figures.hpp"

namespace art::model {
namespace {

// Lays slanted turns of cord from top down to bottom, which must be the larger number or nothing
// is drawn. Turns are 2.8 thick but only 2.4 apart, so they overlap and no gap shows. From 24 to
// 42 that gives eight turns, the last at 40.8.
void binding(const Figurine& figure, double top, double bottom, double halfWidth, const Finish& cord) {
    for (double y = top; y <= bottom; y += 2.4) {
        figure.rod(segment({-halfWidth, y + 0.6}, {halfWidth, y - 0.6}), 2.8, 2.8, cord);
    }
}

}  // namespace

void spade(const Figurine& figure) {
    figure.rod("M 0 -36 L 0 14", 5, 5.4, finish::oak);
    figure.rod("M 0 -32 Q -9 -37 -8.5 -47 M 0 -32 Q 9 -37 8.5 -47", 3, 3, finish::iron);
    figure.rod("M -8 -47 L 8 -47", 4.8, 4.8, finish::oak);
    const Shape blade = "M -14 14 L 14 14 14 32 Q 13 44 0 51 Q -13 44 -14 32 Z";
    figure.solid(blade, finish::steel, 2);
    // This wash and the next reach past the blade's outline, so the clip is what gives them a
    // clean edge.
    figure.within(blade).wash("M 0 14 L 15 14 15 52 0 52 Z", 0x18202c, 0.3, 1);
    figure.within(blade).wash("~ -16 40 -6 38 3 43 14 38 10 54 -12 54 Z", 0x5a3c1c, 0.6, 2);
    figure.rod("M -13.5 14 L 13.5 14", 2.6, 2.6, finish::iron);
    // A turned part is given as half a profile: x is the distance from the axis and y the place
    // along it.
    figure.turned("M 3.4 3 L 3.8 16 0.4 32", finish::iron);
    figure.ball({0, 8}, 1, finish::steel);
}

void trowel(const Figurine& figure) {
    const Shape blade = "M 0 -50 Q 17 -28 15 -6 Q 8 0 0 0 Q -8 0 -15 -6 Q -17 -28 0 -50 Z";
    figure.hollow(blade, finish::steel, 15);
    figure.line(blade, 0.8, 0xe8eef2, 0.7);
    // The two widths belong to the start and the end of the path, so this rod thickens from 2 at
    // the blade to 5 at the handle.
    figure.rod("M 0 -15 L 0 14", 2, 5, finish::iron);
    figure.turned("~ 4.5 15 6 23 7.6 38 6 47 0.5 50", finish::oak);
    figure.turned("M 4.4 10 L 5.4 18", finish::brass);
    figure.hollow(disc({0, 43}, 2), finish::darkWood, 2);
}

// The head goes on after the handle and its binding, so that it crosses in front of the wood. The
// iron collar then covers the crossing, and the brass rivet sits on the collar.
void pickaxe(const Figurine& figure) {
    figure.turned("~ 3.8 -46 3.2 -20 3 20 4.2 46 2.5 50", finish::oak);
    binding(figure, 24, 42, 2.8, finish::leather);
    figure.chiselled("M -43 -19 Q -26 -42 0 -42 Q 24 -42 41 -27 L 39 -20 Q 20 -32 0 -31 Q -22 -32 -43 -19 Z",
                     finish::steel, 5);
    figure.solid(rounded({0, -36}, 12, 16, 2), finish::iron, 3);
    figure.ball({0, -36}, 1.8, finish::brass);
}

void pryBar(const Figurine& figure) {
    figure.rod("M 2 36 L 2 -30 C 2 -52 -20 -50 -21 -33", 6.4, 6.4, finish::iron);
    // Slightly wider than the iron bar beneath, 6.8 against 6.4, so the paint hides the bar's
    // edges along this stretch.
    figure.rod("M 2 24 L 2 -20", 6.8, 6.8, finish::redPaint);
    figure.chiselled("M -1.2 34 L 5.2 34 11 48 3 51 Z", finish::steel, 2);
    figure.chiselled("M -24.2 -35 L -17.8 -35 -15 -21 -20 -27 -24 -20 Z", finish::steel, 1.8);
}

void pruningKnife(const Figurine& figure) {
    figure.chiselled("M 5 4 L 7 -22 C 8 -50 -18 -56 -27 -33 C -14 -40 -6 -32 -6 -20 L -5 4 Z", finish::steel,
                     4);
    // The highlight repeats the curve of the blade's inner edge, so a change to that edge has to
    // be made here too.
    figure.line("M -26 -34 C -14 -40 -6 -32 -6 -20 L -5 0", 1, 0xffffff, 0.8);
    figure.solid("M -6 6 L 6 6 Q 10 28 6 44 Q 0 53 -10 48 Q -12 44 -7 39 Q -3 24 -6 6 Z", finish::oak, 6);
    figure.turned("M 6.2 1 L 7 3 7 9", finish::brass);
    for (const Point rivet : {Point{1, 18}, Point{1.5, 29}, Point{-0.5, 41}})
        figure.ball(rivet, 1.7, finish::brass);
}

void crank(const Figurine& figure) {
    figure.rod("M -40 -26 L -12 -26", 8, 8, finish::iron);
    figure.chiselled(rounded({-40, -26}, 17, 15, 1), finish::steel, 3);
    figure.rod("M -14 -26 C 8 -26 -12 26 10 26 L 46 26", 9, 7, finish::iron);
    figure.solid(rounded({-25, -26}, 5, 16, 2), finish::brass, 2.5);
    // The grip is drawn upright and turned a quarter, so its length of 36 lies along the arm from
    // x = 12 to x = 48. The ball at 48 closes its outer end.
    const Figurine grip = figure.at({30, 26}, 1, 90);
    grip.turned("~ 3 -18 8.5 -14 9.5 -5 7 8 7 15", finish::oak);
    grip.turned("M 7.6 13 L 7.6 18", finish::brass);
    figure.ball({48, 26}, 3, finish::brass);
}

void grapplingHook(const Figurine& figure) {
    // Three loops of rope, each moved by (3, 2.5) from the last, so the last drawn lies in front.
    for (int turn = 0; turn < 3; ++turn) {
        figure.rod(ellipse({10.0 + turn * 3, 31.0 + turn * 2.5}, 25, 12), 4.4, 4.4, finish::rope);
    }
    figure.rod("M 0 -36 Q 7 -54 11 -34", 4.4, 2, finish::iron);
    // Each arm is drawn once and mirrored for the other side. The shank comes after both, so that
    // it covers their roots at y = -30.
    for (const Figurine& side : {figure, figure.mirrored()}) {
        side.rod("M 0 -30 C 6 -52 33 -48 31 -22", 6, 4, finish::steel);
        side.chiselled("M 25 -26 L 31 -24 37 -27 30 -11 Z", finish::steel, 2.5);
    }
    figure.rod("M 0 -38 L 0 4", 7.5, 6, finish::steel);
    figure.turned("M 5.4 -27 L 5.4 -22", finish::iron);
    figure.solid(hoop({0, 10}, 8, 4), finish::steel, 2);
    figure.rod("M 0 13 C -4 22 -22 22 -24 34 Q -25 44 -34 46", 4.6, 4.6, finish::rope);
    binding(figure.at({-2, 0}), 16, 21, 2.5, finish::rope);
}

void magnet(const Figurine& figure) {
    const Shape body =
        "M -34 42 L -38 -6 C -40 -58 40 -58 38 -6 L 34 42 13 42 17 -6 C 18 -31 -18 -31 -17 -6 L -13 42 Z";
    // A copy moved a little down and to the right shows as the thickness of the metal. It must be
    // painted before the front face, or it would cover it.
    figure.at({3, 2.5}).solid(body, finish::iron, 2);
    figure.solid(body, finish::redPaint, 4);
    // The whole body is drawn again in steel but clipped to a band 24 high around y = 34, which
    // makes the tips start at y = 22. The engraved marks below run along that same height, so the
    // two must move together.
    figure.within(rounded({0, 34}, 90, 24, 0)).solid(body, finish::steel, 4);
    figure.engrave("M -35 22 L -15 22 M 15 22 L 35 22", 0.9);
}

void horseshoe(const Figurine& figure, const Finish& metal) {
    const Shape shoe =
        "M -17 44 L -33 44 -32 36 C -62 -18 -28 -45 0 -45 C 28 -45 62 -18 32 36 L 33 44 17 44 "
        "16 33 C 40 -10 20 -27 0 -27 C -20 -27 -40 -10 -16 33 Z";
    figure.at({1.5, 2.5}).solid(shoe, finish::iron, 2);
    figure.solid(shoe, metal, 3);
    for (const Figurine& side : {figure, figure.mirrored()}) {
        side.engrave("M 10 -35 C 32 -29 42 -6 29 24", 1.3);
        // Only the right-hand nails are listed; the mirrored pass adds the others, making eight.
        for (const Point nail : {Point{19, -30.5}, Point{32, -15}, Point{35, 2}, Point{31.5, 18}}) {
            side.hollow(rounded(nail, 4.2, 5, 1), finish::charcoal, 1.5);
        }
        // The heel block spans x 17 to 33 and y 36 to 44, which matches the end of the shoe's own
        // outline.
        side.chiselled(rounded({25, 40}, 16, 8, 1), metal, 2);
    }
}

void woodenLever(const Figurine& figure) {
    figure.turned("M 4 34 L 4 50", finish::darkWood);
    figure.turned("~ 4 -36 6.5 -22 7.4 0 6.5 22 5.5 34", finish::paleWood);
    figure.engrave("~ 0 -26 2 -14 -2 0 2 14 0 28", 0.9);
    for (int sprig = 0; sprig < 6; ++sprig) {
        // Sprigs climb in steps of 8.4 from y = -16 to y = 26 and point upwards, even ones to the
        // right and odd ones to the left.
        const double y = -16.0 + sprig * 8.4;
        figure.solid(leafShape({0, y}, {sprig % 2 == 0 ? 7.5 : -7.5, y - 10}, 2.8), finish::leaf, 2);
    }
    for (const double y : {-33.0, 33.0}) figure.solid(rounded({0, y}, 14, 4.4, 2), finish::brass, 2.2);
    figure.ball({0, -42}, 8.5, finish::paleWood);
}

void rustyLever(const Figurine& figure) {
    figure.rod("M 3 -20 Q 12 -26 11 -44", 3, 3.6, finish::rust);
    figure.rod("M 7 -21 L 7 24", 1.8, 1.8, finish::iron);
    figure.solid("M -3.4 -24 L 3.4 -24 5 34 -5 34 Z", finish::rust, 2);
    figure.turned("~ 1 -50 4.6 -46 5 -36 3.4 -25", finish::rust);
    for (const double y : {-21.0, 20.0}) {
        figure.solid(rounded({2, y}, 15, 5, 1.5), finish::iron, 2);
        figure.ball({0, y}, 1.5, finish::steel);
    }
    figure.solid(disc({0, 39}, 11) + rounded({0, 39}, 8, 8, 0.5), finish::rust, 2.5);
}

void woodenGear(const Figurine& figure) {
    Shape wheel = cog({0, 0}, 48, 38, 12);
    // The four quarter-turned pieces become part of the one wheel shape, so the dark copy behind
    // and the pale one in front both carry them.
    for (int gap = 0; gap < 4; ++gap)
        wheel = wheel + Shape("M 6 -14 L 6 -27 Q 23 -23 27 -6 L 14 -6 Z").turnedBy(gap * 90);
    figure.at({1.5, 2.5}).solid(wheel, finish::darkWood, 1);
    figure.solid(wheel, finish::paleWood, 2);
    figure.engrave(disc({0, 0}, 35.5), 0.7);
    // At radius 31.5 the pegs run between the spoke pieces, which end near 27.7, and the engraved
    // ring at 35.5.
    for (int peg = 0; peg < 8; ++peg) figure.ball(around(peg * 45, 31.5), 1.8, finish::iron);
    figure.solid(disc({0, 0}, 12), finish::iron, 2.5);
    figure.hollow(rounded({0, 0}, 10, 10, 1), finish::charcoal, 2);
}

void bellows(const Figurine& figure) {
    const Shape board =
        "M -6 -26 C -12 -12 -27 -4 -27 12 C -27 26 -12 29 -5 32 L -5 46 Q 0 53 5 46 L 5 32 "
        "C 12 29 27 26 27 12 C 27 -4 12 -12 6 -26 Z";
    // Turns a board about the nozzle end at (0, -26) and not about the figure's middle: the outer
    // step moves there and turns, the inner one moves back. The point (0, -26) itself therefore
    // stays where it is at any angle.
    const auto openedBy = [&](double angle) { return figure.at({0, -26}, 1, -angle).at({0, 26}); };
    openedBy(17).solid(board, finish::darkWood, 2);
    // The folds are painted from the widest angle to the narrowest, between the back board at 17
    // degrees and the front one at 0. Each then covers part of the one behind; in the other order
    // the widest would hide the rest.
    for (const double fold : {13.0, 8.5, 4.0}) {
        openedBy(fold).solid("M -5 -26 C -12 -12 -27 -4 -27 12 C -27 36 28 36 28 12 C 28 -4 12 -12 5 -26 Z",
                             finish::redLeather, 4);
    }
    figure.turned("M 1.8 -51 L 2.8 -49 2.4 -46 5.6 -29 7.4 -28 7.4 -23", finish::brass);
    figure.solid(board, finish::oak, 3);
    figure.solid(rounded({0, -22}, 17, 6, 1), finish::leather, 2);
    // Eleven studs 28 degrees apart run from 40 to 320 degrees, which leaves a gap of 80 degrees
    // around angle 0.
    for (int stud = 0; stud < 11; ++stud)
        figure.ball(Point{0, 8} + around(stud * 28 + 40, 19.5), 1.4, finish::brass);
    figure.chiselled(star({0, 8}, 11, 5.5, 8), finish::brass, 4);
    figure.hollow(disc({0, 8}, 2.6), finish::charcoal, 1);
}

void bow(const Figurine& figure) {
    figure.line("M 9 -47 L 9 47", 0.9, 0xf0e4c0);
    // Both limbs start at the grip and end at the tip, because the first width, 5.6, belongs to
    // the start of the path and the second, 2.2, to its end.
    figure.rod("~ -9 0 -11 -14 -5 -30 7 -43 8 -50", 5.6, 2.2, finish::oak);
    figure.rod("~ -9 0 -11 14 -5 30 7 43 8 50", 5.6, 2.2, finish::oak);
    binding(figure.at({-9.3, 0}), -6, 7, 2, finish::redLeather);
    for (const double y : {-49.0, 49.0}) figure.ball({8, y}, 1.9, finish::brass);
}

void arrow(const Figurine& figure) {
    figure.rod("M 0 -38 L 0 49", 2.5, 2.5, finish::paleWood);
    figure.chiselled("M 0 -51 L 5.5 -35 0 -38 -5.5 -35 Z", finish::steel, 4);
    for (const Figurine& side : {figure, figure.mirrored()}) {
        side.solid("M 1 25 Q 6 28 6.5 35 L 6.5 48 1 43 Z", finish::crimson, 2);
        side.line("M 1 33 L 6.3 37.5", 1.5, 0xf4e8d0, 0.9);
    }
}

void arrows(const Figurine& figure) {
    // All three lean about the origin, so they cross where the binding goes. The upright one comes
    // last to lie on top.
    for (const double lean : {-14.0, 14.0, 0.0}) arrow(figure.at({0, 0}, 1, lean));
    binding(figure, -2, 3, 3.4, finish::leather);
}

void telescope(const Figurine& figure) {
    figure.turned("M 4.6 28 L 4.6 45 6 46 6 49 3 50", finish::brass);
    figure.turned("M 6.4 6 L 6.4 27 7.4 27.5 7.4 31", finish::brass);
    // The tubes are painted from the narrow eyepiece to the wide end, so each wider one covers the
    // end of the tube that slides into it.
    figure.turned("M 9.6 -36 L 8.4 6", finish::redLeather);
    figure.engrave("M 3 -33 L 2.6 2", 0.5);
    figure.turned("M 9.2 3 L 9.6 5 9.2 10", finish::brass);
    figure.turned("M 12 -47 L 12 -43 10.6 -42 10.6 -35 11.4 -34 10 -31", finish::brass);
    // The ellipse is as wide as the tube's mouth, radius 12, and turns the flat end into a round
    // opening. The smaller one on top leaves a brass rim.
    figure.solid(ellipse({0, -47}, 12, 4), finish::brass, 2);
    figure.solid(ellipse({0, -47}, 9.4, 2.6), finish::ice, 2.6);
}

void divingHelmet(const Figurine& figure) {
    figure.rod("M 20 -24 C 52 -44 54 0 42 30", 7, 7, finish::hose);
    figure.solid("M -24 16 L 24 16 Q 42 22 42 36 Q 0 58 -42 36 Q -42 22 -24 16 Z", finish::copper, 10);
    figure.rod("M -40 35 Q 0 55 40 35", 5, 5, finish::brass);
    // The bolts sit exactly on the brass curve above: 45 in the middle, 43.4 at 16 units out and
    // 38.6 at 32. A change to that curve needs a new formula here.
    for (int bolt = -2; bolt <= 2; ++bolt)
        figure.ball({bolt * 16.0, 45 - bolt * bolt * 1.6}, 2.4, finish::bronze);
    figure.turned("M 5 -49 L 7 -47 4 -45 7 -40", finish::brass);
    for (const double x : {-32.0, 32.0}) figure.solid(rounded({x, -9}, 11, 24, 4), finish::brass, 4);
    figure.ball({0, -10}, 33, finish::copper);
    figure.rod("M -23 18 Q 0 29 23 18", 7, 7, finish::brass);
    const Figurine port = figure.at({-2, -9});
    port.solid(disc({0, 0}, 18), finish::deepWater, 18);
    port.rod("M -6 -17 L -6 17 M 6 -17 L 6 17 M -17 0 L 17 0", 1.9, 1.9, finish::brass);
    port.solid(hoop({0, 0}, 22, 16), finish::brass, 3);
    // Radius 19 is the middle of the brass ring, which runs from 16 to 22.
    for (int bolt = 0; bolt < 8; ++bolt) port.ball(around(bolt * 45, 19), 1.4, finish::bronze);
}

void unlitTorch(const Figurine& figure) {
    figure.turned("~ 6 -24 4.6 0 3.6 30 2.8 48 1 50", finish::oak);
    figure.turned("~ 3 -49 9 -45 10.5 -34 8 -20", finish::charcoal);
    // The wraps are 6 thick and 4.8 apart, so they overlap, and the alternating tilt keeps them
    // from looking ruled.
    for (int wrap = 0; wrap < 5; ++wrap) {
        const double y = -43.0 + wrap * 4.8;
        const double tilt = wrap % 2 == 0 ? 2.6 : -1.2;
        figure.rod(segment({-7.4, y + tilt}, {7.4, y - tilt}), 6, 6, finish::sacking);
    }
    figure.turned("M 9.4 -21 L 9.4 -17 5.6 -11", finish::iron);
    binding(figure, 18, 30, 2.8, finish::leather);
}

// Reuses the unlit torch at 0.8 of its size, moved down to make room for the flame. The scorching
// is given in the torch's own coordinates so that it stays on the head, while the flame is placed
// on the full-size figure and painted last.
void litTorch(const Figurine& figure) {
    const Figurine torch = figure.at({0, 10}, 0.8);
    unlitTorch(torch);
    torch.wash(ellipse({0, -39}, 10, 9), 0x501000, 0.7, 2);
    tongueOfFlame(figure.at({0, -31}, 0.42));
}

void flintAndSteel(const Figurine& figure) {
    figure.rod("~ 6 -18 12 -24 4 -32 -10 -24 -4 -2 18 22 38 28 44 14 35 9 31 15", 5, 5, finish::steel);
    figure.rod("M -8 -10 Q 6 16 30 28", 9, 9, finish::steel);
    const Shape stone = "M -46 18 L -36 -6 -14 -12 4 8 8 30 -12 44 -38 38 Z";
    figure.chiselled(stone, finish::flint, 11);
    // The chalk patch runs past the left edge of the stone, and the clip trims it to the stone's
    // outline.
    figure.within(stone).solid("~ -50 14 -38 12 -32 28 -18 38 -14 48 -46 44 Z", finish::chalk, 3);
    figure.line("M -26 0 Q -18 10 -8 6 M -22 14 Q -12 22 -2 17", 0.7, 0xc8d4e0, 0.5);
}

}  // namespace art::model
