// Ottilie's camera, seen from behind: as it is raised to the eye, and close to, with a slide in its window.
#include "interface/fittings.hpp"

namespace art::model {
namespace {

// The slot's angle comes from the screw's x position, so screws in different columns look turned
// by hand while the picture stays the same on each run. Screws with the same x get the same angle.
void screw(const Figurine& figure, Point at, double radius) {
    figure.solid(disc(at, radius), finish::brass, radius * 0.6);
    figure.engrave(segment(at - polar(at.x, radius * 0.7), at + polar(at.x, radius * 0.7)), radius * 0.22);
}

// Stands on y = 0 and rises to -height, so it is placed by its foot. Grooves start 4 units in from
// the left and repeat every 5: a width of 56 gives eleven, from -24 to 26.
void knob(const Figurine& figure, double width, double height) {
    figure.turned(Outline{{width / 2 - 3, -height}, {width / 2, 3 - height}, {width / 2, 0}}, finish::brass);
    for (double x = 4 - width / 2; x < width / 2; x += 5)
        figure.engrave(segment({x, 5 - height}, {x, -3}), 0.8);
}

void windingDial(const Figurine& figure) {
    figure.solid(cog({0, 0}, 50, 48, 56), finish::brass, 4);
    figure.hollow(disc({0, 0}, 41), tealEnamel, 4);
    // Ticks stand 15 degrees apart, and each third one starts further in, at 31 instead of 35,
    // which marks every 45 degrees.
    for (int tick = 0; tick < 24; ++tick)
        figure.line(segment(around(tick * 15, tick % 3 ? 35 : 31), around(tick * 15, 38)), 1, 0xf0dca0);
    figure.chiselled(star({0, 0}, 27, 14, 12), finish::gold, 7);
    screw(figure, {0, 0}, 9);
}

void body(const Figurine& figure, Area extent, double plateHeight) {
    const Shape shell = closed(roundedBox(extent, 30));
    figure.solid(shell, finish::brass, 12);
    // The leather is made 20 units too wide on each side and then clipped by the shell, so it
    // meets the rounded edge exactly. Brass stays bare for plateHeight at the top and 20 units at
    // the bottom: an extent from y -109 to 153 with a plate of 56 gives leather from -53 to 133.
    const Area hide =
        Area::between(extent.at(0, 0) + Point{-20, plateHeight}, extent.at(1, 1) + Point{20, -20});
    figure.within(shell).tinted(grey(0.8)).solid(box(hide), finish::redLeather, 6);
    for (const double y : {hide.top() + 9, hide.bottom() - 9})
        stitches(figure, segment({extent.left() + 8, y}, {extent.right() - 8, y}), 9);
    for (const double across : {0.045, 0.955})
        screw(figure, {extent.at(across, 0).x, extent.top() + plateHeight / 2}, 5.5);
}

// Layers run from the outside in, each covering the middle of the last: brass rim, iron recess,
// dark glass, faint reflection.
void slideWindow(const Figurine& figure, Area glass, double rim) {
    figure.solid(roundedBox(glass.grown(rim), rim * 0.7), finish::brass, rim * 0.4);
    figure.hollow(roundedBox(glass.grown(rim * 0.3), 3), finish::iron, rim * 0.3);
    figure.gradient(box(glass), glass.at(0, 0), 0x24383c, glass.at(0.7, 1), 0x080e12);
    figure.wash(
        Outline{glass.at(0.2, 0), glass.at(0.45, 0), glass.at(0.1, 1), glass.at(0, 1), glass.at(0, 0.55)},
        white, 0.05);
}

void arrowKey(const Figurine& figure) {
    roundel(figure, tealEnamel);
    figure.chiselled("M -14 -23 L 25 0 -14 23 Z", finish::gold, 10);
}

/// The camera grows fifteen times about its eyepiece, which then just frames the scene.
Canvas raisedCamera() {
    // Fifteen times 70 by 53 is 1050 by 795, so the size of this opening is bound to the zoom. The
    // same area is used to draw the window, to cut it out and to tint it.
    constexpr Area eyepiece{-132.5, -105.4, 70, 53};
    Canvas c = cutOutModel(
        {480, 340}, 1,
        [&](const Figurine& figure) {
            // Knobs and strap rings come before the body, which covers their lower parts: its top
            // edge is at y -109 and the knobs stand at -106.
            knob(figure.at({150, -106}), 56, 26);
            knob(figure.at({82, -106}), 26, 18);
            for (const double x : {-220.0, 220.0}) figure.solid(hoop({x, -70}, 13, 7), finish::brass, 3);
            body(figure, {0, 22, 436, 262}, 56);
            slideWindow(figure, eyepiece, 16);
            slideWindow(figure, {-72, 42, 190, 134}, 11);
            windingDial(figure.at({128, 14}, 0.86));
            arrowKey(figure.at({98, 92}, 0.42).mirrored());
            arrowKey(figure.at({158, 92}, 0.42));
            figure.wash(letters("Ottilie", {50, -80}, {.font = "Noto Serif Italic", .size = 24}), 0x40280c,
                        0.8);
        },
        3);
    // The opening is cut only after cutOutModel has laid its shadow. Cut within the model, it
    // would let the blurred shadow creep in from the edges. The thin wash then leaves a trace of
    // glass.
    erase(c, box(eyepiece));
    wash(c, box(eyepiece), 0, rgb(0xa0d0e0), 0.12);
    return c;
}

Canvas viewerBackdrop() {
    Canvas c;
    const Figurine figure(c);
    paint(c, box(c.area()), [](Point p) { return tones::darkLeaf(0.1 + 0.4 * fbm(p.x / 160, p.y / 110)); });
    knob(figure.at({700, 84}), 130, 52);
    knob(figure.at({540, 84}), 56, 34);
    body(figure, {516, 402, 1000, 644}, 76);
    slideWindow(figure, {170, 92, 130, 84}, 22);
    slideWindow(figure, {359, 416, 560, 420}, 22);
    // Each screw sits 11 units outside a corner of the large window, halfway across its rim of 22.
    for (const Point corner : {Point{68, 195}, Point{650, 195}, Point{68, 637}, Point{650, 637}})
        screw(figure, corner, 6);
    figure.wash(letters("Ottilie", {520, 118}, {.font = "Noto Serif Italic", .size = 44}), 0x40280c, 0.8);
    figure.solid(rounded({850, 370}, 230, 230, 115), finish::bronze, 4);
    windingDial(figure.at({850, 370}, 2.1));
    // The bed's rounded ends have their centres at x 802.5 and 944.5, so each arrow key sits
    // concentrically in one end.
    figure.hollow(rounded({873.5, 592}, 256, 114, 57), finish::darkWood, 8);
    arrowKey(figure.at({802, 592}).mirrored());
    arrowKey(figure.at({945, 592}));
    c.grade = {.vignette = 0.4, .wobble = 0};
    return c;
}

void noMorePictures(const Figurine& figure) {
    figure.wash(rounded({0, 0}, 98, 52, 6), black, 0.8);
    postcard(figure.at({-23, 0}, 0.4));
    // The stitched outline has nearly the size of the card beside it, which is 96 by 68 at 0.4, or
    // about 38 by 27. It reads as the empty place for a card.
    stitches(figure, rounded({23, 0}, 38, 27, 1), 4);
    figure.rod("M 15 -8 L 31 8 M 31 -8 L 15 8", 3.6, 3.6, finish::redPaint);
}

void paintCamera(Output& out) {
    out.picture("images/camera/obj_camera.png", raisedCamera());
    writeModel(out, "images/camera/obj_camera_no_images.png", {300, 170}, noMorePictures);
    out.background("images/scenes/scene_camera_slideshow.jpg", viewerBackdrop());
}

const Place camera{"camera", paintCamera};

}  // namespace
}  // namespace art::model
