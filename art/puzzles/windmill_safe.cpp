/*
 * Paints a safe door with four arrow buttons, a picture of each button pressed, and a stone slab
 * that gives the order of presses. A single outline, wedge, is drawn for the top button and
 * quarter turns make the others, clockwise: 0 top, 1 right, 2 bottom, 3 left. Those numbers tie
 * together carvePad, the names and areas in paintSafe and the entries of solutions::windmillSafe,
 * so none of them can be reordered alone. The slab draws one small pad for each press, with the
 * arrow on the button to push.
 */
#include "puzzles/windmill_safe.hpp"

#include "puzzles/close_up.hpp"

namespace art {
namespace {

constexpr Point padCentre{514, 383};
constexpr Area doorArea{padCentre, 636, 496};

/// The top button, about the pad's centre.
Outline wedge() {
    // The slanting side stays 34 units inside the diagonal (132 across at height 166, 6 at 40),
    // which keeps a gap between neighbouring buttons once they are turned.
    return symmetric(path("M0 -176 L128 -176 Q138 -175 132 -166 L6 -40 Q3 -37 0 -37"));
}

void carvePad(Relief& r, const Stuff& plate, auto&& carveButton) {
    r.mount(roundedBox({0, 0, 384, 384}, 22), plate, 6, 4);
    for (int quarter = 0; quarter < 4; ++quarter) {
        const Scope turning = r.pigment.at({}, 1, quarter * pi / 2);
        // The axes are already turned, so the callback draws the top button whichever quarter it
        // gets.
        carveButton(quarter);
    }
    rosette(r, {}, 27, stuff::gold());
}

void arrowButton(Relief& r, const Stuff& button, const Stuff& arrow) {
    r.mount(wedge(), button, 12, 9);
    r.mount(symmetric({{0, -166}, {44, -116}, {15, -120}, {15, -76}, {0, -76}}), arrow, 7, 6);
}

void paintSafe(Output& out) {
    Relief r = backdrop(stuff::enlarged(planks(0.26, tones::oak * Colour{1.1, 1.1, 1}), 420));
    const Stuff iron = stuff::iron();
    r.slab(roundedBox(doorArea.grown(52), 16), iron, 22, 7);
    // The ring is 2 * (692 + 552) = 2488 long, so steps of 59.2 fit almost exactly 42 times and
    // leave no odd gap at the end.
    for (const Point at : resampled(closed(box(doorArea.grown(28))), 59.2)) rivet(r, at, 8, iron);
    r.slab(roundedBox(doorArea.grown(4), 14), stuff::enamel(black), 8);
    Canvas c = r.lit();
    drawRaised(c, safeDoorFace(), 4);
    cornerWeb(c, {1024, 0}, 170, pi / 2);
    Ambience{.source = {700, 180}, .near = {1.4, 1.28, 1.08}}.light(c);
    out.background("images/scenes/scene_windmill_floor_2_puzzle.jpg", c);

    constexpr std::array names{"top", "right", "bottom", "left"};
    // In scene units; each has to hold its turned wedge. The top one covers y 201 to 361 and the
    // wedge 207 to 346.
    constexpr std::array<Area, 4> areas{
        {{514, 281, 290, 160}, {615, 383, 160, 290}, {514, 485, 290, 160}, {412, 383, 160, 290}}};
    for (int quarter = 0; quarter < 4; ++quarter) {
        Canvas pressed(areas[quarter]);
        {
            const Scope turning = pressed.at(padCentre, 1, quarter * pi / 2);
            fill(pressed, wedge(), black, 0.55);
            glow(pressed, {0, -122}, 54, rgb(0xffb040), 0.7);
            fill(pressed, symmetric({{0, -164}, {42, -117}, {14, -120}, {14, -77}, {0, -77}}), rgb(0xfff0c0));
        }
        out.picture(std::string("images/puzzles/windmill_floor_2/") + names[quarter] + ".png", pressed);
    }
    out.review("windmill_floor_2_puzzle", {},
               {{"images/scenes/scene_windmill_floor_2_puzzle.jpg"},
                {"images/puzzles/windmill_floor_2/right.png", areas[1].centre()}});
}

void paintSlab(Output& out) {
    Canvas c = masonryBackdrop({0x28241e, 0x484034, 0x6c6250, 0x948868}, 0.06).lit();
    drawRaised(c, graveSlabFace(), 12);
    for (int root = 0; root < 16; ++root) {
        // Roots in the middle hang 70 to 130 units, those at the sides up to 150 more, so they
        // frame the slab.
        const double x = c.random(0, 1024), reach = c.random(70, 130) + squared((x - 512) / 512) * 150;
        const Outline knots{{x, -10},
                            {x + c.random(-26, 26), reach * 0.4},
                            {x + c.random(-34, 34), reach * 0.7},
                            {x + c.random(-30, 30), reach}};
        shadow(c, ribbon(moved(curve(knots), {8, 9}), 14, 2), 5, 0.6);
        limb(c, knots, c.random(8, 20), 1, tones::oldOak * grey(1.3));
    }
    creepingMoss(c, 0.9);
    cornerWeb(c, {0, 768}, 190, -pi / 2);
    writeClue(out, "grave_hidden_room_clue", "grave_hidden_room",
              Ambience{{420, 330}, {1.35, 1.25, 1.05}, {0.42, 0.5, 0.68}}(c), {512, 384, 920, 690});
}

const Place safe{"windmill_floor_2_puzzle", paintSafe}, slab{"grave_hidden_room_clue", paintSlab};

}  // namespace

Canvas safeDoorFace() {
    Relief r(doorArea.grown(2));
    const Stuff brass = stuff::brass();
    r.slab(roundedBox(doorArea, 12), stuff::enamel(rgb(0x24443c)), 14, 6);
    moulding(r, closed(roundedBox(doorArea.grown(-18), 8)), 4, stuff::gold());
    for (const double y : {230, 536}) r.slab(roundedBox({212, y, 28, 96}, 10), brass, 28, 13);
    emboss(r, Emblem::windmill, {{268, 383}, 76}, stuff::gold());
    for (const double x : {272, 760}) {
        for (const double y : {250, 516}) flourish(r, {x, y}, 150, brass, pi / 2);
    }
    rosette(r, {760, 383}, 32, brass);
    r.mount(roundedBox({760, 383, 18, 92}, 9), brass, 16, 9);
    // Starts after the parts placed in scene units, as it moves the origin to the pad until the
    // end.
    const Scope onPad = r.pigment.at(padCentre);
    carvePad(r, stuff::iron(), [&](int) { arrowButton(r, brass, stuff::enamel(rgb(0x781818))); });
    return r.lit();
}

Canvas graveSlabFace() {
    Relief r({512, 385, 880, 480});
    const Stuff stone = stuff::stone(tones::greyStone),
                dark = stuff::stone(tones::greyStone * grey(0.5), 0.4);
    const Outline outline = roughened(roundedBox({512, 385, 866, 466}, 20), 4, 40);
    r.slab(outline, stone, 20, 8);
    ropework(r, closed(box({512, 385, 822, 422})), 13, stone);
    emboss(r, Emblem::windmill, {{512, 256}, 116}, stuff::gold());
    for (const double x : {290, 734}) flourish(r, {x, 262}, 260, stone);
    runes(r, {190, 548}, 640, 20);
    for (size_t press = 0; press < solutions::windmillSafe.size(); ++press) {
        // Puts a row of six evenly about x 512, from 187 to 837; a longer or shorter code needs
        // another start or step.
        const double x = 187 + 130.0 * press;
        r.mount(numeral(int(press) + 1, {x, 500}, 38), stuff::gold(), 4, 2);
        // A pad of 384 shrinks to about 119, which fits the step of 130.
        const Scope placed = r.pigment.at({x, 406}, 0.31);
        carvePad(r, dark, [&](int quarter) {
            // The quarters not pressed stay plain dark stone, without an arrow.
            if (quarter != int(solutions::windmillSafe[press])) return r.mount(wedge(), dark, 12, 9);
            arrowButton(r, stuff::polished(tones::gold, 0.1), stuff::enamel(rgb(0x601010)));
        });
    }
    crack(r, {860, 154}, 1.9, 90);
    return r.lit();
}

}  // namespace art
