/*
 * Paints the four-tube puzzle, with its glass, liquids and levers, and the plaque that gives the
 * amounts away. Both read the amounts from the same solution table, so the clue and the solved
 * picture cannot drift apart. A tube is built up in a fixed order, rack, then contents, then
 * glass, since the glass is translucent and carries the measuring lines in front of the liquid.
 * The costly backdrop is painted and lit once, and each level is a fresh copy of it with one tube
 * filled, saved as a patch against the empty rack.
 */
#include "puzzles/alchemy_tubes.hpp"

#include "puzzles/close_up.hpp"

namespace art {
namespace {

// One entry per tube, from left to right, in the same order as the solution table. The name
// becomes part of the picture files' names, so changing it renames them.
struct Essence {
    const char* name;
    Colour colour;
    Emblem sign;
};

constexpr std::array<Essence, 4> essences{{{"red", rgb(0xd82420), Emblem::flame},
                                           {"yellow", rgb(0xf0c020), Emblem::sun},
                                           {"green", rgb(0x30b040), Emblem::leaf},
                                           {"blue", rgb(0x2868e8), Emblem::drop}}};
// Five measures of 44 take up 220 of the glass's 246, so the fullest level stops at 300, 26 below
// the rim.
constexpr double glassTop = 274, glassBottom = 520, measure = 44, glassRadius = 43;
constexpr Ramp copperTones{0x2c120a, 0x70361c, 0xb06c40, 0xe8b488};
constexpr int fullLevel = 5;
constexpr std::array<double, 2> tapY{235, 585};

double tubeX(int tube) {
    // The tubes stand at 245, 437, 629 and 821, evenly about 533, the middle of the rack.
    return 245 + 192 * tube;
}

double surfaceY(int level) {
    // Levels count up from the glass bottom while rows count down: level 1 is at 476 and level 5
    // at 300. Numerals, measuring lines and liquid all take their height from here and so stay in
    // line.
    return glassBottom - level * measure;
}

void medallion(Relief& r, const Essence& essence, Point centre, double radius) {
    r.mount(circle(centre, radius), stuff::brass(), 6, 3);
    r.mount(circle(centre, radius * 0.86), stuff::enamel(essence.colour * 0.55), 1, 2);
    emboss(r, essence.sign, {centre, radius * 1.42}, stuff::enamel(rgb(0xfff0c8)));
}

Canvas rack() {
    Relief r({533, 394, 900, 560});
    const Stuff oak = stuff::wood(tones::oak, false), brass = stuff::brass();
    const Stuff copper = stuff::polished(copperTones, 0.5);
    r.slab(box(110, 140, 956, 650), stuff::enlarged(planks(0.24, tones::oldOak * grey(0.6)), 400), 0);
    for (const double x : {112, 954}) r.slab(box({x, 394, 46, 540}), stuff::wood(tones::oak), 24, 6);
    r.slab(box(86, 118, 980, 206), oak, 28, 6);
    ropework(r, {{92, 128}, {980, 128}}, 10, oak);
    for (const double x : {112, 954}) vineScroll(r, {x, 214}, {x, 620}, 32, stuff::wood(tones::oak));
    r.slab(box(86, 626, 980, 670), oak, 30, 6);
    runes(r, {150, 638}, 770, 20);
    for (int tube = 0; tube < 4; ++tube) {
        const double x = tubeX(tube);
        medallion(r, essences[tube], {x, 174}, 30);
        // Ornaments fill the gaps only, halfway between tubes 192 apart, so the last tube has none
        // on its right.
        if (tube < 3) flourish(r, {x + 96, 166}, 110, brass);
        for (const double y : {236, 584}) r.slab(box({x, y, 24, y < 400 ? 60 : 86}), copper, 20, 12);
        r.slab(roundedBox({x, 264, 100, 22}, 8), brass, 28, 10);
        r.slab(moved(symmetric(path("M0 0 L51 0 L51 14 Q44 34 14 38 L0 38")), {x, glassBottom}), brass, 28,
               14);
        for (const double y : tapY) r.slab(circle({x, y}, 22), copper, 26, 14);
        for (int level = 1; level <= fullLevel; ++level) {
            r.mount(numeral(level, {x - 66, surfaceY(level)}, 19), stuff::gold(), 2, 1);
        }
    }
    return r.lit();
}

void liquid(Canvas& c, int tube, int level) {
    const double x = tubeX(tube), top = surfaceY(level);
    const Ramp tones = Ramp::around(essences[tube].colour);
    paint(c, box(x - glassRadius + 3, top, x + glassRadius - 3, glassBottom), [&](Point p) {
        const double across = (p.x - x) / glassRadius;
        // Lightest a little right of the middle and darker towards the sides, which makes the flat
        // box look round. The lowest 60 rows are lifted slightly.
        return tones(0.5 - squared(across - 0.2) * 0.3 + fbm(p.x / 16, p.y / 30) * 0.24 - 0.16 +
                     ease(60, 0, glassBottom - p.y) * 0.08);
    });
    // The seed depends on the tube alone and the bubbles are drawn from the bottom up. Level 1
    // takes the first four, level 2 the same four and five more, so bubbles stay put as the tube
    // fills. Seeding by level or starting at the surface would make them jump.
    Random random(tube + 1);
    for (double y = glassBottom - 6; y > top + 8; y -= 9) {
        const Point bubble{x + random(-30, 30), y};
        line(c, circle(bubble, random(1, 3.2)), 0.8, tones(1), 0.6);
    }
    fill(c, oval({x, top}, glassRadius - 3, 4.5), tones(0.85));
}

void glassTube(Canvas& c, int tube) {
    const double x = tubeX(tube);
    paint(c, box(x - glassRadius, glassTop, x + glassRadius, glassBottom), [&](Point p) {
        const double across = (p.x - x) / glassRadius, streak = 0.75 + 0.25 * noise(p.x / 2, p.y / 70);
        const double gleam =
            ease(0.13, 0.04, std::abs(across + 0.55)) * 0.55 + ease(0.1, 0, std::abs(across - 0.68)) * 0.22;
        // Almost clear in the middle, with opacity 0.05, and up to 0.47 at the edges, where one
        // looks along the glass. The gleams are two upright bands, the strong one left of the
        // centre and a faint one on the right.
        return Paint{rgb(0xe0f4f0), 0.05 + ease(0.78, 1, std::abs(across)) * 0.42 + gleam * streak};
    });
    for (int level = 1; level <= fullLevel; ++level) {
        line(c, arc({x, surfaceY(level)}, glassRadius, 4.5, 0, pi), 1.8, rgb(0xf8e4a8), 0.85);
    }
}

/// Its pivot, at (0, 0), is 0.29 of the way across.
Canvas tapLever() {
    // The area runs from -31.9 to 78.1, so the pivot lies 31.9 / 110 = 0.29 of the way across. The
    // 23.1 is also the offset paintTubes adds when it places the finished picture by its centre;
    // the two have to match.
    Relief r({23.1, 0, 110, 72});
    r.slab(path("M0 -8 L30 -6 C50 -8 72 -22 73 0 C72 22 50 8 30 6 L0 8"), stuff::gold(), 10, 9);
    r.slab(path("M34 -7 C50 -9 70 -19 71 0 C70 19 50 9 34 7"), stuff::enamel(rgb(0xf0e4c8)), 13, 10);
    r.slab(circle({}, 22), stuff::gold(), 14, 6);
    rosette(r, {}, 17, stuff::gold(), 6);
    return withShadow(r.lit(headOn), 4);
}

// A flask above each tube feeds it, and a pipe below carries off what is drained.
void plumbing(Canvas& c) {
    Relief r;
    const Stuff copper = stuff::polished(copperTones, 0.5);
    r.slab(box(-10, 706, 850, 732), copper, 14, 13);
    for (int tube = 0; tube < 4; ++tube) {
        const Scope placed = r.pigment.at({tubeX(tube), 0});
        // The drain starts at 660, above the rack's lower edge at 670, and the flask reaches 120,
        // just past its upper edge at 118. The rack is drawn afterwards and hides both ends.
        r.slab(box(-12, 660, 12, 712), copper, 13, 12);
        r.slab(roundedBox({0, 719, 60, 36}, 6), stuff::brass(), 19, 12);
        const Outline flask = symmetric(path("M0 -6 L13 -6 L13 26 C56 38 62 96 30 120 L0 120"));
        r.mound(flask, stuff::enamel(rgb(0x5c7470)), 0, 34, 40);
        r.inlay(symmetric(path("M0 66 L45 66 C51 86 44 106 28 117 L0 117")),
                stuff::enamel(essences[tube].colour * 0.8));
        r.slab(roundedBox({0, 20, 36, 10}, 4), stuff::brass(), 22, 4);
    }
    drawRaised(c, r.lit(), 10);
}

void paintTubes(Output& out) {
    const std::string scene = "images/scenes/scene_vavide_alchemy_room_tubes.jpg",
                      folder = "images/puzzles/vavide_alchemy_room_tubes/";
    Canvas unglazed = masonryBackdrop({0x282c30, 0x485450, 0x6c7868, 0x949c84}).lit();
    plumbing(unglazed);
    drawRaised(unglazed, rack(), 14);
    cornerWeb(unglazed, {930, 207}, 66, pi / 2);
    // The light falls on the backdrop and rack before any tube is filled, so liquid and glass keep
    // their own colours.
    Ambience{.source = {380, 260}}.light(unglazed);
    // Each call works on its own copy of the lit rack, so nothing from one picture carries over
    // into the next. All four tubes are glazed even when only one has contents.
    const auto glazed = [&](auto&& contents) {
        Canvas c = unglazed;
        contents(c);
        for (int tube = 0; tube < 4; ++tube) glassTube(c, tube);
        return c;
    };
    const Canvas empty = glazed([](Canvas&) {});
    out.background(scene, empty);
    out.picture(folder + "knob.png", tapLever());

    std::vector<Shown> solved{{scene}};
    for (int tube = 0; tube < 4; ++tube) {
        const std::string name = folder + essences[tube].name + "_";
        const double x = tubeX(tube);
        const Canvas pouring = glazed([&](Canvas& c) {
            const Outline stream =
                roughened(ribbon({{x, glassTop + 1}, {x, glassBottom - 2}}, 11, 6), 1.5, 24);
            gradient(c, stream, {x + 6, 0}, {x - 8, 0}, Ramp::around(essences[tube].colour));
        });
        out.patch(name + "pouring.jpg", pouring, empty, {x, 407, 40, 280});
        for (int level = 1; level <= fullLevel; ++level) {
            // Only the full level is saved as .jpg. The same string goes into the solved list
            // below, so the two cannot name different files.
            const std::string picture = name + std::to_string(level) + (level == fullLevel ? ".jpg" : ".png");
            // The patch spans 48 to either side and rows 289 to 525, which takes in the whole
            // glass width and the highest surface at 300 with its oval.
            out.patch(picture, glazed([&](Canvas& c) { liquid(c, tube, level); }), empty, {x, 407, 96, 236});
            // Collects the one level per tube that solves the puzzle, to be laid over the empty
            // scene for review together with two levers for each tube.
            if (level == solutions::vavideAlchemyRoomTubes[tube]) solved.push_back({picture});
        }
        for (const double y : tapY) solved.push_back({folder + "knob.png", Point{x + 23.1, y}});
    }
    out.review("vavide_alchemy_room_tubes", {}, solved);
}

void paintRecipe(Output& out) {
    const Stuff stone = stuff::stone(tones::greyStone);
    Relief r = masonryBackdrop(tones::greyStone * grey(0.85));
    // The niche is 640 by 560 and the plaque 516 by 436, which leaves 62 of sunken stone showing
    // on each side.
    const Area niche{510, 396, 640, 560};
    r.slab(roughened(box(niche.grown(56)), 3, 40), stone, 22, 7);
    vineBorder(r, niche.grown(46), 38, stone);
    r.slab(box(niche), stuff::stone(tones::greyStone * grey(0.5)), -14, 1);
    Canvas c = r.lit();
    drawRaised(c, recipePlaqueFace(), 9);
    cornerWeb(c, niche.at(0, 0), 110, 0);
    cornerWeb(c, niche.at(1, 1), 80, pi);
    writeClue(out, "vavide_throne_passage_room_clue", "vavide_throne_passage_room",
              Ambience{{440, 300}, {1.3, 1.22, 1.04}, {0.42, 0.56, 0.56}}(c), {510, 396, 720, 540});
}

const Place tubes{"vavide_alchemy_room_tubes", paintTubes},
    recipe{"vavide_throne_passage_room_clue", paintRecipe};

}  // namespace

// The rack without its wall and pipes, for use wherever a small picture of it is needed. Here the
// levers are drawn in place, each with its pivot on the tap, whereas paintTubes saves them as a
// separate picture. Unsolved means empty tubes.
Canvas tubeRackFace(bool solved) {
    Canvas c = rack();
    const Canvas lever = tapLever();
    for (int tube = 0; tube < 4; ++tube) {
        if (solved) liquid(c, tube, solutions::vavideAlchemyRoomTubes[tube]);
        glassTube(c, tube);
        for (const double y : tapY) {
            const Scope placed = c.at({tubeX(tube), y});
            draw(c, lever);
        }
    }
    return c;
}

Canvas recipePlaqueFace() {
    const Area plaque{510, 400, 516, 436};
    Relief r(plaque.grown(2));
    const Stuff brass = stuff::brass();
    r.slab(roundedBox(plaque, 22), stuff::bronze(), 10, 5);
    r.slab(roundedBox(plaque.grown(-18), 12), stuff::enamel(rgb(0x1c2028)), 7);
    beading(r, closed(roundedBox(plaque.grown(-10), 16)), 3.4, brass);
    for (int tube = 0; tube < 4; ++tube) {
        // Columns at 339, 453, 567 and 681, evenly about the plaque's centre at 510.
        const double x = 339 + 114 * tube;
        const int measures = solutions::vavideAlchemyRoomTubes[tube];
        medallion(r, essences[tube], {x, 246}, 35);
        r.slab(roundedBox({x, 418, 66, 240}, 12), brass, 12, 3);
        r.slab(roundedBox({x, 298, 82, 14}, 6), brass, 15, 5);
        for (int level = 1; level <= fullLevel; ++level) {
            // A measure of 3 colours cells 1 to 3 from the bottom, centred at 510, 465 and 420,
            // and raises them to 15; cells 4 and 5 stay dark and lie at 7. The numeral under the
            // column repeats the count.
            const Colour colour = level <= measures ? essences[tube].colour : grey(0.07);
            r.slab(roundedBox({x, 555 - 45 * level, 54, 40}, 4), stuff::enamel(colour),
                   level <= measures ? 15 : 7, 6);
        }
        r.mount(numeral(measures, {x, 568}, 38), stuff::gold(), 4, 2);
    }
    return r.lit();
}

}  // namespace art
