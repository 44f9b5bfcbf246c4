/*
 * Paints a panel of six buttons with their glows, and the bell fragment that gives the order in
 * which they count. Both take their signs from one array, where button n of the solution table is
 * entry n - 1. `kindle` lights a button on an already shaded picture, and serves the single glow
 * patches, the completed patch and the solved panel alike. The dark scene has to stay unchanged
 * while the patches are made from it.
 */
#include "puzzles/fireplace_buttons.hpp"

#include "puzzles/close_up.hpp"

namespace art {
namespace {

// Runs along the rows of the panel: flame, crown and key above, the others below. The position
// here is also the button's place in `buttonCentre`.
constexpr std::array signs{Emblem::flame,     Emblem::crown, Emblem::key,
                           Emblem::hourglass, Emblem::tower, Emblem::fleur};
constexpr Area panelArea{509, 385, 790, 560};
constexpr Colour ember = rgb(0xff9828);

// Centres lie at x 299, 509 and 719 and y 280 and 490, so index 4 is {509, 490}.
Point buttonCentre(int index) {
    return gridAbout(panelArea.centre(), 3, 2, {210, 210}).at(index);
}

void kindle(Canvas& c, int index) {
    glow(c, buttonCentre(index), 96, ember, 0.8);
    wash(c, ring(buttonCentre(index), 62, 70), 4, rgb(0xffe8a0), 0.9);
    // The same sign at the same place and size of 96 as the embossed one, so the bright shape
    // falls exactly on the gold.
    stamp(c, signs.at(index), {buttonCentre(index), 96}, rgb(0xfff8d8), ember);
}

void paintButtons(Output& out) {
    const std::string folder = "images/puzzles/vavide_main_hall_2/";
    Relief r = backdrop(stuff::enlarged(ashlar(0.6, 0.32, tones::honeyStone * grey(0.8)), 360));
    const Stuff stone = stuff::stone(tones::honeyStone);
    r.slab(box(30, 716, 994, 790), stone, 30, 6);
    r.slab(box(-10, 684, 1034, 722), stone, 44, 12);
    for (double x = 56; x < 990; x += 38) r.mount(box(x - 11, 728, x + 11, 756), stone, 8, 2);
    Canvas c = r.lit();
    drawRaised(c, fireplaceButtonsFace(false), 11);
    shadow(c, oval({512, 790}, 360, 130), 80, 0.6, rgb(0x181010));
    Ambience{.source = {620, 200}}.light(c);
    out.background("images/scenes/scene_vavide_main_hall_2_puzzle.jpg", c);
    // A separate copy gathers all six glows, while `c` stays dark as the base of each patch.
    Canvas ablaze = c;
    for (int i = 0; i < 6; ++i) {
        // Patches of 208 on buttons 210 apart cannot overlap, and still hold a glow of radius 96.
        out.patch(folder + "glow_" + std::to_string(i + 1) + ".jpg", c, {buttonCentre(i), 208, 208},
                  [=](Canvas& state) { kindle(state, i); });
        if (i == 0) out.review("vavide_main_hall_2_puzzle");
        kindle(ablaze, i);
    }
    // Covers x 190 to 830 and y 172 to 604, which takes in the outermost glows at 203, 815, 184
    // and 586.
    out.patch(folder + "completed.jpg", ablaze, c, {510, 388, 640, 432});
}

void paintFragment(Output& out) {
    Canvas c = studyingCloth(tones::crimson * grey(0.75));
    drawRaised(c, bellFragmentFace(), 16);
    out.background("images/clues/clue_bell_piece.jpg", Ambience{.far = {0.8, 0.82, 0.9}}(c));
    out.review("clue_bell_piece");
}

// A small picture of the fireplace about its own origin, with six studs in the panel's three by
// two, which ties the inscription to the buttons.
void fireplaceSketch(Relief& r, Point centre, const Stuff& stuff) {
    const Scope placed = r.pigment.at(centre);
    moulding(r, closed(box(-44, -62, 44, -6)), 4, stuff);
    for (const Point button : gridAbout({0, -34}, 3, 2, {26, 24})) rivet(r, button, 8, stuff);
    r.mount(box(-70, -2, 70, 8), stuff, 5, 2);
    for (const double x : {-52, 52}) r.mount(box({x, 36, 16, 56}), stuff, 5, 2);
    emboss(r, Emblem::flame, {{0, 38}, 48}, stuff);
}

const Place buttons{"vavide_main_hall_2_puzzle", paintButtons}, fragment{"clue_bell_piece", paintFragment};

}  // namespace

Canvas fireplaceButtonsFace(bool solved) {
    Relief r(panelArea.grown(5));
    const Stuff stone = stuff::stone(tones::honeyStone), brass = stuff::brass();
    r.slab(roughened(box(panelArea), 2, 30), stone, 20, 6);
    vineBorder(r, panelArea.grown(-14), 40, stone);
    r.slab(box(panelArea.grown(-60)), stuff::enlarged(marble({0x14100e, 0x30241e, 0x544234, 0x806850}), 260),
           12);
    for (const double x : {404, 614}) emboss(r, Emblem::bell, {{x, 385}, 50}, brass);
    for (int i = 0; i < 6; ++i) {
        const Point centre = buttonCentre(i);
        r.slab(circle(centre, 88), brass, 20, 5);
        beading(r, circle(centre, 79), 3.8, brass);
        // Sinks a well of radius 72 into the brass; the dome of 69 then leaves a narrow groove
        // around itself.
        r.raise(circle(centre, 72), -10, 1);
        r.mound(circle(centre, 69), stuff::enamel(rgb(0x701420)), 16, 13, 16);
        emboss(r, signs[i], {centre, 96}, stuff::gold());
    }
    Canvas c = r.lit();
    for (int i = 0; solved && i < 6; ++i) kindle(c, i);
    return c;
}

Canvas bellFragmentFace() {
    Relief r({512, 385, 880, 520});
    const Stuff bronze = stuff::bronze(), bright = stuff::gold();
    const Outline shard = path(
        "M84 540 L108 420 L92 372 L170 300 L250 286 L318 196 L410 178 L470 136 L600 150 L664 214 "
        "L770 232 L826 318 L920 366 L910 440 L942 540 Q512 730 84 540");
    // The brass goes down first and the bronze, slightly smaller, over it, so a bright rim remains
    // along the broken edge.
    r.slab(roughened(shard, 5, 22), stuff::polished(tones::brass, 0.8), 12, 8);
    r.slab(roughened(scaled(shard, {0.972, 0.95}, {512, 410}), 4, 26), bronze, 14, 4);
    // Adds nothing at x 512 and 34 at 430 units to either side, so the sides rise towards the
    // viewer like the inside of a bell.
    r.model(shard, [](Point p) { return squared((p.x - 512) / 430) * 34; });
    // The inscription follows the curve of the bell's lip.
    const auto onBand = [](double x, double y) { return Point{x, y - squared((x - 512) / 400) * 62}; };
    // Samples the curve every 8 units. `onBand` keeps y at x 512 and lifts it by 62 at 400 units
    // to either side.
    const auto band = [&](double y, double reach) {
        Outline points;
        for (double x = 512 - reach; x <= 512 + reach; x += 8) points.push_back(onBand(x, y));
        return points;
    };
    for (const Point bead : resampled(band(596, 396), 15)) rivet(r, bead, 5.5, stuff::brass());
    // The upper band is shorter because the shard is narrower there: with a reach of 396 it would
    // run off the edge.
    for (const double y : {398, 576}) r.raise(ribbon(band(y, y < 500 ? 340 : 396), 7, 7), 5, 3);
    const auto& run = solutions::vavideMainHall2;
    for (size_t i = 0; i < run.size(); ++i) {
        // Step 0 stands at 182 and step 3 at 512. A run of seven ends at 842 and is centred; an
        // eighth step at 952 would miss the shard.
        const double x = 182 + 110.0 * i;
        r.mount(circle(onBand(x, 468), 47), bright, 6, 3);
        r.mount(circle(onBand(x, 468), 42), stuff::iron(), -2, 2);
        emboss(r, signs.at(run[i] - 1), {onBand(x, 468), 62}, bright);
        r.mount(numeral(int(i) + 1, onBand(x, 542), 30), bright, 4, 1.5);
        // Each arrow points from the step before, half a step of 110 back, so the first sign has
        // none.
        if (i > 0) r.mount(moved({{-8, -9}, {10, 0}, {-8, 9}}, onBand(x - 55, 532)), bright, 4, 2);
    }
    fireplaceSketch(r, {512, 290}, bright);
    for (const double x : {352, 672}) flourish(r, {x, 330}, 140, stuff::brass());
    crack(r, {664, 216}, 2, 60);
    crack(r, {250, 288}, 1, 40);
    return r.lit();
}

}  // namespace art
