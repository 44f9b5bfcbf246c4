/*
 * Holds the parts that buttons, camera and covers share. A model is a function that draws on a
 * Figurine; cutOutModel runs it on an empty canvas and builds a shadow from the result, writeModel
 * picks the scale and hands the picture to Output, and writeButton puts a roundel under a sign
 * before going the same way. The remaining functions draw straight onto the figure or canvas they
 * are given. Later shapes cover earlier ones, so the order of calls within a model runs from back
 * to front.
 */
#include "interface/fittings.hpp"

namespace art::model {

Canvas cutOutModel(Point size, double scale, const Modeller& modeller, double density) {
    Canvas thing = Canvas::centred(size.x, size.y, density);
    modeller(Figurine(thing).at({0, 0}, scale));
    Field halo(thing.pixels());
    thing.pixels().forEach([&](int x, int y) { halo(x, y) = thing.pixel(x, y).alpha; });
    // The blur follows the shorter side in pixels: 120 units at density 2 give 240 / 55, so 4. A
    // picture of 24 would give 0, and the lower limit of 1 keeps its shadow soft.
    const int reach = std::max(1, int(std::min(size.x, size.y) * density / 55));
    halo.blur(reach);

    Canvas c = thing.layer();
    c.pixels().forEach([&](int x, int y) {
        // Reading the halo a little higher up moves the shadow down by half the blur. In the top
        // rows that position is negative, hence the clamped access. With a reach of 1 the shift is
        // 0.
        c.setPixel(x, y, {rgb(0x0c0604), 0.85 * halo.clamped(x, y - reach / 2)});
    });
    draw(c, thing);
    return c;
}

// Dividing by 110 leaves about a twentieth of the width free on each side for the shadow. The
// height is not considered: a picture of 300 by 170 has room for only 62 model units from top to
// bottom.
void writeModel(Output& out, const std::string& path, Point size, const Modeller& modeller) {
    out.picture(path, cutOutModel(size, size.x / 110, modeller));
}

void roundel(const Figurine& figure, const Finish& enamel) {
    figure.solid(disc({0, 0}, 49), finish::brass, 5);
    // 32 beads at 11.25 degrees close the circle. They run between the recess at 40 and the rim at
    // 49.
    for (int bead = 0; bead < 32; ++bead) figure.ball(around(bead * 11.25, 43.6), 1.9, finish::gold);
    figure.hollow(disc({0, 0}, 40), finish::bronze, 3);
    figure.solid(disc({0, 0}, 38), enamel, 16);
}

void writeButton(Output& out, const std::string& path, double size, const Finish& enamel,
                 const Modeller& sign) {
    // Capturing by reference is enough here, since the model is run before writeModel returns.
    writeModel(out, path, {size, size}, [&](const Figurine& figure) {
        roundel(figure, enamel);
        sign(figure);
    });
}

Modeller gilded(const Shape& shape) {
    // The shape is copied into the function, which outlives the argument; callers often pass a
    // temporary.
    return [shape](const Figurine& figure) { figure.solid(shape, finish::gold, 3); };
}

// Rim, drop and depth are shares of the letter size, so titles of all sizes look alike. At size 88
// the rim line is about 7.9 wide and sits 1.8 lower; the gold then covers its inner half.
void giltLetters(const Figurine& figure, const std::string& words, Point at, const Lettering& lettering) {
    const Shape shape = letters(words, at, lettering);
    figure.at({0, lettering.size * 0.02}).line(shape, lettering.size * 0.09, 0x1c0c04);
    figure.chiselled(shape, finish::gold, lettering.size * 0.035);
}

void stitches(const Figurine& figure, const Shape& seam, double pitch) {
    for (const Outline& contour : seam.contours()) {
        // Points lie half a pitch apart and are joined in pairs, so thread and gap are equally
        // long: 5 and 5 for a pitch of 10. The test on i + 1 also copes with an empty contour and
        // skips a last point without a partner.
        const Outline holes = resampled(contour, pitch / 2);
        for (size_t i = 0; i + 1 < holes.size(); i += 2)
            figure.line(segment(holes[i], holes[i + 1]), pitch / 5, 0xe8c890, 0.8);
    }
}

// Points are measured from (0, 0), so the canvas must be a centred one. A whole count lets the
// beams close without a seam. Near the middle they blend into an even 0.6, as they would be too
// thin to tell apart, and all light fades out at half the canvas's width.
void rays(Canvas& c, int count, Colour colour, double alpha) {
    const double radius = c.area().width / 2;
    paint(c, box(c.area()), [&](Point p) {
        const double beam = ease(-0.35, 0.75, std::cos(angleOf(p) * count)), reach = length(p) / radius;
        return Paint{colour, alpha * mix(0.6, beam, ease(0, 0.15, reach)) * ease(1, 0.15, reach)};
    });
}

// When open, the lining and contents are drawn before the front panel, which hides their lower
// ends so that they seem to stand inside. When closed, the flap goes over the front instead, and
// the star moves up onto it.
void satchel(const Figurine& figure, bool open) {
    const auto buckle = [&](Point at) {
        figure.solid(rounded(at, 13, 12, 3) + rounded(at, 7.4, 6.4, 1), finish::gold, 1.5);
        figure.rod(segment(at + Point{0, -5}, at + Point{0, 2}), 1.6, 1.6, finish::gold);
    };
    figure.rod("M -38 -12 C -44 -58 44 -58 38 -12", 6, 6, finish::redLeather);
    if (open) {
        figure.solid("M -40 -12 L -38 -36 Q -36 -46 -24 -47 L 24 -47 Q 36 -46 38 -36 L 40 -12 Z",
                     finish::leather, 4);
        figure.hollow("M -34 -12 L -33 -34 Q -32 -41 -23 -42 L 23 -42 Q 32 -41 33 -34 L 34 -12 Z", tealEnamel,
                      4);
        figure.hollow(ellipse({0, -11}, 42, 12), finish::darkWood, 8);
        figure.glow({0, -16}, 34, 0xffd070, 0.8);
        figure.at({-15, -12}, 1, -16).turned("M 6 -20 L 6 16", finish::parchment);
        figure.rod("M 14 -18 L 10 4", 3.4, 3.4, finish::gold);
        figure.solid(hoop({15, -23}, 7.5, 4), finish::gold, 2);
    }
    // The front is one outline made of two parts: a top edge, sagging when open and straight when
    // closed, joined to the sides and bottom.
    figure.solid(
        Shape(open ? "M -43 -11 Q 0 6 43 -11" : "M -41 -18 L 41 -18")
            .continuedTo(Shape("M 44 0 Q 50 24 44 38 Q 40 45 28 45 L -28 45 Q -40 45 -44 38 Q -50 24 -44 0")
                             .contours()[0]),
        finish::leather, 13);
    stitches(figure, "M -42 14 Q -44 40 -28 40 L 28 40 Q 44 40 42 14", 5);
    for (const double x : {-24.0, 24.0}) figure.solid(rounded({x, 32}, 8, 26, 1), finish::redLeather, 2);
    if (!open) {
        figure.solid("M -36 -23 L 36 -23 Q 45 -22 45 -10 Q 46 18 0 21 Q -46 18 -45 -10 Q -45 -22 -36 -23 Z",
                     finish::leather, 7);
        stitches(figure, "M -40 -14 Q -42 14 0 16.5 Q 42 14 40 -14", 5);
        // These straps end at y 31 and overlap the short ones below, which start at 19. The
        // buckles at 22 cover the joint.
        for (const double x : {-24.0, 24.0}) figure.solid(rounded({x, 4}, 8, 54, 3), finish::redLeather, 2);
    }
    for (const double x : {-24.0, 24.0}) buckle({x, 22});
    figure.chiselled(star({0, open ? 20 : 3}, 9, 4.6, 8), finish::gold, 4);
}

void cameraFront(const Figurine& figure) {
    figure.solid(rounded({32, -27}, 13, 10, 2), finish::brass, 3);
    figure.solid("M -20 -20 L -14 -34 14 -34 20 -20 Z", finish::brass, 3);
    figure.solid(rounded({0, 5}, 96, 58, 9), finish::brass, 4);
    figure.solid(rounded({0, 8}, 96, 36, 1), finish::redLeather, 4);
    figure.solid(rounded({-34, -17}, 13, 8, 2), finish::ice, 3);
    figure.solid(cog({0, 6}, 26, 24.5, 30), finish::brass, 4);
    figure.hollow(disc({0, 6}, 20), finish::iron, 4);
    figure.ball({0, 6}, 14.5, finish::deepWater);
}

void postcard(const Figurine& figure) {
    figure.solid(rounded({0, 0}, 96, 68, 2), finish::ivory, 1.5);
    // The view is clipped 5 units inside the card, so sky, hills and meadow may run past the edge
    // and still leave an even white border. The stamp is drawn on the card itself, after the view.
    const Figurine view = figure.within(rounded({0, 0}, 86, 58, 0));
    view.gradient(rounded({0, 0}, 90, 60, 0), {0, -30}, 0x4c90cc, {0, 12}, 0xffe0a0);
    view.glow({-26, -10}, 18, 0xfff8d0, 1);
    view.wash("M -45 12 Q -24 -6 0 8 Q 24 -8 45 4 L 45 30 -45 30 Z", 0x7890b0);
    for (const Point tower : {Point{-12, -2}, Point{8, -4}, Point{-2, -12}}) {
        view.at(tower).turned("M 4.4 0 L 4.4 26", finish::parchment);
        view.at(tower).turned("M 0 -11 L 6 0", finish::crimson);
    }
    // The meadow comes after the towers, so that it covers their feet.
    view.solid("M -50 24 Q -6 2 50 20 L 50 40 -50 40 Z", finish::leaf, 5);
    view.wash(taper("~ -2 13 4 19 -6 25 -2 32", 2, 9), 0xe0c080);
    figure.solid(rounded({33, -18}, 17, 20, 0), finish::ivory, 1);
    figure.wash(rounded({33, -18}, 13, 16, 0), 0xb02830);
    figure.wash(star({33, -18}, 5.4, 2.6, 8), 0xffe090);
}

void compassRose(const Figurine& figure) {
    // The diagonal points lie beneath the main star. The red needle then covers only its upper
    // point, and the ball hides where they meet.
    figure.at({0, 0}, 1, 45).chiselled(star({0, 0}, 34, 10, 4), finish::pewter, 9);
    figure.chiselled(star({0, 0}, 50, 11, 4), finish::gold, 10);
    figure.chiselled("M 0 -50 L 8 -8 0 0 -8 -8 Z", finish::redPaint, 8);
    figure.ball({0, 0}, 5, finish::gold);
}

}  // namespace art::model
