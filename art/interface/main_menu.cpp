// The castle across its lake: by day behind the main menu, and at sunset behind the last screen.
#include "interface/main_menu.hpp"

#include "kit/nature.hpp"

namespace art {
namespace {

// Only afternoonCanvas receives this. The hills, shores and water have heights of their own and do
// not follow it.
constexpr double horizon = 400;

// Painted from far to near, so that each band covers the foot of the one behind. The last trees
// stand at about 450, just above the lake's far edge at 456.
void farShore(Canvas& c) {
    mountains(
        c, {{-20, 250}, {110, 200}, {260, 286}, {400, 262}, {540, 312}, {690, 250}, {840, 290}, {1050, 220}},
        0.45);
    mountains(c, {{-20, 320}, {150, 296}, {340, 338}, {560, 326}, {760, 336}, {1050, 300}}, 0.2);
    farmland(c, {{-20, 350}, {190, 346}, {420, 380}, {640, 386}, {1050, 360}}, 0.36, 50);
    distantWindmill(c, {205, 372}, 92, 0.25);
    farmland(c, {{-20, 400}, {220, 408}, {500, 424}, {1050, 416}}, 0.18, 30);
    distantChurch(c, {400, 428}, 70, 0.25);
    woodland(c, {{-20, 446}, {160, 450}, {330, 448}, {520, 452}, {700, 450}}, 34, 0.18);
}

// The castle goes first, so that the crag, whose top lies near 388, hides its base at 392.
void castleRock(Canvas& c) {
    distantCastle(c, {866, 392}, 270, 0.06);
    crag(c, {{670, 476}, {700, 424}, {730, 390}, {860, 388}, {1060, 384}, {1060, 476}},
         {tones::sandstone, {44, 34}, 0.7, 14});
    woodland(c, {{716, 410}, {752, 394}, {800, 398}}, 30, 0.06);
    woodland(c, {{940, 398}, {990, 392}, {1040, 390}}, 36, 0.06);
    woodland(c, {{640, 462}, {700, 464}, {760, 468}}, 34, 0.08);
    for (const double x : {985, 1010}) poplarTree(c, {x, 468}, 120 - (x - 985));
}

// Only the water and the ripple rings change with the frame; the lily pads keep still. The water
// runs down to 660, beneath the near shore, whose brink is nowhere lower than 650, so no gap opens
// between them.
void lake(Canvas& c, int frame) {
    water(
        c,
        join(curve({{-10, 456}, {400, 458}, {640, 464}, {800, 472}, {1040, 472}}), {{-10, 660}, {1040, 660}}),
        frame);
    lilyPads(c, {200, 590, 200, 50}, 18, 16);
    lilyPads(c, {790, 606, 130, 30}, 9, 16);
    rippleRings(c, {830, 560}, 34, frame);
}

// Expects a fresh layer, so that the lake shows through above the brink.
Canvas nearShore(Canvas c) {
    const Outline brink{{-20, 590}, {110, 622}, {300, 646}, {560, 650}, {800, 644}, {930, 618}, {1040, 596}};
    meadow(c, below(c, brink));
    track(c, pathAlong(c, {{1060, 640}, {860, 680}, {600, 716}, {430, 810}}, 1.6));
    dapple(c, box(0, 640, 460, 790), 36, {80, 16}, 0.55);
    grass(c, below(c, brink), 0.16);
    scree(c, {{240, 644}, {520, 652}, {800, 646}}, 5, 28);
    reeds(c, {930, 630}, 120, 110);
    reeds(c, {130, 640}, 110, 90);
    wildflowers(c, {260, 710, 380, 90}, 90, petals::poppy);
    wildflowers(c, {850, 730, 320, 70}, 80, petals::daisy);
    // The trunk runs out through the top of the picture, and the leaves and ivy come after it to
    // lie over the bark.
    bough(c, {{6, 720}, {26, 520}, {8, 320}, {30, 130}, {10, -20}}, 84, 44, tones::bark, 0.6, 0.5);
    leafyBranch(c, {{20, 190}, {90, 110}, {200, 70}}, 20, 13);
    leafyBranch(c, {{20, 80}, {150, 26}, {320, 14}}, 18, 13);
    foliage(c, {30, 40}, 150, 90, 13);
    ivy(c, {{10, 700}, {30, 520}, {14, 340}}, 50, 10);
    for (int i = 0; i < 6; ++i)
        flowerSpire(c, {935 + i * 17, 800}, c.random(120, 190), i % 2 ? petals::violet : petals::rose);
    for (const Point foot : Outline{{90, 800}, {230, 815}, {880, 815}}) fern(c, foot, 120);
    return c;
}

Canvas beyondTheLake() {
    Canvas c = afternoonCanvas(horizon, 3);
    farShore(c);
    castleRock(c);
    return c;
}

void paintMainMenu(Output& out) {
    const Canvas beyond = beyondTheLake(), shore = nearShore(beyond.layer());
    // The land and shore are painted once and reused for each frame. The moving area is given by
    // its centre, so it spans 552 - 110 = 442 to 662 and holds the whole lake; a taller lake needs
    // a taller area.
    ripplingScene(out, "images/scenes/scene_main_menu.png", "images/objects/obj_main_menu_water_",
                  {512, 552, 1024, 220}, beyond, [&](Canvas& c, int frame) {
                      lake(c, frame);
                      draw(c, shore);
                  });
}

const Place mainMenu{"main_menu", paintMainMenu};

}  // namespace

Canvas valleyAtSunset() {
    constexpr Colour afterglow{0.8, 0.54, 0.56};
    constexpr Point sun{300, 268};
    // Land, water and shore are kept on separate layers because each takes a different evening
    // light.
    Canvas land = beyondTheLake(), c = land.layer(), shore = nearShore(land.layer());
    gradient(c, box(c.area()), {0, 0}, {0, 320}, {0x282860, 0x684080, 0xd86858, 0xffc060});
    // Noise stretched 240 across by 20 down gives flat streaks of cloud: none below 0.52, full
    // strength from 0.72.
    paint(c, box(0, 0, 1024, 330), [](Point p) {
        return Paint{mix(rgb(0x8c4c7c), rgb(0xffd090), p.y / 260),
                     0.8 * ease(0.52, 0.72, fbm(p.x / 240, p.y / 20, 5))};
    });
    // The sun comes before the land, so the hills hide its lower part, while its glow comes after
    // and spills over them.
    fill(c, circle(sun, 36), rgb(0xfff4c8));
    illuminate(land, box(land.area()), 0, afterglow);
    draw(c, land);
    glow(c, sun, 300, rgb(0xff9040), 0.7);
    lake(c, 0);
    // Tinted before the shore is laid on, or the foreground would redden too. The shore has its
    // own, darker light: 0.8 * 0.75 = 0.6 in red.
    illuminate(c, box(-20, 462, 1044, 700), 8, {1.12, 0.68, 0.68});
    illuminate(shore, box(shore.area()), 0, afterglow * 0.75);
    draw(c, shore);
    sunSpecks(c, {512, 640, 1024, 220}, 50);
    return c;
}

}  // namespace art
