// The stream and its packhorse bridge, where the game begins. The sky is left open for the drifting clouds.
#include "kit/nature.hpp"

namespace art {
namespace {

// Paints the stream, its banks and the humped bridge as one scene with rippling water. The parts
// that keep still are painted once, the far country on one canvas and the near bank and the bridge
// on layers of their own, so that each frame can slip its water between them. The bridge is built
// on a single plane, bridgeSide, with x along the wall and y up from the ground. The water is
// fitted to the same plane, so that it meets the piers. Order matters throughout, since later
// painting covers earlier.
constexpr double bridgeLength = 9.2, bridgeWidth = 2.3, parapetHeight = 0.5, waterLevel = -0.75;
// The arch springs from the water, not the ground, because it is drawn on a plane moved down to
// waterLevel. Its crown is therefore at -0.75 + 1.22 = 0.47, under a deck about 0.8 high there. A
// greater rise or a lower deck eats into the gap between them.
constexpr double archFrom = 2.1, archTo = 6.7, archRise = 1.22;

/// The side that faces downstream, towards the viewer; x runs from the near bank.
Plane bridgeSide(const Canvas& c) {
    return c.view.wallBetween({500, 628}, {275, 492});
}

// Half a sine wave: 0 at both ends and 0.8 in the middle, at x = 4.6. Clamping the share keeps
// points past either end at ground height instead of letting them dip below it.
double deckHeight(double x) {
    return 0.8 * std::sin(saturate(x / bridgeLength) * pi);
}

// The points run from the near end to the far one, so whatever is joined to a hump as its lower
// edge is listed that way round too.
Outline hump(double aboveDeck) {
    Outline crest;
    for (int i = 0; i <= 30; ++i)
        crest.push_back({bridgeLength * i / 30, deckHeight(bridgeLength * i / 30) + aboveDeck});
    return crest;
}

/// A level band across the bridge, in short lengths that follow its hump, from the far bank to the near.
void humpedBand(Canvas& c, const Plane& edge, double width, double aboveDeck, const Material& material) {
    constexpr double step = bridgeLength / 24;
    // Counts down from the far end, so that each nearer length covers the edge of the one behind
    // it. Stopping at -step / 2 rather than at 0 keeps the last length, at x = 0, even if repeated
    // subtraction leaves x a hair below it.
    for (double x = bridgeLength - step; x > -step / 2; x -= step) {
        const Vec3 from = edge.at({x, deckHeight(x) + aboveDeck}),
                   to = edge.at({x + step, deckHeight(x + step) + aboveDeck});
        // Each length lies along a chord of the hump. At the ends the deck climbs about 0.104 in a
        // step of 0.383, which makes the chord about 0.397 long, so the extra 0.04 closes the
        // joint.
        face(c, c.view.plane(from, -edge.normal(), to - from), box(0, -0.01, width, step + 0.04),
             [&](Point p) {
                 // Every length has its own origin. Adding x carries the pattern on along the
                 // bridge instead of starting it again at each joint.
                 return material(p + Point{0, x});
             });
    }
}

void parapet(Canvas& c, const Plane& side, const Outline& wall) {
    const Plane end = c.view.plane(side.origin, -side.normal(), {0, 1, 0});
    face(c, side, wall, masonry(0.62, 0.24, tones::honeyStone * Colour{1.12, 1.02, 0.84}, 0.1), 1.6);
    // The coping starts 0.04 in front of the wall's face and is 0.4 wide, so its rear edge lies
    // 0.36 behind the face. The place of the far parapet in bridge() depends on that 0.36.
    humpedBand(c, side.out(0.04), 0.4, parapetHeight, ashlar(9, 0.6, tones::honeyStone));
    block(c, end, box(-0.06, -0.05, 0.42, 0.72), 0.3, masonry(0.5, 0.25, tones::honeyStone, 0.12));
    block(c, end.out(-0.03), box(-0.1, 0.7, 0.46, 0.8), 0.37, rock(tones::honeyStone, 3));
}

// Works forward from the mountains to the meadow. Nothing sorts these by depth, so a call moved up
// the list may vanish under the land painted after it.
void distance(Canvas& c) {
    mountains(c,
              {{-20, 215},
               {130, 170},
               {290, 236},
               {430, 186},
               {520, 226},
               {640, 160},
               {790, 232},
               {930, 190},
               {1050, 225}},
              0.42);
    mountains(c, {{-20, 260}, {160, 240}, {340, 282}, {560, 250}, {720, 280}, {1050, 250}}, 0.15);
    farmland(c, {{-20, 290}, {200, 300}, {420, 310}, {640, 296}, {870, 270}, {1050, 286}}, 0.46, 40);
    distantCastle(c, {880, 274}, 84, 0.4);
    woodland(c, {{815, 288}, {880, 286}, {960, 290}}, 17, 0.45);
    distantWindmill(c, {984, 284}, 42, 0.45);
    farmland(c, {{-20, 322}, {220, 330}, {500, 345}, {760, 332}, {1050, 322}}, 0.22, 45);
    woodland(c, {{150, 372}, {300, 366}, {400, 368}}, 50, 0.26);
    oakTree(c, {400, 380}, 135, hazed(tones::darkLeaf, 0.2));
    for (const double x : {578, 604}) poplarTree(c, {x, 382}, 140 - (x - 578), hazed(tones::leaf, 0.18));
    meadow(c, below(c, {{-20, 392}, {250, 384}, {480, 374}, {750, 384}, {1050, 378}}));
}

void farBank(Canvas& c) {
    track(c, pathAlong(c, {{488, 384}, {478, 398}, {420, 416}, {352, 442}, {325, 470}, {345, 505}}, 2.3));
    distantCottage(c, {490, 386}, 100, 0.1);
    for (const double x : {392, 420, 448, 530, 556}) {
        floweringBush(c, {x, 393}, 36, 17, x < 500 ? petals::rose : petals::buttercup);
    }
    grass(c, box(0, 395, 1024, 540), 0.13);
    railFence(c, {{520, 402}, {484, 414}, {440, 428}, {408, 448}}, 0.85);
    railFence(c, {{400, 404}, {350, 416}, {300, 432}, {262, 452}, {240, 478}}, 0.85);
    oakTree(c, {742, 428}, 205);
    hedgerow(c, {{560, 388}, {690, 392}}, 1, hazed(tones::leaf, 0.1));

    bush(c, {905, 418}, 110, 52);
    bush(c, {640, 440}, 80, 40);
    dapple(c, oval({670, 424}, 90, 11), 8, {24, 5}, 0.5);
    wildflowers(c, {540, 440, 200, 40}, 90, petals::poppy);
    wildflowers(c, {170, 470, 260, 80}, 110, petals::buttercup);
    // The two shores leave a gap from x = 300 to x = 430, where the bridge crosses. The water in
    // upperReach follows the second shore 4 lower, point for point, so the two must be moved
    // together.
    for (const Outline& shore : {Outline{{-20, 530}, {120, 526}, {300, 540}},
                                 Outline{{430, 490}, {600, 470}, {800, 447}, {1040, 428}}}) {
        crag(c, ribbon(moved(curve(shore), {0, -5}), 24, 16),
             {tones::sandstone * grey(0.75), {26, 13}, 0.9, 6});
        scree(c, shore, 6, 30);
        for (const Point p : resampled(curve(shore), 13)) grassTuft(c, p - Point{0, 11}, c.random(8, 17));
    }
    reeds(c, {690, 462}, 70, 42);
    reeds(c, {930, 438}, 90, 32);
}

void willow(Canvas& c) {
    dapple(c, oval({60, 490}, 210, 40), 22, {40, 9}, 0.6);
    hangingLeaves(c, {80, 190, 330, 170}, 250, 7, hazed(tones::darkLeaf, 0.08));
    bough(c, {{84, 330}, {140, 240}, {215, 170}}, 28, 8);
    bough(c, {{76, 330}, {30, 240}, {-20, 180}}, 30, 12);
    bough(c, {{62, 512}, {84, 420}, {76, 320}, {100, 200}, {90, 90}}, 62, 16, tones::bark, 0.6, 0.5);
    for (double x = 10; x < 125; x += 11) grassTuft(c, {x, 512 + x * 0.11}, c.random(18, 30));
    // The lower tiers come first, so that the higher ones overlap them. They also hang thicker: a
    // tier at y = 170 passes 237.5 for its leaves, and one at y = 50 passes 147.5.
    for (const Area tier :
         {Area{215, 170, 130, 70}, Area{-5, 170, 130, 90}, Area{150, 90, 190, 80}, Area{30, 50, 210, 90}}) {
        foliage(c, tier.centre(), tier.width * 0.45, tier.height * 0.5, 7, tones::birchLeaf);
        hangingLeaves(c, tier, 110 + tier.y * 0.75, 7.5);
    }
}

void bridge(Canvas& c) {
    // Set back by 2.3 - 0.36 = 1.94, so that the rear edge of the far coping ends flush with the
    // far edge of the deck.
    const Plane side = bridgeSide(c), farSide = side.out(0.36 - bridgeWidth);
    humpedBand(c, side, bridgeWidth, 0, cobbles(0.24, tones::honeyStone));
    // Only the inner face of the far parapet shows, so its wall stops at the deck, while the near
    // one goes on down to the water.
    parapet(c, farSide, join(hump(parapetHeight), hump(0)));
    parapet(c, side, join(hump(parapetHeight), {{0, waterLevel}, {bridgeLength, waterLevel}}));
    const Plane waterline = side.from({0, waterLevel});
    const Outline opening = waterline(arch(archFrom, archTo, 0, archRise));
    {
        const Scope underneath = c.clipped(opening);
        // The inside of the arch: the far pier's wall, running back under the bridge from archTo.
        // The clip keeps it within the opening.
        face(c, c.view.plane(waterline.at({archTo, 0}), -side.normal(), {0, 1, 0}), box(-1, -2, 5, 3),
             masonry(0.5, 0.22, tones::greyStone, 0.3), 0.3);
        shadow(c, moved(opening, {14, -26}), 20, 0.7);
    }
    // Lasts until the function returns, so the arch stones and the ivy are painted in this light
    // and the walls before them are not.
    const Scope bounced = c.lit({0.9, 0.84, 0.78}, c.view.lamps);
    archStones(c, waterline, archFrom, archTo, 0, archRise, 0.36, tones::honeyStone);
    ivy(c, {side(0.7, -0.4), side(1, 0.4), side(2, 0.9), side(3.2, 1.15)}, 46, 7);
    ivy(c, {side(8, -0.5), side(7.8, 0.3), side(6.8, 0.9)}, 26, 5);
}

void stream(Canvas& c, int frame) {
    const Plane side = bridgeSide(c);
    const Point farPier = side(archTo, waterLevel), nearPier = side(archFrom, waterLevel);
    // The outline turns in at the far pier, passes under the arch and comes out at the near pier.
    // Its straight edge at y = 740 is no shore; the near bank is drawn over it.
    water(c,
          {{-10, 536},
           {120, 532},
           side(8.6, waterLevel),
           farPier,
           farPier + Point{70, -8},
           nearPier,
           {470, 740},
           {-10, 740}},
          frame);
    lilyPads(c, {150, 630, 230, 60}, 20, 17);
    for (const Point rock : Outline{{70, 580}, {255, 604}}) {
        rippleRings(c, rock, 38, frame);
        boulder(c, rock, 42, 19);
    }
}

void upperReach(Canvas& c, int frame) {
    water(c, join(curve({{430, 494}, {600, 474}, {800, 451}, {1040, 432}}), {{430, 610}, {1040, 610}}),
          frame);
    lilyPads(c, {810, 492, 130, 22}, 12, 9);
    duck(c, {690, 520}, 15, frame);
    duck(c, {648, 512}, 11, frame);
}

void nearBank(Canvas& c) {
    const Outline brink{{-20, 712}, {150, 704}, {320, 682}, {420, 642}, {500, 606},
                        {660, 578}, {800, 540}, {920, 504}, {1040, 478}};
    meadow(c, below(c, brink));
    track(c, pathAlong(c, {{1060, 512}, {930, 552}, {810, 606}, {660, 660}}, 1.7));
    track(c, pathAlong(c, {{570, 600}, {630, 660}, {610, 720}, {540, 810}}, 2.1));
    dapple(c, {{0, 720}, {560, 735}, {800, 660}, {1024, 610}, {1024, 790}, {0, 790}}, 36, {80, 16}, 0.55);
    grass(c, below(c, brink), 0.14);
    scree(c, {{700, 570}, {800, 541}, {900, 510}}, 6, 34);
    reeds(c, {985, 496}, 70, 52);
    reeds(c, {350, 684}, 80, 84);
    wildflowers(c, {880, 700, 220, 70}, 70, petals::daisy);
    wildflowers(c, {800, 560, 150, 24}, 30, petals::cornflower);
    wildflowers(c, {400, 705, 200, 70}, 46, petals::buttercup);
}

void foreground(Canvas& c) {
    floweringBush(c, {462, 664}, 84, 44, petals::daisy);
    floweringBush(c, {716, 604}, 56, 32, petals::rose);
    boulder(c, {905, 742}, 130, 66);
    reeds(c, {60, 770}, 170, 150);
    for (int i = 0; i < 7; ++i) {
        flowerSpire(c, {930 + i * 16, 800}, c.random(130, 215), i % 2 ? petals::violet : petals::rose);
    }
    for (const Point foot : Outline{{220, 800}, {850, 800}, {1010, 810}}) fern(c, foot, 110);
    foliage(c, {1010, 10}, 100, 46, 13);
    leafyBranch(c, {{1060, 10}, {970, 56}, {850, 66}}, 12, 14);
    leafyBranch(c, {{1060, 70}, {1000, 104}, {945, 140}}, 8, 14);
    sunSpecks(c, {300, 500, 560, 240}, 16);
    butterfly(c, {835, 640}, 7, petals::buttercup);
    sunRays(c, {1080, 40}, {480, 620});
}

void paintBridgeTrail(Output& out) {
    Canvas beyond = afternoonCanvas(335, 3);
    distance(beyond);
    farBank(beyond);
    willow(beyond);
    // Layers, because both must lie over water that changes from frame to frame. They are painted
    // once here and merely drawn in the frames.
    Canvas bank = beyond.layer(), arched = beyond.layer();
    nearBank(bank);
    bridge(arched);
    ripplingScene(out, "images/scenes/scene_bridge_trail.png", "images/objects/obj_bridge_trail_water_",
                  Area::between({0, 423}, {1024, 717}), beyond, [&](Canvas& c, int frame) {
                      // From back to front: the water beyond the bridge, the bridge, the water on
                      // this side, which covers the foot of its wall, and then the bank.
                      upperReach(c, frame);
                      draw(c, arched);
                      stream(c, frame);
                      draw(c, bank);
                      // The bridge's near end stands on the bank.
                      {
                          // The bank has just covered the foot of the bridge, so the bridge is
                          // drawn again within this patch alone. Unclipped, it would also hide the
                          // water that was fitted round its piers.
                          const Scope ashore = c.clipped(
                              {{430, 560}, {700, 480}, {700, 612}, {540, 640}, {470, 640}, {430, 625}}, 6);
                          draw(c, arched);
                      }
                      foreground(c);
                  });
    out.review("bridge_trail", {{420, 360, 350, 200}, {480, 525, 280, 130}, {850, 500, 400, 300}});
}

const Place bridgeTrail{"bridge_trail", paintBridgeTrail};

}  // namespace
}  // namespace art
