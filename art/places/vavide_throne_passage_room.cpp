// The vault at the end of the secret passages, where the green ball belongs.
#include "places/vavide_throne_passage_room.hpp"

#include "kit/heraldry.hpp"
#include "kit/interior.hpp"
#include "kit/pedestal.hpp"
#include "kit/trees.hpp"
#include "places/castle_pedestals.hpp"
#include "puzzles/alchemy_tubes.hpp"
#include "puzzles/dot_grid.hpp"

namespace art {
namespace {

constexpr Ramp stone{0x283430, 0x4c6054, 0x788c78, 0xacb89c};
constexpr Ramp malachite{0x08201c, 0x144838, 0x287858, 0x60b088};
// No taller, or the rising door would show above the wall that covers it.
constexpr Area doorArea{509, 204, 98, 98};
constexpr Camera camera{250, 1.6, 900, 508};

Pedestal greenPedestal(const View& view) {
    return {view, Item::green_ball, {506, 500}, {506, 329}};
}

void shrine(Solid& s, const Plane& wall, bool doorOpen) {
    const Area door = areaOn(wall, doorArea);
    const Scope placed = s.on(wall, door.centre());
    const Area leaf{0, 0, door.width, door.height}, recipe{0, 0, door.width * 0.88, door.width * 0.75};
    s.slab(pointedArch(-0.85, 0.85, 0.45, 1, -door.y), -0.02, 0, marble(malachite));
    s.wire(closed(pointedArch(-0.87, 0.87, 0.45, 1.03, -door.y - 0.1)), -0.03, 0.07, rock(stone * grey(1.2)));
    s.slab(withHole(box(leaf.grown(0.08)), box(leaf)), -0.07, 0, metal(tones::gold));
    s.sheet(box(leaf), -0.025,
            doorOpen ? showing(recipePlaqueFace(), recipe, 90, plain(grey(0.04)))
                     : showing(dotDoorFace(false), leaf, doorArea.width, metal(tones::brass)));
    const Area badge{0, 0.85, 0.42, 0.42};
    s.sheet(box(badge), -0.021, pictured(device(Emblem::leaf), badge, marble(malachite)));
}

void hoard(Solid& s, const View& view) {
    crate(s, view.onGround({262, 540}), 0.34, 0.2, tones::oak);
    crate(s, view.onGround({250, 492}), 0.72, 0.15, tones::oldOak);
    barrel(s, view.onGround({95, 560}), 0.85);
    pot(s, view.onGround({40, 680}), 0.5, marble(malachite));
    jug(s, view.onGround({175, 585}), 0.4, metal(copper));
    {
        const Scope placed = s.at(view.onGround({856, 575}), -0.15);
        s.box({-0.42, 0, -0.25}, {0.42, 0.36, 0.25}, panelling(0.28, 0.36, tones::oak));
        const Scope propped = s.at({0, 0.57, 0.05});
        const Scope leaning = s.tilted(-1.1);
        pillow(s, {0.58, 0.18, 0.5}, tones::crimson * grey(1.2));
    }
    sack(s, view.onGround({735, 478}), 0.65);
    sack(s, view.onGround({680, 470}), 0.45);
    pot(s, view.onGround({1000, 640}), 0.55, metal(tones::brass));
}

void vault(Canvas& c, bool doorOpen) {
    c.view = {camera, {0.13, 0.19, 0.21}, {}};
    const View& view = c.view;
    Room room(view, {{-80, 590}, {200, 445}, {818, 445}, {1100, 590}}, 4.6);
    Solid s;
    const Material walls = ashlar(0.5, 0.27, stone);
    room.build(s, {walls, chequer(0.5, rock(stone), marble(malachite), true), walls});
    const double back = room.wall(1).origin.z;
    for (const double side : {-1, 1}) {
        for (const double x : {1.2, 2.45}) column(s, {side * x, 0, back - 0.15}, 2.2, 0.13, marble(stone));
        rib(s, {side * 1.3, 2.2, back - 0.1}, {side * 2.35, 2.2, back - 0.1}, 0.6, 0.2,
            rock(stone * grey(1.2)));
        const Scope hung = s.at({side * 1.82, 1.85, back});
        wallTorch(s, 0.55);
    }
    for (const auto& [wall, at] : {std::pair{0, Point{75, 40}}, {2, {945, 40}}}) {
        const Scope hung = onWall(s, room.wall(wall), at);
        banner(s, 0.75, 1.7, malachite, device(wall ? Emblem::hourglass : Emblem::lion));
    }
    greenPedestal(view).build(s, stone * grey(1.25));
    hoard(s, view);
    s.lamp({-0.3, 2.5, 3.9}, {0.8, 0.98, 1.05}, 2.6);
    shrine(s, room.wall(1), doorOpen);
    render(c, s);
    const Scope seeded = c.seeded(2);
    ivy(c, {{170, -10}, {200, 90}, {185, 200}, {200, 300}}, 55, 9, tones::darkLeaf);
    ivy(c, {{860, -10}, {815, 60}, {830, 190}}, 60, 9, tones::darkLeaf);
}

void paintVault(Output& out) {
    const std::string object = "images/objects/obj_vavide_throne_passage_room_";
    Canvas c;
    vault(c, true);
    out.background("images/scenes/scene_vavide_throne_passage_room.jpg", c);
    out.patch(object + "ball.jpg", c, {506, 329, 150, 140},
              [](Canvas& state) { greenPedestal(state.view).paintBall(state, 78); });
    out.review("vavide_throne_passage_room_open");
    Canvas shut = c;
    vault(shut, false);
    out.cutOut(object + "puzzle_door.jpg", shut, doorArea);
    out.cutOut(object + "mask.jpg", c, {509, 105, 110, 100});
    out.patch("images/items/item_throne_passage_room_horseshoe.jpg", c, {265, 451, 96, 96},
              [](Canvas& state) {
                  paintItem(state, Item::horseshoe_4, {.centre = {265, 451}, .size = 58, .turn = 0.15});
              });
    out.patch("images/items/item_amulet.jpg", c, {856, 464, 110, 110}, [](Canvas& state) {
        paintItem(state, Item::amulet, {.centre = {856, 464}, .size = 78});
    });
    out.review("vavide_throne_passage_room", {{510, 190, 160, 170}, {508, 405, 140, 200}});
}

const Place passageRoom{"vavide_throne_passage_room", paintVault};

}  // namespace

PedestalRoom passageVault() {
    // The player brings the green ball once the recipe behind the shrine's door is known.
    return {greenPedestal(View{camera}), [](Canvas& c) { vault(c, true); }};
}

Canvas passageRoomFromAfar(bool doorOpen, bool ballPlaced) {
    Canvas c(wholeScene, 0.75);
    vault(c, doorOpen);
    if (ballPlaced) greenPedestal(c.view).paintBall(c, 50);
    return c;
}

}  // namespace art
