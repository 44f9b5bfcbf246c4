// The crossroads: the forest to the left, the castle road ahead and the church to the right.
#include "kit/nature.hpp"
#include "places/torch_holder.hpp"
#include "puzzles/lion_shelf.hpp"

namespace art {
namespace {

// The background and the patches share these points so that they line up: churchDoor places the
// church in `distance` and again when its door opens.
constexpr Point flameCentre{93, 150}, churchDoor{936, 337};

Outline forestMouth() {
    return loop({{140, 440}, {135, 260}, {180, 160}, {260, 140}, {325, 220}, {335, 420}, {240, 450}});
}

void distance(Canvas& c) {
    summerSky(c, 300, 21);
    valley(c, 288, 5);
    distantCastle(c, {604, 284}, 125, 0.34);
    distantWindmill(c, {716, 290}, 50, 0.38);
    woodland(c, {{480, 302}, {580, 296}}, 24, 0.36);
    woodland(c, {{630, 296}, {760, 306}}, 22, 0.36);
    woodland(c, {{800, 330}, {1040, 324}}, 64, 0.24);
    poplarTree(c, {862, 338}, 115, hazed(tones::needles, 0.15));
    meadow(c, below(c, {{-20, 335}, {400, 324}, {604, 308}, {780, 326}, {936, 334}, {1040, 336}}));
    distantChurch(c, churchDoor, 200, 0.1);
}

void roads(Canvas& c) {
    // A road is given by its two edges, both running from far to near. This one widens from
    // 600..610 at y = 310 to 150..720 at y = 800.
    track(c, join(curve({{600, 310}, {578, 335}, {520, 380}, {470, 450}, {330, 570}, {150, 800}}),
                  curve({{610, 310}, {606, 338}, {590, 385}, {600, 460}, {660, 580}, {720, 800}})));
    track(c, join(curve({{926, 339}, {880, 360}, {830, 410}, {720, 470}, {560, 510}}),
                  curve({{948, 339}, {920, 366}, {900, 425}, {810, 510}, {620, 620}})));
    track(c, {{175, 420}, {300, 415}, {350, 470}, {470, 510}, {360, 590}, {220, 500}},
          tones::earth * grey(0.88));
    dapple(c, {{0, 420}, {400, 400}, {470, 520}, {300, 700}, {0, 790}}, 40, {70, 15}, 0.7);
    dapple(c, {{640, 700}, {1024, 600}, {1024, 790}, {500, 790}}, 40, {90, 17}, 0.55);
    grass(c, box(0, 340, 1024, 790), 0.11);
    oakTree(c, {735, 392}, 170);
    railFence(c, {{968, 350}, {950, 376}, {936, 428}, {960, 480}, {1040, 520}}, 0.8);
    boulder(c, {662, 440}, 60, 30);
    wildflowers(c, {700, 430, 170, 60}, 80, petals::poppy);
    wildflowers(c, {880, 580, 260, 110}, 80, petals::daisy);
    wildflowers(c, {840, 600, 240, 100}, 40, petals::buttercup);
}

void forestEdge(Canvas& c) {
    for (const Area mass : {Area{420, 290, 60, 80}, Area{330, 220, 110, 170}, Area{90, 240, 170, 210}}) {
        foliage(c, mass.centre(), mass.width, mass.height, 8, mass.x > 400 ? tones::leaf : tones::darkLeaf);
    }
    // The wood inside the opening is a picture of its own, painted at full size and then shrunk
    // into the mouth: 1024 by 768 at 0.72 becomes about 737 by 553.
    Canvas within = forestCanvas(325, 1.9);
    forestDepths(within, 512, 3);
    track(within, pathAlong(within, {{512, 335}, {495, 380}, {530, 470}, {560, 560}}, 1.3),
          tones::forestEarth);
    // The clip comes before the scaling because forestMouth() is in the coordinates of the whole
    // scene. The other way round, the opening would shrink and shift with the wood.
    const Scope mouth = c.clipped(forestMouth(), 14);
    const Scope nearer = c.at({222, 318}, 0.72);
    draw(c, within, {0, 59, 1024, 768});
}

void gatewayTrees(Canvas& c) {
    bough(c, {{358, 230}, {310, 150}, {210, 110}}, 30, 12);
    bough(c, {{352, 452}, {348, 340}, {362, 200}, {410, 70}}, 54, 26, tones::bark, 0.7, 0.6);
    bough(c, {{90, 150}, {170, 90}, {280, 60}}, 50, 20);
    forestGiant(c, {70, 490}, 112, 14, tones::bark);
    for (const Area mass : {Area{250, 20, 150, 60}, Area{430, 50, 90, 60}, Area{260, 105, 80, 34},
                            Area{400, 140, 66, 36}, Area{475, 105, 46, 30}, Area{20, 0, 110, 46}}) {
        foliage(c, mass.centre(), mass.width, mass.height, 9, mass.x > 300 ? tones::leaf : tones::forestLeaf);
    }
    hangingLeaves(c, {235, 140, 170, 20}, 60, 6, tones::forestLeaf);
    ivy(c, {{360, 450}, {345, 360}, {362, 250}}, 44, 8);
    bush(c, {415, 440}, 100, 70);
    for (const Point foot : Outline{{345, 470}, {150, 480}}) fern(c, foot, 56, tones::leaf);
}

void signpost(Canvas& c) {
    const Outline finger{{30, 346}, {100, 344}, {116, 354}, {100, 364}, {30, 366}, {38, 356}};
    shadow(c, box(0, 370, 110, 470), 10, 0.6);
    bough(c, {{66, 560}, {67, 340}}, 15, 13, tones::oak, 0.1, 0);
    cushion(c, finger, 2, tones::oak * grey(1.3));
    text(c, "VAVIDE", {72, 355}, {.font = "Noto Serif Bold", .size = 12}, rgb(0xf0d8a0));
    drawOnQuad(c, trailSignFace(), {{6, 372}, {132, 376}, {132, 446}, {6, 450}}, 1, {1.2, 1.15, 1.05});
    ivy(c, {{66, 560}, {70, 500}, {62, 456}}, 26, 8);
    grassTuft(c, {66, 566}, 40);
}

void foreground(Canvas& c) {
    toadstools(c, {150, 560}, 20);
    floweringBush(c, {985, 690}, 150, 90, petals::rose);
    for (int i = 0; i < 6; ++i) flowerSpire(c, {15 + i * 22, 780}, c.random(130, 190), petals::violet);
    for (const Point foot : Outline{{20, 800}, {130, 810}, {860, 810}, {1000, 800}}) fern(c, foot, 125);
    butterfly(c, {790, 560}, 7, petals::cornflower);
    sunRays(c, {1040, -40}, {520, 600}, 0.9);
}

void paintTrail1(Output& out) {
    Canvas lit = afternoonCanvas(298, 1.9);
    int seed = 0;
    for (const auto layer : {distance, roads, forestEdge}) {
        // Each layer draws from its own seed, 1 to 3, so a change to the random draws in one layer
        // leaves the others as they were.
        const Scope seeded = lit.seeded(++seed);
        layer(lit);
    }
    // The two versions part here. What follows darkens the forest mouth in `dark` and lights the
    // ground before it in `lit`, so anything common to both and behind the trees must be painted
    // earlier.
    Canvas dark = lit;
    glaze(
        dark, scaled(forestMouth(), {1.2, 1.2}, {235, 280}),
        [](Point p, Colour under) {
            // 0 gives the full dark tint and 1 leaves the paint alone. On the centre line x = 235
            // the change starts near y = 370 and ends near 480, less whatever the noise adds; 150
            // to either side it comes 30 higher. Squaring the result holds the darkness longer.
            const double outside =
                ease(370, 480, p.y + std::abs(p.x - 235) * 0.2 + noise(p.x / 30, p.y / 7) * 20);
            return under * mix(rgb(0x101a26), white, squared(outside));
        },
        16);
    shadow(lit, forestMouth(), 22, 0.5, rgb(0x203848));
    illuminate(lit, oval({220, 420}, 90, 70), 44, {2.1, 1.7, 1.1});
    // The near things are painted on each version after the glaze, so the dark of the forest mouth
    // does not tint the trees and signpost in front of it.
    for (Canvas* c : {&dark, &lit}) {
        gatewayTrees(*c);
        signpost(*c);
        emptyTorchHolder(*c, flameCentre);
        foreground(*c);
    }
    // Goes on `lit` alone, over the empty holder that both versions already have.
    burningTorchInHolder(lit, flameCentre);

    out.background("images/scenes/scene_trail_1.jpg", dark);
    out.review("trail_1",
               {{530, 300, 320, 350}, {855, 370, 300, 500}, {250, 290, 210, 350}, {65, 440, 110, 200}});
    out.patch("images/objects/obj_trail_1_torch_added.jpg", dark, {82, 230, 80, 160},
              [](Canvas& c) { torchInHolder(c, flameCentre); });
    // Uses the second painting instead of adding to `dark`. The area spans 0..390 across and
    // 0..516 down, enough to hold the torch's glow as well as the lit ground.
    out.patch("images/objects/obj_trail_1_path_lit.jpg", lit, dark, {195, 258, 390, 516});
    out.patch("images/objects/obj_trail_1_church_door_open.jpg", dark, {936, 321, 44, 60}, [](Canvas& c) {
        // The whole church is painted again with the same arguments and its door open, and the
        // clip lets just the doorway through. The arch, 925 to 947, is centred on churchDoor.x =
        // 936, so the two must move together.
        const Scope doorway = c.clipped(pointedArch(925, 947, 314, -15, 339));
        distantChurch(c, churchDoor, 200, 0.1, true);
    });
    out.review("trail_1_lit", {{65, 220, 120, 180}});
}

const Place trail1{"trail_1", paintTrail1};

}  // namespace
}  // namespace art
