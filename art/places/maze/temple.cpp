// The temple at the heart of the maze, and the fallen jar beside its steps.
#include "places/maze/temple.hpp"

#include "items/items.hpp"
#include "kit/nature.hpp"
#include "places/maze/ornaments.hpp"
#include "puzzles/close_up.hpp"
#include "puzzles/temple_bars.hpp"

namespace art::maze {
namespace {

// Builds the temple, the jar and their garden as solids, renders them through a fixed camera and
// paints plants and sunlight over the result. paintTemple makes the clearing once and derives its
// item and door pictures as patches of it; the ball and the solved puzzle start from the canvas
// with the open door. paintJar sets the same jar in a close view of its own. Many positions are
// canvas pixels read off one camera, so moving a camera means moving the foliage and the patches
// too.
constexpr Camera camera{340, 2.2, 800, 485};
// This is the `leaf` of templeBuilding as the camera sees it at doorDepth, and the two must agree.
// There 800 / 14.6 gives 54.8 pixels to the metre, so a door of 1.9 by 2.3 m covers 104 by 126
// pixels.
constexpr Area doorOnCanvas{485, 341, 104, 126};
constexpr double doorDepth = 14.6, podium = 1.03, eaves = 4.35, porch = -1.7;
constexpr Ramp limestone = tones::templeStone * Colour{1.1, 1.08, 1.05};
constexpr Ramp verdigris{0x1c3c38, 0x3c7468, 0x6ca890, 0xb0d8b8};

Material frieze() {
    Relief r({300, 20, 600, 40});
    r.slab(box({300, 20, 600, 40}), stuff::stone(verdigris * grey(0.7)), 2, 1);
    meander(r, {4, 20}, {596, 20}, 30, stuff::gold());
    // The same rectangle is used for the sheet in pediment; if only one of them changed, the
    // pattern would no longer fit its field.
    return pictured(r.lit(), {0, eaves + 0.32, 7, 0.42}, rock(limestone));
}

void flutedColumn(Solid& s, Vec3 foot, double height, double radius) {
    column(s, foot, height, radius, rock(limestone, 4));
    // The ribs reach 1.05 radii from the axis and stand about 0.39 radii apart while being 0.34
    // thick, so narrow grooves stay between them. They stop short of both ends to leave the foot
    // and head of the column free.
    for (const Point rib : polygon({foot.x, foot.z}, radius * 0.88, 14))
        s.rod({rib.x, foot.y + radius * 1.6, rib.y}, {rib.x, foot.y + height - radius * 2, rib.y},
              radius * 0.17, marble(limestone));
}

void pediment(Solid& s) {
    const Material stone = rock(limestone, 4);
    const double base = eaves + 0.66, front = porch - 0.4;
    s.box({-3.5, eaves, front}, {3.5, base - 0.1, 4}, stone);
    // Set 0.01 in front of the box, whose face would otherwise lie in the same plane.
    s.sheet(box({0, eaves + 0.32, 7, 0.42}), front - 0.01, frieze());
    s.box({-3.75, base - 0.1, front - 0.2}, {3.75, base + 0.04, 4}, stone);
    s.slab({{-3.5, base}, {3.5, base}, {0, base + 1.15}}, front + 0.1, 1, ashlar(0.6, 0.3, limestone));
    for (const double side : {-1, 1}) {
        s.slab({{side * 3.8, base}, {0, base + 1.18}, {0, base + 1.38}, {side * 3.8, base + 0.2}},
               front - 0.2, 1, stone);
        s.ball({side * 3.5, base + 0.48, front}, 0.22, stone);
    }
    s.wire(circle({0, base + 0.55}, 0.34), front, 0.06, metal(tones::gold));
    s.ball({0, base + 0.55, front + 0.12}, 0.29, glowing(plain(rgb(0x8838d0), 0.9), 0.4));
}

void dome(Solid& s) {
    const Vec3 foot{0, 6.5, 2.6};
    // The drum starts at 6.5 - 1.6 = 4.9, below the top of the cornice at 5.05, so no gap shows
    // between them from the front.
    s.lathe(foot, {{2.75, -1.6}, {2.75, -0.15}, {2.9, -0.1}, {2.9, 0.05}, {2.5, 0.05}},
            ashlar(0.7, 0.35, limestone), 32);
    const Outline profile = arc({}, 2.6, 1.95, 0, pi / 2);
    s.lathe(foot, profile, marble(verdigris), 32);
    // An arc runs over the dome from one side to the other, so eight of them within half a turn
    // make sixteen ribs. The half step keeps them off the axes, and so none is seen exactly
    // edge-on down the middle.
    for (int i = 0; i < 8; ++i) {
        const Scope swung = s.at(foot, (i + 0.5) * pi / 8);
        s.wire(arc({}, 2.6, 1.95, 0, pi), 0, 0.045, metal(tones::brass));
    }
    s.lathe(foot + Vec3{0, 1.9, 0}, {{0.4, 0}, {0.12, 0.25}, {0.24, 0.45}, {0, 0.85}}, metal(tones::gold));
}

void fallenJar(Solid& s) {
    const Material clay = [plainClay = rock(terracotta)](Point p) {
        Texel texel = plainClay(p * 0.7);
        // One noise value drives both stains, from opposite ends: lime gathers above 0.5, green
        // below 0.36. They therefore never thicken in the same spot, and between those values the
        // clay keeps only its even 12% of lime.
        const double bloom = fbm(p.x * 5 + 7, p.y * 6, 5);
        texel.colour = mix(texel.colour, limestone(0.55), 0.12 + ease(0.5, 0.75, bloom) * 0.5);
        texel.colour = mix(texel.colour, tones::meadow(0.3), ease(0.36, 0.28, bloom) * 0.7);
        texel.height = texel.height * 0.3 + bloom * 0.006;
        return texel;
    };
    // The jar is modelled upright about its own middle and then laid down. A tilt of 1.62 is
    // slightly more than a quarter turn (1.571), which dips the mouth by about 3 degrees. With a
    // belly 0.6 in radius and the middle at 0.52, the underside sinks some 0.08 into the soil.
    const Scope middle = s.at({0, 0.52, 0}), lying = s.tilted(-1.62);
    s.lathe({},
            curve({{0.01, -0.85},
                   {0.3, -0.78},
                   {0.58, -0.3},
                   {0.6, 0.1},
                   {0.43, 0.48},
                   {0.44, 0.58},
                   {0.5, 0.64},
                   {0.45, 0.69},
                   {0.39, 0.62}}),
            clay, 40);
    // The inner wall begins at the point where the outer profile ends, which closes the lip, and
    // its darker clay gives the hollow depth.
    s.lathe({}, curve({{0.39, 0.62}, {0.38, 0.48}, {0.5, 0.1}, {0.4, -0.4}, {0.01, -0.7}}),
            rock(terracotta * grey(0.5)), 40);
    // A band's radius has to stay just outside the clay at its height, or the band vanishes into
    // the wall.
    for (const auto& [radius, y] : {std::pair{0.615, -0.12}, {0.6, 0.12}, {0.5, 0.36}})
        s.lathe({}, {{radius, y - 0.035}, {radius + 0.012, y}, {radius - 0.012, y + 0.035}},
                marble(verdigris), 40);
    for (const double side : {-1, 1})
        s.wire(curve({{side * 0.58, 0.1}, {side * 0.72, 0.3}, {side * 0.62, 0.5}, {side * 0.43, 0.52}}), 0,
               0.045, clay);
}

void brokenColumn(Garden& garden) {
    Solid& s = garden.things;
    s.box({-0.5, 0, -0.5}, {0.5, 0.2, 0.5}, rock(limestone));
    s.lathe({}, {{0.45, 0.2}, {0.46, 0.3}, {0.36, 0.36}, {0.34, 1.25}, {0, 1.2}},
            rock(limestone * grey(0.45)));
    // The tops slant from about 1.5 on the left to 1.2 on the right, with up to 0.1 of chance
    // added for a jagged break. The darker core inside ends lower, at 1.25.
    for (const Point rib : polygon({}, 0.32, 14))
        s.rod({rib.x, 0.3, rib.y}, {rib.x, 1.35 - rib.x * 0.5 + s.random(0, 0.1), rib.y}, 0.06,
              rock(limestone * Colour{0.5, 0.58, 0.58}));
}

Garden precinct(const View& view) {
    Garden garden;
    {
        // The braces end this placement before the jar is set, which would otherwise be positioned
        // relative to the temple.
        const Scope placed = garden.things.at({0, 0, doorDepth});
        templeBuilding(garden.things);
    }
    {
        const Scope placed = garden.things.at(view.onGround({728, 497}), -0.75, 1.05);
        fallenJar(garden.things);
    }
    hedge(garden, {-14, 0, 20}, {14, 0, 20}, 3.7);
    hedge(garden, {-7.6, 0, 9}, {-7.6, 0, 20}, 3.5);
    // Lasts until the function ends, so it also covers the greenery of the things placed below.
    // The two hedges above must come before it to stay opaque.
    const Scope sunlit = garden.greenery.as(Facet::translucent);
    hedge(garden, {8.2, 0, 20}, {8.2, 0, 9}, 3.5);
    place(garden, brokenColumn, view.onGround({140, 584}));
    place(garden, tieredTopiary, view.onGround({205, 478}), 0, 1.3);
    place(garden, tieredTopiary, view.onGround({868, 478}), 0, 1.3);
    return garden;
}

void overgrow(Canvas& c) {
    // A seed of its own keeps these plants in place when the painting before them draws more or
    // fewer random numbers.
    const Scope seeded = c.seeded(5);
    ivy(c, {{292, 425}, {305, 340}, {292, 270}, {305, 205}, {350, 178}}, 22, 5.5);
    ivy(c, {{690, 400}, {668, 320}, {678, 240}, {690, 180}, {640, 150}}, 18, 5.5);
    hangingLeaves(c, {300, 180, 90, 12}, 60, 4.5);
    for (const Point at : Outline{{280, 200}, {310, 186}, {296, 262}, {345, 176}, {682, 190}, {676, 280}})
        blossoms(c, at, 16, 16, 14, 3, petals::violet);
    for (const Point foot : Outline{{262, 492}, {300, 502}, {820, 500}, {935, 520}, {990, 540}}) {
        // The spire goes first and slightly higher up, so that the bush hides its foot.
        flowerSpire(c, foot - Point{12, 4}, c.random(60, 90), petals::violet);
        floweringBush(c, foot, 66, 36, foot.x < 900 ? petals::violet : petals::daisy);
    }
    for (const Point foot : Outline{{672, 512}, {790, 510}, {70, 612}}) grassTuft(c, foot, 24);
    wildflowers(c, {860, 600, 300, 90}, 90, petals::violet);
    wildflowers(c, {130, 680, 260, 80}, 50, petals::daisy);
    for (const Point foot : Outline{{20, 790}, {140, 815}, {900, 810}, {1010, 770}}) fern(c, foot, 140);
}

Canvas clearing() {
    Canvas c = afternoonCanvas(camera.horizon, camera.eye);
    // Replaces only the Camera part of the view; the ambient light set by afternoonCanvas stays.
    // This has to precede the calls to ground() and precinct, which turn positions into canvas or
    // ground points through the view.
    static_cast<Camera&>(c.view) = camera;
    c.view.lamps = {sunFrom({0.55, 0.42, -0.75}, {0.9, 0.72, 0.42})};
    for (const auto& [x, height] : {std::pair{40, 330}, {930, 300}})
        oakTree(c, {x, 390}, height, hazed(tones::leaf, 0.2));
    for (const auto& [x, height] : {std::pair{175, 270}, {232, 310}, {748, 320}, {805, 260}})
        poplarTree(c, {x, 400}, height, hazed(tones::darkLeaf, 0.2));
    // Painted after the trees and from 345 down, so it covers their feet at 390 and 400.
    meadow(c, box(0, 345, 1024, 768));
    const Plane ground = c.view.ground();
    track(c, ground(join(curve({{-2.3, 11}, {-1.5, 8.5}, {-1.3, 3.5}}),
                         curve({{2.3, 11}, {1.6, 8.5}, {1.6, 3.5}}))));
    for (const Point flag : gridAbout({0.1, 7.1}, 3, 8, {0.8, 0.85})) {
        const Area stone{flag + c.random.inDisc() * 0.05, c.random(0.62, 0.74), c.random(0.62, 0.76)};
        const Outline shape = roughened(roundedBox(stone, 0.1), 0.03, 0.3);
        shadow(c, moved(ground(shape), {-1, 2.5}), 1.5, 0.7);
        face(c, ground, shape, rock(limestone, c.random.below(99)));
    }
    grass(c, box(0, 420, 1024, 768));
    dapple(c, box(-60, 620, 1100, 840), 50, {80, 20}, 0.55);
    renderGarden(c, precinct(c.view));
    overgrow(c);
    sunRays(c, {1060, -20}, {480, 560}, 0.8);
    sunSpecks(c, {520, 430, 900, 170}, 36);
    return c;
}

/// Shows the room within, in the state that the given pictures make, through the open door.
auto throughDoor(const Output& out, const std::vector<Shown>& pictures) {
    // The room is composed here, once, and the painter keeps the small copy. The listed pictures
    // must therefore exist when throughDoor is called, not merely when the patch is painted.
    return [inside = resized(out.compose(pictures), 296, 222)](Canvas& c) {
        const Outline doorway = box(doorOnCanvas);
        const Scope within = c.clipped(doorway);
        draw(c, inside, {485, 349, 296, 222});
        // The frame reaches 5 pixels into the doorway and the clip drops what lies outside, which
        // leaves a soft shadow along the inner edge.
        shadow(c, withHole(box(doorOnCanvas.grown(20)), box(doorOnCanvas.grown(-5))), 9, 0.8);
        // The open leaf hangs at the left jamb, x = 433, where it has the door's full 126 pixels.
        // Its free edge at 446 is only 111 tall, being further into the room.
        drawOnQuad(c, resized(templeDoorFace(), 30, 126), {{433, 278}, {446, 286}, {446, 397}, {433, 404}}, 1,
                   grey(0.7));
    };
}

void paintTemple(Output& out) {
    const std::string objects = "images/objects/obj_maze_temple_";
    const Canvas c = clearing();
    out.background("images/scenes/scene_maze_temple.png", c);
    // The painter works in the scene's coordinates, not the patch's own, so the bow's centre lies
    // near that of the patch area.
    out.patch("images/items/item_bow.jpg", c, {163, 542, 120, 170}, [](Canvas& state) {
        paintItem(
            state, Item::bow,
            {.centre = {160, 544}, .size = 146, .turn = degrees(-16), .light = grey(1.45), .mirrored = true});
    });
    Canvas handle = Canvas::centred(38, 12);
    fill(handle, box(handle.area()), rgb(0x1c201c));
    draw(handle, resized(templeBarFace(1), 40, 15), {0, 0, 40, 15});
    out.picture(objects + "handle.jpg", handle);
    std::vector<Shown> shut{{"images/scenes/scene_maze_temple.png"}, {"images/items/item_bow.jpg"}};
    // Six bars at 14 pixel steps, from y = 304 to 374; the third and the sixth have their handle
    // on the left.
    for (int i = 0; i < 6; ++i)
        shut.push_back({objects + "handle.jpg", Point{i % 3 == 2 ? 466 : 504, 304 + 14 * i}});
    out.review("maze_temple", {{490, 330, 212, 280}, {724, 450, 130, 120}}, shut);

    const Shown room{"images/scenes/scene_maze_temple_inside.jpg"};
    const Canvas open =
        out.patch(objects + "door_open.jpg", c, {484, 342, 124, 146}, throughDoor(out, {room}));
    // The patch follows from the scale in throughDoor, 296 / 1024 = 0.289. The ball at (504, 384)
    // in the room lands at 485 - 8 * 0.289 = 483 across and, being at mid-height, at 349 down.
    out.patch(objects + "ball_added.jpg", open, {483, 349, 44, 42},
              throughDoor(out, {room, {objects + "inside_ball.jpg", Point{504, 384}}}));
    out.patch(objects + "puzzle_open.jpg", open, {484, 307, 50, 46},
              throughDoor(out, {room, {objects + "inside_puzzle_open.jpg", Point{509, 241}}}));
    out.review("maze_temple_open");
}

void paintJar(Output& out) {
    Canvas c;
    c.view = {{250, 0.95, 1000, 512}, {0.5, 0.53, 0.63}, {sunFrom({0.45, 0.42, -0.8}, {0.9, 0.72, 0.42})}};
    meadow(c, box(0, 330, 1024, 768));
    Garden garden;
    garden.things.box({-4, 0, 4.3}, {0.9, 1.03, 6}, masonry(0.7, 0.34, limestone, 0.15));
    garden.things.box({-4, 1.03, 4.2}, {1, 1.15, 6}, rock(limestone));
    garden.things.box({-4, 1.15, 5.4}, {0.6, 3, 6}, ashlar(0.8, 0.4, limestone));
    flutedColumn(garden.things, {-1.3, 1.15, 4.7}, 3.3, 0.27);
    hedge(garden, {0, 0, 8}, {6, 0, 8}, 3.5);
    {
        const Scope placed = garden.things.at({0.1, 0, 2.95}, -0.17);
        fallenJar(garden.things);
    }
    // Given after the jar's placement has ended, so it stands in the scene's own metres: nearer
    // than the jar, to light it from the viewer's side.
    garden.things.lamp({0, 0.6, 2.1}, {0.5, 0.4, 0.25}, 0.6);
    track(c, oval({490, 680}, 230, 60), tones::loam);
    grass(c, box(0, 330, 1024, 768), 0.07);
    renderGarden(c, garden);
    const Outline silt = join(curve({{372, 510}, {430, 482}, {510, 474}, {590, 484}, {644, 512}}),
                              curve({{372, 510}, {420, 566}, {508, 598}, {596, 566}, {644, 512}}));
    // The silt lies over the finished render. Its tone climbs with y, by 0.3 from y = 500 to 590,
    // so it brightens towards the front.
    paint(
        c, silt, [](Point p) { return tones::loam(fbm(p.x / 9, p.y / 5) * 0.6 + (p.y - 500) / 300); }, 3);
    ivySpray(c, {{700, 660}, {740, 500}, {725, 340}, {630, 235}, {520, 205}}, 50);
    ivySpray(c, {{20, 500}, {90, 330}, {40, 150}, {150, 10}}, 60);
    for (const Point foot : Outline{{170, 640}, {905, 660}, {230, 610}})
        flowerSpire(c, foot, c.random(220, 300), petals::violet);
    for (const Point foot : Outline{{290, 690}, {740, 690}, {800, 670}}) grassTuft(c, foot, 80);
    toadstools(c, {215, 700}, 44);
    for (const Point foot : Outline{{30, 800}, {990, 800}}) fern(c, foot, 230);
    sunRays(c, {1060, -20}, {480, 560}, 0.8);
    out.background("images/scenes/scene_maze_temple_pot.jpg", c);
    out.patch("images/items/item_h_key.jpg", c, {507, 492, 230, 170}, [](Canvas& state) {
        paintItem(state, Item::h_key,
                  {.centre = {507, 506}, .size = 185, .turn = degrees(-14), .light = grey(1.2)});
    });
    out.review("maze_temple_pot");
}

// The temple is marked as derived because its painter composes pictures that the room inside has
// to write first.
const Place temple{"maze_temple", paintTemple, Place::derived}, jar{"maze_temple_pot", paintJar};

}  // namespace

void templeBuilding(Solid& s) {
    const Material walls = masonry(0.8, 0.4, limestone, 0.05), stone = rock(limestone, 4);
    const Area leaf{0, podium + 1.15, 1.9, 2.3};
    s.box({-3.7, 0, porch - 0.6}, {3.7, podium - 0.12, 5}, masonry(0.7, 0.34, limestone, 0.15));
    s.box({-3.8, podium - 0.12, porch - 0.7}, {3.8, podium, 5}, stone);
    {
        const Scope flight = s.at({0, 0, porch - 2.3});
        // Five treads of 0.32 lead from z = -4 to -2.4, exactly where the podium's slab begins.
        // The height is divided by six since the step onto the podium is the last rise.
        stairs(s, 4, 5, podium / 6, 0.32, ashlar(1, 0.5, limestone));
    }
    // The wall begins 0.02 behind the door's sheet at z = 0, which keeps the door in front. There
    // is no opening behind it: the open door exists only in the patches.
    s.box({-3.3, podium, 0.02}, {3.3, eaves, 5}, walls);
    s.sheet(box(leaf), 0, showing(templeDoorFace(), leaf, doorOnCanvas.width, stone));
    for (const double side : {-1, 1}) {
        // An Area counts y downwards, as on the canvas. In this upright space bottom() is
        // therefore the top of the door, podium + 2.3 = 3.33, where the lintel rests.
        s.box({side * 0.96, podium, -0.12}, {side * 1.22, leaf.bottom(), 0.1}, stone);
        for (const double x : {1.62, 3.05}) flutedColumn(s, {side * x, podium, porch}, eaves - podium, 0.25);
    }
    s.box({-1.35, leaf.bottom(), -0.16}, {1.35, leaf.bottom() + 0.3, 0.1}, stone);
    pediment(s);
    dome(s);
}

}  // namespace art::maze
