// The last stretch of road before the castle, where a path climbs away to the cliff top.
#include "kit/nature.hpp"

namespace art {
namespace {

constexpr Point gate{465, 336};

void castleHill(Canvas& c, bool portcullisUp) {
    // scene() is painted once with the portcullis down and once with it up, and the two must
    // otherwise agree. A fixed seed per layer gives both the same starting point, and the later
    // layers do not depend on how many numbers this one used.
    const Scope seeded = c.seeded(2);
    summerSky(c, 320, 11);
    valley(c, 310, 8);
    distantWindmill(c, {745, 322}, 105, 0.26);
    woodland(c, {{250, 335}, {700, 335}}, 48, 0.3);
    distantCastle(c, gate, 270, 0.16, portcullisUp);
    meadow(c, below(c, {{-20, 372}, {250, 352}, {465, 337}, {700, 348}, {1040, 340}}));
    woodland(c, {{290, 354}, {410, 345}}, 26, 0.16);
    woodland(c, {{525, 346}, {680, 352}}, 26, 0.16);
    track(c, join(curve({{452, 337}, {462, 362}, {505, 392}, {480, 450}, {420, 560}, {330, 800}}),
                  curve({{480, 337}, {506, 360}, {572, 392}, {600, 460}, {690, 580}, {860, 800}})));
}

void cliffPath(Canvas& c) {
    const Scope seeded = c.seeded(3);
    for (const double x : {205, 245, 20}) pineTree(c, {x, 310}, 190 - x * 0.2, hazed(tones::needles, 0.2));
    const Outline slope{{-20, 272}, {110, 272}, {210, 296}, {300, 370}, {400, 450}, {440, 520}};
    meadow(c, join(curve(slope), {{-20, 640}, {380, 560}}));
    crag(c, {{205, 330}, {222, 292}, {262, 300}, {318, 352}, {352, 420}, {300, 432}, {235, 385}},
         {.facet = {60, 36}, .moss = 0.6, .roundness = 18});
    track(c,
          ribbon(curve({{135, 274}, {165, 310}, {140, 360}, {200, 440}, {330, 520}, {480, 590}}), 26, 110));
    for (int i = 0; i < 7; ++i) {
        // Dividing by 6.0 spreads seven treads from 0 to 1 along the path; a whole-number division
        // would put the first six at the start. The treads grow as they come nearer, from 19 to 43
        // in half width.
        const Point tread = along(curve({{160, 300}, {146, 345}, {165, 400}, {225, 456}}), i / 6.0);
        shadow(c, oval(tread + Point{0, 5 + i * 0.6}, 22 + i * 4.5, 4), 3, 0.5);
        bough(c, {tread - Point{19 + i * 4, -i}, tread + Point{19 + i * 4, -i * 0.8}}, 4 + i, 4 + i);
    }
    bough(c, {{88, 282}, {90, 235}, {80, 185}, {100, 130}}, 30, 14, tones::bark, 0.6);
    bough(c, {{84, 200}, {130, 170}, {185, 160}}, 12, 4);
    for (const Point mass : Outline{{30, 130}, {95, 100}, {175, 138}, {115, 145}})
        foliage(c, mass, 48, 26, 5.5);
    // The crank in distantCrank starts from this point, and its patch is centred on it. Change all
    // three together.
    fill(c, circle({89, 243}, 4), tones::iron(0.2));
    crag(c, {{-30, 330}, {50, 318}, {96, 372}, {110, 450}, {170, 530}, {120, 580}, {-30, 600}},
         {.facet = {80, 46}, .moss = 0.6});
    bush(c, {30, 335}, 90, 50);
    scree(c, {{100, 585}, {190, 540}}, 20, 50, tones::sandstone);
    scree(c, {{300, 438}, {380, 452}}, 12, 34, tones::sandstone);
}

void roadside(Canvas& c) {
    const Scope seeded = c.seeded(4);
    paint(
        c, {{700, 372}, {1024, 362}, {1024, 520}, {800, 500}, {690, 420}},
        [](Point p) { return tones::straw(0.55 + 0.4 * fbm(p.x / 60, p.y / 7)); }, 3);
    for (int i = 0; i < 9000; ++i) {
        // The ears go from far to near, y = 368 to just under 518, so nearer ones overlap those
        // behind while their size grows from 4.8 to 19.8.
        const double y = 368 + i / 60.0, size = (y - 320) * 0.1;
        // The left limit stays at 690 down to y = 420, then moves right by 1.3 per step to follow
        // the slanting edge of the field: at y = 500 it is 794, close to the corner of the painted
        // ground at 800.
        const Point ear{c.random(690 + std::max(0.0, y - 420) * 1.3, 1030), y};
        dab(c, ear, ear + Point{c.random(-0.3, 0.1), -1} * size, 0.5 + size * 0.07,
            tones::straw(c.random(0.45, 0.8) + noise(ear.x / 50, y / 12) * 0.25));
    }
    wildflowers(c, {880, 480, 300, 70}, 70, petals::poppy);
    dapple(c, {{560, 600}, {1024, 520}, {1024, 790}, {300, 790}}, 40, {90, 18}, 0.55);
    grass(c, below(c, {{0, 280}, {200, 300}, {330, 372}, {1024, 372}}), 0.11);
    for (const auto& [foot, height] : {std::pair{Point{612, 368}, 105}, {{660, 392}, 160}})
        poplarTree(c, foot, height);
    fieldWall(c, {655, 425}, {800, 560}, 0.55);
    // Starts where the first wall ends, at {800, 560}, so the two read as one wall turning a
    // corner.
    fieldWall(c, {800, 560}, {1060, 600}, 0.55);
    birchTree(c, {935, 620}, 600, 0.02);
    birchTree(c, {1000, 640}, 560, 0.08);
    for (const Point foot : Outline{{800, 578}, {880, 600}, {935, 626}, {1000, 646}, {60, 596}, {160, 560}})
        grassTuft(c, foot, 42);
    floweringBush(c, {905, 668}, 120, 64, petals::daisy);
    wildflowers(c, {230, 650, 300, 110}, 70, petals::cornflower);
    wildflowers(c, {420, 430, 90, 50}, 30, petals::buttercup);
    for (const Point foot : Outline{{30, 790}, {170, 810}, {990, 800}}) fern(c, foot, 135);
}

Canvas scene(bool portcullisUp) {
    Canvas c = afternoonCanvas(322, 1.9);
    castleHill(c, portcullisUp);
    cliffPath(c);
    roadside(c);
    sunRays(c, {1060, -20}, {480, 560}, 0.9);
    return c;
}

void distantCrank(Canvas& c) {
    const Outline crank{{89, 243}, {94, 245}, {98, 228}, {108, 231}};
    line(c, crank, 4, tones::iron(0.1));
    // A thinner bright line over the dark one leaves a dark rim. The last stretch, from crank[2]
    // to crank[3], is then covered in oak as the grip.
    line(c, crank, 2, tones::steel(0.75));
    line(c, {crank[2], crank[3]}, 3.4, tones::oak(0.9));
}

void paintTrail2(Output& out) {
    const Canvas c = scene(false);
    out.background("images/scenes/scene_trail_2.jpg", c);
    // Takes the raised portcullis from a second full painting, because the hills, woods and road
    // are painted in an order that the castle sits in the middle of.
    out.patch("images/objects/obj_trail_2_portcullis.jpg", scene(true), c, {465, 316, 60, 70});
    out.patch("images/objects/obj_trail_2_handle.jpg", c, {89, 243, 60, 60}, distantCrank);
    out.review("trail_2", {{530, 320, 360, 380}, {570, 640, 520, 230}, {160, 340, 280, 450}});
}

const Place trail2{"trail_2", paintTrail2};

}  // namespace
}  // namespace art
