/*
 * Draws a stone dial with eight symbol stones, its socket in a cliff, its button, and a china
 * plate that shows which stones to push out. Index i means the same stone in symbols and in
 * solutions::cliffSide1PuzzleSymbols, and its place is i eighths of a turn from the top. sector()
 * shapes a wedge at the top, which a Scope then turns into place. The dial's parts share the
 * centre (0, 0), so they can be stacked without further offsets.
 */
#include "puzzles/cliff_dial.hpp"

#include "puzzles/close_up.hpp"

namespace art {
namespace {

constexpr Point dialCentre{510, 385}, buttonCentre{840, 385};
constexpr Area dialArea{0, 0, 430, 430};
constexpr std::array symbols{Emblem::sun,  Emblem::fish, Emblem::tree,  Emblem::anchor,
                             Emblem::bird, Emblem::moon, Emblem::shell, Emblem::wave};
constexpr Ramp paleStone{0x5c5448, 0x948a74, 0xc4b898, 0xe4dab8};
constexpr Colour amber = rgb(0xffb030);

/// The topmost of the eight sectors, with a gap of even width to either side.
Outline sector(double inner, double outer, double gap) {
    const auto rim = [&](double radius) {
        // Dividing the gap by the radius keeps its width even all the way out: a gap of 11 takes
        // 0.116 off the angle at radius 95 but 0.059 at 187. The radius must exceed gap * 8 / pi,
        // or no arc is left.
        const double half = pi / 8 - gap / radius;
        return arc({}, radius, radius, -pi / 2 - half, -pi / 2 + half);
    };
    return join(rim(inner), rim(outer));
}

// The amber lies under the symbols, and shows where one is pushed out.
Canvas hub() {
    Relief r(dialArea);
    const Stuff stone = stuff::stone(paleStone);
    r.slab(circle({}, 198), stuff::stone(tones::greyStone * grey(0.4)), 0);
    r.slab(circle({}, 82), stone, 14, 5);
    moulding(r, circle({}, 75), 8, stuff::bronze());
    wreath(r, {}, 58, 16, stone);
    rosette(r, {}, 46, stuff::bronze());
    gem(r, {}, 13, rgb(0x28a0a0));
    // The dial turns, and shading from one side would turn with it, so the light here and in
    // symbolStone() comes from straight ahead.
    Canvas c = r.lit(headOn);
    for (int i = 0; i < 8; ++i) {
        const Scope turning = c.at({}, 1, i * pi / 4);
        // The stones cover radius 84 to 198 and hide this wedge at rest. Pushed out by 14, a stone
        // begins at 98 and bares the amber from 86 to there.
        gradient(c, sector(86, 190, 4), {0, -84}, {0, -125}, {0xfff0a0, 0xffa820, 0x803810, 0x20140c});
    }
    return c;
}

Canvas symbolStone(int index) {
    Relief r(dialArea);
    const Scope turning = r.pigment.at({}, 1, index * pi / 4);
    r.slab(sector(84, 198, 1.5), stuff::stone(paleStone), 12, 6);
    r.slab(sector(95, 187, 11), stuff::stone({0x10282c, 0x1c4448, 0x306468, 0x4c8480}, 0.5), 7);
    emboss(r, symbols.at(index), {{0, -146}, 68}, stuff::gold());
    return r.lit(headOn);
}

void paintDial(Output& out) {
    const std::string scene = "images/scenes/scene_cliff_side_1_puzzle.jpg",
                      folder = "images/puzzles/cliff_side_1/";
    Canvas c = rockBackdrop({0x40362e, 0x74644e, 0xa08c6c, 0xc8b48c}).lit();
    drawRaised(c, cliffDialSocketFace(), 10);
    creepingMoss(c, 1);
    ivySpray(c, {{-10, 30}, {90, 90}, {120, 250}, {80, 420}}, 60);
    ivySpray(c, {{1030, 560}, {930, 640}, {790, 740}}, 40);
    Ambience{}.light(c);
    // The button is a separate picture, so the shadow it casts on the rock has to be part of the
    // background.
    shadow(c, circle(buttonCentre + Point{6, 7}, 62), 8, 0.6);
    out.background(scene, c);

    out.picture(folder + "center.png", hub());
    std::vector<Shown> solved{
        {scene}, {folder + "center.png", dialCentre}, {folder + "button.png", Point{818, 385}}};
    for (int i = 0; i < 8; ++i) {
        const std::string name = folder + "symbol_" + std::to_string(i + 1) + ".png";
        out.picture(name, symbolStone(i));
        // Angle 0 points right, so the - 2 puts stone 0 at the top. Stone 2, if pushed, moves 14
        // straight to the right, along its own wedge.
        solved.push_back(
            {name, dialCentre + polar((i - 2) * pi / 4, solutions::cliffSide1PuzzleSymbols[i] ? 14 : 0)});
    }
    out.picture(folder + "puzzle_completed.png", cliffDialFace(true).cropped({3, 2, 424, 424}));
    out.picture(folder + "button.png", cliffDialButtonFace());
    Canvas pressed = finished(c);
    draw(pressed, cliffDialButtonFace(true));
    out.picture(folder + "button_down.jpg", pressed.cropped({840, 382, 130, 136}));
    out.review("cliff_side_1_puzzle", {{dialCentre, 430, 430}}, solved);
}

const Place dial{"cliff_side_1_puzzle", paintDial};

Canvas plateDecoration() {
    constexpr Colour cobalt = rgb(0x203c80), cream = rgb(0xf2ead4);
    Canvas c = Canvas::centred(480, 480);
    fill(c, box(c.area()), cream);
    fill(c, ring({}, 218, 240), cobalt);
    // The step goes about 96 times into the circumference of 1426, so the dots close up without an
    // odd gap.
    for (const Point dot : resampled(circle({}, 227), 14.86)) fill(c, circle(dot, 2.8), cream);
    for (int i = 0; i < 8; ++i) {
        const bool pushedOut = solutions::cliffSide1PuzzleSymbols[i];
        const Scope turning = c.at({}, 0.84, i * pi / 4);
        if (pushedOut) {
            watercolour(c, sector(72, 150, 5), amber, 1);
            stamp(c, Emblem::arrow, {{0, -98}, 42}, redInk, redInk);
        }
        // This scope adds to the turning one, so the stone slides outward along its own wedge. Its
        // inner edge moves from 74 to 124, which leaves the arrow, lying between 77 and 119, in
        // clear view on the amber.
        const Scope slid = c.at({0, pushedOut ? -50 : 0});
        const Outline stone = sector(74, 190, 3);
        fill(c, stone, cream);
        watercolour(c, stone, pushedOut ? cobalt : rgb(0xb8cce4), pushedOut ? 1.1 : 0.6);
        inkLine(c, closed(stone), 3, cobalt);
        stamp(c, symbols.at(i), {{0, -143}, 72}, pushedOut ? rgb(0xffd060) : cream, cobalt);
    }
    inkLine(c, circle({}, 56), 3, cobalt);
    for (int i = 0; i < 8; ++i)
        fill(c, leafShape(polar(i * pi / 4, 12), polar(i * pi / 4, 49), 9), cobalt, 0.85);
    fill(c, circle({}, 10), rgb(0x28a0a0));
    return c;
}

}  // namespace

Canvas cliffDialFace(bool solved) {
    Canvas c = hub();
    for (int i = 0; i < 8; ++i) draw(c, symbolStone(i));
    if (!solved) return c;
    for (int i = 0; i < 8; ++i) {
        const Scope turning = c.at({}, 1, i * pi / 4);
        glow(c, {0, -146}, 52, amber, 0.55);
        stamp(c, symbols.at(i), {{0, -146}, 68}, rgb(0xfff4c0), amber);
    }
    glow(c, {}, 80, rgb(0x70f0e0), 0.8);
    return c;
}

Canvas cliffDialSocketFace() {
    Relief r({dialCentre, 540, 540});
    const Stuff stone = stuff::stone(tones::honeyStone);
    r.slab(roughened(circle(dialCentre, 264), 3, 30), stone, 22, 7);
    r.raise(ring(dialCentre, 225, 254), -4, 2);
    wreath(r, dialCentre, 239, 23, stone);
    // A pushed stone reaches 198 + 14 = 212, so a floor of radius 217 still has room for it.
    r.slab(circle(dialCentre, 217), stuff::stone(tones::greyStone * grey(0.35)), 6);
    crack(r, {360, 172}, 1, 40);
    crack(r, {600, 632}, -1.9, 34);
    return r.lit();
}

Canvas cliffDialButtonFace(bool pressed) {
    Relief r({818, 385, 180, 130});
    r.slab(path("M730 385 L772 358 L768 376 L800 374 L800 396 L768 394 L772 412"), stuff::gold(), 10, 7);
    r.slab(circle(buttonCentre, 60), stuff::bronze(), 14, 5);
    beading(r, circle(buttonCentre, 52), 3, stuff::brass());
    r.raise(circle(buttonCentre, 45), -12, 1);
    // Pressed, the cap starts from -6 and sits down inside the bronze rim; released, it starts
    // from 12.
    r.mound(circle(buttonCentre, 42), stuff::stone(paleStone), pressed ? -6 : 12, 12, 14);
    rosette(r, buttonCentre, 32, stuff::gold());
    Canvas c = withShadow(r.lit(), 2);
    if (pressed) glow(c, buttonCentre, 50, amber, 0.45);
    return c;
}

Canvas dialPlateFace() {
    const Canvas decoration = plateDecoration();
    // The lambda holds decoration by reference, so decoration must outlive the relief. Along the
    // cell borders the crazing lowers the colour factor from 0.94 to 0.85, and between radius 150
    // and 220 the rim climbs by 12.
    const Stuff china{[&](Point p) {
        const double crazing = ease(0.03, 0, cellAt(p / 26).edge);
        return Texel{decoration.sample(p).colour * (0.94 - crazing * 0.09), ease(150, 220, length(p)) * 12,
                     0.3};
    }};
    Relief r(decoration.area());
    r.slab(circle({}, 238), china, 6, 6);
    return r.lit({.key = {0.9, 0.82, 0.68}, .ambient = {0.4, 0.4, 0.45}});
}

}  // namespace art
