// The parchment on the windmill's wall, whose rubbing tells which grave to dig.
#include "places/gravestones.hpp"
#include "puzzles/close_up.hpp"

namespace art {
namespace {

// Centre first: the sheet covers x 139 to 919 and y 160 to 610 of the scene. The dents and the
// rubbing are both drawn in these scene coordinates, which is why they line up.
constexpr Area sheetArea{529, 385, 780, 450};
constexpr int strokesToFinish = 3;

/// The dents, which the charcoal passes over.
Canvas dents() {
    Canvas c(sheetArea.grown(20));
    // The outline and emblems come from the shared table, so the clue follows any change to that
    // grave.
    const Gravestone grave = gravestone(emptyGrave);
    {
        const Scope drawn = c.at({300, 532}, 0.72);
        // Only white counts as a dent, because rubbed multiplies alpha by red; black and bare
        // canvas both give 0.
        line(c, closed(grave.shape), 7, white);
        line(c, closed(box(-158, 0, 158, 22)), 6, white);
        stamp(c, grave.upper, upperCarving, white, black);
        stamp(c, grave.lower, lowerCarving, white, black);
        for (const double y : {-90, -56}) scribble(c, {-80, y}, 160, 14, white);
    }
    text(c, englishText("windmillFloor2ParchmentText"), {646, 385},
         {.font = "Noto Serif Bold Italic", .size = 21, .width = 470, .lineSpacing = 1.7}, white);
    for (const double y : {236, 534}) {
        line(c, {{542, y}, {750, y}}, 2, white);
        fill(c, star({646, y}, 13, 5, 4), white);
    }
    return c;
}

Canvas rubbed(const Canvas& marks, int strokes) {
    Canvas sheet = parchmentSheet(sheetArea, 7);
    const Area field = sheetArea.grown(-24);
    // The field runs from x 163 to 895, so the charcoal ends at 407, 651 and 895 after one, two
    // and three strokes. The width is a double, so the division keeps its fraction.
    const double reach = field.left() + field.width * strokes / strokesToFinish;
    glaze(sheet, box(sheet.area()), [&](Point p, Colour paper) {
        const auto dentAt = [&](Point at) { return marks.sample(at).alpha * marks.sample(at).colour.r; };
        const Point slanted = turned(p, 1.1);
        const double streak = noise(slanted.x / 90, slanted.y / 4), stray = (streak - 0.5) * 22;
        // Distance to the nearest edge of the rubbed part, negative outside it. Adding stray to it
        // frays that edge along the slanted streaks.
        const double inset =
            std::min({p.x - field.left(), reach - p.x, p.y - field.top(), field.bottom() - p.y});
        const double soot =
            ease(-8, 14, inset + stray) * (0.74 + streak * 0.14 + noise(p.x * 1.3, p.y * 1.3) * 0.12);
        // Comparing each pixel with its lower right neighbour gives the dents a faint lit edge,
        // even on the blank sheet.
        const Colour dented = paper * (1 + (dentAt(p + Point{1, 1}) - dentAt(p)) * 0.012);
        // With no strokes, reach equals the left edge, yet stray could still let a strip of soot
        // through there; the test keeps the blank sheet clean. Dents take no soot and stay the
        // colour of paper.
        return mix(dented, rgb(0x18141a), strokes > 0 ? soot * (1 - dentAt(p)) : 0);
    });
    return sheet;
}

void pinUp(Canvas& c, const Canvas& sheet) {
    drawRaised(c, sheet, 6);
    for (const Point corner : box(sheetArea.grown(-16))) {
        shadow(c, circle(corner + Point{3, 4}, 8), 3, 0.7);
        cushion(c, circle(corner, 8), 7, tones::brass);
    }
}

void paintParchment(Output& out) {
    Relief wall = backdrop(stuff::enlarged(plaster(), 420));
    for (const double x : {10, 1030})
        wall.slab(roughened(box(x - 62, -30, x + 62, 800), 3, 90), stuff::wood(tones::oak), 26, 7);
    // At 32 these beams stand higher than the uprights at 26, so they cross in front of them.
    for (const double y : {30, 756})
        wall.slab(roughened(box(-30, y - 70, 1060, y + 70), 3, 90), stuff::wood(tones::oak, false), 32, 7);
    crack(wall, {80, 640}, -0.3, 190);
    crack(wall, {960, 104}, 2.4, 130);
    Canvas bare = wall.lit();
    cornerWeb(bare, {72, 100}, 130, 0);
    const Ambience light{.near = {1.12, 1.06, 0.96}, .far = {0.76, 0.76, 0.82}};
    const Canvas background = light(bare), marks = dents();
    out.background("images/scenes/scene_windmill_floor_2_parchment.jpg", background);
    for (int strokes = 0; strokes <= strokesToFinish; ++strokes) {
        // Each stage starts again from the bare wall, because rubbed already draws all the strokes
        // up to its number.
        Canvas c = bare;
        pinUp(c, rubbed(marks, strokes));
        const std::string stage = strokes == 0 ? "blank" : std::to_string(strokes);
        // Background and stages go through the same light, so they differ only by the pinned
        // sheet. The area reaches 28 past the paper to take in its shadow.
        out.patch("images/objects/obj_windmill_floor_2_parchment_" + stage + ".jpg", light(c), background,
                  sheetArea.grown(28));
        out.review("windmill_floor_2_parchment_" + stage);
    }

    Canvas clue = studyingCloth({0x0c1810, 0x1c3424, 0x34583c, 0x588060});
    {
        // The sheet keeps its scene coordinates, so the canvas is shifted by the gap between the
        // two centres.
        const Scope centred = clue.at(wholeScene.centre() - sheetArea.centre());
        drawRaised(clue, rubbed(marks, strokesToFinish), 8);
    }
    out.background("images/clues/clue_grave_stone_parchment.jpg", light(clue));
    out.review("clue_grave_stone_parchment");
}

const Place parchment{"windmill_floor_2_parchment", paintParchment};

}  // namespace
}  // namespace art
