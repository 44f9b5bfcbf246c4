/*
 * Draws two scenes that share one number: a gate lock with four digit windows, and a church hymn
 * board that spells the number out. Both read solutions::windmillBasementPuzzle and set
 * signs[wheel] above each digit, so a sign on the board leads to the wheel under the same sign.
 * The lock scene is written with holes for its windows, while the digits, their shading and the
 * pressed button go out as separate pictures to lie under or over it.
 */
#include "puzzles/basement_wheels.hpp"

#include "puzzles/close_up.hpp"

namespace art {
namespace {

constexpr Area caseArea{511, 376, 772, 460};
constexpr double digitPitch = 86, upButtonY = 269, downButtonY = 468;
constexpr std::array signs{Emblem::bird, Emblem::fish, Emblem::star, Emblem::bell};
constexpr Ramp ivory{0xa89468, 0xdccca0, 0xf4ecd0};

// The step of 164 puts the centres at 265, 429, 593 and 757, even about the case's middle at 511.
Area window(int wheel) {
    return {265 + 164 * wheel, 368, 96, 88};
}

void digitCard(Canvas& c, Area card, int digit, double size) {
    paint(c, box(card), [](Point p) { return ivory(0.35 + fbm(p.x / 30, p.y / 20) * 0.7); });
    text(c, std::to_string(digit), card.centre(), {.font = "Noto Serif Bold", .size = size}, rgb(0x24140c));
}

// Digits 0 to 9 run down the strip 86 apart, with 6 units spare at either end: digit 0 is centred
// at 49 and digit 9 at 823. paintLock() relies on these figures to line a digit up with its
// window.
Canvas digitStrip() {
    Canvas c(110, 10 * digitPitch + 12);
    fill(c, box(c.area()), ivory(0.6));
    for (int digit = 0; digit <= 9; ++digit)
        digitCard(c, {55, 6 + (digit + 0.5) * digitPitch, 110, digitPitch}, digit, 68);
    for (const double x : {13, 97}) line(c, {{x, 0}, {x, c.area().bottom()}}, 2, redInk, 0.7);
    return c;
}

// Makes the flat strip look like a drum.
Canvas drumShading() {
    Canvas c = Canvas::centred(window(0).width, window(0).height);
    paint(c, box(c.area()), [](Point p) {
        // Taking the larger of the two shades, not their sum, keeps the corners from going darker
        // than 0.85. The 3 moves the clear band just below the middle, so the top edge is the
        // darker one.
        return Paint{rgb(0x140c08),
                     std::max(0.85 * ease(14, 50, std::abs(p.y - 3)), 0.6 * ease(-34, -50, p.x))};
    });
    return c;
}

Canvas lockCase() {
    Relief r(caseArea.grown(4));
    const Stuff brass = stuff::brass();
    r.slab(roundedBox(caseArea, 26), stuff::iron(), 16, 7);
    moulding(r, closed(roundedBox(caseArea.grown(-14), 16)), 7, brass);
    cornerRivets(r, caseArea.grown(-42), 10, brass);
    emboss(r, Emblem::windmill, {{511, 556}, 60}, brass);
    for (const double x : {340, 682}) flourish(r, {x, 556}, 220, brass);
    for (int wheel = 0; wheel < 4; ++wheel) {
        const double x = window(wheel).x;
        emboss(r, signs[wheel], {{x, 196}, 50}, stuff::gold());
        r.slab(roundedBox({x, 368, 132, 284}, 30), stuff::bronze(), 20, 4);
        r.slab(roundedBox(window(wheel).grown(8), 7), brass, 26, 4);
        for (const double y : {upButtonY, downButtonY}) {
            r.raise(circle({x, y}, 37), -8, 2);
            r.mound(circle({x, y}, 33), brass, 20, 10, 10);
            const Outline arrow = turned(polygon({x, y}, 20, 3), y == upButtonY ? 0 : pi, {x, y});
            r.mount(arrow, stuff::enamel(rgb(0x701818)), -2, 2);
        }
    }
    return r.lit();
}

void paintLock(Output& out) {
    const std::string scene = "images/scenes/scene_windmill_basement_puzzle.png",
                      folder = "images/puzzles/windmill_basement/";
    // What lies beyond the gate is dark and out of focus, which also keeps this large PNG small.
    Canvas c = masonryBackdrop(tones::greyStone * Colour{0.3, 0.36, 0.44}, 0.05).lit();
    blur(c, 9);
    Relief gate;
    for (double x = 51; x < 1024; x += 115) gate.slab(box({x, 384, 30, 800}), stuff::iron(), 12, 15);
    for (const double y : {84, 680}) {
        gate.slab(box({512, y, 1100, 46}), stuff::iron(), 20, 4);
        for (double x = 51; x < 1024; x += 115) rivet(gate, {x, y}, 11, stuff::iron());
    }
    draw(c, gate.lit());
    drawRaised(c, lockCase(), 14);
    cornerWeb(c, {66, 108}, 100, 0);
    Ambience{{330, 220}, {1.6, 1.4, 1.1}}.light(c);
    // The holes are cut in a finished copy, after the scene is drawn and lit, since anything
    // painted later would cover them again.
    Canvas pierced = finished(c);
    for (int wheel = 0; wheel < 4; ++wheel) erase(pierced, box(window(wheel)));
    out.picture(scene, pierced);

    out.picture(folder + "numbers.jpg", digitStrip());
    out.picture(folder + "number_shadow.png", drumShading());
    Canvas pressed = Canvas::centred(80, 80);
    paint(pressed, circle({}, 36), [](Point p) {
        return Paint{rgb(0x0c0806), mix(0.45, 0.9, ease(24, 42, length(p - Point{6, 7})))};
    });
    out.picture(folder + "button_down.png", pressed);

    std::vector<Shown> solved{{scene}};
    for (int wheel = 0; wheel < 4; ++wheel) {
        // The strip is placed by its centre, 436 below its top. Digit 3 gives 756 - 258 = 498, so
        // the strip starts at 62 and the digit, 307 further down, lands at 369, within a unit of
        // the window's middle.
        const double stripY = 756 - digitPitch * solutions::windmillBasementPuzzle[wheel];
        // Strips go in ahead of the scene, to show through its holes; the shading follows the
        // scene, to fall on top.
        solved.insert(solved.begin(), {folder + "numbers.jpg", Point{window(wheel).x, stripY}});
        solved.push_back({folder + "number_shadow.png", window(wheel).centre()});
    }
    out.review("windmill_basement_puzzle", {}, solved);
}

void paintHymnBoard(Output& out) {
    Relief r = backdrop(stuff::enlarged(ashlar(0.7, 0.36, tones::honeyStone), 340));
    for (const double x : {50, 974}) {
        for (const double shaft : {-44, 44, 0})
            r.mound(box({x + shaft, 384, shaft == 0 ? 70 : 44, 820}), stuff::stone(tones::honeyStone),
                    shaft == 0 ? 18 : 4, 26, 30);
    }
    Canvas c = r.lit();
    drawRaised(c, hymnBoardFace(), 12);
    // The sun, through a stained window.
    constexpr std::array panes{Colour{1.5, 0.95, 0.85}, Colour{1.4, 1.3, 0.8}, Colour{0.9, 1.1, 1.5},
                               Colour{1, 1.35, 0.95}};
    for (const Point pane : gridAbout({}, 3, 6, {74, 92})) {
        // One shared pivot turns the grid as a whole. Panes of 64 by 82 on a pitch of 74 by 92
        // leave 10 units unlit between them, like window bars.
        const Outline patch = turned(box({pane + Point{250, 300}, 64, 82}), -0.4, {250, 300});
        illuminate(c, patch, 18, mix(grey(1.2), panes.at(c.random.below(4)), 0.6));
    }
    writeClue(out, "church_inside_clue", "church_inside", Ambience{.near = {1.1, 1.05, 0.95}}(c),
              {512, 372, 800, 600});
}

// The painters are local to this source, so other code can reach them only through these two
// objects.
const Place lock{"windmill_basement_puzzle", paintLock}, board{"church_inside_clue", paintHymnBoard};

}  // namespace

Canvas wheelLockFace(bool solved) {
    Canvas c = lockCase();
    for (int wheel = 0; wheel < 4; ++wheel) {
        digitCard(c, window(wheel), solved ? solutions::windmillBasementPuzzle[wheel] : 0, 68);
        draw(c, drumShading(), window(wheel));
    }
    return c;
}

Canvas hymnBoardFace() {
    Relief r({512, 370, 640, 560});
    const Stuff oak = stuff::wood(tones::oak, true, 0.2), gold = stuff::gold();
    const Outline board = symmetric(path("M512 96 C560 170 800 150 812 290 L812 616 L512 616"), 512);
    r.slab(board, oak, 16, 6);
    const Outline field = scaled(board, {0.93, 0.91}, {512, 390});
    r.slab(field, stuff::wood(tones::oak * grey(0.5), true, 0.2), 10);
    moulding(r, closed(field), 7, gold);
    r.slab(roundedBox({512, 626, 636, 34}, 8), stuff::wood(tones::oak, false), 26, 8);
    emboss(r, Emblem::windmill, {{512, 244}, 128}, gold);
    for (const double x : {352, 672}) flourish(r, {x, 280}, 160, gold);
    vineScroll(r, {264, 562}, {760, 562}, 32, oak);
    for (int wheel = 0; wheel < 4; ++wheel) {
        const Area card{314 + 132 * wheel, 464, 100, 116};
        emboss(r, signs[wheel], {{card.x, 360}, 58}, gold);
        r.slab(roundedBox(card.grown(8), 7), stuff::brass(), 18, 4);
        r.slab(box(card), stuff::stone(ivory, 0.1), 13, 1);
        // Painting into the pigment colours the card without raising it, and the light then falls
        // on the digit too. It has to follow the slab, which lays down the card's own colour.
        digitCard(r.pigment, card, solutions::windmillBasementPuzzle[wheel], 90);
    }
    return r.lit();
}

}  // namespace art
