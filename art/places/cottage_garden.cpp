// The walled kitchen garden, and the big pot in which the brass key is hidden.
#include "items/items.hpp"
#include "kit/interior.hpp"
#include "kit/nature.hpp"
#include "puzzles/close_up.hpp"

namespace art {
namespace {

// `bigPot` builds its profile from both heights. The soil must stay below the rim, and the inner
// wall ends 0.02 under the soil, where its end is out of sight.
constexpr double potHeight = 0.6, soilHeight = 0.4;

Texel weatheredClay(Point around) {
    // Taking the absolute value mirrors the pattern about x = -0.02: 0.08 and -0.12 both sample
    // 0.1, so the stains on the two sides match where they meet.
    const Point p{std::abs(around.x + 0.02), around.y};
    const double stain = fbm(p.x * 7, p.y * 11, 5), bloom = ease(0.55, 0.75, fbm(p.x * 5 + 9, p.y * 4, 5));
    const Colour clay = mix(terracotta(0.3 + stain * 0.65), rgb(0xc8c0a0), bloom * 0.55);
    return {mix(clay, tones::meadow(stain), ease(0.6, 0.72, fbm(p.x * 14, p.y * 18 + 4, 6)) * 0.55),
            stain * 0.006};
}

// The profile lists radius and height. It climbs the outside, crosses the rim at 0.6 and goes down
// the inside to 0.38, which gives the wall a thickness.
void bigPot(Solid& s) {
    s.lathe({},
            {{0.2, 0},
             {0.27, 0.18},
             {0.31, 0.36},
             {0.32, 0.5},
             {0.355, 0.51},
             {0.365, 0.56},
             {0.355, potHeight},
             {0.305, potHeight},
             {0.29, 0.5},
             {0.27, soilHeight - 0.02}},
            weatheredClay, 64);
    // At height 0.4 the inner wall's radius is about 0.273, so a soil disc of 0.28 runs slightly
    // into the clay and leaves no gap round its edge.
    s.level(circle({}, 0.28), soilHeight, [](Point p) {
        const double crumb = fbm(p.x * 45, p.y * 45);
        return Texel{tones::loam(crumb + 0.2), crumb * 0.014};
    });
    // Thirty beads, 12 degrees apart, make a full ring. At height 0.38 the outer wall has a radius
    // of about 0.311, so centres at 0.308 leave a little under half of each bead standing out.
    for (int i = 0; i < 30; ++i) {
        const Point round = polar(i * pi / 15, 0.308);
        s.ball({round.x, 0.38, round.y}, 0.018, weatheredClay);
    }
}

void sunflower(Canvas& c, Point foot, double height) {
    const Point head = foot + Point{c.random(-14, 14), -height};
    line(c, curve({foot, mix(foot, head, 0.5) - Point{4, 0}, head}), 3, tones::leaf(0.4));
    // Seven leaves, with t from 0.25 to 0.79. Dividing by 0.09 gives 2.78, 3.78 and so on, which
    // truncate to 2, 3 and onward, so the leaves start on the left and change sides. The quotients
    // stay far from whole numbers, so rounding can't upset the order.
    for (double t = 0.25; t < 0.85; t += 0.09) {
        const Point stalk = mix(foot, head, t),
                    tip = stalk + Point{int(t / 0.09) % 2 ? 26 : -26, c.random(0, 14)};
        fill(c, leafShape(stalk, tip, 7), tones::leaf(c.random(0.25, 0.6)));
    }
    // Seventeen petals at 0.37 radians come to almost exactly one turn, so the second round lies
    // over the first, further along the yellow ramp. The cushion comes last and covers the petals'
    // roots.
    for (int i = 0; i < 36; ++i) {
        dab(c, head, head + polar(i * 0.37, 20) * Point{0.85, 1}, 6, petals::buttercup(0.45 + i * 0.015));
    }
    cushion(c, oval(head, 7.5, 9), 5, tones::oak, 0.6);
}

void beyondTheWall(Canvas& c) {
    summerSky(c, 270, 14);
    valley(c, 262, 9);
    oakTree(c, {400, 370}, 300, hazed(tones::leaf, 0.12));
    oakTree(c, {930, 380}, 380, hazed(tones::leaf, 0.06));
    poplarTree(c, {690, 340}, 190, hazed(tones::leaf, 0.22));
    meadow(c, box(0, 345, 1024, 768));
    fieldWall(c, {100, 392}, {1060, 398}, 1.15);
    for (const double x : {300, 560, 800}) ivy(c, {{x, 395}, {x + 14, 330}, {x + 70, 296}}, 70, 6);
    for (int i = 0; i < 8; ++i) sunflower(c, {590 + i * 27, 408}, c.random(110, 175));
    for (int i = 0; i < 14; ++i)
        flowerSpire(c, {190 + i * 26, 402}, c.random(70, 115), i % 3 ? petals::rose : petals::daisy);
}

void beds(Canvas& c) {
    track(c, {{520, 418}, {800, 420}, {850, 530}, {540, 530}}, tones::loam * grey(1.3), 0.2);
    track(c, pathAlong(c, {{-40, 520}, {90, 560}, {300, 610}, {400, 700}, {400, 820}}, 1.05));
    track(c, pathAlong(c, {{330, 620}, {600, 590}, {800, 596}, {960, 580}}, 0.9));
    dapple(c, {{700, 560}, {1024, 500}, {1024, 790}, {560, 790}}, 40, {80, 17}, 0.55);
    shadow(c, {{0, 400}, {150, 400}, {60, 520}, {0, 540}}, 20, 0.4);
    grass(c, box(0, 400, 1024, 790));
    steppingStones(c,
                   {{40, 548},
                    {130, 574},
                    {230, 596},
                    {330, 630},
                    {500, 598},
                    {620, 590},
                    {735, 594},
                    {395, 690},
                    {390, 752}},
                   0.22);
    constexpr Ramp cabbage{0x10282c, 0x2c5c50, 0x6ca080, 0xc8e4b0};
    for (int row = 0; row < 4; ++row) {
        for (int i = 0; i < 5; ++i) {
            // Rows spread and step downwards as they come nearer: row 0 runs from x 552 to 760 at
            // y 438, row 3 from 564 to 814 at y 519. Both stay within the loam painted earlier.
            const Point foot{552 + i * (52 + row * 3.5) + row * 4, 438 + row * 27};
            shadow(c, oval(foot - Point{8, -2}, 26, 6), 5, 0.6);
            broadLeaves(c, foot, 24 + row * 3.5, row % 2 ? cabbage : tones::birchLeaf);
            if (row % 2) cushion(c, circle(foot - Point{0, 9}, 7 + row), 7, cabbage);
        }
    }
}

void cottageCorner(Canvas& c) {
    const Plane gable = c.view.wallBetween({-60, 470}, {150, 425});
    // `local` turns the canvas point into the wall's own units, so `span` is its length and the
    // timbers are set out from it. A post 0.16 wide centred at `span - 0.08` ends flush with the
    // corner.
    const double span = gable.local({150, 425}).x;
    face(c, gable, box(0, 0, span, 3.6), plaster());
    block(c, gable, box(0, 0, span, 0.85), 0.04, masonry(0.38, 0.2, tones::honeyStone, 0.08));
    for (const double x : {span - 0.08, span - 1.5})
        beam(c, gable, {x, 0.85}, {x, 3.4}, 0.16, 0.05, tones::oak);
    beam(c, gable, {0, 2.3}, {span, 2.3}, 0.15, 0.06, tones::oak);
    shadow(c, {{0, 80}, {152, 130}, {152, 190}, {0, 160}}, 12, 0.65);
    thatch(c, curve({{-40, -40}, {30, -40}, {90, -30}}), curve({{-40, 100}, {100, 132}, {196, 146}}), 0.05);
    const Outline bower = curve({{122, 560}, {122, 380}, {106, 270}, {50, 222}, {-20, 226}});
    line(c, bower, 9, tones::oak(0.35));
    for (double t = 0.04; t < 1; t += 0.035) {
        foliage(c, along(bower, t), 15, 15, 7);
        blossoms(c, along(bower, t), 18, 16, 3, 5.5, petals::rose);
    }
}

void herbBed(Canvas& c) {
    Solid s;
    const Vec3 front = c.view.onGround({170, 524}), back = c.view.onGround({455, 462});
    const Outline plan = box(front.x, front.z, back.x, back.z - 0.5);
    s.prism(withHole(box(bounds(plan).grown(0.06)), plan), 0, 0.27,
            planks(0.135, tones::oak * grey(1.2), false));
    s.level(plan, 0.22, rock(tones::loam));
    for (const Point post : plan)
        s.box({post.x - 0.06, 0, post.y - 0.08}, {post.x + 0.06, 0.35, post.y + 0.04}, timber(tones::oak));
    {
        // One Solid holds the bed and the pot, so a single render lights them together. The scale
        // of 1.55 applies to the pot alone and takes its rim from 0.6 to 0.93. The plants that
        // follow are painted on the canvas, over the result.
        const Scope beside = s.at(c.view.onGround({918, 572}), 0, 1.55);
        bigPot(s);
    }
    renderOnGround(c, s);
    for (const double x : {320, 365, 415}) bush(c, {x, 456}, 62, 36, hazed(tones::leaf, 0.08));
    for (int i = 0; i < 9; ++i)
        flowerSpire(c, {385 + i * 7, 468 - i % 3 * 6}, c.random(40, 54), petals::violet);
    broadLeaves(c, {335, 474}, 24);
    ivy(c, {{985, 575}, {990, 490}, {1000, 420}}, 40, 10);
    for (const Point foot : Outline{{165, 532}, {452, 530}, {862, 582}, {950, 590}}) grassTuft(c, foot, 28);
}

void paintGarden(Output& out) {
    Canvas c = afternoonCanvas(262, 1.75);
    beyondTheWall(c);
    beds(c);
    cottageCorner(c);
    herbBed(c);
    floweringBush(c, {770, 760}, 190, 100, petals::cornflower);
    floweringBush(c, {960, 790}, 220, 130, petals::buttercup);
    floweringBush(c, {50, 790}, 220, 130, petals::daisy);
    butterfly(c, {500, 440}, 7, petals::daisy);
    sunRays(c, {1060, -20}, {420, 560});
    out.background("images/scenes/scene_cottage_garden.jpg", c);
    out.patch("images/items/item_herbs.jpg", c, {235, 420, 150, 130}, [](Canvas& state) {
        for (const auto& [centre, turn] :
             {std::pair{Point{262, 424}, 0.25}, {{210, 428}, -0.3}, {{236, 428}, 0.0}}) {
            // A herb of size 116 centred at y 424 would reach 482. The clip ends at 462, so the
            // stems stop there as if rooted.
            const Scope aboveSoil = state.clipped(box(160, 355, 310, 462), 3);
            paintItem(state, Item::herbs,
                      {.centre = centre,
                       .size = 116,
                       .turn = turn,
                       .light = grey(1.15),
                       .shadow = ItemPlacement::none});
        }
    });
    out.review("cottage_garden", {{70, 400, 140, 400}, {300, 450, 300, 140}, {920, 460, 200, 250}});
}

void snail(Canvas& c, Point at) {
    const Scope placed = c.at(at, 1.3, 0.7);
    shadow(c, oval({-4, 6}, 26, 10), 5, 0.6);
    cushion(c, leafShape({-30, 8}, {34, 4}, 8), 5, tones::parchment);
    for (const double y : {-7, 3}) line(c, {{27, 4}, {40, y}}, 1.5, tones::parchment(0.4));
    cushion(c, circle({-2, -4}, 16), 14, tones::straw);
    Outline whorl;
    // Using the angle as the radius as well gives an even spiral. It stops just short of 15,
    // inside the shell's radius of 16.
    for (double turn = 0; turn < 15; turn += 0.3) whorl.push_back(Point{-2, -4} + polar(turn, turn));
    line(c, whorl, 1.8, tones::oak(0.2));
}

void paintPot(Output& out) {
    Canvas c = afternoonCanvas(-900, 3.2);
    meadow(c, box(wholeScene));
    track(c, oval({480, 800}, 460, 230));
    grass(c, box(0, 0, 1024, 820), 0.09);
    for (const Point foot : Outline{{330, 130}, {640, 110}}) fern(c, foot, 230, tones::leaf);
    for (const Point foot : Outline{{70, 180}, {930, 150}, {990, 420}, {30, 600}}) broadLeaves(c, foot, 190);
    for (const auto& [clump, colour] : {std::pair{Point{100, 350}, petals::daisy},
                                        {{930, 650}, petals::buttercup},
                                        {{500, 60}, petals::rose}}) {
        foliage(c, clump, 130, 100, 24);
        blossoms(c, clump, 120, 96, 26, 19, colour);
    }
    shadow(c, oval({420, 520}, 370, 290), 40, 0.8);
    blur(c, 1);

    // The pot gets its own horizon and lamp position. Both must be set after the backdrop is
    // painted and before `atDepth` places the pot through the view.
    c.view.horizon = 384;
    c.view.lamps[0].at = Vec3{420, 620, -660};
    Solid s;
    const Scope placed = s.at(c.view.atDepth({512, 598}, 1.52));
    // The tilt comes after the move, so the pot leans about its own foot. Both scopes must be open
    // while `bigPot` adds its shapes.
    const Scope leaning = s.tilted(degrees(-52));
    bigPot(s);
    render(c, s, {.nookSize = 0.12});
    for (int i = 0; i < 26; ++i) {
        // As y grows downwards, angles from -3.6 to 0.5 cover the upper side of the ellipse, and
        // the radius starts at 0.55. No centre falls below y 493, which keeps the place of the key
        // fairly bare. Nine of the 26 pieces are leaves and the rest pebbles.
        const Point p = Point{512, 440} + polar(c.random(-3.6, 0.5), c.random(0.55, 1)) * Point{190, 110};
        if (i % 3) pebble(c, p, c.random(5, 13), tones::gravel);
        if (i % 3 == 0) cushion(c, leafShape(p, p + polar(c.random(0, 6), 46), 12), 4, tones::copperLeaf);
    }
    broadLeaves(c, {400, 400}, 44, tones::birchLeaf);
    snail(c, {700, 226});
    ivySpray(c, {{880, 790}, {790, 620}, {812, 450}, {790, 320}}, 44);
    ivySpray(c, {{120, 790}, {230, 690}, {270, 570}}, 24);
    sunRays(c, {1040, -60}, {480, 500}, 0.7);
    out.background("images/scenes/scene_cottage_garden_pot.jpg", c);
    out.patch("images/items/item_brass_key.jpg", c, {504, 510, 210, 130}, [](Canvas& state) {
        paintItem(state, Item::brass_key, {.centre = {504, 506}, .size = 165, .turn = degrees(-14)});
    });
    out.review("cottage_garden_pot");
}

const Place garden{"cottage_garden", paintGarden}, gardenPot{"cottage_garden_pot", paintPot};

}  // namespace
}  // namespace art
