// The archery lawn, with the sliding target and the bow as the player holds it.
#include "items/items.hpp"
#include "kit/butts.hpp"
#include "kit/castle.hpp"
#include "kit/heraldry.hpp"
#include "kit/masses.hpp"
#include "kit/model/figurine.hpp"

namespace art {
namespace {

// Paints the archery lawn as a background, then the loose pictures that are laid over it: the
// target, the bow, the arrow in two poses and a hint. paintRange drives it all: it renders the
// solid scene from range() over sky and tree, adds the greenery, writes the background, and only
// then draws the target on a layer of its own. The camera and buttFoot are shared by both
// renderings, which keeps the separate target in line with the butt behind it.
constexpr Point bullseye{472, 316};
constexpr double buttDepth = 4.86;
constexpr Camera camera{270, 1.4, 900, bullseye.x};
constexpr Vec3 buttFoot{0, 0, buttDepth};

Solid range() {
    Solid s;
    // The value passed to the paving rises above zero only beyond a depth of 3.3 and to the right
    // of a slanting line. At depth 5 that line lies at x = -(0.9 + 2 * 0.25) = -1.4.
    s.level(box(-8, 1, 9, 11), 0, courtyardPaving([](Point p) {
        return std::min(p.y - 3.3, p.x + 0.9 + (p.y - 3) * 0.25) * 2;
    }));
    curtainWall(s, {-3.2, 0, 9.5}, {8, 0, 9.5}, 2.6);
    curtainWall(s, {-8, 0, 10.9}, {-3, 0, 10.9}, 2.4);
    roundTower(s, {-3, 0, 10}, 1, 5, TowerTop::crenels);
    barrel(s, camera.onGround({905, 500}), 0.8);
    mound(s, camera.onGround({985, 520}), {0.7, 0.6, 0.5}, hay());
    {
        const Scope hung = s.at({4.5, 2.1, 9.5});
        castleBanner(s, 0.75, 1.4, Emblem::arrow);
    }
    const Scope placed = s.at(buttFoot);
    archeryButt(s);
    return s;
}

void greenery(Canvas& c) {
    grass(c, box(150, 536, 1024, 700), 0.07);
    grass(c, box(830, 410, 1024, 540), 0.07);
    strawOver(c, oval({990, 480}, 80, 70), 24);
    ivy(c, {{298, 540}, {292, 400}, {304, 260}, {296, 140}}, 40, 11);
    ivy(c, {{170, 410}, {180, 300}, {160, 190}}, 80, 7);
    floweringBush(c, {275, 556}, 90, 60, petals::buttercup);
    floweringBush(c, {800, 556}, 100, 56, petals::daisy);
    wildflowers(c, {600, 590, 520, 70}, 46, petals::daisy);
    dapple(c, {{0, 680}, {600, 700}, {1024, 600}, {1024, 790}, {0, 790}}, 40, {95, 20}, 0.5);
}

/// The grip lies just under the arrow, and the string runs off the scene towards the archer's cheek.
Canvas heldBow() {
    using namespace model;
    Canvas c = Canvas::centred(560, 720);
    const Figurine bow = Figurine(c).at({-38, -34});
    // The string's corner ends up at y -24 - 34 = -58 from the middle of the bow. The review below
    // sets the arrow at the same height, 326 - 384 = -58, so moving the bow here means moving the
    // arrow too. The wide dark stroke goes first and leaves a rim around the pale one.
    bow.line("M 122 -290 L 285 -24 122 290", 3.4, 0x584428);
    bow.line("M 122 -290 L 285 -24 122 290", 1.8, 0xf8ecc8);
    for (const Figurine& limb : {bow, bow.stretched({1, -1})}) {
        limb.rod("~ 0 0 -4 -70 30 -170 112 -262 120 -306", 27, 10, finish::oak);
        limb.ball({120, -304}, 9, finish::brass);
        limb.rod("M -17 -62 L 9 -62", 8, 8, finish::brass);
    }
    for (double y = -8; y < 52; y += 8) {
        const Figurine turn = bow.at({-1, y});
        turn.rod("M -12 2 L 12 -2", 9, 9, finish::redLeather);
    }
    return c;
}

Canvas nockedArrow() {
    Canvas c = Canvas::centred(400, 60);
    const Scope slender = c.at({}, Point{1, 0.72});
    paintArrow(c, {.size = 380, .turn = -pi / 2, .shadow = ItemPlacement::none});
    return c;
}

/// Seen from behind, with its point buried in the bullseye when the shot is true.
Canvas arrowInTarget() {
    // The hole is off centre, to leave room for the shaft. The second review places this picture
    // at {670, 335}, which brings the hole to {642, 316}, the middle of the target there.
    constexpr Point hole{-28, -19};
    Canvas c = Canvas::centred(180, 130);
    wash(c, ribbon({hole, hole + Point{-40, 44}}, 4, 9), 2.5, black, 0.4);
    fill(c, circle(hole, 4), rgb(0x20140c));
    const double heading = 0.5;
    const Scope turnedRound = c.at(hole, 1, heading);
    // The clip is set after the origin has moved to the hole, so it cuts along the arrow's own
    // axis. Centred at 36 with a size of 160, the arrow reaches back to 36 - 80 = -44, and what
    // lies behind 0 is hidden as if sunk in the straw.
    const Scope buried = c.clipped(box(0, -40, 140, 40));
    paintArrow(c, {.centre = {36, 0}, .size = 160, .turn = -pi / 2, .shadow = ItemPlacement::none});
    return c;
}

/// Shows without words that a finger should be put down and drawn to the right.
Canvas drawingHint() {
    Canvas c = Canvas::centred(330, 220);
    const auto stroke = [&](const Outline& path, double width) {
        line(c, path, width + 5, rgb(0x2c1c0c), 0.7);
        line(c, path, width, rgb(0xfff4cc));
    };
    wash(c, roundedBox({0, 62, 300, 66}, 33), 8, rgb(0x20140c), 0.45);
    stroke(circle({-112, 62}, 22), 3.5);
    fill(c, circle({-112, 62}, 12), rgb(0xfff4cc));
    for (int i = 0; i < 5; ++i) {
        const double x = -55 + i * 44, size = 9 + i * 3;
        stroke({{x - size, 62 - size}, {x, 62}, {x - size, 62 + size}}, 4 + i * 0.7);
    }
    return c;
}

void paintRange(Output& out) {
    const std::string folder = "images/puzzles/vavide_archery/", scene = "images/scenes/scene_vavide_archery.jpg",
                      sundial = "images/items/item_sundial.jpg";
    Canvas c = castleCanvas(camera, {5, 4, -7});
    summerSky(c, 270, 7);
    oakTree(c, {40, 330}, 380);
    render(c, range(), openAir);
    greenery(c);
    out.background(scene, c);
    out.patch(sundial, c, {473, 314, 104, 104}, [](Canvas& state) { paintItem(state, Item::sundial, {.centre = {470, 326}, .size = 84, .light = grey(1.15)}); });

    Canvas target = c.layer();
    wash(target, circle(bullseye + Point{-7, 7}, 117), 6, coolShade, 0.6);
    Solid s;
    const Scope placed = s.at(buttFoot);
    archeryTarget(s, false);
    render(target, s);
    // The shadow reaches 117 + 7 = 124 from the bullseye to the left and below, inside the 132
    // that this cut-out leaves on each side.
    out.cutOut(folder + "target.png", target, {bullseye, 264, 264});
    out.picture(folder + "arrow_on_target.png", arrowInTarget());
    out.picture(folder + "bow.png", heldBow());
    out.picture(folder + "arrow.png", nockedArrow());
    out.picture(folder + "instructions.png", drawingHint());
    out.review("vavide_archery", {{120, 380, 240, 520}, {840, 333, 370, 360}, {474, 317, 245, 250}},
               {{scene}, {sundial}, {folder + "target.png"}, {folder + "bow.png", Point{810, 384}},
                {folder + "arrow.png", Point{850, 326}}, {folder + "instructions.png", Point{850, 333}}});
    out.review("vavide_archery_open", {}, {{scene}, {sundial}, {folder + "target.png", Point{642, 316}}, {folder + "arrow_on_target.png", Point{670, 335}}});
}

const Place archery{"vavide_archery", paintRange};

}  // namespace
}  // namespace art
