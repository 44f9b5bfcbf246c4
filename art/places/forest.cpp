// The forest's three clearings, and the bracket that catches the sun.
#include "items/items.hpp"
#include "kit/interior.hpp"
#include "kit/nature.hpp"
#include "puzzles/close_up.hpp"
#include "puzzles/tree_tiles.hpp"

namespace art {
namespace {

// Paints the forest's entrance, the hollow tree, the sunlit clearing and a close view of the
// bracket in that clearing. The scenes are built from back to front: distant trees, tracks,
// ground, trunks, leaves, and light last. Things that change in play are then written as patches
// or cut-outs over the finished background, and some patches build on the picture an earlier one
// returned. The bracket and its shard are described once, in the close view's coordinates, and
// shrunk to fit the clearing.
constexpr Colour sunbeam = rgb(0xe8f4b0);
constexpr Ramp bramble{0x081410, 0x1c3420, 0x3c5c2c, 0x7c9440, 0xc0c868};

// Reads the horizon from the view and tints what is already there, so tracks must be laid first to
// receive the same dapples, grass and leaves.
void forestFloor(Canvas& c) {
    const Outline floor = box(-40, c.view.horizon + 60, 1060, 800);
    glaze(
        c, floor,
        [](Point p, Colour under) {
            // Dividing x by 90 and y by 19 makes the sunny patches almost five times as wide as
            // they are high. The tint runs from a cool 0.74 in the red to a warm 1.5.
            return under *
                   mix(Colour{0.74, 0.8, 0.88}, {1.5, 1.42, 1}, ease(0.52, 0.64, fbm(p.x / 90, p.y / 19, 3)));
        },
        24);
    grass(c, floor, 0.08);
    fallenLeaves(c, {512, 600, 1024, 330}, 420, tones::copperLeaf * grey(0.75));
}

// Goes on last in the scenes that use it, so the beams cross the trunks and the ferns stand in
// front. Those ferns are rooted below the lower edge of the picture.
void forestLight(Canvas& c, const std::vector<double>& beamsAt) {
    for (const double x : beamsAt)
        shaft(c, {{x, -20}, {x + 80, -20}, {x - 150, 580}, {x - 300, 580}}, 18, sunbeam, 0.26);
    sunSpecks(c, {512, 380, 900, 420}, 46, sunbeam);
    for (const Point foot : Outline{{0, 800}, {130, 830}, {1010, 810}})
        fern(c, foot, 150, tones::forestLeaf * grey(0.7));
}

void thornBush(Canvas& c, Point foot, double width, double height) {
    bush(c, foot, width, height, bramble);
    for (int i = 0; i < 11; ++i) {
        const double reach = c.random(-0.48, 0.48) * width, rise = c.random(0.35, 0.95) * height;
        const Point from = foot + Point{-reach * 0.6, -rise * 0.45};
        // A cane starts on the opposite side from where it ends and arches over the middle. With a
        // reach of 100 and a rise of 150 it runs from (-60, -67.5) by way of (30, -150) to (100,
        // -90), measured from the foot.
        const Outline cane =
            curve({from, foot + Point{reach * 0.3, -rise}, foot + Point{reach, -rise * 0.6}});
        line(c, cane, 3.6, rgb(0x14100c));
        // The pale line is shifted up and to the right over the dark one, which leaves a lit edge
        // and a shaded edge.
        line(c, moved(cane, {0.7, -0.5}), 1.4, rgb(0x6c5c3c));
        // Leaves at both ends of the cane hide where it begins and stops.
        foliage(c, from, 16, 12, 8, bramble);
        for (const Point p : resampled(cane, 11)) dab(c, p, p + polar(c.random(0, 6), 7), 2.4, rgb(0x7c7448));
        foliage(c, cane.back(), 14, 11, 8, bramble);
    }
    for (int i = 0; i < 22; ++i) {
        const Point berry =
            foot + c.random.inDisc() * Point{width * 0.4, height * 0.36} - Point{0, height * 0.5};
        cushion(c, circle(berry, 3.4), 3, i % 2 ? petals::poppy : petals::violet * grey(0.6));
    }
}

void paintEntrance(Output& out) {
    Canvas c = forestCanvas(310);
    forestDepths(c, 580, 5);
    glow(c, {130, 330}, 200, rgb(0x9cd8b8), 0.55);
    // The tracks are laid before forestFloor, which dapples them and lets grass and leaves spill
    // over their edges.
    track(c, pathAlong(c, {{582, 326}, {566, 356}, {600, 420}, {580, 520}, {640, 810}}, 1.5),
          tones::forestEarth);
    track(c, pathAlong(c, {{60, 328}, {104, 356}, {130, 410}, {240, 490}, {540, 580}}, 1.3),
          tones::forestEarth);
    forestFloor(c);
    bush(c, {40, 352}, 130, 50, hazed(tones::forestLeaf, 0.35, forestAir));
    forestGiant(c, {385, 430}, 70, -30);
    forestGiant(c, {790, 440}, 76, 20);
    undergrowth(c, {860, 480, 330, 130}, 16);
    undergrowth(c, {440, 450, 70, 50}, 4);
    forestGiant(c, {985, 610}, 160, 40);
    forestGiant(c, {-30, 540}, 110, 50);
    offshoot(c, {{985, 240}, {900, 165}, {800, 110}, {680, 40}}, 56, 18, tones::forestBark);
    ivy(c, {{960, 600}, {945, 400}, {975, 200}}, 90, 12, tones::forestLeaf);
    canopy(c, 150);
    undergrowth(c, {170, 690, 340, 100}, 9);
    toadstools(c, {850, 622}, 30);
    forestLight(c, {700, 900});
    out.background("images/scenes/scene_forest_1.jpg", c);
    // The cleared entrance is reviewed here, before the thickets are added.
    out.review("forest_1_cleared");

    int number = 3;
    for (const Area thicket :
         {Area{150, 450, 240, 210}, Area{110, 520, 230, 190}, Area{250, 565, 240, 190}}) {
        // The returned picture becomes the base for the next thicket, so bush_3 shows one thicket,
        // bush_2 two and bush_1 all three. The game's pictures thus fit together when the bushes
        // go in the order 1, 2, 3; reordering the list breaks that.
        c = out.patch(
            "images/objects/obj_forest_1_bush_" + std::to_string(number--) + ".jpg", c, {255, 411, 520, 440},
            [&](Canvas& state) { thornBush(state, thicket.centre(), thicket.width, thicket.height); });
    }
    out.review("forest_1", {{580, 320, 360, 380}, {630, 640, 500, 230}, {180, 340, 330, 450}});
}

void hollowTree(Canvas& c, const Outline& doorway) {
    constexpr Ramp bark = tones::forestBark * Colour{1.3, 1.18, 1};
    bough(c, {{360, 190}, {230, 110}, {60, 80}}, 110, 36, bark, 0, 0.6);
    bough(c, {{490, 170}, {640, 90}, {820, 70}}, 96, 28, bark, 0, 0.6);
    shadow(c, oval({360, 455}, 340, 50), 30, 0.75);
    bough(c, {{410, 452}, {412, 250}, {420, -80}}, 290, 250, bark, 0.3, 0.35);
    for (const Outline& root : {Outline{{318, 340}, {240, 450}, {130, 490}, {40, 496}},
                                Outline{{345, 350}, {315, 475}, {240, 550}, {200, 600}},
                                Outline{{525, 330}, {590, 435}, {690, 470}},
                                Outline{{530, 360}, {575, 485}, {665, 560}, {690, 630}}}) {
        // The shadow leaves out the root's first point, so it doesn't darken the trunk where the
        // root grows out. A root therefore needs more than one point.
        shadow(c, ribbon(moved({root.begin() + 1, root.end()}, {-6, 14}), 50, 14), 8, 0.6);
        offshoot(c, root, 70, 9, bark, 0.7);
    }
    shadow(c, scaled(doorway, {1.3, 1.16}, {450, 380}), 12, 0.7);
    bough(c, {{385, 440}, {383, 340}, {390, 276}, {450, 243}, {510, 276}, {517, 340}, {515, 440}}, 20, 20,
          bark * grey(1.2), 0, 0.2);
    // The dark end is at the top and the warm end at the sill, as if light came up from below.
    gradient(c, doorway, {450, 270}, {450, 440}, {0x060606, 0x140c08, 0x8c5820});
    for (int step = 0; step < 4; ++step) {
        // Each step is higher, narrower, thinner and darker than the last: the first is 100 wide
        // and 8 high, the fourth 64 wide and 5 high.
        fill(c, box(400 + step * 6, 418 - step * 14, 500 - step * 6, 426 - step * 15),
             tones::oak(0.7 - step * 0.17));
    }
    steppingStones(c, {{450, 446}, {462, 478}, {500, 514}}, 0.42, tones::granite);
    ivy(c, {{290, 430}, {300, 260}, {285, 90}}, 70, 10, tones::forestLeaf);
    ivy(c, {{555, 380}, {545, 240}, {520, 140}}, 44, 10, tones::forestLeaf);
    for (const Point shelf : Outline{{348, 200}, {336, 222}, {540, 150}})
        cushion(c, arch(shelf.x - 18, shelf.x + 18, shelf.y, -9, shelf.y + 3), 4, tones::straw);
}

void paintHollowTree(Output& out) {
    constexpr Area doorArea{450, 340, 124, 184};
    // One outline serves for the opening, the door's clip and the hole in the mask, so the three
    // fit exactly. It lies within doorArea.
    const Outline doorway = arch(393, 507, 290, -36, 428);
    Canvas c = forestCanvas(295);
    forestDepths(c, 860, 8);
    track(c, pathAlong(c, {{1060, 400}, {880, 430}, {760, 500}, {560, 530}, {450, 450}}, 1.25),
          tones::forestEarth);
    track(c, oval({590, 590}, 90, 44), tones::forestEarth * Colour{0.85, 0.75, 0.75});
    forestFloor(c);
    forestGiant(c, {70, 410}, 66, -24);
    undergrowth(c, {130, 430, 240, 50}, 9);
    hollowTree(c, doorway);
    canopy(c, 120);
    undergrowth(c, {900, 640, 260, 130}, 11);
    undergrowth(c, {130, 620, 260, 130}, 9);
    toadstools(c, {300, 580}, 34);
    toadstools(c, {650, 480}, 20, tones::parchment);
    forestLight(c, {760, 1000});
    const std::string scene = "images/scenes/scene_forest_2.jpg",
                      door = "images/objects/obj_forest_2_tree_door.png",
                      mask = "images/objects/obj_forest_2_mask.png",
                      glass = "images/items/item_glass_piece_3.jpg";
    out.background(scene, c);

    Canvas leaf = c.layer();
    {
        // The clip has to stay in force for both drawings, and the block ends it before the door
        // is cut out.
        const Scope fitted = leaf.clipped(doorway);
        fill(leaf, doorway, tones::oak(0.3));
        drawOnQuad(leaf, treeDoorFace(false), box(doorArea), 1, {1, 1.05, 1});
    }
    out.cutOut(door, leaf, doorArea);
    // The mask is the scene's own trunk with the doorway left open. Laid over the door, it hides
    // whatever part has slid out of the opening.
    out.cutOut(mask, c, {365, 342, 300, 220}, withHole(box(200, 220, 530, 460), doorway));
    out.patch(glass, c, {592, 589, 100, 90}, [](Canvas& state) {
        glow(state, {592, 589}, 42, sunbeam, 0.6);
        paintItem(state, Item::glass_piece_3,
                  {.centre = {592, 589}, .size = 66, .turn = degrees(60), .light = grey(1.15)});
    });
    out.review("forest_2", {{400, 300, 220, 320}, {850, 340, 330, 450}}, {{scene}, {door}, {mask}, {glass}});
    // The open door sits 100 further left, at x 350 instead of 450, and the mask listed after it
    // covers it with bark.
    out.review("forest_2_open", {}, {{scene}, {door, Point{350, 346}, 0, 0.9}, {mask}});
}

// In the close view's coordinates; atBracket carries this point to its place in the clearing.
constexpr Point shardCentre{664, 215};

/// In the close-up's coordinates.
Canvas bracketFace() {
    const Stuff brass = stuff::brass();
    Relief r({620, 380, 360, 460});
    r.slab(path("M530 360 Q575 385 566 450 Q575 540 530 585 Q485 540 494 450 Q485 385 530 360"),
           stuff::bronze(), 8, 4);
    for (const double y : {392, 552}) rivet(r, {530, y}, 9, brass);
    moulding(r, path("M530 510 C620 520 668 440 664 320"), 20, brass);
    moulding(r, path("M530 430 C560 370 630 370 626 420 C622 452 584 446 590 420"), 11, brass);

    rosette(r, {530, 470}, 27, brass);
    r.mound(circle({664, 326}, 19), brass, 12, 14, 16);
    for (const double side : {-1, 1}) {
        // One path, mirrored about x 0 before it is moved, gives both prongs. Their tips come to
        // (628, 216) and (700, 216), on either side of the shard's centre at (664, 215).
        moulding(r, moved(scaled(path("M0 0 C44 -6 50 -44 30 -76 Q24 -90 36 -98"), {side, 1}), {664, 314}),
                 11, brass);
    }
    r.mound(path("M632 286 Q664 296 696 286 Q690 316 664 318 Q638 316 632 286"), stuff::gold(), 14, 10, 10);
    return r.lit({.from = {0.5, -0.55, 0.66}, .key = {1.3, 1.15, 0.8}});
}

void shardInBracket(Canvas& c) {
    paintItem(c, Item::shard, {.centre = shardCentre, .size = 160, .shadow = ItemPlacement::none});
    glow(c, shardCentre, 95, rgb(0xc8f4ff), 0.6);
}

// The bracket's close-up, seen from the clearing.
Scope atBracket(Canvas& c) {
    constexpr double scale = 0.34;
    // A point p lands at the offset plus 0.34 p, which puts shardCentre exactly on (577, 253). The
    // caller must keep the returned Scope in a named variable for as long as it draws.
    return c.at(Point{577, 253} - shardCentre * scale, scale);
}

void pipeMouth(Canvas& c) {
    const Material brass = metal(tones::brass * Colour{2.2, 1.6, 1.3});
    Solid s;
    const Scope placed = s.at(c.view.onGround({92, 572}));
    s.lathe({}, {{0.2, 0}, {0.2, 0.04}, {0.12, 0.06}, {0.12, 0.14}}, brass);
    s.tube({{0, 0, 0}, {0, 0.2, 0}, {0.03, 0.32, 0}, {0.1, 0.41, 0}, {0.2, 0.46, 0}}, 0.1, 0.1, brass);
    // The horn gets its own origin near the end of the tube, so that it can be aimed without
    // bending the pipe.
    const Scope mouth = s.at({0.17, 0.45, 0}, -0.55);
    const Scope aimed = s.tilted(0, degrees(62));
    s.lathe({},
            {{0.115, 0}, {0.115, 0.05}, {0.1, 0.06}, {0.13, 0.17}, {0.2, 0.25}, {0.18, 0.25}, {0.09, 0.14}},
            brass, 28);
    // A black disc across the throat, just above where the horn's inner wall ends at 0.14, makes
    // the pipe look hollow.
    s.level(circle({}, 0.1), 0.145, plain(black));
    renderOnGround(c, s);
    for (const double x : {55, 125}) grassTuft(c, {x, 584}, 30, tones::forestFloor);
}

void paintSunlitClearing(Output& out) {
    // The shard's position repeats the one in atBracket, and the two must change together or the
    // ray will miss the bracket.
    constexpr Point shard{577, 253}, pipe{148, 484};
    Canvas c = forestCanvas(305);
    forestDepths(c, 770, 13);
    track(c, loop({{330, 520}, {470, 500}, {620, 540}, {700, 680}, {740, 820}, {80, 820}, {230, 620}}),
          tones::forestEarth);
    forestFloor(c);
    forestGiant(c, {200, 410}, 60, -36);
    undergrowth(c, {200, 430, 400, 44}, 14);
    undergrowth(c, {850, 420, 330, 40}, 12);
    forestGiant(c, {508, 478}, 112, -24, tones::forestBark * grey(1.2));
    forestGiant(c, {1030, 560}, 130, -10);
    ivy(c, {{475, 470}, {462, 330}, {470, 170}}, 44, 9, tones::forestLeaf);
    {
        // The block ends the bracket's coordinates before the pipe, which is placed in the scene's
        // own.
        const Scope afar = atBracket(c);
        drawRaised(c, bracketFace(), 12);
    }
    pipeMouth(c);
    // Bare earth where the mandrake's patch later puts the plant.
    track(c, oval({770, 566}, 56, 16), tones::forestEarth * grey(0.7), 0.5);
    canopy(c, 120);
    undergrowth(c, {930, 690, 220, 100}, 7);
    toadstools(c, {620, 500}, 20);
    forestLight(c, {680, 960});
    out.background("images/scenes/scene_forest_3.jpg", c);
    const Canvas placed =
        out.patch("images/objects/obj_forest_3_shard.jpg", c, {shard, 84, 90}, [](Canvas& state) {
            const Scope afar = atBracket(state);
            shardInBracket(state);
        });
    // Built on the picture with the shard already in place, because the light appears along with
    // it and its area covers the bracket too.
    out.patch("images/objects/obj_forest_3_light.jpg", placed, {365, 372, 600, 410}, [&](Canvas& state) {
        for (const auto& [width, amount] : {std::pair{46.0, 0.3}, {16.0, 0.6}, {5.0, 1.0}}) {
            // Three passes, each narrower and stronger, give a soft ray with a bright core. The
            // widest goes from 27.6 at the shard to 46 at the pipe.
            wash(state, ribbon({shard, pipe}, width * 0.6, width), width * 0.45, rgb(0xfff8d0), amount);
        }
        for (const Point end : {shard, pipe}) glow(state, end, 76, rgb(0xfff4c0), 0.9);
        fill(state, star(shard, 44, 4, 4), white, 0.9);
    });
    out.patch("images/items/item_mandrake.jpg", c, {770, 527, 150, 140}, [](Canvas& state) {
        paintMandrakeLeaves(
            state, {.centre = {770, 560}, .size = 160, .light = grey(1.15), .shadow = ItemPlacement::none});
    });
    out.review("forest_3", {{550, 260, 195, 250}, {122, 500, 160, 160}});
}

void paintBracket(Output& out) {
    Canvas c = forestCanvas(470);
    forestDepths(c, 800, 17);
    canopy(c, 130);
    undergrowth(c, {512, 680, 1024, 160}, 24);
    // Softens the distant forest alone: the trunk, the ivy and the bracket are painted afterwards
    // and stay sharp.
    blur(c, 4);
    bough(c, {{430, 900}, {440, 400}, {410, -120}}, 370, 330, tones::forestBark * grey(1.25), 0, 0.35);
    ivySpray(c, {{330, 790}, {290, 520}, {330, 280}, {280, 20}}, 80);
    drawRaised(c, bracketFace(), 10);
    shaft(c, {{860, -20}, {1000, -20}, {640, 520}, {470, 460}}, 26, sunbeam, 0.36);
    sunSpecks(c, {740, 300, 500, 500}, 40, sunbeam);
    out.background("images/scenes/scene_forest_3_bracket.jpg", c);
    // No change of coordinates is needed here, since the shard is described in those of this view.
    out.patch("images/objects/obj_forest_3_bracket_shard.jpg", c, {shardCentre, 200, 220}, shardInBracket);
    out.review("forest_3_bracket", {{600, 370, 280, 430}});
}

// Ties each place's name to the function that paints it.
const Place entrance{"forest_1", paintEntrance}, hollow{"forest_2", paintHollowTree},
    clearing{"forest_3", paintSunlitClearing}, bracket{"forest_3_bracket", paintBracket};

}  // namespace
}  // namespace art
