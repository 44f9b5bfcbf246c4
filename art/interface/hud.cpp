/*
 * Draws the pictures of the game's on-screen controls and writes them under images/hud/: the
 * satchel and its bar, the round buttons, the folded map, the corner shadows and the hint mask.
 * paintHud runs the whole set, starting with the satchel pictures. Most drawings are functions on
 * a Figurine whose origin is the picture's middle, handed to writeModel or writeButton with a
 * size; the bar, mask, border, flash and shadow fill canvases of their own. The how-to-play pages
 * load many of these files by name and rely on their sizes.
 */
#include "interface/fittings.hpp"

namespace art::model {
namespace {

std::string hudPicture(const std::string& name) {
    return "images/hud/hud_" + name + ".png";
}

// Unlike the other pictures, this one is measured from its top left corner. Slot centres must
// agree with slot() in how_to_play.cpp: the third is at 412 + 2 * 100 = 612, 59 down, and the page
// lays its thumbnail at 612, barTop + 59.
Canvas satchelBar() {
    Canvas c(1024, 110);
    const Figurine bar(c);
    // The leather is larger than the canvas, from -38 to 1062 across and down to 136, so only its
    // upper edge shows.
    bar.tinted(grey(0.62)).solid(rounded({512, 70}, 1100, 132, 0), finish::leather, 8);
    stitches(bar, "M 0 11 L 1024 11", 9);
    bar.tinted(grey(0.5)).hollow(rounded({612, 60}, 616, 104, 16), finish::redLeather, 6);
    for (int slot = 0; slot < 5; ++slot) {
        const Point centre{412 + slot * 100, 59};
        bar.solid(rounded(centre, 95, 95, 4), finish::bronze, 2);
        bar.tinted(grey(0.5)).hollow(rounded(centre, 90, 90, 2), tealEnamel, 7);
        bar.wash(star(centre, 15, 6, 8), 0x000000, 0.25);
    }
    bar.rod("M -10 3 L 1034 3", 6, 6, finish::brass);
    for (int stud = 0; stud < 21; ++stud) bar.ball({12 + stud * 50, 3.4}, 3.2, finish::gold);
    return c;
}

void foldedMap(const Figurine& figure) {
    const Shape sheet = "M -47 -32 L -16 -42 15 -32 46 -42 47 34 16 44 -15 34 -46 44 Z";
    figure.solid(sheet, finish::parchment, 2);
    const Figurine drawing = figure.within(sheet);
    drawing.wash("~ -42 -22 -18 -30 6 -20 36 -30 42 2 28 26 0 22 -30 34 -42 10 Z", 0x88a850, 0.8);
    drawing.wash(taper("~ -46 2 -24 8 -6 22 14 20 30 40", 4, 8), 0x4890c0);
    for (const Point peak : {Point{-30, -10}, Point{-18, -14}})
        drawing.at(peak).chiselled("M -9 7 L 0 -10 9 7 Z", finish::greenStone, 6);
    // Steps 6.5 apart with dots 3.8 across leave gaps of 2.7. The trail ends just below the cross,
    // which is centred on 28.5, -17.5.
    const Outline trail = resampled(curve({{-34, 26}, {-14, 8}, {2, -4}, {14, 4}, {26, -12}}), 6.5);
    for (const Point step : trail) drawing.wash(disc(step, 1.9), 0x802018);
    drawing.line("M 22 -24 L 35 -11 M 35 -24 L 22 -11", 4.2, 0xc02020);
    // The crease and the shaded middle panel follow the sheet's corners at x = -16 and 15, so they
    // must move with them.
    drawing.gradient("M -16 -42 L -15 -42 -14 34 -15 34 Z", {0, -40}, 0x6c4c28, {0, 40}, 0x9c7c48);
    drawing.wash("M -16 -44 L 15 -34 16 46 -15 36 Z", 0x402008, 0.22);
    figure.line(sheet, 1.6, 0x5c3818);
}

void hintButton(const Figurine& figure) {
    roundel(figure, finish::glazed(0x1c58a0));
    figure.glow({0, 0}, 36, 0x80d0ff, 0.45);
    figure.solid(letters("?", {0, -2}, {.font = "Noto Serif Bold", .size = 76}), finish::gold, 3);
}

/// The game slides this up from 10 to 68 units as the wait runs out, and to 96 at rest, so the button fills
/// from the bottom.
Canvas hintMask() {
    // With the mask centred on an 80-unit button, the white begins at the button's lower edge, 40.
    // Raised by 10 it begins at 30 and uncovers a strip of 10; raised by 96 it begins at -56,
    // above the button's top, while its lower end at 48 still reaches past the bottom.
    Canvas c = Canvas::centred(96, 288);
    fill(c, box(c.area()), black);
    fill(c, box(-48, 40, 48, 144), white);
    return c;
}

void mazeCompass(const Figurine& figure) {
    roundel(figure, finish::ivory);
    for (int tick = 0; tick < 24; ++tick)
        figure.line(segment(around(tick * 15, 32), around(tick * 15, 36)), 1, 0x3a2410);
    compassRose(figure.at({0, 0}, 0.72));
}

// The ring stops at 285 degrees, near 5, -17, where the head's base covers its end; the remaining
// 60 degrees stay open ahead of the point.
void turningArrow(const Figurine& figure) {
    figure.rod(arc({0, 1}, 19, 19, degrees(-15), degrees(285)), 6, 9, finish::gold);
    figure.solid("M 2 -31 L 22 -14 -1 -5 Z", finish::gold, 3);
}

Canvas cornerShadow() {
    Canvas c = Canvas::centred(170, 170, 1);
    Figurine(c).glow({0, 0}, 84, black, 0.5);
    return c;
}

void paintSatchelPictures(Output& out) {
    out.picture(hudPicture("items_holder"), satchelBar());
    for (const bool open : {false, true}) {
        writeModel(out, hudPicture(open ? "satchel_open" : "satchel_closed"), {116, 116},
                   [open](const Figurine& figure) { satchel(figure, open); });
    }
    for (const bool left : {false, true}) {
        writeModel(
            out, hudPicture(left ? "btn_left" : "btn_right"), {54, 90}, [left](const Figurine& figure) {
                (left ? figure.mirrored() : figure)
                    .chiselled("M -32 -54 Q -6 -20 38 0 Q -6 20 -32 54 Q -12 0 -32 -54 Z", finish::gold, 20);
            });
    }

    // The border is laid over an item's thumbnail, so its middle has to stay open.
    Canvas border = Canvas::centred(108, 108);
    const Figurine frame(border);
    frame.wash(rounded({0, 0}, 100, 100, 6) + rounded({0, 0}, 82, 82, 4), 0xffd860, 0.9, 4);
    frame.solid(rounded({0, 0}, 97, 97, 5) + rounded({0, 0}, 86, 86, 2), finish::gold, 2.6);
    for (int corner = 0; corner < 4; ++corner)
        frame.at({0, 0}, 1, corner * 90).ball({45, 45}, 4.6, finish::ruby);
    out.picture(hudPicture("item_border"), border);

    Canvas flash = Canvas::centred(190, 190, 1);
    rays(flash, 12, rgb(0xfff0b0), 0.85);
    Figurine(flash).wash(star({0, 0}, 90, 5, 4), white, 0.9, 1);
    out.picture(hudPicture("item_added_flash"), flash);
}

void paintHud(Output& out) {
    paintSatchelPictures(out);
    for (const char* name : {"bg_shadow_left", "bg_shadow_right"})
        out.picture(hudPicture(name), cornerShadow());
    writeModel(out, hudPicture("btn_hints"), {80, 80}, hintButton);
    writeModel(out, hudPicture("btn_hints_transparent"), {80, 80},
               [](const Figurine& figure) { roundel(figure.tinted(grey(0.6)), finish::iron); });
    out.picture(hudPicture("btn_hints_mask"), hintMask());
    writeModel(out, hudPicture("map"), {84, 84}, foldedMap);
    writeModel(out, hudPicture("btn_camera"), {82, 62}, cameraFront);
    writeModel(out, hudPicture("btn_postcard"), {78, 68}, [](const Figurine& figure) {
        postcard(figure.at({0, 0}, 0.96, -8));
    });
    // Kept upright, unlike the small one, because the postcard dialog turns its own copies to make
    // a fanned stack.
    writeModel(out, hudPicture("btn_postcard_large"), {190, 144}, postcard);
    writeModel(out, hudPicture("btn_maze_compass"), {96, 96}, mazeCompass);
    // Left blank, since the number of photos is written over it.
    writeModel(out, hudPicture("camera_count_bubble"), {34, 34}, [](const Figurine& figure) {
        figure.solid(disc({0, 0}, 49), finish::gold, 8);
        figure.solid(disc({0, 0}, 41), crimsonEnamel, 10);
    });

    writeButton(out, hudPicture("btn_back"), 100, tealEnamel,
                gilded("M -29 0 L -3 -24 -3 -10 Q 14 -10 26 -13 L 21 0 26 13 Q 14 10 -3 10 L -3 24 Z"));
    writeButton(
        out, hudPicture("btn_close"), 90, crimsonEnamel,
        gilded(
            Shape("M -7 -28 L 7 -28 5 -5 28 -7 28 7 5 5 7 28 -7 28 -5 5 -28 7 -28 -7 -5 -5 Z").turnedBy(45)));
    writeButton(out, hudPicture("btn_reset"), 100, tealEnamel, turningArrow);
    writeButton(out, hudPicture("btn_settings"), 110, tealEnamel,
                gilded(rounded({0, -15}, 44, 9, 4) + rounded({0, 0}, 44, 9, 4) + rounded({0, 15}, 44, 9, 4)));
}

const Place hud{"hud", paintHud};

}  // namespace
}  // namespace art::model
