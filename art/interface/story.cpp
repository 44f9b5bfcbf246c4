// Ottilie's two parcels, opened on the table at home: one by day, and one at sunset.

#include "interface/fittings.hpp"
#include "interface/writing_table.hpp"
#include "items/items.hpp"
#include "kit/paper.hpp"

namespace art::model {

Canvas tableTop() {
    Canvas c;
    constexpr Ramp walnut{0x20100a, 0x4c2814, 0x7c4824, 0xa87040};
    paint(c, box(c.area()), [&](Point p) {
        // The board number shifts the grain and the base tone, so the pattern breaks at each joint
        // instead of flowing through it.
        const int board = floorToInt(p.y / 132);
        // The limits of this ease are reversed: it is 1 at the start of a board and 0 from 0.028
        // on, which makes a dark joint under 4 units wide.
        const double figure = fbm(p.x / 420 + board * 7, p.y / 46, 3),
                     joint = ease(0.028, 0.004, fraction(p.y / 132));
        // The sine turns the smooth noise into repeated bands, like growth rings, and the second
        // noise adds fine fibres along the board.
        const double grain = std::sin(figure * 60) * 0.06 + noise(p.x / 50, p.y * 0.9) * 0.14;
        return walnut(0.3 + hash(board, 4) * 0.14 + figure * 0.34 + grain - joint * 0.6);
    });
    return c;
}

namespace {

// Centre and size, so the parcel covers x from 220 to 760 and y from 175 to 525.
constexpr Area parcel{490, 350, 540, 350};

// The name becomes part of the output file names and the key selects the letter's text. The two
// centres place the patches for the items in and above the parcel. The light multiplies colours,
// so parts above 1 brighten.
struct Chapter {
    std::string name, textKey;
    Point insideCentre, aboveCentre;
    Colour light;
};

/// Lays a model on the table, `height` units above its shadow.
void setDown(Canvas& c, Point at, double size, double angle, double height, const Modeller& modeller) {
    // The model gets its own layer so that its shadow can follow its silhouette. Models are drawn
    // at about 100 units: size 190 scales by 1.9 on a layer 285 wide, and anything beyond 75 model
    // units from the centre is cut off.
    Canvas thing(Area{at, size * 1.5, size * 1.5});
    modeller(Figurine(thing).at(at, size / 100, angle));
    // Greater height moves the shadow further and softens it: 8 gives an offset of (5.6, 8) and a
    // blur of 7.4. It has to be drawn before the model.
    drawShadow(c, thing, {at + Point{0.7, 1} * height, size * 1.5, size * 1.5}, height * 0.8 + 1, 0.7);
    draw(c, thing);
}

void teacup(const Figurine& f) {
    f.solid(disc({0, 0}, 48), finish::ivory, 3);
    f.line(disc({0, 0}, 43), 2.4, 0x3860a0);
    f.hollow(disc({0, 0}, 34), finish::ivory, 5);
    // The handle starts inside the radius of the cup and is drawn before it, so the cup hides the
    // join.
    f.rod("M 28 0 L 47 0", 8, 7, finish::ivory);
    f.wash(disc({3, 4}, 31), black, 0.35, 3);
    f.hollow(disc({0, 0}, 30), finish::ivory, 8);
    f.line(disc({0, 0}, 29.5), 1.2, 0xd0a040);
    f.hollow(disc({0, 0}, 23), finish::glazed(0x8c4814), 5);
}

void quill(const Figurine& f) {
    f.solid("M 0 26 C -13 8 -11 -34 3 -56 C 12 -30 10 6 0 26 Z", finish::chalk, 5);
    for (int barb = 0; barb < 22; ++barb) {
        const double y = 18 - barb * 3.0;
        f.line(Outline{{-6, y - 7}, {0.6, y}, {6, y - 7}}, 0.22, 0x605848, 0.5);
    }
    f.rod("M -1 54 Q 0 0 3 -54", 1.8, 0.4, finish::parchment);
}

void inkwell(const Figurine& f) {
    f.chiselled(polygon({0, 0}, 48, 8), finish::deepWater, 16);
    f.solid(disc({0, 0}, 26), finish::brass, 5);
    f.hollow(disc({0, 0}, 18), finish::charcoal, 6);
}

void waxSeal(const Figurine& f) {
    f.solid(roughened(circle({0, 0}, 46), 5, 22), finish::redPaint, 10);
    f.hollow(disc({0, 0}, 32), finish::redPaint, 5);
    f.solid(letters("O", {0, -1}, {.font = "Noto Serif Bold Italic", .size = 60}), finish::redPaint, 3);
}

// Holds what stays the same in each state of a chapter. The parcel is added later, on copies.
Canvas laidTable() {
    Canvas c = tableTop();
    const Figurine runner = Figurine(c).at({960, 760}, 1, -24);
    runner.solid(rounded({0, 0}, 520, 330, 3), finish::matte(0x386058), 3);
    for (const double inset : {30.0, 50.0}) stitches(runner, rounded({0, 0}, 520 - inset, 330 - inset, 3), 9);
    setDown(c, {915, 200}, 190, 40, 12, teacup);
    setDown(c, {84, 170}, 96, 10, 10, inkwell);
    setDown(c, {92, 430}, 270, -12, 5, quill);
    paintItem(c, Item::herbs, {.centre = {945, 470}, .size = 210, .turn = degrees(18)});
    return c;
}

void crate(Canvas& c) {
    shadow(c, box({parcel.centre() + Point{16, 22}, parcel.width, parcel.height}), 20, 0.8);
    Figurine(c).solid(box(parcel), finish::paleWood, 5);
}

void brassCorners(const Figurine& lid) {
    for (const Point side : {Point{1, 1}, Point{-1, 1}, Point{1, -1}, Point{-1, -1}}) {
        // One corner is drawn and mirrored by the signs of side. The offset is mirrored with it,
        // so (-1, 1) lands on (-270, 175). The figurine must be centred on the parcel.
        const Figurine corner = lid.stretched(side).at({parcel.width / 2, parcel.height / 2});
        corner.solid("M 2 2 L -54 2 -54 -14 -14 -14 -14 -54 2 -54 Z", finish::brass, 3);
        for (const Point nail : {Point{-44, -6}, Point{-6, -6}, Point{-6, -44}})
            corner.ball(nail, 3.4, finish::bronze);
    }
}

void closedParcel(Canvas& c) {
    crate(c);
    const Figurine lid = Figurine(c).at(parcel.centre());
    // Four slats, centred on -129, -43, 43 and 129. They are 85 wide at steps of 86, which leaves
    // a thin gap, and are turned by 90 degrees to lie along the parcel.
    for (int slat = -1; slat <= 2; ++slat)
        lid.at({0, slat * 86 - 43}, 1, 90).solid(rounded({0, 0}, 85, 534, 2), finish::paleWood, 3);
    brassCorners(lid);
    // At scale 2.2 the cords reach about 270 and 176 from the centre, just the edges of the
    // parcel, so they must change with its size. They cross near (-86, 28), where the bow and then
    // the seal are placed to cover the crossing.
    lid.at({0, 0}, 2.2)
        .rod("M -123 10 L 123 12 M -123 14 L 123 16 M -42 -80 L -40 80 M -38 -80 L -36 80", 3.4, 3.4,
             finish::rope);
    lid.at({-86, 28}, 2.2)
        .rod("M 0 0 C -44 -44 -50 6 0 0 C 30 50 58 10 0 0 Q -8 24 -28 38", 3.2, 3.2, finish::rope);
    waxSeal(lid.at({-86, 28}, 0.7));
    const Figurine label = lid.at({100, -74}, 1, -4);
    label.solid(rounded({0, 0}, 270, 124, 3), finish::parchment, 2);
    label.wash(letters("To my dear,\nwho likes a long walk", {-118, 14},
                       {.font = "Noto Serif Italic", .size = 23, .align = Lettering::left}),
               sepiaInk);
    label.at({96, -28}, 1, 7).solid(cog({0, 0}, 24, 21, 16), finish::crimson, 2);
    label.wash(star({96, -28}, 14, 7, 8), 0xf8d878);
}

void openParcel(Canvas& c) {
    crate(c);
    const Area hollow = parcel.grown(-20);
    Figurine(c).tinted(grey(0.6)).hollow(box(hollow), finish::oak, 22);
    {
        // The clip lasts until the end of this block. It keeps straw and inner shadow off the rim,
        // and must be gone before the brass corners are drawn.
        const Scope packed = c.clipped(box(hollow.grown(-8)));
        // Later stalks are lighter, so the straw seems to rise out of the dark: the first use
        // tones from 0.05 to 0.35, the last from about 0.7 to 1.
        for (int stalk = 0; stalk < 5200; ++stalk) {
            const Point from = c.random.in(hollow);
            dab(c, from, from + polar(c.random(0, 2 * pi), c.random(25, 70)), 1.7,
                tones::straw(stalk / 8000.0 + c.random(0.05, 0.35)), 1, c.random(-8, 8));
        }
        // The shadow of a large frame whose opening is smaller than the hollow and moved right and
        // down. It therefore falls about 26 units in from the left and 30 from the top, and hardly
        // at all on the other sides.
        shadow(c,
               withHole(box(hollow.grown(80)),
                        box({hollow.centre() + Point{14, 18}, hollow.width - 24, hollow.height - 24})),
               22, 0.8);
    }
    brassCorners(Figurine(c).at(parcel.centre()));
}

void envelope(const Figurine& f) {
    f.solid(rounded({0, 0}, 100, 64, 1), finish::parchment, 0.8);
    f.engrave("M -49 31 L -10 -2 M 49 31 L 10 -2", 0.3);
    f.solid("M -50 -32 L 50 -32 4 8 -4 8 Z", finish::parchment, 0.8);
    waxSeal(f.at({0, 5}, 0.2));
}

// The view is captured by value, so the returned modeller can be kept and used after the caller's
// canvas is gone. The paper leaves a white border of about 4 units around the picture.
Modeller photograph(const Canvas& view) {
    return [view](const Figurine& f) {
        f.solid(roughened(box(-50, -38.5, 50, 38.5), 0.35, 1.2), finish::ivory, 0.4);
        f.picture(view, {0, 0, 92, 69});
    };
}

Canvas bridgeView(const Output& out) {
    Canvas view = out.compose({{"images/objects_core/obj_clouds_blue_bg.jpg", Point{512, 175}},
                               {"images/objects_core/obj_clouds_blue.jpg", Point{0, 175}},
                               {"images/scenes/scene_bridge_trail.png"}});
    // Moves each colour 18% towards a parchment tone of its own brightness, which fades the hues
    // while light and dark stay much as they were.
    glaze(view, box(view.area()),
          [](Point, Colour colour) { return mix(colour, tones::parchment(luminance(colour)), 0.18); });
    return view;
}

void openLetter(Canvas& c, const std::string& words) {
    constexpr Area sheet{500, 372, 800, 450};
    Canvas letter = parchmentSheet(sheet);
    // The text starts at x = 156 and may run to 856, which leaves 44 units before the right edge
    // of the sheet. Check the longest letter when changing the font size.
    text(letter, words, {sheet.left() + 56, 360},
         {.font = "Noto Serif Italic", .size = 25, .align = Lettering::left, .width = 700}, rgb(0x2c180c));
    waxSeal(Figurine(letter).at({836, 196}, 0.56, 12));
    const Area area = letter.area();
    drawShadow(c, letter, {area.centre() + Point{9, 13}, area.width, area.height}, 12, 0.8);
    draw(c, letter);
}

/// The same state, in the light from the window.
Canvas lit(Canvas c, Colour light) {
    // Full light reaches 120 units around (400, 300) and fades out at 760, over an area wider than
    // it is tall. Beyond it colours are halved, with blue kept a little stronger.
    glaze(c, box(c.area()), [&](Point p, Colour under) {
        const double sun = ease(760, 120, length((p - Point{400, 300}) * Point{0.9, 1.1}));
        return under * mix(Colour{0.5, 0.5, 0.66}, light, sun);
    });
    // The grade is set on the copy passed in, so the unlit canvas can still be painted on
    // afterwards.
    c.grade = {.vignette = 0.45, .bloom = 0.12, .wobble = 0.3};
    return c;
}

using Unpacking = std::function<void(Canvas&)>;

std::string layerOf(const Chapter& chapter, const std::string& layer) {
    return "images/objects_story/obj_story_" + chapter.name + "_" + layer + ".jpg";
}

/// Returns the table with the empty parcel on it.
Canvas paintChapter(Output& out, const Chapter& chapter, const Unpacking& inside, const Unpacking& above) {
    // The opened table is copied before the parcel is painted shut. Each later state starts from a
    // copy of the opened one, so items from one state do not remain in the next.
    Canvas shut = laidTable(), opened = shut;
    closedParcel(shut);
    openParcel(opened);
    Canvas full = opened, unpacked = opened, read = opened;
    inside(full);
    above(unpacked);
    openLetter(read, englishText(chapter.textKey));
    // Light is added only on output. The canvases stay unlit, which keeps further painting from
    // being lit twice.
    const auto shown = [&](const Canvas& state) { return lit(state, chapter.light); };
    out.background("images/scenes_story/scene_story_" + chapter.name + ".jpg", shown(shut));
    // Whatever differs between the two pictures has to lie within the given area. For the intro
    // this one spans x from 170 to 810 and y from 43 to 563.
    out.patch(layerOf(chapter, "items_inside"), shown(full), shown(shut), {chapter.insideCentre, 640, 520});
    // Compared with the full parcel, not the shut one, because that is the state it follows. Its
    // area must also hold the items that vanish from the parcel.
    out.patch(layerOf(chapter, "items_above"), shown(unpacked), shown(full), {chapter.aboveCentre, 860, 620});
    out.background(layerOf(chapter, "letter"), shown(read));
    return opened;
}

void paintIntro(Output& out) {
    const Chapter intro{"intro", "storyIntroText", {490, 303}, {521, 439}, {1.12, 1.06, 0.94}};
    // The satchel is wrapped in a lambda because it takes a second argument, while setDown passes
    // a modeller just the figurine.
    const Modeller photo = photograph(bridgeView(out)), bag = [](const Figurine&f) { satchel(f, false); };
    Canvas table = paintChapter(
        out, intro,
        [&](Canvas& c) {
            setDown(c, {620, 280}, 190, 10, 3, photo);
            setDown(c, {380, 350}, 270, -8, 8, bag);
            setDown(c, {640, 420}, 170, -12, 8, cameraFront);
            setDown(c, {530, 440}, 150, 14, 4, envelope);
        },
        [&](Canvas& c) {
            // The same models return larger and with greater heights, so their shadows are wider
            // and softer and they seem lifted out. Later calls lie over earlier ones.
            setDown(c, {330, 400}, 360, -10, 22, bag);
            setDown(c, {690, 300}, 270, 9, 16, photo);
            setDown(c, {750, 500}, 230, 8, 22, cameraFront);
            setDown(c, {520, 545}, 230, -6, 16, envelope);
        });
    // The game zooms in on this point and turns two degrees, which sets the photograph straight.
    setDown(table, {467, 459}, 420, -2, 8, photo);
    // The table came back unlit, so the photograph and the table receive the chapter's light
    // together, once.
    out.background(layerOf(intro, "photo"), lit(table, intro.light));
}

void paintExit(Output& out) {
    // The returned table is not needed, as this chapter has no closing picture. Its light raises
    // red and lowers blue for the sunset.
    paintChapter(
        out, {"exit", "storyExitText", {493, 310}, {514, 440}, {1.16, 0.94, 0.76}},
        [](Canvas& c) {
            setDown(c, {620, 380}, 200, 12, 4, envelope);
            paintHourkeeper(c, {.centre = {410, 350}, .size = 290, .turn = degrees(-10)}, true);
        },
        [](Canvas& c) {
            setDown(c, {700, 500}, 260, 9, 16, envelope);
            paintHourkeeper(c, {.centre = {430, 400}, .size = 440}, true);
        });
}

const Place intro{"story_intro", paintIntro, Place::derived}, exit{"story_exit", paintExit};

}  // namespace
}  // namespace art::model
