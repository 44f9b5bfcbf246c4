// The top of the tower: the lions' shelf, the compartment behind it, and the window with its bar.
#include "items/items.hpp"
#include "kit/castle.hpp"
#include "kit/climbing.hpp"
#include "kit/heraldry.hpp"
#include "kit/interior.hpp"
#include "kit/relief.hpp"
#include "puzzles/close_up.hpp"
#include "puzzles/lion_shelf.hpp"

namespace art {
namespace {

constexpr Ramp stone = tones::honeyStone;
const std::string object = "images/objects/obj_vavide_tower_";

// The shelf's face is in the coordinates of its own close-up, shrunk onto the back wall.
constexpr Point shelfOrigin{261.4, 172.45};
constexpr double shelfScale = 0.165;
// The compartment is painted in the coordinates of its close-up, which the tower sees at a quarter.
constexpr Point holeOrigin{228, 171};
constexpr double holeScale = 0.25;
constexpr Area opening{512, 368, 272, 248};  // in the close-up: the door fills it
constexpr Area doorArea{356, 263, 68, 62};   // the same, in the tower
constexpr Point prismAt{502, 386};

constexpr std::array<int, 4> missing{1, 2, 0, 4}, added{1, 2, 3, 4}, solvedOrder{2, 4, 1, 3};

/// The niche in the wall, with or without the prism on its cushion.
Canvas compartmentFace(bool withPrism) {
    Relief r(opening.grown(70));
    const Stuff dressed = stuff::stone(stone * grey(1.05), 0.35);
    r.slab(roughened(box(opening.grown(58)), 3, 40), dressed, 8, 6);
    moulding(r, closed(box(opening.grown(10))), 12, dressed);
    r.slab(box(opening), stuff::stone(stone * grey(0.5), 0.6), -80, 40);
    // The slot in the right-hand jamb that the door slides into.
    r.groove({{opening.right() + 3, opening.top() + 4}, {opening.right() + 3, opening.bottom() - 4}}, 7, 10);
    r.slab(roundedBox({opening.x - 6, opening.bottom() - 50, 200, 40}, 16),
           stuff::velvet(tones::crimson * grey(0.8)), -48, 12);
    emboss(r, Emblem::lion, {{opening.x, opening.top() - 30}, 40}, stuff::brass());
    Canvas c = r.lit();
    shadow(c, box(opening), 26, 0.45);
    shadow(c, box(Area{opening.x, opening.top() + 36, opening.width, 70}), 26, 0.35);
    if (withPrism) {
        const Scope seeded = c.seeded(41);
        // What little light reaches the niche comes out of the glass in colours.
        const Scope within = c.clipped(box(opening.grown(-8)));
        glow(c, prismAt, 130, rgb(0xc0e0ff), 0.3);
        const Colour bands[]{rgb(0xff4040), rgb(0xffa030), rgb(0xfff050),
                             rgb(0x50e070), rgb(0x4090ff), rgb(0x9060e0)};
        for (int i = 0; i < 6; ++i) {
            const double y = prismAt.y - 24 + i * 9;
            wash(c,
                 {{prismAt.x + 40, y - 2},
                  {prismAt.x + 98, y - 10 + i * 3},
                  {prismAt.x + 98, y - 2 + i * 4},
                  {prismAt.x + 40, y + 6}},
                 5, bands[i], 0.22);
        }
        paintItem(c, Item::prism,
                  {.centre = prismAt, .size = 150, .turn = degrees(-6), .shadow = ItemPlacement::underfoot});
    }
    return c;
}

/// The panel that slides across the compartment, with the lion of the castle on it.
Canvas compartmentDoor() {
    Relief r(opening);
    const Stuff oak = stuff::wood(tones::oak * grey(0.9), false, 0.2);
    r.slab(box(opening), oak, 10, 3);
    for (const double y : {opening.y - 62, opening.y + 62})
        r.groove({{opening.left(), y}, {opening.right(), y}}, 3, 3);
    r.slab(circle(opening.centre(), 70), stuff::enamel(rgb(0x9c1c28)), 18, 5);
    moulding(r, closed(circle(opening.centre(), 72)), 9, stuff::gold());
    emboss(r, Emblem::lion, {opening.centre(), 96}, stuff::gold());
    cornerRivets(r, opening.grown(-18), 8, stuff::iron());
    return r.lit();
}

/// The oak board under the shelf that sinks with it, in the shelf's coordinates.
Canvas shelfApron() {
    const Area board{525, 905, 900, 520};
    Relief r(board.grown(20));
    const Stuff oak = stuff::wood(tones::oak * grey(0.7), false, 0.2);
    r.slab(roundedBox(board, 10), oak, 10, 8);
    fieldedPanel(r, {300, 925, 360, 340}, 8);
    fieldedPanel(r, {750, 925, 360, 340}, 8);
    emboss(r, Emblem::hourglass, {{300, 925}, 190}, stuff::gold());
    emboss(r, Emblem::lion, {{750, 925}, 210}, stuff::gold());
    beading(r, {{90, 1135}, {960, 1135}}, 5, stuff::brass());
    return r.lit({.from = {-0.4, -0.5, 0.76}});
}

/// Draws a piece in the shelf's coordinates onto the tower's back wall, with its shadow.
void hang(Canvas& c, const Canvas& piece, Point lowered = {}) {
    const Scope placed = c.at(shelfOrigin + lowered, shelfScale);
    const Area area = piece.area();
    drawShadow(c, piece, {area.x + 20, area.y + 40, area.width, area.height}, 30, 0.55);
    drawOnQuad(c, piece, box(area), 1, Colour{0.86, 0.8, 0.74});
}

void shelf(Canvas& c, const std::array<int, 4>& lions) {
    hang(c, shelfApron());
    hang(c, lionShelfFace(lions));
}

constexpr Area wayDown{120, 420, 170, 330};

Room towerRoom(const View& view) {
    return Room(view, {{-140, 590}, {250, 482}, {640, 482}, {1140, 660}}, 3.3);
}

Opening towerWindow(const View& view) {
    return towerRoom(view).window(2, {830, 262, 196, 216}, Opening::round);
}

Solid tower(const View& view) {
    Room room = towerRoom(view);
    const Opening down = room.doorway(0, wayDown);
    const Opening window = room.window(2, {830, 262, 196, 216}, Opening::round);
    const StairsDown stairs{down, 0.8};
    room.cutFloor(stairs.plan());

    Solid s;
    const Material walls = masonry(0.42, 0.24, stone);
    room.build(s, {walls, planks(0.22, tones::oldOak), planks(0.3, tones::oak * grey(0.6))});
    room.band(s, 0, 0.14, 0.05, rock(stone * grey(0.7)));
    room.joists(s, 0.9, 0.22, timber(tones::oldOak));
    surround(s, down, 0.26, stone);
    stairs.build(s, stone, firelight * 0.8, true);
    surround(s, window, 0.24, stone);
    Canvas far(wholeScene, 1);
    valleyFromAbove(far, 250, 17);
    outlook(s, window, 0.5, far);
    {
        // The bar across the window, on which a hook would hold.
        const Scope within = s.on(window.plane);
        s.rod({-window.width / 2 - 0.05, window.height * 0.56, 0.1},
              {window.width / 2 + 0.05, window.height * 0.56, 0.1}, 0.04,
              metal(tones::steel * grey(0.6), 0.6));
    }
    {
        const Scope hung = onWall(s, room.wall(1), {532, 110});
        castleBanner(s, 0.55, 1.5, Emblem::hourglass);
    }
    {
        const Scope hung = onWall(s, room.wall(1), {600, 250});
        wallTorch(s, 0.9);
    }
    {
        const Scope placed = s.at(view.onGround({520, 640}), 0.1);
        rug(s, 2.4, 1.8, tones::crimson * grey(0.75));
    }
    barrel(s, view.onGround({700, 540}), 0.72, tones::oldOak);
    crate(s, view.onGround({765, 590}), 0.45, 0.3);
    bucket(s, view.onGround({640, 560}), 0.3);
    stool(s, view.onGround({430, 560}), tones::oak);
    lantern(s, view.onGround({430, 560}) + Vec3{0, 0.48, 0});
    s.lamp({1.2, 2, 5}, {0.7, 0.72, 0.8}, 2.4);
    return s;
}

void paintTower(Canvas& c) {
    // Whatever the model leaves uncovered, such as a crack along a sill, stays dark instead of clear.
    fill(c, box(c.area()), rgb(0x14100c));
    render(c, tower(c.view), {.sunbeams = 0.12, .nookSize = 0.5});
    shadeWayDown(c, towerRoom(c.view).doorway(0, wayDown).onCanvas());
    cobweb(c, {250, 0}, 0.1, 1.6, 90);
    motes(c, {760, 330, 260, 300}, 50, rgb(0xfff0c8));
}

void hookOnBar(Canvas& c) {
    const Scope seeded = c.seeded(7);
    const Canvas before = c;
    const Opening window = towerWindow(c.view);
    {
        // It falls out over the sill.
        const Scope within = c.clipped(window.onCanvas());
        paintRope(c, {{840, 292}, {845, 322}, {851, 345}, {855, 363}}, 7);
    }
    constexpr Point eye{840, 292};
    constexpr double size = 84;
    paintHook(c, eye, size);
    // The points of the flukes go down behind the bar.
    const Plane bar = window.plane.out(-0.1);
    const double height = window.height * 0.56, thickness = 0.04 * c.view.scaleAt(bar.at({0, height})) + 1;
    for (const double side : {-1, 1}) {
        const double x = eye.x + side * 31 * size / 66;
        const Point from = bar(bar.local({x - 14, 0}).x, height), to = bar(bar.local({x + 14, 0}).x, height);
        const Scope behind = c.clipped({from - Point{0, thickness}, to - Point{0, thickness},
                                        to + Point{0, thickness}, from + Point{0, thickness}},
                                       0.5);
        draw(c, before);
    }
}

void paintTowerScene(Output& out) {
    Canvas c;
    c.view = {{300, 1.6, 900, 500}, {0.22, 0.22, 0.3}, {sunFrom({-1, 0.8, -0.6}, {1.5, 1.25, 0.85})}};
    paintTower(c);
    const Canvas bare = c;
    const auto withCompartment = [&](bool prism) {
        Canvas state = bare;
        const Scope placed = state.at(holeOrigin, holeScale);
        draw(state, compartmentFace(prism));
        return state;
    };
    c = withCompartment(false);
    out.background("images/scenes/scene_vavide_tower.jpg", c);
    out.cutOut(object + "shelf_mask.jpg", c, {434, 262, 86, 70});
    out.patch(object + "prism.jpg", withCompartment(true), c, {351, 267, 80, 66});
    {
        Canvas shut = c;
        const Scope placed = shut.at(holeOrigin, holeScale);
        draw(shut, compartmentDoor());
        out.cutOut(object + "shelf_door.jpg", shut, doorArea);
    }
    out.patch(object + "shelf_missing.jpg", c, {348, 257, 200, 240},
              [](Canvas& state) { shelf(state, missing); });
    out.patch(object + "shelf_added.jpg", c, {348, 257, 200, 240},
              [](Canvas& state) { shelf(state, added); });
    {
        Canvas top = c.layer();
        hang(top, lionShelfFace(solvedOrder));
        out.cutOut(object + "shelf_top.png", top, {348, 215, 180, 170});
        Canvas bottom = c.layer();
        hang(bottom, shelfApron());
        out.cutOut(object + "shelf_bottom.png", bottom, {348, 310, 180, 150});
    }
    out.patch(object + "grappling.jpg", c, {836, 255, 170, 250}, hookOnBar);
    out.review("vavide_tower", {{125, 460, 250, 390}, {360, 280, 170, 170}, {830, 260, 200, 220}});
}

/// Where a point of the tower lies in the close-up of its compartment.
Point inHole(Point inTower) {
    return (inTower - holeOrigin) / holeScale;
}

Canvas shelfHole(bool withPrism) {
    Canvas c;
    c.grade.vignette = 0.7;
    draw(c, masonryBackdrop(stone * grey(0.8)).lit());
    draw(c, compartmentFace(withPrism));
    {
        // The shelf has sunk below the compartment.
        const Scope placed = c.at(inHole(shelfOrigin + Point{0, 115}), shelfScale / holeScale);
        const Canvas face = lionShelfFace(solvedOrder);
        const Area area = face.area();
        drawShadow(c, face, {area.x + 20, area.y + 40, area.width, area.height}, 30, 0.55);
        draw(c, face);
    }
    return Ambience{.source = {300, 150}}(c);
}

void paintShelfHole(Output& out) {
    const Canvas empty = shelfHole(false);
    out.background("images/scenes/scene_vavide_tower_shelf_hole.jpg", empty);
    out.patch("images/items/item_prism.jpg", shelfHole(true), empty, {prismAt, 220, 200});
    out.review("vavide_tower_shelf_hole", {{prismAt, 220, 200}});
}

const Place towerTop{"vavide_tower", paintTowerScene}, hole{"vavide_tower_shelf_hole", paintShelfHole};

}  // namespace
}  // namespace art
