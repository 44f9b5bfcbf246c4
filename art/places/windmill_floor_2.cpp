// The windmill's upper floor: the miller's wall safe, a stand by the window for a telescope, a blank sheet
// pinned to the wall and the firewood for the winter.
#include "items/items.hpp"
#include "kit/hall.hpp"
#include "kit/interior.hpp"
#include "kit/paper.hpp"
#include "places/windmill_inside.hpp"
#include "puzzles/close_up.hpp"
#include "puzzles/windmill_safe.hpp"

namespace art {
namespace {

// Centre and size in picture pixels: the safe spans columns 34 to 166 and rows 248 to 352. The
// same area cuts the hole in the wall and places the safe, so the two move together. The patch
// that saves the sheet repeats its centre in plain numbers and has to be moved by hand.
constexpr Area safeArea{100, 300, 132, 104}, sheetOnWall{768, 266, 138, 80};
// The stand takes its column from here and the telescope its resting place, 6 rows higher, so a
// sideways move keeps them together. The telescope's patch has numbers of its own.
constexpr Point cradle{480, 214};

struct State {
    bool safeOpen = false;
};

/// The safe's door as it is in its close-up, with its iron frame.
Canvas safeFront() {
    // Grown by 56 on each side, the relief is 748 by 608, about 1.18 by 1.23 times the door.
    // safe() stretches the picture by nearly the same factors, so the painted door falls on the
    // modelled one and the painted frame is cut off at its edge.
    constexpr Area door{514, 383, 636, 496};
    Relief r(door.grown(56));
    const Stuff iron = stuff::iron();
    r.slab(roundedBox(door.grown(52), 16), iron, 22, 7);
    // The ring is 692 by 552, 2488 round, so a spacing of 59.2 fits almost exactly 42 times and
    // leaves no odd gap where it closes.
    for (const Point at : resampled(closed(box(door.grown(28))), 59.2)) rivet(r, at, 8, iron);
    Canvas c = r.lit();
    drawRaised(c, safeDoorFace(), 4);
    return c;
}

// Depths are measured from the wall's face: negative stands out into the room, positive goes into
// the wall. The frame, the door and its picture each stand a little further out than what they
// cover, -0.07, -0.075 and -0.076, so that none is lost behind another.
void safe(Solid& s, const Plane& wall, bool open) {
    const Area frame = areaOn(wall, safeArea), door = frame.grown(-frame.width * 0.076);
    const Scope placed = s.on(wall);
    const Material boards = planks(0.16, tones::oak * Colour{1.1, 1.1, 1});
    s.slab(withHole(box(frame.grown(0.2)), box(door)), -0.04, 0, boards);
    s.slab(withHole(box(frame), box(door)), -0.07, -0.04, metal(tones::iron, 0.4));
    // The strongbox behind the door.
    const Material inside = metal(tones::iron * grey(0.45), 0.2);
    s.sides(box(door), -0.04, 0.36, inside);
    s.sheet(box(door), 0.36, inside);
    s.box({door.left(), door.top() - 0.01, -0.04}, {door.right(), door.top(), 0.36}, inside);
    // An open safe gets no door here, because paintRoom paints the swung leaf over the finished
    // picture. Both read the same flag and have to agree.
    if (open) return;
    s.slab(box(door), -0.075, -0.04, metal(tones::iron));
    s.sheet(box(door), -0.076,
            showing(safeFront(), {door.x, door.y, door.width * 1.18, door.height * 1.22}, safeArea.width,
                    metal(tones::iron)));
}

void stand(Solid& s, Vec3 foot) {
    const Material wood = timber(tones::oak * grey(1.2)), brass = metal(tones::brass);
    const Vec3 head = foot + Vec3{0, 1.62, 0};
    for (int leg = 0; leg < 3; ++leg) {
        const Point spread = polar(leg * 2 * pi / 3 + 0.3, 0.42);
        s.rod(head, foot + Vec3{spread.x, 0, spread.y}, 0.03, wood);
    }
    s.rod(head, head + Vec3{0, 0.12, 0}, 0.045, brass);
    const Scope top = s.at(head + Vec3{0, 0.14, 0});
    s.wire(arc({}, 0.12, 0.1, 0, pi), 0, 0.014, brass);
}

// Five corners make four walls, numbered from 0 at the left; the fittings pick theirs by that
// number. paintUpperFloor builds the room again from the same view just to find the plane of wall
// 2, so the corners belong in this one place.
Room upperFloor(const View& view) {
    return Room(view, {{-200, 545}, {225, 432}, {560, 420}, {870, 438}, {1200, 560}}, 3.2);
}

// With the eye 1.6 up, a focal length of 900 and the horizon at row 250, row 700 lies 1.6 * 900 /
// 450 = 3.2 metres away and row 440 about 7.6. The well is the upright rectangle round the three
// points, and its bottom() is the far edge.
Area stairPlan(const View& view) {
    return bounds(view.ground().local({{790, 700}, {1010, 700}, {900, 440}}));
}

Solid floorTwo(const View& view, State state) {
    Room room = upperFloor(view);
    const Opening window = room.window(1, {448, 170, 96, 190}, Opening::round);
    // Used only for the hole, so its result is dropped. Without it the wall would close off the
    // strongbox, which reaches 0.36 behind the face. Holes and well have to be cut before
    // millWalls builds the room.
    room.window(0, safeArea.grown(-safeArea.width * 0.08), Opening::square);
    const Area well = stairPlan(view);
    room.cutFloor(box(well));

    Solid s;
    millWalls(s, room);
    surround(s, window, 0.22, tones::honeyStone);
    daylight(s, window, 0.4, {0x98b878, 0xc8dca8, 0xeef2e0, 0xfcfcf4});
    safe(s, room.wall(0), state.safeOpen);
    stand(s, view.onGround({cradle.x, 470}));
    {
        // The top of the stairs from below, in their well.
        const Material lining = planks(0.24, tones::oak * grey(0.9));
        // The lining juts 4 millimetres into the well and stands 2 centimetres above the boards,
        // which hides the raw edge of the cut floor.
        s.prism(withHole(box(well.grown(0.12)), box(well.grown(-0.004))), -0.3, 0.02, lining);
        // Below, the whitewashed well and the floor beneath show between the treads, in the light of the
        // lantern down there.
        s.prism(withHole(box(well.grown(0.4)), box(well)), -3.5, -0.3, plaster(millWash));
        s.level(box(well.grown(0.4)), -3.5, planks(0.24, tones::oak * grey(1.1), false));
        s.lamp({well.x + 0.2, -1.6, well.bottom() - 1.2}, {1.4, 1.0, 0.62}, 3.2);
        const Scope placed = s.at({well.x, -3.5, well.bottom() - 4.2});
        // 17 rises of 0.205 make 3.485, so from a floor at -3.5 the top tread ends just under this
        // one. The last tread starts 16 * 0.26 = 4.16 along, right at the far edge of the well,
        // 4.2 from the foot. Rise, count and both offsets have to change together.
        millStairs(s, well.width - 0.15, 17, 0.205, 0.26);
        s.lamp({0, 1.2, 2.5}, {0.9, 0.7, 0.45}, 1.6);
    }
    balustrade(s, {well.left() - 0.06, 0, well.bottom()}, {well.left() - 0.06, 0, well.top() + 0.2},
               timber(tones::oak));
    {
        const Scope hung = onWall(s, room.wall(2), {640, 200});
        shelf(s, 0.9, 0.24, tones::oak);
        for (int i = 0; i < 3; ++i) jug(s, {-0.3 + i * 0.28, 0, -0.1}, 0.18 + i * 0.03, rock(terracotta));
    }
    {
        const Scope hung = onWall(s, room.wall(2), {715, 140});
        driedHerbs(s, {}, 0.4, tones::leaf);
    }
    // The miller's sieves, fine and coarse, on their pegs by the lantern.
    for (const auto& [at, radius, tilt] : {std::tuple{Point{330, 300}, 0.26, 0.1}, {Point{375, 345}, 0.2, -0.15}}) {
        const Scope hung = onWall(s, room.wall(1), at);
        sieve(s, radius, tilt);
    }
    // Row 424 is close to the foot of the wall. The 0.12 towards the viewer is a little more than
    // the twigs' radius of 0.11 and keeps them out of the stone.
    broom(s, view.onGround({585, 424}) + Vec3{0, 0, -0.12}, 0, -0.2);
    {
        const Scope placed = s.at(view.onGround({640, 470}), -0.25);
        chest(s, {0.9, 0.5, 0.5}, tones::oldOak);
    }
    sackPile(s, view.onGround({250, 452}), 3, 0.55);
    {
        // Where the miller sits to pick over the grain.
        const Vec3 foot = view.onGround({330, 610});
        stool(s, foot, tones::oak);
        bowl(s, foot + Vec3{0.02, 0.48, 0}, 0.16, timber(tones::oak * grey(1.3)));
        s.ball(foot + Vec3{0.02, 0.5, 0}, 0.11, rock(tones::straw));
    }
    {
        const Scope hung = onWall(s, room.wall(1), {300, 205});
        lantern(s, {0, -0.3, -0.12}, firelight * 0.5);
    }
    s.lamp({0.4, 2.8, 5.5}, {0.45, 0.4, 0.34}, 3);
    s.lamp({-2, 1.8, 4}, {0.55, 0.45, 0.34}, 2);
    return s;
}

Canvas floorCanvas() {
    Canvas c;
    c.view = {{250, 1.6, 900, 512}, {0.24, 0.24, 0.26}, {sunFrom({0.2, 0.6, -1}, {1.2, 1.05, 0.8})}};
    c.grade.vignette = 0.55;
    return c;
}

void paintRoom(Canvas& c, State state) {
    render(c, floorTwo(c.view, state), {.haze = rgb(0x5c4c34), .hazePerMetre = 0.02, .sunbeams = 0.14});
    if (state.safeOpen) {
        // The door stands open towards the room, nearly edge on.
        const Outline leaf{{6, 236}, {44, 253}, {44, 349}, {6, 364}};
        shadow(c, moved(leaf, {14, 4}), 8, 0.5);
        drawOnQuad(c, safeDoorFace(), leaf, 1, grey(0.8));
        line(c, {{44, 253}, {44, 349}}, 3, tones::iron(0.2));
    }
}

/// The blank sheet, as its close-up shows it before the charcoal.
void pinnedSheet(Canvas& c, const Plane& wall) {
    constexpr Area full{529, 385, 780, 450};
    // Twice the size it has on the wall, 276 by 160, to keep detail when it is laid on the
    // slanting plane. The shapes agree closely, 780 / 450 = 1.73 and 138 / 80 = 1.73, so nothing
    // looks stretched.
    const Canvas sheet = resized(parchmentSheet(full, 7), sheetOnWall.width * 2, sheetOnWall.height * 2);
    const Area local = areaOn(wall, sheetOnWall);
    shadow(c, moved(wall(box(local)), {4, 5}), 4, 0.5);
    drawOnPlane(c, sheet, wall, local, 0.8);
    for (const Point corner : box(sheetOnWall.grown(-4))) cushion(c, circle(corner, 2.6), 2, tones::brass);
}

void paintUpperFloor(Output& out) {
    const std::string object = "images/objects/obj_windmill_floor_2_";
    Canvas c = floorCanvas();
    paintRoom(c, {});
    flourDust(c, {470, 250, 260, 300});
    wash(c, oval({300, 468}, 120, 16), 14, rgb(0xf2e8d0), 0.22);
    cobweb(c, {872, 80}, pi / 2, pi, 70);
    cobweb(c, {226, 100}, 0, pi / 2, 60);
    out.background("images/scenes/scene_windmill_floor_2.jpg", c);
    out.patch("images/items/item_wood_log.jpg", c, {82, 492, 132, 104}, [](Canvas& state) {
        paintItem(state, Item::firewood,
                  {.centre = {82, 488}, .size = 110, .turn = degrees(80), .shadow = ItemPlacement::underfoot,
                   .squash = 0.85});
    });
    out.patch(object + "telescope.jpg", c, {480, 201, 230, 120}, [](Canvas& state) {
        paintItem(state, Item::telescope, {.centre = cradle + Point{0, -6}, .size = 172, .turn = degrees(-74)});
    });
    const Plane wall = upperFloor(c.view).wall(2);
    out.patch(object + "parchment.jpg", c, {768, 266, 160, 100}, [&](Canvas& state) { pinnedSheet(state, wall); });
    out.review("windmill_floor_2",
               {{890, 520, 300, 300}, {100, 300, 150, 120}, {480, 300, 160, 350}, {780, 260, 150, 120}});

    // The patch covers columns 2 to 238 and rows 211 to 391, enough for the swung leaf and its
    // shadow. The crank is then painted on this open picture, not on the closed one, and its patch
    // starts at column 45, just clear of the leaf.
    const Canvas open = repaint(out, object + "safe_open.jpg", c, {120, 301, 236, 180},
                                [](Canvas& s) { paintRoom(s, {.safeOpen = true}); });
    out.patch("images/items/item_windmill_floor_2_crank.jpg", open, {81, 299, 72, 72}, [](Canvas& state) {
        paintItem(state, Item::crank, {.centre = {81, 302}, .size = 66, .turn = degrees(-20)});
    });
    out.review("windmill_floor_2_open");
}

const Place floor{"windmill_floor_2", paintUpperFloor};

}  // namespace
}  // namespace art
