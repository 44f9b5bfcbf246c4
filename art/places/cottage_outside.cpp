// Ottilie's thatched cottage, with the garden gate and the road on to the castle.
#include "kit/nature.hpp"

namespace art {
namespace {

// Shared by the shutters, the closed door and the open leaf, so the door keeps its colour whether
// shut or open.
constexpr Ramp tealPaint{0x14282a, 0x24504e, 0x437a6e, 0x86ac90};
// The stone surround, the doorway outline and the hinge position are all measured from this. The
// step in frontGarden and the 1.2 wide open leaf have their own numbers and must be changed with
// it.
constexpr double doorHalfWidth = 0.63;

// Wall coordinates used by the house painters: x = 0 is the middle of the door and y = 0 the foot
// of the wall. The first axis has a length of about 1 (0.966² + 0.259²), so distances along the
// wall are world units.
Plane frontOf(const Canvas& c) {
    return c.view.plane({-0.98, 0, 7.5}, {0.966, 0, 0.259}, {0, 1, 0});
}

// Painted from far to near, since later strokes cover earlier ones: sky, hills, castle, woods and
// fields, then the meadow, the tracks on it and the nearest oak.
void distance(Canvas& c) {
    summerSky(c, 360, 4);
    valley(c, 345, 3);
    hill(c, {{740, 362}, {840, 326}, {915, 306}, {975, 318}, {1040, 335}}, rgb(0x9cb48c), rgb(0xa4b870));
    distantCastle(c, {912, 310}, 92, 0.42);
    woodland(c, {{835, 332}, {900, 322}, {940, 324}, {1030, 338}}, 20, 0.45);
    farmland(c, {{480, 372}, {700, 360}, {830, 356}, {930, 364}, {1040, 350}}, 0.2, 24);
    meadow(c, below(c, {{0, 400}, {600, 398}, {800, 388}, {900, 396}, {1030, 385}}));
    track(c,
          pathAlong(c, {{918, 392}, {902, 404}, {918, 428}, {888, 470}, {890, 540}, {850, 640}, {780, 800}},
                    1.25));
    track(c, loop({{470, 800},
                   {545, 690},
                   {500, 640},
                   {330, 590},
                   {470, 572},
                   {570, 585},
                   {630, 536},
                   {720, 538},
                   {790, 575},
                   {900, 560},
                   {980, 680},
                   {1000, 800}}));
    grass(c, box(520, 400, 1024, 550));
    oakTree(c, {1020, 425}, 130, hazed(tones::leaf, 0.1));
}

// Leaves go down both before and after the boughs, so the branches seem to pass through the crown
// instead of lying on top of it.
void appleTree(Canvas& c) {
    foliage(c, {120, 50}, 200, 110, 9, hazed(tones::darkLeaf, 0.1));
    foliage(c, {610, 335}, 70, 70, 5, hazed(tones::leaf, 0.2));
    foliage(c, {710, 100}, 140, 80, 8, hazed(tones::darkLeaf, 0.06), 0.8);
    bough(c, {{772, 325}, {735, 298}, {683, 290}, {640, 268}}, 16, 4);
    bough(c, {{786, 210}, {750, 230}, {705, 218}, {590, 222}}, 10, 3);
    bough(c, {{770, 290}, {790, 200}, {795, 130}, {830, 70}}, 24, 7);
    bough(c, {{778, 490}, {768, 400}, {778, 320}, {755, 245}, {722, 185}, {690, 140}, {650, 70}}, 46, 9,
          tones::bark, 0.4);
    for (const Point mass : Outline{{600, 95}, {690, 45}, {800, 55}, {665, 135}, {755, 112}, {835, 125}}) {
        foliage(c, mass, 54, 36, 8);
        for (int i = 0; i < 7; ++i) {
            // The random offset is stretched to suit the wide, low leaf mass: a draw of (0.5,
            // -0.5) puts the fruit 25 right of the centre and 15 above it.
            cushion(c, circle(mass + c.random.inDisc() * Point{50, 30}, 3.8), 3, petals::poppy);
        }
    }
    for (const Point spray : Outline{{660, 222}, {634, 268}, {680, 282}, {600, 214}, {812, 176}, {705, 166}})
        foliage(c, spray, 22, 12, 7);
}

void gardenGate(Canvas& c) {
    hedgerow(c, {{590, 440}, {750, 440}}, 1.1, hazed(tones::leaf, 0.1));
    track(c, pathAlong(c, {{682, 442}, {660, 470}, {668, 552}}, 0.75));
    // Pointers are used because C++ has no arrays of references.
    const Ramp* const colours[] = {&petals::violet, &petals::buttercup, &petals::rose};
    for (int i = 0; i < 10; ++i) {
        // Odd bushes go right of the path and even ones left, each 7 lower than the last, so
        // nearer bushes overlap farther ones: i = 0 stands at (630, 452), i = 1 at (714, 459). The
        // two sides also draw apart by 2 a step as the path widens.
        floweringBush(c, {i % 2 ? 712 + i * 2 : 630 - i * 2, 452 + i * 7}, 44, 28 + i, *colours[i % 3]);
    }
    fieldWall(c, {540, 546}, {596, 545}, 0.85);
    fieldWall(c, {734, 544}, {812, 541}, 0.75);
    picketFence(c, {600, 543}, {636, 516}, 0.95);
    // Runs from the left foot over the top to the right foot; the loop below follows the same
    // outline, so the roses move with the wood.
    const Outline bower{{595, 550}, {594, 460}, {598, 385}, {626, 343}, {664, 332},
                        {704, 345}, {730, 385}, {734, 460}, {734, 547}};
    limb(c, bower, 9, 9, tones::oak);
    // Starts and stops short of the ends, so the feet of the arch stay bare.
    for (double t = 0.1; t < 0.92; t += 0.035) {
        // One jittered point serves both leaves and blossoms, which keeps each cluster of roses on
        // its own greenery.
        const Point p = along(bower, t) + c.random.inDisc() * 5;
        foliage(c, p, 12, 11, 6);
        blossoms(c, p, 15, 13, 4, 4.4, petals::rose);
    }
}

// Everything is measured in wall units on the given plane. The glass goes first, then the frame,
// shutters and flower box over its edges.
void window(Canvas& c, const Plane& front) {
    constexpr Ramp glass{0x141c24, 0x2c4450, 0x6c98a8, 0xdce8d8};
    constexpr double left = -2.32, right = -1.55, sill = 1.15, head = 1.92;
    paint(c, front(box(left, sill, right, head)), [&](Point onCanvas) {
        // The canvas point is taken back to wall units, then onto two slanting axes, which makes
        // the panes diamonds. For p = (-2, 1.5) the lattice is (-6.65, -21.35).
        const Point p = front.local(onCanvas), lattice{(p.x + p.y * 0.7) * 7, (p.x - p.y * 0.7) * 7};
        if (fraction(lattice.x) < 0.13 || fraction(lattice.y) < 0.13) return rgb(0x1c1a18);
        // The whole parts of the lattice name the pane, so one hash value tints all of it evenly;
        // (-6.65, -21.35) belongs to pane (-7, -22). The second term grows downwards, from 0 at
        // the head to 0.385 at the sill.
        return glass(hash(floorToInt(lattice.x), floorToInt(lattice.y)) * 0.45 + (head - p.y) * 0.5);
    });
    for (const double x : {left, (left + right) / 2, right})
        beam(c, front, {x, sill}, {x, head}, 0.06, 0.05, tones::oak);
    for (const double y : {sill, head})
        beam(c, front, {left - 0.08, y}, {right + 0.08, y}, 0.09, 0.07, tones::oak);
    // Each value is a shutter's left edge. The left one ends at -2.37 and the right one starts at
    // -1.5, so both overlap the ends of the frame rails by 0.03.
    for (const double x : {-2.72, -1.5}) {
        block(c, front, box(x, 1.12, x + 0.35, 1.95), 0.04, planks(0.12, tealPaint));
        // The straps lie on a plane moved out by 0.04, the thickness of the shutter, so they sit
        // on its outer face.
        for (const double y : {1.27, 1.8})
            beam(c, front.out(0.04), {x, y}, {x + 0.35, y}, 0.06, 0.015, tealPaint);
    }
    block(c, front, box(-2.38, 0.88, -1.45, 1.08), 0.2, planks(0.1, tones::oak, false));
    // The plants are anchored just above the box top at 1.08 and follow the wall, but their sizes
    // are in canvas units and do not scale with it.
    foliage(c, front(-1.98, 1.1), 58, 11, 7);
    blossoms(c, front(-1.98, 1.14), 60, 15, 44, 4.6, petals::rose);
}

// Built up in the order plaster, stone base, timbers, window and door surround, with the dappled
// light last so that it falls across them all.
void walls(Canvas& c) {
    const Plane front = frontOf(c);
    face(c, front, box(-3.4, 0, 1.35, 2.8), plaster());
    block(c, front, box(-3.4, 0, 1.37, 0.85), 0.04, masonry(0.38, 0.2, tones::honeyStone, 0.08));
    for (const double x : {-2.9, -1.02, 1.28}) beam(c, front, {x, 0.86}, {x, 2.7}, 0.15, 0.05, tones::oak);
    beam(c, front, {1.25, 1.7}, {0.8, 2.4}, 0.11, 0.04, tones::oak);
    // The lower rail stops beside the door, while the upper one can run the full width because it
    // passes above the arch, whose top is at 1.5 + 0.46 = 1.96.
    beam(c, front, {-3.4, 0.9}, {-0.8, 0.9}, 0.13, 0.07, tones::oak);
    beam(c, front, {-3.4, 2.25}, {1.35, 2.35}, 0.14, 0.06, tones::oak);
    window(c, front);
    // The 1.5 and 0.46 must match those in doorway(), or the stones will not follow the opening.
    archStones(c, front, -doorHalfWidth, doorHalfWidth, 1.5, 0.46, 0.22, tones::honeyStone);
    dapple(c, {{0, 280}, {250, 290}, {170, 470}, {0, 610}}, 40, {46, 26}, 0.5);
}

// Must be painted before the thatch, which then covers the foot of the stack. It stands at depth
// 8.5, behind the front wall.
void chimney(Canvas& c) {
    const Plane stack = c.view.wallAt(8.5);
    block(c, stack, box(-3.2, 3.9, -2.58, 4.7), 0.4, masonry(0.26, 0.14, tones::honeyStone, 0.05));
    block(c, stack, box(-3.25, 4.62, -2.52, 4.75), 0.45, rock(tones::honeyStone));
    // The smoke bends because the sideways step grows with the square of i while the rise is even:
    // puff 0 is at (200, 18) with size 22, puff 10 at (250, -2) with size 42.
    for (int i = 0; i < 14; ++i) glow(c, {200 + i * i * 0.5, 18 - i * 2}, 22 + i * 2, rgb(0xd8dce4), 0.2);
}

void dormer(Canvas& c) {
    const Outline brow =
        curve({{135, 226}, {170, 208}, {200, 178}, {232, 170}, {264, 182}, {292, 212}, {325, 228}});
    // Parallel to the front wall but set back: at x = -2.35 the wall is at a depth of about 7.13,
    // the pane at 7.55.
    const Plane pane = c.view.plane({-2.35, 0, 7.55}, frontOf(c).u, {0, 1, 0});
    fill(c, brow, rgb(0x2a1a10));
    shadow(c, moved(brow, {-14, 8}), 12, 0.5);
    face(c, pane, arch(-0.3, 0.3, 3.05, 0.2, 2.88), metal({0x1c2830, 0x40626e, 0x9cbcbc}));
    for (const double x : {-0.3, 0.0, 0.3}) beam(c, pane, {x, 2.88}, {x, 3.22}, 0.05, 0.02, tones::oak);
    beam(c, pane, {-0.42, 2.86}, {0.42, 2.86}, 0.07, 0.06, tones::oak);
    // The brow thatch comes last, above the same curve that shaped the dark recess, so changing
    // that curve moves both.
    thatch(c, moved(brow, {3, -34}), moved(brow, {0, -4}), 0.05);
}

// Order matters here: the eave shadow falls on the painted wall, the chimney goes behind the
// thatch, and the dormer and ivy go over it. The dormer would be buried if it came before the main
// slope.
void roof(Canvas& c) {
    const Outline eave = curve(
        {{-30, 268}, {110, 276}, {250, 276}, {330, 258}, {400, 246}, {475, 262}, {545, 284}, {598, 286}});
    const Outline ridge =
        curve({{-20, 76}, {110, 88}, {210, 96}, {290, 99}, {360, 100}, {420, 98}, {470, 96}, {505, 100}});
    shadow(c, join(moved(eave, {-36, -5}), moved(eave, {-36, 52})), 9, 0.72, rgb(0x4a4668));
    chimney(c);
    thatch(c, curve({{480, 110}, {505, 102}, {545, 135}, {598, 207}}),
           curve({{520, 280}, {570, 290}, {600, 284}, {622, 262}}), 0.14);
    thatch(c, moved(eave, {0, -6}), moved(eave, {-4, 16}), -0.36);
    thatch(c, ridge, moved(eave, {0, -6}));
    thatchRidge(c, ridge);
    dormer(c);
    dapple(c, {{0, 60}, {200, 80}, {110, 280}, {0, 290}}, 50, {55, 28}, 0.6);
    ivy(c, {{20, 600}, {14, 440}, {36, 300}, {70, 200}}, 90, 11);
    ivy(c, {{552, 545}, {538, 420}, {548, 300}}, 44, 8);
    blossoms(c, {545, 420}, 16, 110, 36, 3.6, petals::daisy);
}

void frontGarden(Canvas& c) {
    shadow(c, {{0, 560}, {560, 545}, {560, 572}, {0, 622}}, 9, 0.45);
    grass(c, below(c, {{0, 602}, {300, 582}, {540, 562}, {740, 548}, {1024, 546}}));
    // The step is centred on the door and reaches 0.17 past it on each side. Its top, at 0.06, is
    // where doorway() begins.
    block(c, frontOf(c), box(-0.8, -0.06, 0.8, 0.06), 0.42, rock(tones::honeyStone, 4));
    steppingStones(
        c, {{668, 564}, {640, 590}, {425, 600}, {548, 606}, {490, 614}, {625, 622}, {560, 638}, {635, 664}},
        0.2);
    for (int i = 0; i < 12; ++i) {
        flowerSpire(c, {20 + i * 21, c.random(590, 606)}, c.random(90, 150),
                    i % 2 ? petals::violet : petals::rose);
    }
    for (const double x : {20, 100, 170, 240}) {
        // The bushes climb slightly to the right with the edge of the lawn: x = 20 gives y =
        // 620.6, x = 240 gives 605.2.
        floweringBush(c, {x, 622 - x * 0.07}, 90, 48, x < 150 ? petals::daisy : petals::buttercup);
    }
    floweringBush(c, {556, 572}, 56, 42, petals::buttercup);
    floweringBush(c, {778, 556}, 64, 42, petals::cornflower);
    railFence(c, {{930, 404}, {946, 422}, {950, 448}, {962, 480}, {994, 524}, {1056, 584}}, 0.8);
    for (const Point drift : Outline{{330, 665}, {440, 700}, {1000, 590}}) {
        wildflowers(c, {drift, 170, 60}, 30, petals::daisy);
        wildflowers(c, {drift, 190, 70}, 14, petals::buttercup);
    }
}

void foreground(Canvas& c) {
    dapple(c, {{0, 660}, {400, 680}, {700, 720}, {1024, 640}, {1024, 790}, {0, 790}}, 40, {95, 17}, 0.6);
    dapple(c, oval({730, 575}, 130, 20), 16, {40, 7}, 0.5);
    foliage(c, {40, 745}, 130, 55, 16, tones::darkLeaf);
    for (int i = 0; i < 5; ++i)
        flowerSpire(c, {25 + i * 38, 800}, c.random(150, 215), i % 2 ? petals::violet : petals::rose);
    for (const Point foot : Outline{{270, 795}, {130, 810}, {1030, 790}}) fern(c, foot, 120);
    leafyBranch(c, {{1050, -10}, {990, 30}, {915, 46}}, 9, 15, tones::darkLeaf);
    butterfly(c, {300, 630}, 7, petals::buttercup);
}

// In wall units, not canvas points; callers pass it through frontOf. The closed door, the arch
// shade and the clip for the open door all use it, so they cover the same opening.
Outline doorway() {
    return arch(-doorHalfWidth, doorHalfWidth, 1.5, 0.46, 0.06);
}

void shadeUnderArch(Canvas& c) {
    const Outline hole = frontOf(c)(doorway());
    glaze(c, hole, [&](Point p, Colour under) {
        // A point stays lit if the spot 9 right and 17 up from it is still in the opening.
        // Otherwise it is darkened, which leaves a band of shade along the top and right edges.
        // Blue is reduced least, so the shade looks cool.
        return inside(hole, p + Point{9, -17}) ? under : under * Colour{0.45, 0.48, 0.6};
    });
}

// Painted over the finished picture, closed door included. The clip keeps the room inside the
// doorway, and each Scope must stay a named variable to last until the end of the function.
void openDoor(Canvas& c) {
    const Plane front = frontOf(c);
    const Scope within = c.clipped(front(doorway()));
    const Scope firelight = c.lit({0.2, 0.15, 0.14}, {{{0.2, 1.2, 9}, {1.7, 1.05, 0.5}, 1.6}});
    face(c, c.view.ground(), box(-3, 7, 1, 11), planks(0.2, tones::oak));
    // The floor runs on to depth 11, so the back wall at 10.6 has to be painted after it to cover
    // the excess.
    face(c, c.view.wallAt(10.6), box(-3, 0, 1, 3), plaster());
    for (const double x : {-1.5, -0.7}) beam(c, c.view.wallAt(10.6), {x, 0}, {x, 3}, 0.14, 0.05, tones::oak);
    face(c, c.view.ground(), oval({-0.8, 9}, 0.6, 0.7), cloth(tones::crimson));
    const Scope daylight = c.lit({0.42, 0.42, 0.46}, {});
    // The leaf hangs from the left jamb and its width runs mainly into the room: each unit goes 1
    // deeper and 0.2 to the right.
    plankDoor(c, c.view.plane(front.at({-doorHalfWidth, 0}), {0.2, 0, 1}, {0, 1, 0}),
              arch(0, 1.2, 1.5, 0.4, 0.06), 0, 1.2, tealPaint * grey(1.5));
    // The room has covered the shade painted with the closed door, so it is laid again.
    shadeUnderArch(c);
}

void paintCottageOutside(Output& out) {
    Canvas c = afternoonCanvas(376);
    int seed = 0;
    // The list order is the painting order, far to near. The roof needs the walls beneath it, and
    // the garden hides the foot of the house.
    for (const auto layer : {distance, appleTree, gardenGate, walls, roof, frontGarden, foreground}) {
        // Each layer gets its own seed, 1 to 7, so changing the random draws in one leaves the
        // others as they were. Inserting a layer shifts the seeds of those after it.
        const Scope seeded = c.seeded(++seed);
        layer(c);
    }
    plankDoor(c, frontOf(c), doorway(), -doorHalfWidth, doorHalfWidth, tealPaint);
    shadeUnderArch(c);
    sunRays(c, {1080, 20}, {560, 640});
    out.background("images/scenes/scene_cottage_outside.jpg", c);
    out.patch("images/objects/obj_cottage_door_open.jpg", c, {394, 445, 180, 270}, openDoor);
    out.review("cottage_outside", {{890, 420, 250, 250}, {400, 440, 200, 250}, {650, 440, 200, 250}});
}

const Place cottageOutside{"cottage_outside", paintCottageOutside};

}  // namespace
}  // namespace art
