// The cemetery, each of its graves from close by, and the digging of the empty one.
#include "kit/nature.hpp"
#include "places/gravestones.hpp"

namespace art {
namespace {

// Paints the cemetery as a whole, a close-up of each grave, and the stages in which the empty
// grave is dug. Graves are numbered from 1, and the number picks the plot, the stone and, in the
// close-ups, the surroundings and flowers. Both painters draw the hole with the same excavation,
// which is measured in the close-up's units from the foot of the stone; the wide view shrinks it.
// The stages are saved as patches on the finished picture, so whatever is not part of the digging
// should come out alike in all of them.
struct Plot {
    Point foot;
    double height, lean;
};

// In order of grave number, so that grave n is plots[n - 1]. The first four form the back row and
// the last four the front, a split that beyondGrave relies on.
constexpr Plot plots[graveCount]{{{196, 376}, 112, -0.04}, {{398, 378}, 118, 0.02}, {{570, 376}, 114, 0.04},
                                 {{770, 392}, 128, 0},     {{133, 572}, 166, 0.03}, {{343, 574}, 172, -0.03},
                                 {{640, 544}, 148, 0.04},  {{900, 552}, 164, -0.05}};
// Where the stone stands in every close-up. The digging takes this point as its origin, so moving
// it moves the hole as well.
constexpr Point closeFoot{520, 462};
constexpr double closeHeight = 360;
// The stage after the three depths of digging, and so also the last one in the loops that save the
// stages.
constexpr int hatchOpen = 4;

Canvas cemeteryCanvas(double horizon, double eye) {
    Canvas c = afternoonCanvas(horizon, eye);
    c.view.ambient = {0.46, 0.51, 0.62};
    return c;
}

void boundary(Canvas& c, double footY) {
    // Both ends lie outside a picture 1024 wide, so neither shows. They are points on the ground,
    // so footY must be below the horizon.
    const Plane wall = c.view.wallBetween({-60, footY}, {1090, footY});
    // The right-hand end measured along the wall, which gives the length in the wall's own units
    // for the railings and the pillars.
    const double span = wall.local({1090, footY}).x;
    ironRailings(c, wall, 0, span, 0.5, 1.55);
    fieldWall(c, {-60, footY}, {1090, footY}, 0.5, tones::granite);
    for (double x = c.random(0.6, 2.4); x < span; x += 5.4) {
        block(c, wall, box(x, 0, x + 0.55, 1.7), 0.2, masonry(0.3, 0.22, tones::granite, 0.14));
        block(c, wall, {{x - 0.07, 1.7}, {x + 0.62, 1.7}, {x + 0.62, 1.8}, {x + 0.28, 2}, {x - 0.07, 1.8}},
              0.26, rock(tones::granite));
        // The ivy wants its sizes in picture units. The foot of the wall is level across the
        // picture, so the scale at its origin holds all along it.
        const double metre = c.view.scaleAt(wall.origin);
        ivy(c, {wall(x + 0.6, 0), wall(x + 0.45, 0.8), wall(x + 0.2, 1.5)}, metre * 0.9, metre * 0.1);
    }
}

void clods(Canvas& c, Point centre, Point spread, int count) {
    for (int i = 0; i < count; ++i)
        pebble(c, centre + c.random.inDisc() * spread, c.random(2, 8), tones::loam * grey(1.15));
}

// Painted flat at 200 by 120 and then fitted to four corners, given from the lid's top left by way
// of its top right. The ring is near the left edge, so the order of the corners decides which way
// the lid lies.
void hatchLid(Canvas& c, const Outline& corners) {
    Canvas lid(200, 120);
    const Material boards = planks(0.2, tones::oak * grey(1.25));
    paint(lid, box(lid.area()), [&](Point p) { return boards(p / 160).colour; });
    for (const double y : {24, 96}) cushion(lid, box(0, y - 7, 200, y + 7), 3, tones::iron * grey(1.5));
    line(lid, circle({50, 60}, 17), 6, tones::brass(0.7));
    line(lid, closed(box(lid.area())), 7, tones::iron(0.3));
    drawOnQuad(c, lid, corners);
}

/// In the close-up's units, from the foot of the stone. Depths 1 to 3 are dug; the last is the open hatch.
void excavation(Canvas& c, int depth) {
    // With a fixed seed, a given depth scatters the same clods in the wide view as in the
    // close-up.
    const Scope seeded = c.seeded(9);
    // The hole widens over the first three depths, with sizes of 0.56, 0.78 and 1, while its floor
    // sinks by 11, 22 and 33. The open hatch keeps the size and floor of depth 3.
    const double size = std::min(1.0, 0.34 + depth * 0.22), drop = std::min(depth, 3) * 11.0;
    const Outline mouth =
        roughened(scaled({{-112, 34}, {130, 34}, {176, 150}, {-138, 150}}, {size, size}, {10, 90}), 7, 26);
    const Outline spoil =
        scaled({{178, 126}, {205, 62}, {262, 4}, {310, 6}, {372, 70}, {410, 128}, {290, 150}}, {size, size},
               {260, 130});
    shadow(c, moved(spoil, {-14, 6}), 8, 0.6);
    paint(c, roughened(loop(spoil), 5, 16), [&](Point p) {
        // The relief compares the noise with its value a little up and to the right. Where the
        // heap falls away in that direction it comes out lighter, as if lit from there.
        const double crumb = fbm(p.x / 9, p.y / 7, 3), relief = crumb - fbm(p.x / 9 + 0.2, p.y / 7 - 0.2, 3);
        return tones::loam(0.3 + crumb * 0.5 + relief * 1.8 + dot(p - Point{280, 90}, {0.003, -0.002}));
    });
    clods(c, Point{284, 130 - 44 * size}, Point{56, 40} * size, 16 * depth);
    clods(c, {280, 140}, Point{125, 16} * size, 22 * depth);
    // A larger, soft-edged patch of earth under the mouth, so that a rim of loose soil is left
    // round the hole.
    paint(
        c, scaled(mouth, {1.1, 1.16}, {10, 90}),
        [](Point p) { return tones::loam(0.35 + fbm(p.x / 7, p.y / 4) * 0.9); }, 4);
    {
        const Scope pit = c.clipped(mouth);
        paint(c, mouth, [&](Point p) { return tones::loam(fbm(p.x / 16, p.y / 5) * 0.75 - 0.08); });
        // The floor is the mouth again, narrowed a little and lowered by the drop. The darker
        // earth left showing above it makes the far side of the pit.
        paint(
            c, moved(scaled(mouth, {0.9, 1}, {10, 90}), {0, drop}),
            [](Point p) { return tones::loam(0.15 + fbm(p.x / 8, p.y / 5) * 0.7); }, 3);
        const Outline hatch{{-84, 76}, {108, 76}, {128, 144}, {-98, 144}};
        if (depth == 3) hatchLid(c, hatch);
        if (depth == hatchOpen) {
            gradient(c, hatch, {0, 76}, {0, 160}, {0x080608, 0x140c0c, 0x6c4418});
            // Rungs first, so that the rails of the ladder cover their ends.
            for (const double y : {92, 114, 135}) limb(c, {{-24, y}, {44, y}}, 7, 7, tones::oak * grey(1.4));
            for (const double x : {-24, 44}) limb(c, {{x, 70}, {x, 146}}, 9, 8, tones::oak * grey(1.4));
            line(c, closed(hatch), 6, tones::oak(0.55));
        }
        shadow(c, moved(mouth, {215 * size, -20}), 16, 0.5);
    }
    // Drawn after the clip has ended, since the raised lid stands up outside the mouth. Its right
    // edge lies along the right edge of the hatch, as on a hinge, which leaves the ring at the
    // upper end.
    if (depth == hatchOpen) hatchLid(c, {{172, -52}, {110, 76}, {130, 144}, {208, 6}});
}

std::string stageName(int depth) {
    return depth == hatchOpen ? "door_open.jpg" : std::to_string(depth) + ".jpg";
}

void grounds(Canvas& c) {
    summerSky(c, 215, 9);
    valley(c, 208, 14);
    woodland(c, {{-20, 275}, {1040, 275}}, 74, 0.26);
    meadow(c, box(0, 270, 1024, 768));
    distantChurch(c, {60, 284}, 300, 0.14);
    oakTree(c, {440, 296}, 250, hazed(tones::copperLeaf, 0.1));
    oakTree(c, {880, 300}, 215);
    poplarTree(c, {990, 304}, 290, tones::needles);
    boundary(c, 312);
    for (const double x : {672, 730}) bush(c, {x, 318}, 130, 132);
    track(c, pathAlong(c, {{484, 330}, {490, 400}, {496, 500}, {560, 630}, {660, 810}}, 1.15), tones::gravel,
          2);
    track(c, pathAlong(c, {{-30, 430}, {250, 424}, {490, 420}, {690, 428}}, 0.9), tones::gravel, 2);
    dapple(c, {{0, 620}, {400, 660}, {1024, 600}, {1024, 790}, {0, 790}}, 40, {90, 18}, 0.6);
    grass(c, box(0, 316, 1024, 790), 0.11);
    wildflowers(c, {240, 620, 380, 90}, 90, petals::daisy);
    wildflowers(c, {800, 610, 300, 80}, 60, petals::cornflower);
    wildflowers(c, {290, 380, 120, 40}, 40, petals::poppy);
}

void paintCemetery(Output& out) {
    Canvas ground = cemeteryCanvas(205, 2.5);
    grounds(ground);
    const auto stand = [](Canvas& c, const Canvas& face, int number) {
        const Scope seeded = c.seeded(number);
        const Plot& plot = plots[number - 1];
        standGravestone(c, face, plot.foot, plot.height, plot.lean);
    };
    // The last stone is held back: it reaches up in front of the digging, so dugTo must draw it
    // over the hole.
    for (int number = 1; number < graveCount; ++number) stand(ground, gravestoneFace(number), number);
    const Canvas nearestStone = gravestoneFace(graveCount);
    const auto dugTo = [&](int depth) {
        // Each stage starts from a fresh copy of the ground, so that one hole is never dug on top
        // of another.
        Canvas c = ground;
        if (depth > 0) {
            // Brings the digging down to the size of the plot. The patch below lies round the plot
            // at (770, 392), whose stone is 128 high against 360 in the close-up, a ratio of about
            // 0.36; the smaller 0.32 flattens the hole for the more distant view.
            const Scope afar = c.at(plots[emptyGrave - 1].foot, Point{0.36, 0.32});
            excavation(c, depth);
        }
        stand(c, nearestStone, graveCount);
        floweringBush(c, {1000, 720}, 190, 120, petals::daisy);
        for (const Point foot : Outline{{20, 790}, {190, 810}, {920, 815}}) fern(c, foot, 130);

        sunRays(c, {1060, -40}, {420, 560}, 0.8);
        return c;
    };
    const Canvas c = dugTo(0);
    out.background("images/scenes/scene_cemetery.jpg", c);
    for (int depth = 1; depth <= hatchOpen; ++depth) {
        out.patch("images/objects/obj_cemetery_hole_" + stageName(depth), dugTo(depth), c,
                  {860, 418, 310, 110});
    }
    out.review("cemetery", {{196, 321, 120, 120},
                            {398, 321, 120, 120},
                            {570, 321, 120, 120},
                            {770, 360, 110, 200},
                            {133, 490, 130, 180},
                            {343, 490, 130, 180},
                            {640, 470, 110, 150},
                            {900, 470, 120, 170}});
}

/// What shows beyond a grave: the boundary for the back row, and the back row for the front.
void beyondGrave(Canvas& c, int number) {
    const bool backRow = number <= graveCount / 2;
    summerSky(c, 190, 40 + number);
    valley(c, 185, number);
    woodland(c, {{-20, 262}, {1040, 262}}, 130, 0.2);
    meadow(c, box(0, 250, 1024, 768));
    if (number % 4 == 1) distantChurch(c, {110, 262}, 420, 0.16);
    if (number % 4 == 2) oakTree(c, {720, 270}, 460, hazed(tones::copperLeaf, 0.1));
    if (number % 4 == 3) oakTree(c, {150, 270}, 460, hazed(tones::copperLeaf, 0.1));
    if (number % 4 == 0) poplarTree(c, {860, 275}, 480, tones::needles);
    boundary(c, backRow ? 330 : 272);
    if (!backRow) {
        grass(c, box(0, 276, 1024, 336), 0.06);
        track(c, pathAlong(c, {{-40, 372}, {500, 366}, {1060, 374}}, 0.7), tones::gravel, 2);
        // Picks stones from the back row: grave 5 sees 1 and 2, grave 6 sees 2 and 3, and graves 7
        // and 8 see 3 alone. The plain sums would give 4 for grave 8 here and for grave 7 on the
        // next line, so both are kept from it.
        standGravestone(c, gravestoneFace(number == 8 ? 3 : number - 4), {210, 322}, 140);
        if (number < 7) standGravestone(c, gravestoneFace(number - 3), {820, 322}, 140);
    }
    // Softens all that has been painted so far, so the grave and its flowers must come after this
    // function to stay sharp.
    blur(c, 1.3);
    mist(c, 380, 150, 0.08);
}

void paintGrave(Output& out, int number) {
    const Ramp* const flowers[] = {&petals::daisy, &petals::poppy, &petals::cornflower, &petals::buttercup,
                                   &petals::rose};
    // The two indices are 2 apart in a list of five, so the planted flowers always differ from the
    // wild ones. Grave 3, for example, has buttercups planted and daisies wild.
    const Ramp &planted = *flowers[number % 5], &wild = *flowers[(number + 2) % 5];
    Canvas c = cemeteryCanvas(170, 1.1);
    c.random = Random(number);
    beyondGrave(c, number);
    dapple(c, {{0, 600}, {1024, 640}, {1024, 790}, {0, 790}}, 50, {120, 26}, 0.55);
    illuminate(c, oval({540, 530}, 170, 50), 30, {1.25, 1.18, 1});
    grass(c, box(0, 335, 1024, 800), 0.06);
    // Odd graves have the spires on the right and the bush further down on the left, and even ones
    // the reverse, so that the stone is framed on both sides.
    for (int i = 0; i < 5; ++i)
        flowerSpire(c, {(number % 2 ? 730 : 220) + i * 22, 450}, c.random(140, 220),
                    number % 3 ? petals::violet : petals::rose);
    standGravestone(c, gravestoneFace(number), closeFoot, closeHeight, plots[number - 1].lean * 0.6);
    if (number % 3 != 1) ivy(c, {{400, 470}, {408, 390}, {404, 310}}, 40, 15);
    // The empty grave goes unplanted, because its digging is painted over this very spot.
    if (number != emptyGrave) {
        for (const double x : {430, 620, 520}) broadLeaves(c, {x, x == 520 ? 570 : 545}, 70);
        foliage(c, {520, 524}, 110, 26, 13);
        blossoms(c, {520, 518}, 116, 34, 46, 11, planted);
    }
    bush(c, {number % 2 ? 90 : 960, 420}, 260, 170, number % 3 ? tones::leaf : tones::darkLeaf);
    for (double x = 20; x < 1024; x += 70) grassTuft(c, {x, 790}, c.random(60, 120));
    butterfly(c, {c.random(200, 330), c.random(380, 480)}, 13, planted);
    wildflowers(c, {170, 600, 420, 240}, 60, wild);
    wildflowers(c, {200, 640, 460, 220}, 30, petals::daisy);
    wildflowers(c, {860, 760, 380, 90}, 30, wild);
    for (const Point foot : Outline{{40, 810}, {1000, 840}}) fern(c, foot, 170);
    sunRays(c, {1060, -40}, {420, 560});

    const std::string name = "cemetery_grave_" + std::to_string(number);
    out.background("images/scenes/scene_" + name + ".jpg", c);
    out.review(name, {{520, 350, 300, 500}});
    // The test of the number sits in the loop's condition, so for the other graves the body never
    // runs.
    for (int depth = 1; number == emptyGrave && depth <= hatchOpen; ++depth) {
        out.patch("images/objects/obj_grave_4_hole_" + stageName(depth), c, {679, 443, 660, 400},
                  [&](Canvas& state) {
                      // Moves the origin to the foot of the stone, as excavation expects, at full
                      // scale.
                      const Scope atFoot = state.at(closeFoot);
                      excavation(state, depth);
                  });
        out.review(name + "_dug_" + std::to_string(depth));
    }
}

void paintGraves(Output& out) {
    for (int number = 1; number <= graveCount; ++number) paintGrave(out, number);
}

const Place cemetery{"cemetery", paintCemetery}, graves{"cemetery_graves", paintGraves};

}  // namespace
}  // namespace art
