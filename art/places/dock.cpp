// The jetty on the mill pool, from the trail and from its own end.
#include "kit/interior.hpp"
#include "kit/nature.hpp"

namespace art {
namespace {

// Height of the walking surface above the water, which is y = 0. Boards hang below it, while the
// barrel and rope coil stand on it.
constexpr double deckHeight = 0.5;
constexpr Ramp driftwood{0x2c241c, 0x5c4c38, 0x8c7858, 0xbca47c, 0xe0cca0};

/// Runs away along z from the origin, which is on the water under its right-hand edge.
void jetty(Solid& s, double span, double width) {
    // Boards 0.238 wide at a pitch of 0.26 leave narrow gaps. Each is laid in its own slightly
    // shifted and turned frame, so the deck looks uneven.
    for (double z = 0; z < span; z += 0.26) {
        const Scope laid = s.at({s.random(-0.04, 0.04), s.random(0, 0.012), z}, s.random(-0.008, 0.008));
        const Material grain = timber(driftwood * grey(s.random(0.8, 1.12)));
        // Captured by copy because the solid is rendered after this function has returned. The
        // shift by z gives each board a different piece of the grain.
        s.bar({-width, deckHeight - 0.12, 0.12}, {0.05, deckHeight - 0.12, 0.12}, 0.238, 0.238, [=](Point p) {
            return grain(p + Point{z * 3, z * 7});
        });
    }
    // Counted back from the far end, so a pair of posts stands there whatever the span: 10.5, 8.4,
    // 6.3 and so on.
    for (double z = span; z > 0; z -= 2.1) {
        for (const double x : {-width, 0.08}) {
            s.rod({x, 0, z}, {x + s.random(-0.03, 0.03), deckHeight + s.random(0.5, 0.62), z}, 0.1,
                  timber(driftwood));
            // The rope is a little thicker than the post, 0.12 against 0.1, so it shows around it.
            // These heights do not follow deckHeight; they have to stay between the deck and the
            // lowest post top, now 1.0.
            for (const double y : {0.8, 0.84, 0.88}) s.rod({x, y, z}, {x, y + 0.03, z}, 0.12, cloth(sacking));
        }
    }
}

// Stones first, then grass over them. All spacing scales with the stone size: at 36, tufts are set
// about 25 apart, raised by 7.2, with sizes from 10.8 to 21.6.
void wornShore(Canvas& c, const Outline& shore, double stoneSize) {
    scree(c, shore, stoneSize * 0.2, stoneSize);
    for (const Point p : resampled(curve(shore), stoneSize * 0.7))
        grassTuft(c, p - Point{0, stoneSize * 0.2}, stoneSize * c.random(0.3, 0.6));
}

void acrossThePool(Canvas& c) {
    summerSky(c, 205, 17);
    valley(c, 200, 2);
    woodland(c, {{-20, 250}, {300, 244}, {640, 252}}, 62, 0.24);
    meadow(c, below(c, {{-20, 250}, {640, 252}}));
    for (const double x : {470, 505}) poplarTree(c, {x, 256}, 125, hazed(tones::leaf, 0.18));
    // This shore lies just above y = 265, where the water in paintDockTrail begins, so the two
    // must move together.
    wornShore(c, {{-10, 262}, {600, 264}}, 12);
}

// Painted on a layer of its own that is laid over the water in every frame; the ground below the
// brink forms the near bank of the pool.
void mineHill(Canvas& c) {
    const RockFace stone{tones::granite * Colour{1.06, 1, 0.92}, {80, 52}, 0.5, 26, -0.2};
    // The pines come before the crag so that it hides their feet. They climb with its slope: x =
    // 640 stands at y = 200, x = 880 at y = 128.
    for (const double x : {640, 880, 950, 1010})
        pineTree(c, {x, 200 - (x - 640) * 0.3}, 150, hazed(tones::needles, 0.1));
    crag(c, {{580, 290}, {620, 200}, {690, 140}, {770, 104}, {880, 86}, {1050, 60}, {1050, 340}}, stone);
    fill(c, box(724, 206, 768, 262), rgb(0x100e14));
    for (const Outline& prop : {Outline{{722, 264}, {725, 204}}, Outline{{770, 264}, {767, 204}},
                                Outline{{714, 204}, {778, 202}}}) {
        limb(c, prop, 8, 8, driftwood);
    }
    // The edge between land and pool. The worn shores below trace it with their own points, a few
    // units lower, and need changing with it.
    const Outline brink{{-20, 452}, {150, 448}, {330, 430}, {470, 396}, {540, 340},
                        {556, 290}, {640, 264}, {800, 260}, {1040, 290}};
    meadow(c, below(c, brink));
    track(c,
          pathAlong(c, {{746, 262}, {775, 296}, {720, 350}, {700, 430}, {560, 530}, {330, 590}, {-60, 570}},
                    2.1));
    track(c, pathAlong(c, {{420, 580}, {380, 680}, {350, 820}}, 2.4));
    track(c, pathAlong(c, {{490, 404}, {540, 450}, {590, 500}}, 1.7));
    dapple(c, {{0, 460}, {300, 470}, {420, 700}, {0, 790}}, 40, {70, 16}, 0.62);
    grass(c, below(c, brink), 0.15);
    wornShore(c, {{0, 456}, {150, 452}, {330, 434}, {420, 412}}, 36);
    wornShore(c, {{548, 345}, {560, 292}}, 24);
    crag(c, {{850, 440}, {860, 340}, {920, 280}, {1050, 240}, {1050, 520}, {930, 500}}, stone);
    bush(c, {880, 480}, 110, 60);
    for (const Area shrub : {Area{690, 156, 70, 34}, Area{900, 104, 110, 44}, Area{850, 280, 96, 58},
                             Area{960, 282, 120, 56}, Area{625, 300, 80, 46}}) {
        bush(c, shrub.centre(), shrub.width, shrub.height);
    }
    ivy(c, {{800, 104}, {812, 160}, {796, 230}}, 50, 5);
    railFence(c, {{815, 306}, {790, 352}, {790, 420}, {740, 510}, {630, 584}}, 0.9);
    floweringBush(c, {960, 560}, 150, 70, petals::buttercup);
    scree(c, {{820, 505}, {900, 530}}, 16, 46);
    wildflowers(c, {770, 620, 320, 130}, 110, petals::buttercup);
    wildflowers(c, {620, 380, 90, 70}, 40, petals::daisy);
}

// The nearest greenery, on a separate layer because it has to go over the jetty, which is rendered
// after the hill.
void alder(Canvas& c) {
    foliage(c, {170, 70}, 210, 80, 8, tones::darkLeaf);
    bough(c, {{62, 270}, {130, 200}, {230, 176}, {340, 136}}, 26, 6);
    bough(c, {{52, 490}, {64, 370}, {52, 240}, {100, 120}, {200, 60}}, 60, 18, tones::bark, 0.7, 0.5);
    for (const Area mass :
         {Area{30, 70, 90, 66}, Area{190, 40, 100, 46}, Area{330, 84, 74, 42}, Area{215, 128, 70, 36}}) {
        foliage(c, mass.centre(), mass.width, mass.height, 8.5);
    }
    for (double x = 10; x < 110; x += 12) grassTuft(c, {x, 498}, c.random(16, 28));
    reeds(c, {250, 448}, 120, 66);
    boulder(c, {900, 740}, 210, 100);
    for (double x = 810; x < 1000; x += 22) grassTuft(c, {x, 756}, c.random(26, 44));
    floweringBush(c, {730, 770}, 150, 80, petals::rose);
    for (const Point foot : Outline{{20, 800}, {130, 820}, {1000, 800}}) fern(c, foot, 120);
}

// The far shore, hill, trees and jetty are each built once and reused, so they hold still while
// the water and the duck change with the frame number.
void paintDockTrail(Output& out) {
    Canvas beyond = afternoonCanvas(200, 3.8);
    acrossThePool(beyond);
    Canvas shore = beyond.layer();
    mineHill(shore);
    Solid s;
    {
        // The canvas point is turned into a place on the ground, so the jetty stays at that spot
        // in the picture if the view changes.
        const Scope moored = s.at(beyond.view.onGround({535, 412}), 0.42);
        jetty(s, 10.5, 2);
        // Adds to the moored frame: -1 is the middle of the 2 wide deck, and the negative z puts
        // the steps before the first board.
        const Scope landward = s.at({-1, 0, -0.75});
        stairs(s, 1.9, 3, 0.15, 0.26, timber(driftwood));
    }
    Canvas trees = beyond.layer();
    alder(trees);
    ripplingScene(out, "images/scenes/scene_dock_trail.jpg", "images/objects/obj_dock_trail_water_",
                  Area::between({-2, 252}, {598, 460}), beyond, [&](Canvas& c, int frame) {
                      // Water comes first in each frame, so the pads and duck float on it and the
                      // bank, jetty and trees then cover what lies behind them.
                      water(c, box(-10, 265, 600, 470), frame, {.mirror = 0.8});
                      lilyPads(c, {190, 385, 220, 46}, 24, 11);
                      duck(c, {225, 320}, 12, frame);
                      draw(c, shore);
                      renderOnGround(c, s);
                      draw(c, trees);
                      sunRays(c, {1060, -60}, {420, 480}, 0.9);
                  });
    out.review("dock_trail",
               {{100, 500, 200, 500}, {375, 600, 350, 250}, {450, 360, 280, 140}, {750, 300, 300, 350}});
}

// Works backwards from two canvas points, taken at deck height, to the position, heading and
// length of a jetty that runs between them.
Solid jettyEnd(const View& view) {
    Solid s;
    const Vec3 end = view.onGround({385, 390}, deckHeight), near = view.onGround({790, 850}, deckHeight);
    // The origin is at y = 0 because jetty() measures from the water. The angle points +z from the
    // near end to the far one: a far end 1 to the left and 1 deeper gives atan2(1, 1), or 45
    // degrees.
    const Scope moored = s.at({near.x, 0, near.z}, std::atan2(near.x - end.x, end.z - near.z));
    const double span = length(end - near);
    jetty(s, span, 3.1);
    barrel(s, {-2.45, deckHeight, span - 0.7}, 0.75, tones::oldOak);
    std::vector<Vec3> coil;
    // The angle is in radians, so 30 makes nearly five rounds. The radius shrinks from 0.27 to
    // about 0.18 while the rope climbs about 0.12, so the rounds do not lie on one another.
    for (double turn = 0; turn < 30; turn += 0.3) {
        const Point round = polar(turn, 0.27 - turn * 0.003);
        coil.push_back({round.x - 1.55, deckHeight + 0.03 + turn * 0.004, round.y + span - 1.2});
    }
    s.tube(coil, 0.022, 0.022, cloth(sacking));
    return s;
}

Canvas glint() {
    Canvas c = Canvas::centred(150, 110);
    wash(c, oval({}, 36, 15), 22, rgb(0xffd860), 0.75);
    // Only the first entry has to name std::pair; the others take their type from it.
    for (const auto& [at, size] : {std::pair{Point{0, 0}, 36.0}, {{-30, 10}, 13.0}, {{27, -12}, 16.0}}) {
        glow(c, at, size, rgb(0xfff0b0), 1);
        fill(c, star(at, size, size * 0.1, 4), rgb(0xfffce8));
        // A second star at 45 percent size, turned by an eighth of a circle, puts short rays
        // between the four long ones.
        fill(c, turned(star(at, size * 0.45, size * 0.1, 4), pi / 4, at), white);
    }
    return c;
}

// Sky and far bank are painted once on the base canvas; the frame callback adds water and
// everything in front of it.
void paintDock(Output& out) {
    Canvas beyond = afternoonCanvas(150, 2.6);
    summerSky(beyond, 160, 23);
    valley(beyond, 150, 6);
    woodland(beyond, {{-20, 200}, {330, 190}}, 70, 0.22);
    woodland(beyond, {{640, 192}, {1040, 200}}, 80, 0.2);
    meadow(beyond, below(beyond, {{-20, 198}, {500, 190}, {1040, 200}}));
    for (const double x : {560, 596}) poplarTree(beyond, {x, 200}, 135, hazed(tones::leaf, 0.16));
    oakTree(beyond, {150, 206}, 190, hazed(tones::leaf, 0.08));
    birchTree(beyond, {880, 208}, 210, -0.05);
    // The stones sit 3 to 4 above the top edge of the water drawn below, so the bank shows along
    // the waterline.
    wornShore(beyond, {{-10, 212}, {500, 206}, {1040, 214}}, 18);
    for (const double x : {330, 760, 980}) reeds(beyond, {x, 214}, 90, 30);
    // Built once from the same view that the frames are painted with, so the deck keeps its random
    // boards from frame to frame.
    const Solid deck = jettyEnd(beyond.view);
    // The ripple reaches from the far shore down; the sky above it stays as it is.
    ripplingScene(out, "images/scenes/scene_dock.jpg", "images/objects/obj_dock_water_",
                  Area::between({0, 200}, {1024, 768}), beyond,
                  [&](Canvas& c, int frame) {
                      water(c, join(curve({{-40, 215}, {500, 210}, {1060, 217}}), {{-40, 820}, {1060, 820}}),
                            frame, {.mirror = 0.74});
                      duck(c, {260, 290}, 17, frame);
                      duck(c, {200, 278}, 14, frame);
                      lilyPads(c, {930, 620, 230, 130}, 20, 32);
                      lilyPads(c, {930, 290, 190, 40}, 18, 12);
                      renderOnGround(c, deck);
                      // Has to follow the deck, so that the leaf shade falls on the boards as well
                      // as the water.
                      dapple(c, {{-40, 540}, {200, 600}, {330, 800}, {-40, 800}}, 50, {110, 30}, 0.5);
                      reeds(c, {990, 810}, 190, 230);
                      sunRays(c, {1060, -80}, {560, 480}, 0.9);
                  });
    out.picture("images/objects/obj_dock_shine.png", glint());
    out.review("dock", {},
               {{"images/scenes/scene_dock.jpg"}, {"images/objects/obj_dock_shine.png", Point{686, 368}}});
}

const Place dockTrail{"dock_trail", paintDockTrail}, dock{"dock", paintDock};

}  // namespace
}  // namespace art
