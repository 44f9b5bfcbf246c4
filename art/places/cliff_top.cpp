// The brink of the cliff, where a crank in the old tree draws a flight of steps out of the rock.
#include "items/items.hpp"
#include "kit/nature.hpp"

namespace art {
namespace {

// The iron plate, bolts and square hole in the tree are painted around this point, and `crank`
// pivots about it, so hole and handle move together. An Area gives its centre and then its size:
// `crankPatch` spans x 194 to 384, shifted right because the crank's picture lies 41 to that side.
constexpr Point socket{270, 323};
constexpr Area crankPatch{289, 323, 190, 190};

// One outline serves twice: `clifftop` clips the turf to it, and `paintCliffTop` cuts the mask
// from it, so the mask follows the painted edge. The points at -40 and 800 lie off the canvas,
// which keeps the roughened left and bottom sides out of sight.
Outline headland() {
    return roughened({{-40, 405},
                      {200, 398},
                      {400, 406},
                      {462, 402},
                      {506, 430},
                      {522, 470},
                      {572, 492},
                      {604, 548},
                      {612, 574},
                      {668, 596},
                      {700, 660},
                      {712, 690},
                      {770, 716},
                      {812, 800},
                      {-40, 800}},
                     7, 34);
}

void farBelow(Canvas& c) {
    summerSky(c, 320, 27);
    valley(c, 310, 21);
    farmland(c, {{-20, 400}, {500, 392}, {780, 410}, {1040, 390}}, 0.34, 110);
    farmland(c, {{300, 520}, {700, 500}, {1040, 520}}, 0.28, 130);
    // The ribbon widens from 2 at the far end to 36 at the near one, so the river seems to come
    // towards the viewer. The same curve, moved by {-26, 14}, sets trees along its near bank.
    const Outline river = curve({{700, 372}, {790, 392}, {750, 430}, {900, 480}, {880, 550}, {1060, 640}});
    gradient(c, ribbon(river, 2, 36), {700, 370}, {950, 600}, {0xe8ecd8, 0xa8d0d8, 0x78acc4});
    woodland(c, moved(river, {-26, 14}), 17, 0.34);
    for (double y = 660; y < 820; y += 20) woodland(c, {{600, y - 30}, {1040, y}}, 22 + (y - 660) * 0.1, 0.3);
    mist(c, 300, 800, 0.22);
}

void clifftop(Canvas& c) {
    {
        // The clip lasts until the block closes. The grass, bush and flowers below come after it,
        // so they can stand up over the headland's edge.
        const Scope land = c.clipped(headland());
        meadow(c, box(0, 380, 820, 790));
        track(c, pathAlong(c, {{500, 460}, {400, 510}, {350, 600}, {400, 810}}, 1.1));
        crag(c,
             {{420, 390}, {560, 390}, {860, 800}, {620, 800}, {590, 690}, {520, 600}, {470, 520}, {440, 450}},
             {.facet = {150, 50}, .moss = 0.35, .roundness = 12});
        for (const Area rock : {Area{476, 436, 80, 44}, Area{620, 640, 130, 52}, Area{715, 770, 180, 76}}) {
            boulder(c, rock.centre(), rock.width, rock.height, tones::sandstone * grey(1.1));
        }
        dapple(c, {{0, 420}, {330, 430}, {300, 560}, {0, 680}}, 36, {70, 15}, 0.62);
    }
    grass(c, {{0, 404}, {420, 408}, {480, 510}, {680, 790}, {0, 790}}, 0.11);
    bush(c, {60, 430}, 190, 100);
    wildflowers(c, {110, 600, 220, 130}, 70, petals::violet);
    wildflowers(c, {530, 680, 90, 110}, 24, petals::daisy);
    boulder(c, {60, 740}, 220, 120, tones::sandstone);
    fern(c, {150, 820}, 120);
}

void windBentTree(Canvas& c) {
    foliage(c, {300, 50}, 290, 80, 9, tones::darkLeaf);

    bough(c, {{270, 200}, {200, 130}, {70, 90}}, 56, 16);
    bough(c, {{290, 170}, {360, 132}, {450, 126}, {540, 90}}, 36, 9);

    bough(c, {{268, 490}, {272, 380}, {270, 270}, {290, 150}, {300, 40}}, 128, 60, tones::bark, 0.45, 0.25);
    // Roots spread left, right and almost forward. For `way` 0.3 the tip lands at (315, 514.6),
    // lower than the side tips at y 502, so that root seems nearer.
    for (const double way : {-1.0, 1.0, 0.3})
        offshoot(c,
                 {{270 + way * 34, 400}, {270 + way * 72, 476}, {270 + way * 150, 520 - std::abs(way) * 18}},
                 52, 9);
    offshoot(c, {{275, 262}, {340, 226}, {420, 212}, {490, 218}, {580, 206}, {700, 196}}, 52, 8, tones::bark,
             0.2);
    leafyBranch(c, {{560, 208}, {610, 232}, {670, 236}}, 6, 10);
    for (const Area mass :
         {Area{60, 50, 110, 60}, Area{250, 20, 120, 50}, Area{440, 40, 100, 50}, Area{570, 84, 80, 40},
          Area{705, 176, 56, 24}, Area{620, 150, 44, 18}, Area{150, 130, 56, 28}}) {
        foliage(c, mass.centre(), mass.width, mass.height, 9);
    }
    for (double x = 190; x < 370; x += 24) grassTuft(c, {x, 502}, c.random(18, 34));
    shadow(c, circle(socket + Point{-4, 5}, 38), 6, 0.8);
    cushion(c, circle(socket, 33), 4, tones::iron * grey(1.7));
    for (const Point bolt : polygon(socket, 26, 6)) cushion(c, circle(bolt, 3.2), 3, tones::brass);
    cushion(c, circle(socket, 18), 5, tones::brass);
    fill(c, box({socket, 17, 17}), rgb(0x0c0808));
}

Canvas slidingSteps(const Canvas& scene) {
    constexpr int count = 7;
    Canvas c = scene.layer();
    // Counting down paints the lowest step first and lets each upper one overlap the one below.
    // Step 0 has its front at 482 and its riser runs down to 501, past the back of step 1 at 494,
    // so no gap opens between them.
    for (int i = count - 1; i >= 0; --i) {
        // Each step lies lower than the last, and tucks under it.
        const double back = 448 + i * 46, front = back + 34, left = 425 + (back - 427) * 0.83,
                     right = left + 282;
        const Outline riser = roughened(box(left, front - 4, right + 20, front + 19), 2.5, 24);
        crag(c, riser, {tones::sandstone * Colour{0.6, 0.6, 0.68}, {90, 40}, 0.2, 5});
        const Outline tread =
            roughened({{left, back}, {right, back}, {right + 22, front}, {left, front}}, 2.5, 30);
        face(c, c.view.ground(), c.view.ground().local(tread), rock(tones::sandstone * grey(1.2), i), 1.05);
        // The step above shades the back of this tread. The top step has none above it, so its
        // strength is 0.
        shadow(c, box(left, back, right + 10, back + 12), 6, i > 0 ? 0.6 : 0);
        line(c, roughened({{left, front}, {right + 20, front}}, 1.5, 20), 1.6, tones::sandstone(1), 0.5);
    }
    return c;
}

/// `reach` runs from -1, with the handle up, to 1, with it down.
void crank(Canvas& c, double reach) {
    // Scaling y by `reach` flips the crank about the pivot: the picture's centre, 27 below it,
    // lands at y 296 for -1, 338 for 0.55 and 350 for 1.
    const Scope turning = c.at(socket, Point{1, reach});
    paintItem(c, Item::crank, {.centre = {41, 27}, .size = 104, .light = grey(1.2)});
}

void paintCliffTop(Output& out) {
    Canvas c = afternoonCanvas(305, 1.9);
    farBelow(c);
    clifftop(c);
    windBentTree(c);
    sunRays(c, {1040, 60}, {400, 560}, 1.1);
    const std::string scene = "images/scenes/scene_cliff_top.jpg", stem = "images/objects/obj_cliff_top_";
    out.background(scene, c);
    out.cutOut(stem + "steps.png", slidingSteps(c), {710, 607, 600, 322});
    out.cutOut(stem + "steps_mask.png", c, {496, 607, 700, 322}, headland());
    for (const auto& [name, reach] : {std::pair{"up", -1.0}, {"turning", 0.55}, {"down", 1.0}}) {
        out.patch(stem + "crank_" + name + ".jpg", c, crankPatch,
                  [&](Canvas& state) { crank(state, reach); });
    }
    // The layers are listed from the bottom up, with the mask over the steps. Centred at x 470,
    // the steps stand 240 left of their place at 710; the lowest then ends near x 736, still
    // inside the headland's edge, so the mask covers it.
    for (const auto& [name, stepsX] : {std::pair{"up", 470}, {"down", 710}}) {
        out.review(std::string("cliff_top_") + name, {{280, 340, 200, 200}},
                   {{scene},
                    {stem + "steps.png", Point{stepsX, 607}},
                    {stem + "steps_mask.png"},
                    {stem + "crank_" + name + ".jpg"}});
    }
}

const Place cliffTop{"cliff_top", paintCliffTop};

}  // namespace
}  // namespace art
