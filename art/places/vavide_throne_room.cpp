#include "items/items.hpp"
#include "kit/hall.hpp"
#include "kit/heraldry.hpp"
#include "kit/interior.hpp"
#include "kit/path.hpp"
#include "puzzles/throne_tiles.hpp"

namespace art {
namespace {

constexpr Ramp stone{0x4c4050, 0x887478, 0xb8a498, 0xdcccb4};
constexpr Ramp porphyry{0x240c14, 0x501c28, 0x7c3438, 0xa86058};
constexpr double daisHeight = 0.45, daisFront = 7.7, throneFront = 8.3;
constexpr Area shaftPlan{0, 9.75, 1.35, 2.3};

void thronePost(Solid& s, Vec3 foot, double height) {
    s.lathe(foot,
            {{0.11, 0},
             {0.08, 0.1},
             {0.075, height - 0.2},
             {0.12, height - 0.15},
             {0.06, height - 0.08},
             {0.11, height},
             {0.05, height + 0.12},
             {0, height + 0.38}},
            metal(tones::gold));
}

Solid throne() {
    Solid s;
    const Scope placed = s.at({0, daisHeight, throneFront});
    const Material gold = metal(tones::gold), velvet = cloth(tones::crimson * grey(1.3));
    const Area tiles{0, 0.36, 1.36, 0.57};
    s.box({-1.02, 0, 0}, {1.02, 0.7, 1.3}, marble(porphyry));
    s.slab(box(tiles), -0.03, 0, showing(throneTilesFace(false), tiles, 150, gold));
    for (const double y : {0.0, 0.68}) s.box({-1.07, y, -0.05}, {1.07, y + 0.06, 1.3}, gold);
    s.box({-0.7, 0.74, 0.2}, {0.7, 1.1, 1.1}, panelling(0.35, 0.37, tones::gold));
    {
        const Scope seat = s.at({0, 1.17, 0.6});
        pillow(s, {1.36, 0.3, 1}, tones::crimson * grey(1.3));
    }
    s.slab(pointedArch(-0.78, 0.78, 2.75, 0.95, 0.7), 1, 1.15, gold);
    s.slab(pointedArch(-0.6, 0.6, 2.7, 0.72, 1.1), 0.94, 1,
           pictured(device(Emblem::lion), {0, 2.3, 0.95, 0.95}, velvet));
    s.wire(closed(pointedArch(-0.62, 0.62, 2.7, 0.75, 1.1)), 0.94, 0.035, gold);
    for (const Point stud : resampled(pointedArch(-0.71, 0.71, 2.72, 0.86, 1.2), 0.24)) {
        s.ball({stud.x, stud.y, 0.99}, 0.04, glowing(plain(rgb(stud.y > 2.7 ? 0x3078e0 : 0x28a060), 1), 0.3));
    }
    const Outline hourglass = symmetric(path("M0 0.4 L0.15 0.4 Q0.14 0.26 0.025 0.2 Q0.14 0.14 0.15 0 L0 0"));
    s.slab(moved(hourglass, {0, 3.68}), 1.02, 1.12, gold);
    for (const double side : {-1, 1}) {
        thronePost(s, {side * 0.88, 0.74, 1}, 2.35);
        s.box({side * 0.68, 0.74, 0.15}, {side * 0.9, 1.5, 1}, panelling(0.22, 0.38, tones::gold));
        s.rod({side * 0.79, 1.54, 0.15}, {side * 0.79, 1.54, 1}, 0.12, velvet);
        s.ball({side * 0.79, 1.55, 0.12}, 0.16, gold);
    }
    return s;
}

void dais(Solid& s, double back) {
    const Material pale = marble(stone * grey(1.1));
    s.prism(withHole(box(-2.1, daisFront, 2.1, back), box(shaftPlan)), 0, daisHeight, pale);
    for (const int step : {1, 2}) {
        const double top = daisHeight - step * 0.15, front = daisFront - step * 0.36;
        s.prism(withHole(box(-2.1 - step * 0.15, front, 2.1 + step * 0.15, back), box(shaftPlan)), 0, top,
                pale);
    }
    for (const int step : {0, 1, 2}) {
        const double front = daisFront - step * 0.36;
        s.box({-0.8, 0, front - 0.02}, {0.8, daisHeight - step * 0.15 + 0.012, front + 0.36},
              cloth(tones::crimson * grey(1.1)));
    }
    const Scope onTop = s.at({0, daisHeight, 0});
    ladderShaft(s, shaftPlan, masonry(0.35, 0.2, tones::greyStone * grey(0.7)), {1.2, 2.4, 2.6}, 0.32);
    s.lamp({0, 0.05, shaftPlan.bottom() - 0.8}, {0.8, 1.6, 1.7}, 0.7);
    for (const double x : {-1.25, -1.12, -0.95, 0.95, 1.12, 1.22}) {
        s.level(box(x, throneFront - 0.3, x + 0.03, 12.5), 0.002, plain(stone(0.1)));
    }
}

void offeringStand(Solid& s, Vec3 foot) {
    column(s, foot, 0.76, 0.2, marble(porphyry));
    const Scope top = s.at(foot + Vec3{0, 0.81, 0});
    pillow(s, {0.62, 0.18, 0.6}, Ramp::around(rgb(0x3058a8)));
}

Solid throneRoom(const View& view) {
    Room room(view, {{-70, 640}, {205, 520}, {206, 418}, {880, 418}, {881, 520}, {1100, 600}}, 9);
    const Opening way = room.doorway(0, {95, 385, 150, 370});
    const Opening windows[]{room.window(2, {325, 190, 70, 250}), room.window(2, {747, 190, 70, 250})};
    room.cutFloor(box(shaftPlan));
    Solid s;
    const Material walls = ashlar(0.8, 0.4, stone);
    room.build(s, {walls, chequer(0.7, marble(stone), marble(porphyry)), walls, 0.2});
    room.band(s, 0, 1.3, 0.05, marble(porphyry));
    room.band(s, 1.3, 1.4, 0.09, metal(tones::gold));
    surround(s, way, 0.26, stone);
    passage(s, way, 1, walls, {1, 1.4, 1.2});
    for (const Opening& window : windows) hallWindow(s, window, stainedGlass, stone);
    const double back = windows[0].plane.origin.z;
    dais(s, back);
    {
        const Scope behind = s.at({0, 7, back - 0.1});
        const Scope fromLeft = s.at({-2.3, 0, 0});
        curtain(s, 4.6, 6.55, Ramp::around(rgb(0x202c60)));
    }
    for (const double side : {-1, 1}) {
        column(s, {side * 2.9, 0, 8}, 9, 0.24, marble(stone));
        candelabrum(s, {side * 1.75, daisHeight, 8.1}, 1.45, 0.55);
        const Scope hung = s.at({side * 2.5, 6.6, 12});
        curtain(s, -side * 1.5, 6.15, tones::crimson * grey(1.2), 0.72);
    }
    for (const auto& [wall, at, emblem] :
         {std::tuple{0, Point{105, -40}, Emblem::hourglass}, {4, {965, 70}, Emblem::lion}}) {
        const Scope hung = onWall(s, room.wall(wall), at);
        castleBanner(s, 0.7, wall ? 1.9 : 1.15, emblem);
    }
    runner(s, {0, 0, 2.5}, {0, 0, daisFront - 0.72}, 1.6);
    offeringStand(s, view.onGround({838, 556}));
    s.lamp({0.6, 3.6, 5.2}, {0.95, 0.8, 0.6}, 3.6);
    return s;
}

void paintThroneRoom(Output& out) {
    const std::string scene = "images/scenes/scene_vavide_throne_room.jpg",
                      piece = "images/objects/obj_vavide_throne_room_throne.png";
    Canvas c;
    // The game slides the throne back by shrinking it towards this vanishing point.
    c.view = {{294, 2, 900, 536}, {0.26, 0.25, 0.36}, {sunFrom({0.3, 0.55, 1}, afternoonSun)}};
    const Solid room = throneRoom(c.view);
    render(c, room, {.haze = rgb(0x40304c), .hazePerMetre = 0.025, .sunbeams = 0.09});
    motes(c, {300, 330, 260, 340}, 60, rgb(0xfff0c8));
    out.background(scene, c);

    Solid alone = room.unseen();
    alone.add(throne());
    Canvas layer = c.layer();
    wash(layer, oval({536, 463}, 124, 6), 4, black, 0.6);
    render(layer, alone, {.nookSize = 0.25});
    out.cutOut(piece, layer, {536, 250, 280, 470});
    out.patch("images/items/item_magnet.jpg", c, {838, 419, 96, 96}, [](Canvas& state) {
        paintItem(state, Item::magnet,
                  {.centre = {838, 417}, .size = 62, .shadow = ItemPlacement::underfoot});
    });
    out.review("vavide_throne_room", {{530, 250, 280, 415}, {536, 420, 120, 80}, {100, 360, 200, 512}});
    out.review("vavide_throne_room_open", {}, {{scene}, {piece, Point{536, 265}, 0, 0.66}});
}

const Place throneHall{"vavide_throne_room", paintThroneRoom};

}  // namespace
}  // namespace art
