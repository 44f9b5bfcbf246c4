// The maker's mark, the titles, the icon, and the small decorations of the screens.
#include "interface/fittings.hpp"
#include "items/figures.hpp"

namespace art::model {
namespace {

constexpr auto titleFont = "Noto Serif Bold";

// Draws one wing pair by painting the right side and its mirror image, then lays the body over the
// seam at x = 0. The upper wing comes after the lower one and so overlaps its root.
void moth(const Figurine& figure) {
    constexpr Finish wing = finish::matte(0x2c3c5c, 0.3), fur = finish::matte(0xb89868, 0.5);
    for (const Figurine& side : {figure, figure.mirrored()}) {
        side.solid("M 2 2 C 18 0 34 8 30 20 C 27 30 18 28 16 42 C 8 34 2 20 2 2 Z", wing, 4);
        side.solid("M 2 -8 C 14 -24 36 -32 48 -26 C 48 -10 38 6 26 8 Q 10 8 2 2 Z", wing, 4);
        side.line("M 4 -5 Q 22 -20 44 -24 M 4 -2 Q 26 -8 41 -9 M 5 1 Q 18 4 30 3 M 4 6 Q 12 18 16 32", 0.6,
                  0xe8c878, 0.8);
        side.line("M 45 -25 C 44 -10 36 3 26 5.5", 1.4, 0xe8c878);
        side.ball({28, -12}, 5.6, finish::gold);
        // A turquoise ball of radius 3.4 on a gold one of 5.6 leaves a gold ring 2.2 wide, so this
        // ball has to come second.
        side.ball({28, -12}, 3.4, finish::turquoise);
        side.ball({19, 16}, 3.4, finish::gold);
        side.wash(leafShape({1.5, -16}, {13, -34}, 2.6), 0x3a2410);
    }
    figure.solid(ellipse({0, 9}, 4.4, 15), fur, 4);
    figure.engrave("M -3.6 8 L 3.6 8 M -3.4 12 L 3.4 12 M -2.8 16 L 2.8 16", 0.6);
    figure.ball({0, -5}, 6, fur);
    figure.ball({0, -13}, 4, fur);
}

void lanternMoth(const Figurine& figure) {
    figure.solid(hoop({0, -45}, 5, 3), finish::brass, 1);
    figure.gradient(disc({0, 1}, 40), {0, -40}, 0xf8a030, {0, 40}, 0xe06818);
    figure.glow({0, 0}, 41, 0xfff8c8, 1);
    // The ribs share one height and differ in width. Their spacing closes from 12 to 6 towards the
    // edge, which makes the flat disc look round. They meet at y = -39 and y = 41, exactly where
    // the two brass caps are centred to hide the joins.
    for (const double rib : {12.0, 24.0, 34.0, 40.0})
        figure.line(ellipse({0, 1}, rib, 40), 0.6, 0x904010, 0.55);
    figure.solid(rounded({0, -39}, 26, 6, 2), finish::brass, 2.4);
    figure.solid(rounded({0, 41}, 22, 5, 2), finish::brass, 2.4);
    figure.ball({0, 46}, 2.6, finish::brass);
    moth(figure.at({0, -1}, 0.68));
}

/// A leafy curl that runs 200 units to the right.
void tendril(const Figurine& figure) {
    figure.rod("~ 0 0 40 -8 90 8 140 4 176 -14 196 -4 188 12 174 6", 8, 3, finish::gold);
    for (int sprig = 0; sprig < 5; ++sprig) {
        // Stalks stand at x = 20, 48, 76, 104 and 132, at the height the stem has there. Even
        // sprigs point up and odd ones down, since y grows downwards.
        const Point stalk{20 + sprig * 28, sprig < 2 ? -5 : 6};
        figure.solid(leafShape(stalk, stalk + Point{34, sprig % 2 ? 22 : -24}, 7), finish::gold, 5);
    }
}

void gameTitle(const Figurine& figure) {
    giltLetters(figure, "DEZAVIVEDO", {0, -58}, {.font = titleFont, .size = 138, .letterSpacing = 3});
    giltLetters(figure, "Vavide", {0, 58}, {.font = "Noto Serif Bold Italic", .size = 122});
    for (const Figurine& side : {figure, figure.mirrored()}) {
        // At 0.92 the curl's 200 units become 184, so it ends near x = 464, inside the half width
        // of 500 that paintTitles gives this picture. The hourglass fills the gap before the curl
        // begins.
        tendril(side.at({280, 64}, 0.92));
        hourglass(side.at({250, 62}, 0.72));
    }
}

void thanks(const Figurine& figure) {
    giltLetters(figure, "Thank You", {0, -4}, {.font = "Noto Serif Bold Italic", .size = 84});
    for (const Figurine& side : {figure, figure.mirrored()}) tendril(side.at({236, 4}, 0.6));
}

/// Its fingertip lies 45 units left of the centre and 58 below.
void pointingHand(const Figurine& figure) {
    constexpr Finish glove = finish::ivory;
    // The hand is modelled with its finger pointing up and the tip near (0, 0), then turned 218
    // degrees clockwise to point down and left. The tip at about (0, 3.6) lands at (-44.8, 58.2),
    // so a change of offset or angle also moves the position promised above.
    const Figurine hand = figure.at({-47, 61}, 1, 218);
    hand.solid("~ 2 52 24 50 48 62 50 94 38 124 6 124 -8 96 Z", glove, 18);
    // Counting down paints the farthest curled finger first, so each nearer one overlaps it, and
    // the outstretched finger comes after them.
    for (int finger = 3; finger > 0; --finger) {
        hand.rod(segment({finger * 14.5, 44 + finger * 5}, {finger * 13.6, 72 + finger * 2}), 16, 15, glove);
    }
    hand.rod("M 0 8 L 1 72", 15, 19, glove);
    hand.rod("~ -17 62 -13 82 4 104", 15, 22, glove);
    hand.solid("~ 4 76 24 70 44 80 44 102 36 124 8 124 0 102 Z", glove, 12);
    hand.engrave("M 13 86 L 15 106 M 23 84 L 23 106 M 33 87 L 31 106", 1.2);
    hand.solid(rounded({22, 128}, 48, 16, 5), crimsonEnamel, 6);
    hand.ball({36, 128}, 4, finish::gold);
}

Canvas applicationIcon() {
    Canvas c = Canvas::centred(256, 256, 1);
    const Shape tile = rounded({0, 0}, 248, 248, 50);
    // Two views of one canvas: sky is clipped to the tile, while figure is free to paint the frame
    // across the tile's edge.
    const Figurine figure(c), sky = figure.within(tile);
    sky.gradient(tile, {0, -120}, 0x1c2c68, {0, 90}, 0xf08838);
    sky.solid("M -140 86 Q -70 40 0 84 Q 70 50 140 70 L 140 140 -140 140 Z", tealEnamel, 6);
    sky.glow({0, 0}, 130, 0xffe0a0, 0.6);
    draw(c, cutOutModel({256, 256}, 2.2, [](const Figurine& device) { hourkeeper(device, false); }));
    // Painted last. The frame's 7 units run from 119.5 to 126.5 from the centre, covering the
    // tile's edge at 124 and staying within the canvas's 128.
    figure.rod(rounded({0, 0}, 246, 246, 49), 7, 7, finish::gold);
    return c;
}

void paintSpinners(Output& out) {
    Canvas wide = Canvas::centred(1400, 1400, 0.5), small = Canvas::centred(760, 760, 0.5);
    rays(wide, 14, rgb(0xffe0a0), 0.2);
    out.picture("images/objects_core/spinner_1.png", wide);
    rays(small, 12, rgb(0xfff4d0), 1);
    out.picture("images/objects_core/spinner_2.png", small);
    Canvas halo = Canvas::centred(200, 200, 1);
    // The radius is half the canvas's side, so the two must change together or the glow is cut off
    // or falls short of the edge.
    Figurine(halo).glow({0, 0}, 100, 0x100804, 0.75);
    out.picture("images/objects_core/gradient_circle_200.png", halo);
}

void paintTitles(Output& out) {
    writeModel(out, "images/objects_core/launch_logo.png", {320, 320}, lanternMoth);
    out.picture("images/objects_core/launch_text.png", cutOutModel({760, 90}, 1, [](const Figurine& figure) {
                    giltLetters(figure, "Lantern Moth Games", {0, 0},
                                {.font = titleFont, .size = 64, .letterSpacing = 2});
                }));
    out.picture("images/objects/obj_main_menu_title.png", cutOutModel({1000, 250}, 1, gameTitle, 1.5));
    out.picture("images/objects_core/obj_thank_you_title.png", cutOutModel({740, 120}, 1, thanks));
    out.picture("images/objects_core/hand.png", cutOutModel({150, 160}, 1, pointingHand));
    writeModel(out, "images/objects_core/star.png", {130, 130}, [](const Figurine& figure) {
        // With a point up, the star reaches from -48 to about 46, so the shift of 4 balances it
        // about the centre.
        figure.chiselled(star({0, 4}, 52, 23, 5), finish::gold, 25);
    });
    out.picture("images/icon.png", applicationIcon());
    paintSpinners(out);
}

// paintTitles is local to this file and is not called by name, so the pictures above are reached
// through this object.
const Place titles{"titles", paintTitles};

}  // namespace
}  // namespace art::model
