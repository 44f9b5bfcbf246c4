// The church's tower and south wall, and the lychgate that leads to the cemetery.
#include "kit/interior.hpp"
#include "kit/nature.hpp"
#include "puzzles/bell_order.hpp"

namespace art {
namespace {

// Distances from the viewer along z, and x limits. The tower stands 0.7 in front of the nave,
// whose wall starts where the tower's right side ends.
constexpr double towerFront = 12.2, naveFront = 12.9, towerLeft = -0.45, towerRight = 3.65;
constexpr Ramp stone = tones::honeyStone * Colour{1.12, 1.1, 1.04};
constexpr Area stoneDoor{920, 457, 122, 104};

Texel leadedGlass(Point p) {
    constexpr Ramp panes{0x1c2c60, 0x2c5c94, 0x34406c, 0x8c2c3c, 0xc89c3c, 0x2c6c5c};
    const Cell pane = cellAt(p * 7);
    // The colour falls to black where the distance to the pane's edge is under 0.02, which draws
    // the leading, and is full from 0.09 on. Cells are a seventh of a unit wide, so the black
    // reaches about 0.003 into a pane.
    return {panes(pane.id) * ease(0.02, 0.09, pane.edge), 0, 0.8};
}

void roseWindow(Solid& s, Point centre) {
    const Material tracery = rock(stone * grey(1.1));
    // The wall behind is not pierced, so the glass sits 0.01 in front of it to be seen. The stone
    // ring starts at 0.76 and hides the glass edge at 0.8.
    s.sheet(circle(centre, 0.8), towerFront - 0.01, leadedGlass);
    s.slab(ring(centre, 0.76, 0.98), towerFront - 0.1, towerFront, tracery);
    s.wire(circle(centre, 0.2), towerFront - 0.04, 0.04, tracery);
    for (int i = 0; i < 8; ++i) {
        const Point way = polar(i * pi / 4);
        s.wire(closed(leafShape(centre + way * 0.2, centre + way * 0.8, 0.17)), towerFront - 0.04, 0.028,
               tracery);
    }
}

void buttress(Solid& s, double x, double wallZ, double height) {
    // The turn points the profile's x axis out of the wall towards the viewer, and the slab's
    // thickness becomes the width along the wall. At height 5.2 the buttress is 0.75 deep up to
    // 2.08 and 0.45 deep from 2.70 to 4.37, then slopes back to the wall.
    const Scope sideOn = s.at({x, 0, wallZ}, -pi / 2);
    s.slab(
        {{0, 0}, {0.75, 0}, {0.75, height * 0.4}, {0.45, height * 0.52}, {0.45, height * 0.84}, {0, height}},
        -0.26, 0.26, ashlar(0.45, 0.3, stone));
}

// Both the masonry and the clipping of the open-door patch take the portal from here, so the two
// cannot drift apart.
Opening portalIn(const View& view) {
    return doorwayOn(view.wallAt(towerFront), {629, 452, 122, 192}, Opening::pointed);
}

void tower(Solid& s, const View& view, bool doorOpen) {
    const Material walls = masonry(0.52, 0.27, stone, 0.02);
    const Opening portal = portalIn(view);
    // The opening's outline is measured from its own middle, so it is shifted to the portal's x
    // before it cuts the wall. The wall starts at -0.05 to keep the foot of the hole inside the
    // box.
    const Outline hole = moved(portal.outline(), {portal.plane.origin.x, 0});
    s.slab(withHole(box(towerLeft, -0.05, towerRight, 9), hole), towerFront, towerFront + 0.4, walls);
    // Side walls, ceiling, back and floor close the room behind the portal, which shows once the
    // door is open. The floor lies at 0.01 so that it does not coincide with the ground.
    for (const double x : {towerLeft, towerRight - 0.3})
        s.box({x, 0, towerFront + 0.4}, {x + 0.3, 9, 16}, walls);
    s.box({towerLeft, 3.2, towerFront + 0.4}, {towerRight, 3.4, 16}, walls);
    s.sheet(box(towerLeft, 0, towerRight, 3.4), 15.9, walls);
    s.level(box(towerLeft, towerFront, towerRight, 16), 0.01, ashlar(0.6, 0.6, stone));
    for (const double y : {3.25, 5.65})
        s.box({towerLeft, y, towerFront - 0.1}, {towerRight, y + 0.15, towerFront}, ashlar(0.7, 1, stone));
    for (const double x : {towerLeft + 0.2, towerRight - 0.2}) buttress(s, x, towerFront, 5.2);
    surround(s, portal, 0.3, stone * grey(1.1));
    door(s, portal, {.wood = tones::crimson * Colour{0.9, 1.2, 1}, .swing = doorOpen ? 1.15 : 0});
    roseWindow(s, {portal.plane.origin.x, 4.5});
    // The arguments are left, right, the height where the arch springs, its rise, and the bottom.
    // This one stands from 6.05 to a point at 8.0, centred on the tower at x 1.6.
    const Outline louvre = pointedArch(1.15, 2.05, 7.4, 0.6, 6.05);
    s.sheet(louvre, towerFront - 0.01, planks(0.2, tones::oldOak, false));
    s.wire(closed(louvre), towerFront, 0.09, rock(stone));
    s.box({0.4, 0, towerFront - 0.7}, {2.8, 0.09, towerFront}, ashlar(0.8, 0.7, stone));
}

void nave(Solid& s) {
    s.box({towerRight, 0, naveFront}, {9, 4.7, 17}, masonry(0.52, 0.27, stone, 0.07));
    s.box({towerRight, 0, naveFront - 0.1}, {9, 0.35, naveFront}, ashlar(0.7, 0.35, stone));
    // The eaves hang 0.35 in front of the wall and the slope ends 3.6 higher and 2.6 further back.
    // That is a length of about 4.44, and the extents 6 by 4.4 given here keep the tiles close to
    // their true size.
    s.surface(
        1, 1, {6, 4.4},
        [](double u, double v) {
            return Vec3{towerRight + u * 6, 4.55 + v * 3.6, naveFront - 0.35 + v * 2.6};
        },
        roofTiles(0.3, 0.3, tones::roofSlate));
    for (const double x : {5.1, 6.6}) {
        const Outline lancet = pointedArch(x - 0.3, x + 0.3, 3.5, 0.55, 2.4);
        s.sheet(lancet, naveFront - 0.01, leadedGlass);
        s.wire(closed(lancet), naveFront, 0.085, rock(stone * grey(1.1)));
    }
}

void lychgate(Solid& s) {
    const Material oak = timber(tones::oak);
    // One value of side serves two purposes: it picks the left or right pair of posts, and the
    // front or back half of the roof. Both halves meet at height 2.82, where the ridge rod lies.
    for (const double side : {-1, 1}) {
        for (const double z : {-0.55, 0.55}) {
            s.bar({side * 0.95, 0, z}, {side * 0.95, 2.2, z}, 0.18, 0.18, oak);
            s.bar({side * 0.95, 1.6, z}, {side * 0.4, 2.15, z}, 0.1, 0.1, oak);
        }
        s.surface(
            1, 1, {2.8, 1.2},
            [=](double u, double v) {
                return Vec3{(u - 0.5) * 2.8, 2.2 + v * 0.62, side * (1 - v) * 0.95};
            },
            roofTiles(0.2, 0.2, tones::terracotta, 0.35));
        s.bar({-1.25, 2.15, side * 0.55}, {1.25, 2.15, side * 0.55}, 0.14, 0.14, oak);
    }
    s.rod({-1.42, 2.82, 0}, {1.42, 2.82, 0}, 0.06, rock(tones::terracotta));
}

void surroundings(Canvas& c) {
    summerSky(c, 425, 31);
    valley(c, 420, 4);
    woodland(c, {{120, 456}, {480, 456}}, 60, 0.25);
    meadow(c, box(0, 452, 1024, 768));
    poplarTree(c, {400, 486}, 330, tones::needles);
    poplarTree(c, {452, 490}, 270, tones::needles);
    oakTree(c, {205, 500}, 370, hazed(tones::leaf, 0.05));
    // Each gravestone is 18 wide with a rounded head: a foot at y 484 gives straight sides up to
    // 464 and a top at 455.
    for (const Point foot : Outline{{296, 484}, {352, 480}, {322, 474}, {176, 512}}) {
        cushion(c, arch(foot.x - 9, foot.x + 9, foot.y - 20, -9, foot.y), 2, hazed(tones::granite, 0.15),
                0.5);
    }
    track(c, pathAlong(c, {{330, 484}, {320, 520}, {335, 570}, {400, 640}}, 1.3));
    track(c, pathAlong(c, {{20, 470}, {60, 500}, {40, 550}, {170, 630}, {400, 690}}, 1.7));
    track(c, {{545, 550}, {715, 550}, {740, 620}, {720, 800}, {60, 800}, {200, 640}, {440, 610}});
    // The two walls leave a gap from x 256 to 384, centred on 320, where built() places the
    // lychgate.
    fieldWall(c, {150, 538}, {256, 536}, 0.65);
    fieldWall(c, {384, 536}, {490, 536}, 0.65);
}

void planting(Canvas& c, bool stoneDoorOpen) {
    // The fixed seed makes both calls grow the same plants, so the pictures differ only at the
    // stone door. A random draw made for just one of the two states would shift the plants drawn
    // after it.
    const Scope seeded = c.seeded(5);
    const Canvas cupboard = churchStoneDoorFace(stoneDoorOpen);
    drawShadow(c, cupboard, {stoneDoor.centre() + Point{-4, 4}, stoneDoor.width, stoneDoor.height}, 4, 0.7);
    drawOnQuad(c, cupboard, box(stoneDoor), 1, {1.2, 1.17, 1.1});
    ivy(c, {{490, 556}, {500, 400}, {486, 260}, {530, 130}}, 84, 8);
    ivy(c, {{1020, 550}, {1012, 400}, {1020, 270}}, 56, 8);
    blossoms(c, {495, 400}, 26, 130, 46, 4, petals::rose);
    dapple(c, {{700, 640}, {1024, 590}, {1024, 790}, {300, 790}}, 40, {90, 15}, 0.58);
    grass(c, {{0, 470}, {150, 470}, {150, 540}, {470, 540}, {480, 560}, {1024, 552}, {1024, 790}, {0, 790}},
          0.11);
    steppingStones(c, {{630, 572}, {600, 592}, {660, 596}, {560, 620}, {625, 626}, {510, 660}}, 0.3);
    floweringBush(c, {525, 572}, 76, 50, petals::daisy);
    floweringBush(c, {755, 574}, 84, 54, petals::cornflower);
    // The gap between 842 and 995 keeps the spires clear of the stone door, which spans 859 to
    // 981.
    for (const double x : {815, 828, 842, 995, 1010})
        flowerSpire(c, {x, 560}, c.random(80, 115), petals::violet);
    wildflowers(c, {890, 610, 260, 70}, 80, petals::daisy);
    wildflowers(c, {210, 570, 130, 36}, 40, petals::buttercup);
    for (const Point foot : Outline{{0, 800}, {850, 815}, {990, 800}}) fern(c, foot, 130);
    sunRays(c, {1100, -60}, {420, 600}, 0.8);
}

// The canvas is taken by value, so the caller's landscape stays as it was.
Canvas built(Canvas c) {
    Solid s;
    tower(s, c.view, false);
    nave(s);
    {
        const Scope gateway = s.at(c.view.onGround({320, 536}), 0.1);
        lychgate(s);
    }
    renderOnGround(c, s);
    return c;
}

void paintChurchOutside(Output& out) {
    Canvas land = afternoonCanvas(430);
    surroundings(land);
    // The second canvas is copied before any planting, so each one is planted exactly once.
    Canvas c = built(land), stoneDoorOpen = c;
    planting(c, false);
    planting(stoneDoorOpen, true);
    out.background("images/scenes/scene_church_outside.jpg", c);
    out.review("church_outside",
               {{75, 480, 150, 350}, {320, 460, 300, 260}, {630, 450, 200, 200}, {920, 450, 120, 120}});
    out.patch("images/objects/obj_church_outside_door_open.jpg", c, {629, 452, 170, 230}, [](Canvas& state) {
        const Outline doorway = portalIn(state.view).onCanvas();
        // Clipping to the doorway keeps the rebuilt tower from painting over the ivy and bushes
        // around it.
        const Scope within = state.clipped(doorway);
        Solid s;
        tower(s, state.view, true);
        render(state, s);
        // The patch of light is the doorway narrowed to 0.8 about its right edge at x 690, so it
        // runs from about 592 to 690, and raised by 20.
        illuminate(state, moved(scaled(doorway, {0.8, 1}, {690, 0}), {0, -20}), 12, {0.5, 0.44, 0.44});
        glow(state, {655, 470}, 70, rgb(0xffa040), 0.35);
    });
    // The area runs from 850 to 990 and 397 to 521, which takes in the door and its shadow, offset
    // by 4 to the left and down.
    out.patch("images/objects/obj_church_outside_clue_door_open.jpg", stoneDoorOpen, c, {920, 459, 140, 124});
    out.review("church_outside_open");
}

const Place churchOutside{"church_outside", paintChurchOutside};

}  // namespace
}  // namespace art
