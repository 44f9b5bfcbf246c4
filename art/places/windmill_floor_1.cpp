// The windmill's ground floor, where the sails' shaft comes down to a train of gears that works the trap
// door, and the close-up of that train with its missing middle wheel.
#include "items/items.hpp"
#include "kit/hall.hpp"
#include "kit/interior.hpp"
#include "kit/rocks.hpp"
#include "places/windmill_inside.hpp"
#include "puzzles/close_up.hpp"

namespace art {
namespace {

// The gear box, in the coordinates of its close-up. The wheels mesh: the pitch circles touch.
constexpr Point topAxle{275, 230}, middleAxle{455, 377}, bottomAxle{636, 516};
// The top and middle axles are about 232 apart. The great wheel's pitch takes 166 of that and
// leaves some 66 for the middle gear, whose size of 152 reaches 76 from its centre, so that its
// teeth enter those of the great wheel. Moving an axle or changing a size means working this out
// again.
constexpr double wheelPitch = 166, middleSize = 152;
constexpr int wheelTeeth = 31;
const Outline housing = box(118, 76, 884, 678);
// Keeps the shape of the close-up, which is 1024 by 768: 156 to 117 is also 4 to 3. Another ratio
// would stretch the wheels.
constexpr Area gearsOnWall{673, 257, 156, 117};
constexpr Area trapHole{380, 482, 310, 100};  // Where the hole falls on the canvas.

// Walks round the rim and adds five points per tooth. Each share is a part of the tooth's step:
// the root lasts to 0.18, the flank rises to 0.3, the tip lasts to 0.62 and the other flank is
// down at 0.74. Reach puts half the depth on either side of the pitch circle, so a pitch of 166
// and a depth of 26 give radii from 153 to 179. With no teeth the outline is empty.
Outline toothed(double pitch, int teeth, double depth) {
    Outline rim;
    for (int tooth = 0; tooth < teeth; ++tooth) {
        const double step = 2 * pi / teeth, a = tooth * step;
        for (const auto& [share, reach] : std::initializer_list<std::pair<double, double>>{
                 {0, -0.5}, {0.18, -0.5}, {0.3, 0.5}, {0.62, 0.5}, {0.74, -0.5}}) {
            rim.push_back(polar(a + share * step, pitch + reach * depth));
        }
    }
    return rim;
}

/// A great wheel of the mill, lit head on so that it looks right however it has turned.
Canvas greatWheel() {
    // Centred on the origin, so that whoever draws it only has to move to the axle. The teeth
    // reach 179 and the canvas 186, which leaves 7 for the shadow.
    Relief r({0, 0, 2 * wheelPitch + 40, 2 * wheelPitch + 40});
    const Stuff wood = stuff::wood(tones::oak * grey(1.35)), dark = stuff::wood(tones::oldOak * grey(1.45));
    r.slab(withHole(toothed(wheelPitch, wheelTeeth, 26), circle({}, wheelPitch - 34)), wood, 12, 4);
    r.mount(ring({}, wheelPitch - 40, wheelPitch - 12), dark, 4, 3);
    for (int spoke = 0; spoke < 6; ++spoke) {
        // Each spoke is drawn pointing up and turned by a further 60 degrees. It ends at 136, a
        // little past the rim's inner radius of 132, so no gap shows.
        const Scope turned = r.pigment.at({}, 1, spoke * pi / 3);
        r.slab(box(-13, -wheelPitch + 30, 13, 0), dark, 10, 5);
    }
    r.slab(circle({}, 46), dark, 16, 6);
    r.mount(circle({}, 30), stuff::iron(), 6, 3);
    for (int bolt = 0; bolt < 6; ++bolt) rivet(r, polar(bolt * pi / 3 + pi / 6, 38), 5, stuff::iron());
    // The pegs sit at radius 140, the middle of the dark ring that runs from 126 to 154.
    for (int peg = 0; peg < 12; ++peg) rivet(r, polar(peg * pi / 6, wheelPitch - 26), 4, stuff::iron());
    return withShadow(r.lit(headOn), 6);
}

/// The gear from the satchel, in its place.
Canvas middleWheel() {
    Canvas c = Canvas::centred(middleSize + 20, middleSize + 20);
    paintItem(c, Item::gear, {.centre = {}, .size = middleSize, .shadow = ItemPlacement::none});
    return withShadow(c, 5);
}

/// The back of the box, with the bearings the wheels turn on.
Canvas gearBoxBack() {
    // Dark with old oil and soot, so that the pale wheels stand out against it.
    Relief r = backdrop(stuff::wood(tones::oldOak * grey(0.75), false));
    for (double y = 40; y < 768; y += 122) r.groove({{0, y}, {1024, y}}, 3, 4);
    for (const Point axle : {topAxle, bottomAxle}) {
        r.slab(roundedBox({axle, 120, 120}, 14), stuff::iron(), 6, 3);
        cornerRivets(r, {axle, 84, 84}, 6, stuff::iron());
    }
    r.slab(roundedBox({middleAxle, 92, 92}, 12), stuff::iron(), 6, 3);
    cornerRivets(r, {middleAxle, 62, 62}, 5, stuff::iron());
    r.mound(circle(middleAxle, 17), stuff::steel(), 8, 12, 6);
    r.mount(box(middleAxle.x - 4, middleAxle.y - 17, middleAxle.x + 4, middleAxle.y + 17), stuff::iron(), 1, 1);
    // The relief becomes a flat picture here; the shadow and the oil stain are painted on that, so
    // they must come after the lighting.
    Canvas c = r.lit();
    shadow(c, circle(middleAxle + Point{10, 12}, 22), 8, 0.5);
    // Oil and wear where the missing wheel turned.
    wash(c, ring(middleAxle, 40, 70), 10, rgb(0x1c120a), 0.35);
    return c;
}

/// The housing round the wheels and the caps on their axles, which lie over the turning wheels.
Canvas gearBoxFront() {
    Relief r;
    const Stuff beam = stuff::wood(tones::oak * grey(1.05));
    // The frame overshoots the canvas by 10 on each side, which keeps its shaped outer edge out of
    // the picture.
    r.slab(withHole(box(-10, -10, 1034, 778), housing), beam, 30, 8);
    for (const double x : {40, 960}) r.groove({{x, -10}, {x, 778}}, 4, 5);
    for (const Point corner : box(Area{512, 377, 900, 680})) rivet(r, corner, 11, stuff::iron());
    for (const Point axle : {topAxle, bottomAxle}) {
        r.mound(circle(axle, 24), stuff::iron(), 22, 10, 6);
        r.mount(circle(axle, 9), stuff::steel(), 3, 2);
    }
    return r.lit();
}

// Puts the whole box together for the ground floor's wall, from the same parts as the close-up.
// The order is back, wheels, then housing, because the housing and the axle caps lie over the
// wheels.
Canvas gearBoxFace(bool complete) {
    Canvas c = gearBoxBack();
    {
        const Scope placed = c.at(topAxle);
        draw(c, greatWheel());
    }
    {
        const Scope placed = c.at(bottomAxle);
        draw(c, greatWheel());
    }
    if (complete) {
        const Scope placed = c.at(middleAxle);
        draw(c, middleWheel());
    }
    drawRaised(c, gearBoxFront(), 8);
    return c;
}

// --- The ground floor -------------------------------------------------------------------------------

struct FloorState {
    bool gearsComplete = false;
};

// Five points make four walls. Walls 1 and 2 are the far side, which bends at x 520; the gear box
// hangs on wall 2.
Room groundFloor(const View& view) {
    return Room(view, {{-70, 660}, {196, 402}, {520, 388}, {836, 402}, {1100, 660}}, 3.5);
}

// Turns the hole's place on the canvas into a plan on the floor, where the Area's y is the room's
// depth. The near edge gives the width, and the middle of the far edge gives only the depth. The
// far corners are left out because, through perspective, they would land further apart on the
// floor and make the hole too wide.
Area trapPlan(const View& view) {
    return bounds(view.ground().local(
        {{trapHole.left(), trapHole.bottom()}, {trapHole.right(), trapHole.bottom()}, {trapHole.x, trapHole.top()}}));
}

Solid floorOne(const View& view, FloorState state) {
    Room room = groundFloor(view);
    const Opening way = room.doorway(0, {90, 350, 150, 470});
    const Opening window = room.window(1, {330, 175, 70, 150}, Opening::round);
    const Area hole = trapPlan(view);
    room.cutFloor(box(hole));
    const Vec3 stairFoot = view.onGround({930, 640}), stairHead = view.onGround({846, 470});
    const Vec3 run = stairHead - stairFoot;
    // Turns the flight to follow the line from foot to head; a run straight into the depth of the
    // room gives 0.
    const double stairTurn = std::atan2(-run.x, run.z);
    room.cutCeiling(box(Area{Point{stairHead.x, stairHead.z}, 1.4, 2.4}));

    Solid s;
    millWalls(s, room);
    surround(s, way, 0.3, tones::honeyStone);
    door(s, way, {.wood = tones::oak * grey(1.15), .swing = 1.25});
    outlook(s, way, 0.95, gardenGlimpse({95, 330, 230, 500}, 470));
    surround(s, window, 0.22, tones::honeyStone);
    daylight(s, window, 0.4, {0xc8dcc8, 0xe8f0e8, 0xfcfcf4});
    ladderShaft(s, hole, masonry(0.36, 0.22, tones::honeyStone), {1.1, 0.8, 0.4}, -0.06);
    {
        const Scope placed = s.at(stairFoot, stairTurn);
        millStairs(s, 1.1, 17, 0.2, 0.26);
    }
    plaque(s, room.wall(2), gearsOnWall, 0.22, gearBoxFace(state.gearsComplete), timber(tones::oak));
    // The lantern's glow falls on the gear box.
    s.lamp(room.wall(2).out(0.9).at(room.wall(2).local({gearsOnWall.x - 40, gearsOnWall.y})), {0.55, 0.45, 0.32}, 1.4);
    {
        // The main shaft, down from the cap, which turns the great wheel.
        const Vec3 top = room.wall(2).out(0.12).at(room.wall(2).local({gearsOnWall.x - 32, 0}));
        // The shaft comes down at x 641, close to the top wheel's axle, which the plaque shows at
        // about 595 + 275 * 156 / 1024 = 637. This name hides the function box until the block
        // ends.
        const Vec3 box = room.wall(2).out(0.12).at(room.wall(2).local({gearsOnWall.x - 32, gearsOnWall.top()}));
        // The top ends at 3.6, above the ceiling at 3.5, so its end stays out of sight.
        s.rod({box.x, box.y, box.z - 0.1}, {top.x, 3.6, top.z - 0.1}, 0.11, timber(tones::oak));
    }
    {
        const Scope hung = onWall(s, room.wall(1), {468, 215});
        lantern(s, {0, -0.3, -0.12}, firelight * 0.55);
    }
    {
        const Scope hung = onWall(s, room.wall(2), {568, 226});
        lantern(s, {0, -0.3, -0.12}, firelight * 0.5);
    }
    // The sack hoist, over the hatch.
    {
        // hole.y is a depth, so it goes into z.
        const Vec3 hook{hole.x, 2.3, hole.y + 0.3};
        chain(s, {hook.x, 3.5, hook.z}, hook, 0, 0.07);
        const Scope hung = s.at(hook);
        s.wire(arc({0, -0.1}, 0.07, 0.1, 0, pi), 0, 0.018, metal(tones::iron));
    }
    for (const auto& [foot, height] : {std::pair{Point{606, 410}, 0.62}, {{650, 420}, 0.7}, {{625, 445}, 0.55}})
        sack(s, view.onGround(foot), height);
    barrel(s, view.onGround({262, 398}), 0.8);
    crate(s, view.onGround({760, 430}), 0.55, 0.3);
    millstone(s, view.onGround({90, 712}), 0.6);
    s.lamp({-1.5, 1.5, 3.5}, {1.1, 0.95, 0.7}, 2.4);
    s.lamp({0.6, 2.8, 6.5}, {0.5, 0.44, 0.36}, 3);
    return s;
}

Solid trapLid(const View& view) {
    Solid s;
    const Area hole = trapPlan(view);
    // Overlaps the hole by 0.05 at the sides and the far edge, but starts 0.03 inside the near
    // edge. It rises 0.006 above the floor, and the iron straps lie on that height.
    s.prism(box(Area{hole.x, hole.y + 0.04, hole.width + 0.1, hole.height + 0.02}), -0.05, 0.006,
            planks(0.22, tones::oak * grey(1.2), false));
    for (const double z : {hole.top() + 0.35, hole.bottom() - 0.35})
        s.box({hole.left() + 0.05, 0.006, z - 0.05}, {hole.right() - 0.05, 0.02, z + 0.05}, metal(tones::iron));
    const Scope pull = s.at({hole.x, 0.02, hole.top() + 0.18});
    s.wire(arc({}, 0.09, 0.09, 0, pi), 0, 0.014, metal(tones::iron));
    return s;
}

Canvas floorCanvas() {
    Canvas c;
    c.view = {{250, 1.6, 900, 512}, {0.26, 0.24, 0.24}, {sunFrom({-1, 0.55, -0.15}, {1.3, 1.1, 0.8})}};
    c.grade.vignette = 0.55;
    return c;
}

void paintFloor(Canvas& c, FloorState state) {
    render(c, floorOne(c.view, state), {.haze = rgb(0x6c5838), .hazePerMetre = 0.02, .sunbeams = 0.12});
}

void paintGroundFloor(Output& out) {
    const std::string object = "images/objects/obj_windmill_floor_1_";
    Canvas c = floorCanvas();
    paintFloor(c, {});
    flourDust(c, {200, 300, 300, 380});
    out.background("images/scenes/scene_windmill_floor_1.jpg", c);

    // trapLid sets no lamps of its own, so the room's solid, which holds them, goes in first,
    // marked unseen. Both take the hole from trapPlan and therefore line up.
    Solid lid = floorOne(c.view, {}).unseen();
    lid.add(trapLid(c.view));
    Canvas panel = c.layer();
    render(panel, lid);
    const Area panelArea{380, 480, 360, 150};
    out.cutOut(object + "trap_door.png", panel, panelArea);
    // A strip of floor from the finished scene, starting at y 532, where the hole ends. Laid over
    // the lid, it hides whatever part of the lid reaches below that line.
    out.cutOut(object + "floor_mask.png", c, {382, 563, 440, 200}, box(150, trapHole.bottom(), 620, 680));
    out.review("windmill_floor_1",
               {{890, 310, 240, 600}, {670, 260, 150, 120}, {90, 350, 180, 500}, {380, 480, 350, 150}},
               {{"images/scenes/scene_windmill_floor_1.jpg"},
                {object + "trap_door.png", panelArea.centre()},
                {object + "floor_mask.png", Point{382, 563}}});
    // The flour dust can be left out of this painting: it ends at x 350, and this area starts at
    // 578.
    repaint(out, object + "gears.jpg", c, {673, 257, 190, 150},
            [](Canvas& s) { paintFloor(s, {.gearsComplete = true}); });
    out.review("windmill_floor_1_open");
}

void paintGearBox(Output& out) {
    const std::string object = "images/objects/", scene = "images/scenes/scene_windmill_floor_1_gears.jpg";
    const Ambience light{.source = {300, 120}, .near = {1.35, 1.22, 1.02}, .far = {0.6, 0.6, 0.7}};
    // The wheels are missing here because they are written as pictures of their own, to be laid on
    // their axles.
    Canvas c = gearBoxBack();
    drawRaised(c, gearBoxFront(), 8);
    // Has to come before both pictures below, so that the cover carries the same light as the
    // background it lies on.
    light.light(c);
    out.background(scene, c);
    // The same outline as the frame in gearBoxFront, which keeps the beams and leaves the opening
    // for the wheels clear.
    out.cutOut(object + "obj_windmill_floor_1_gears_cover.png", c, wholeScene,
               withHole(box(-10, -10, 1034, 778), housing));
    out.picture(object + "obj_windmill_gear_top.png", greatWheel());
    out.picture(object + "obj_windmill_gear_bottom.png", greatWheel());
    out.picture(object + "obj_windmill_gear_center.png", middleWheel());
    out.review("windmill_floor_1_gears", {{530, 400, 534, 376}},
               {{scene},
                {object + "obj_windmill_gear_top.png", topAxle},
                {object + "obj_windmill_gear_center.png", middleAxle},
                {object + "obj_windmill_gear_bottom.png", bottomAxle},
                {object + "obj_windmill_floor_1_gears_cover.png", Point{512, 384}}});
}

const Place floor{"windmill_floor_1", paintGroundFloor}, gears{"windmill_floor_1_gears", paintGearBox};

}  // namespace
}  // namespace art
