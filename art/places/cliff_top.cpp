// The brink of the cliff, where a crank in the old tree draws a flight of steps out of the rock.
#include "items/items.hpp"
#include "kit/interior.hpp"
#include "kit/nature.hpp"

namespace art {
namespace {

constexpr Point socket{270, 323};
constexpr Area crankPatch{289, 323, 190, 190};

Outline headland() {
    return roughened({{-40, 405},
                      {200, 398},
                      {400, 406},
                      {482, 424},
                      {510, 462},
                      {590, 552},
                      {650, 630},
                      {730, 722},
                      {790, 800},
                      {-40, 800}},
                     7, 34);
}

void farBelow(Canvas& c) {
    summerSky(c, 320, 27);
    valley(c, 310, 21);
    farmland(c, {{-20, 400}, {500, 392}, {780, 410}, {1040, 390}}, 0.34, 110);
    farmland(c, {{300, 520}, {700, 500}, {1040, 520}}, 0.28, 130);
    const Outline river = curve({{700, 372}, {790, 392}, {750, 430}, {900, 480}, {880, 550}, {1060, 640}});
    gradient(c, ribbon(river, 2, 36), {700, 370}, {950, 600}, {0xe8ecd8, 0xa8d0d8, 0x78acc4});
    woodland(c, moved(river, {-26, 14}), 17, 0.34);
    for (const double y : {660, 700, 740, 780})
        woodland(c, {{600, y - 30}, {1040, y}}, 22 + (y - 660) * 0.14, 0.3);
    mist(c, 300, 800, 0.22);
    cumulus(c, {960, 450}, 200, 36);
}

void clifftop(Canvas& c) {
    {
        const Scope land = c.clipped(headland());
        meadow(c, box(0, 380, 820, 790));
        track(c, pathAlong(c, {{500, 460}, {400, 510}, {350, 600}, {400, 810}}, 1.1));
        crag(c,
             {{420, 400}, {520, 400}, {830, 800}, {660, 800}, {610, 690}, {540, 590}, {470, 510}, {450, 450}},
             {.facet = {120, 40}, .moss = 0.35, .roundness = 12});
        dapple(c, {{0, 420}, {330, 430}, {300, 560}, {0, 680}}, 36, {70, 15}, 0.62);
    }
    grass(c, {{0, 404}, {420, 408}, {450, 510}, {640, 790}, {0, 790}}, 0.11);
    bush(c, {60, 430}, 190, 100);
    wildflowers(c, {110, 600, 220, 130}, 70, petals::violet);
    wildflowers(c, {530, 680, 90, 110}, 24, petals::daisy);
    boulder(c, {60, 740}, 220, 120, tones::sandstone);
    fern(c, {150, 820}, 120);
}

void windBentTree(Canvas& c) {
    foliage(c, {300, 50}, 290, 80, 9, tones::darkLeaf);
    bough(c, {{280, 250}, {380, 214}, {480, 216}, {580, 208}, {700, 196}}, 50, 8);
    bough(c, {{270, 200}, {200, 130}, {70, 90}}, 56, 16);
    bough(c, {{290, 170}, {360, 132}, {450, 126}, {540, 90}}, 36, 9);
    for (const double way : {-1, 1})
        bough(c, {{270 + way * 25, 430}, {270 + way * 70, 480}, {270 + way * 140, 496}}, 46, 8);
    bough(c, {{268, 490}, {272, 380}, {270, 270}, {290, 150}, {300, 40}}, 128, 60, tones::bark, 0.45, 0.25);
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
    Solid s;
    for (int i = 0; i < count; ++i) {
        const double level = -0.12 * i, back = 452 + i * 46, front = back + 30;
        const auto edgeAt = [](double y) { return 465 + (y - 427) * 0.83; };
        Outline plan;
        for (const Point p : Outline{{edgeAt(back) - 30, back},
                                     {edgeAt(back) + 246, back},
                                     {edgeAt(front) + 232, front},
                                     {edgeAt(front) - 40, front}}) {
            const Vec3 corner = scene.view.onGround(p, level);
            plan.push_back({corner.x, corner.z});
        }
        s.prism(roughened(plan, 0.025, 0.3), level - 0.17, level, rock(tones::sandstone * grey(1.12), i));
    }
    Canvas c = scene.layer();
    render(c, s);
    return c;
}

/// `reach` runs from -1, with the handle up, to 1, with it down.
void crank(Canvas& c, double reach) {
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
