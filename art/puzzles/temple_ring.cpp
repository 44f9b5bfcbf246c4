/*
 * Paints two linked puzzles: a ring of eight stones that light up and slide apart, and a board of
 * 25 crystals laid over a small carving of that ring. The carving lights its stones from the
 * ring's own solution, so clearing the board gives the ring's answer. One routine carves the
 * stones, in scene coordinates, for the tile pictures and for the shrunken carving. Stones,
 * bearings and solution entries share one order, and index 7 is special because it holds the hub.
 */
#include "puzzles/temple_ring.hpp"

#include "items/items.hpp"
#include "puzzles/close_up.hpp"
#include "tables/settings.hpp"

namespace art {
namespace {

// The two centres say both where a picture is cropped and where it is set down, so the artwork
// stays in place if one is changed. The slide must take the stone wholly outside ringRadius.
struct RingStone {
    Emblem sign;
    Point pictureCentre, glowCentre, slide;
};

// The order follows bearing(): index 0 lies at 112.5 degrees, just left of the bottom since y runs
// down, and the rest go clockwise. The last slide is about 319.5 long; less the hub's 92 that
// leaves 227.5, barely past the ring's 224.
constexpr std::array<RingStone, 8> stones{{
    {Emblem::drop, {430, 534}, {443, 531}, {-60, 140}},
    {Emblem::leaf, {365, 467}, {360, 451}, {-140, 80}},
    {Emblem::bird, {365, 305}, {360, 322}, {-140, -80}},
    {Emblem::sun, {432, 237}, {448, 242}, {-60, -140}},
    {Emblem::moon, {592, 238}, {570, 238}, {60, -140}},
    {Emblem::star, {659, 303}, {664, 315}, {140, -80}},
    {Emblem::fish, {658, 461}, {662, 438}, {140, 80}},
    {Emblem::flame, {547, 454}, {573, 535}, {110, 300}},
}};
constexpr Point ringCentre{512, 385};
// Any wider, and a stone that has slid away would still show.
constexpr double hubRadius = 92, ringRadius = 224;
constexpr Ramp amethyst{0x1c1030, 0x382858, 0x604888, 0x9880b8};
constexpr Colour turquoise = rgb(0x50f0e0);
constexpr Area boardArea{512, 377, 402, 402};

double bearing(int index) {
    return degrees(112.5 + 45 * index);
}

Point signCentre(int index) {
    return ringCentre + polar(bearing(index), 160);
}

// The gap is a length along the rim, not an angle, so a joint keeps its width from inside to
// outside: for 11, half shrinks by 0.104 at radius 106 and by 0.052 at 212. A negative gap widens
// the sector.
Outline sector(int index, double inner, double outer, double gap) {
    const auto rim = [&](double radius) {
        const double half = pi / 8 - gap / radius;
        return arc(ringCentre, radius, radius, bearing(index) - half, bearing(index) + half);
    };
    return join(rim(inner), rim(outer));
}

// The last stone carries the hub away with it.
void carveStone(Relief& r, int index, const Ramp& ramp) {
    const Stuff stone = stuff::stone(ramp, 0.7);
    // Reaches 1 under the hub and 4 past the ring, so that no seam shows; the mask over the scene
    // covers the outer excess.
    r.slab(sector(index, hubRadius - 1, ringRadius + 4, 0), stone, 14, 6);
    r.slab(sector(index, 106, 212, 11), stuff::stone(amethyst * grey(0.7), 0.5), 9);
    emboss(r, stones[index].sign, {signCentre(index), 68}, stone);
    if (index != 7) return;
    r.slab(circle(ringCentre, hubRadius), stone, 16, 6);
    wreath(r, ringCentre, 72, 18, stone);
    rosette(r, ringCentre, 56, stuff::brass());
    gem(r, ringCentre, 16, rgb(0x8838d0));
}

Canvas stonePicture(int index) {
    // Index 7 needs the larger picture because it must also hold the hub, 184 across.
    const double side = index == 7 ? 336 : 200;
    Relief r({stones[index].pictureCentre, side, side});
    carveStone(r, index, tones::templeStone);
    return r.lit();
}

void lightStone(Canvas& c, int index) {
    // The wash keeps just inside the carved panel, 108 to 210 within 106 to 212. The sign is
    // stamped last, or the glow would veil it.
    wash(c, sector(index, 108, 210, 12), 7, turquoise * 0.8, 0.75);
    glow(c, signCentre(index), 70, rgb(0xa0fff0), 1);
    stamp(c, stones[index].sign, {signCentre(index), 68}, white, rgb(0x108890));
}

Canvas hollow() {
    Relief r({ringCentre, 580, 580});
    const Stuff stone = stuff::stone(tones::templeStone);
    r.slab(roughened(circle(ringCentre, 286), 2, 30), stone, 34, 7);
    r.raise(ring(ringCentre, 236, 274), -4, 2);
    const Outline keys = resampled(circle(ringCentre, 255), 2 * pi * 255 / 44);
    for (size_t i = 0; i < 44; ++i) meander(r, keys.at(i), keys.at((i + 1) % 44), 32, stone);
    r.slab(circle(ringCentre, ringRadius), stuff::stone(tones::templeStone * grey(0.42)), -4, 1);
    r.slab(roundedBox({ringCentre.x, 506, 350, 26}, 5), stuff::stone(tones::templeStone * grey(0.7)), 14, 5);
    rosette(r, {ringCentre.x, 310}, 70, stuff::stone(tones::templeStone * grey(0.5)));
    return r.lit();
}

void paintRing(Output& out) {
    const std::string scene = "images/scenes/scene_maze_temple_inside_puzzle.jpg",
                      folder = "images/puzzles/maze_temple_inside/";
    const std::string mask = "images/objects/obj_maze_temple_inside_puzzle_mask.png";
    Canvas c = backdrop(stuff::enlarged(ashlar(0.7, 0.4, tones::templeStone * grey(0.8)), 340)).lit();
    drawRaised(c, hollow(), 12);
    creepingMoss(c, 1.1);
    ivySpray(c, {{-10, 20}, {90, 120}, {110, 330}, {60, 520}}, 76);
    ivySpray(c, {{1030, 300}, {950, 480}, {940, 680}, {820, 750}}, 60);
    // The light is applied before anything is cut from the scene, so that background, lever patch
    // and mask match.
    Ambience{.source = {420, 200}, .near = {1.2, 1.2, 1.05}}.light(c);
    out.background(scene, c);
    out.patch("images/items/item_lever.jpg", c, {537, 445, 270, 140}, [](Canvas& state) {
        paintItem(state, Item::lever, {.centre = {534, 474}, .size = 230, .turn = degrees(88)});
    });
    out.review("maze_temple_inside_puzzle_open");

    Outline reach;
    std::vector<Shown> solved{{scene}}, slid{{scene}};
    for (int i = 0; i < 8; ++i) {
        const std::string suffix = std::to_string(i + 1) + ".png";
        out.picture(folder + "tile_" + suffix, stonePicture(i));
        Canvas lit(Area{stones[i].glowCentre, 180, 180});
        lightStone(lit, i);
        out.picture(folder + "glow_" + suffix, lit);
        // Inserting at 1 + i keeps the tiles ahead of the glows: scene, tile 1, glow 1 becomes
        // scene, tile 1, tile 2, glow 1. If tiles were appended, a later one could cover its
        // neighbour's glow.
        solved.insert(solved.begin() + 1 + i, {folder + "tile_" + suffix, stones[i].pictureCentre});
        if (solutions::mazeTempleInside[i])
            solved.push_back({folder + "glow_" + suffix, stones[i].glowCentre});
        slid.push_back({folder + "tile_" + suffix, stones[i].pictureCentre + stones[i].slide});
        for (const Point p : sector(i, hubRadius, ringRadius + 10, -6)) reach.push_back(p + stones[i].slide);
    }
    // Wall cut from the finished scene, with a hole for the ring. It has to be listed last, so
    // that the stones slide out of sight beneath it.
    out.cutOut(mask, c, {512, 384, 820, 768}, withHole(convexHull(reach), circle(ringCentre, ringRadius)));
    solved.push_back({mask});
    slid.push_back({mask});
    out.review("maze_temple_inside_puzzle", {}, solved);
    out.review("maze_temple_inside_puzzle_slid", {}, slid);
}

std::vector<Point> lightCentres() {
    return gridAbout(boardArea.centre(), 5, 5, {80, 80});
}

// A turn of pi / 8 is half a side, which puts corners where the middles of sides were. Using it at
// both radii keeps corner i of a crystal's rim in line with corner i of its table.
Outline lightShape(Point centre, double radius) {
    return turned(polygon(centre, radius, 8), pi / 8, centre);
}

/// A cut crystal, whose facets take their tones from the ramp.
void crystal(Canvas& c, Point centre, const Ramp& ramp) {
    const Outline outer = lightShape(centre, 33), table = lightShape(centre, 18);
    fill(c, outer, ramp(0.4));
    for (size_t i = 0; i < 8; ++i) {
        const size_t next = (i + 1) % 8;
        // Compares the direction from the centre to the middle of the facet's outer edge with
        // light from the upper left. The result runs from -1 to 1, hence ramp values from 0.05 to
        // 0.85.
        const double facing = dot(unit(outer[i] + outer[next] - centre * 2), {-0.6, -0.8});
        fill(c, {outer[i], outer[next], table[next], table[i]}, ramp(0.45 + facing * 0.4));
    }
    gradient(c, table, centre + Point{26, 26}, centre - Point{20, 20}, ramp);
}

Canvas darkBoard() {
    Relief r(boardArea);
    r.slab(box(boardArea), stuff::stone(amethyst, 0.5), 10, 3);
    for (const Point at : lightCentres()) r.mount(lightShape(at, 39), stuff::steel(), 5, 3);
    for (const Point at : gridAbout(boardArea.centre(), 4, 4, {80, 80}))
        rosette(r, at, 11, stuff::steel(), 4);
    Canvas c = r.lit();
    for (const Point at : lightCentres()) crystal(c, at, {0x0c0818, 0x241840, 0x4c3c74});
    return c;
}

Canvas litCrystal() {
    Canvas c = Canvas::centred(80, 80);
    wash(c, circle({}, 34), 6, turquoise, 0.9);
    crystal(c, {}, {0x109ca8, 0x60f0e0, 0xf0fff8});
    return c;
}

Canvas patternNiche() {
    Relief r(boardArea.grown(59));
    const Stuff pale = stuff::stone({0x504868, 0x8880a4, 0xb8b4cc, 0xe0e0ec}, 0.6);
    r.slab(roughened(box(boardArea.grown(56)), 2, 30), pale, 24, 6);
    vineBorder(r, boardArea.grown(46), 36, pale);
    r.slab(box(boardArea), stuff::stone(amethyst * grey(0.7)), 2, 1);
    for (const Point corner : box(boardArea.grown(-34)))
        meander(r, corner - Point{17, 0}, corner + Point{17, 0}, 32, pale);
    // Maps ringCentre to the board's centre at a scale of 0.82. The stones' outer radius of 228
    // becomes 187, within the board's half width of 201, so the board can hide the whole pattern.
    const Transform smaller{boardArea.centre() - ringCentre * 0.82, {0.82, 0}, {0, 0.82}};
    {
        const Scope placed = r.pigment.transformed(smaller);
        for (int i = 0; i < 8; ++i) carveStone(r, i, tones::templeStone * Colour{0.85, 0.82, 1});
    }
    Canvas c = r.lit();
    for (int i = 0; i < 8; ++i) {
        // This must be the transform used for the carving, or the lights would miss their stones.
        const Scope placed = c.transformed(smaller);
        if (solutions::mazeTempleInside[i]) lightStone(c, i);
    }
    return c;
}

void crystalCluster(Canvas& c, Point root, double heading, double size) {
    // Seeding from the root lets a cluster come out the same on each run.
    const Scope own = c.seeded(int(root.x + root.y));
    glow(c, root, size * 1.5, turquoise, 0.3);
    for (int i = 0; i < 9; ++i) {
        const double reach = size * c.random(0.75, 1.1) * (1 - i * 0.06), half = reach * 0.12;
        const Scope placed = c.at(root + c.random.inDisc() * 16, 1, heading + c.random(-0.75, 0.75));
        const Ramp ramp = i % 3 ? Ramp{0x0c4858, 0x28a8b0, 0x98f0e4, 0xffffff}
                                : Ramp{0x301860, 0x7848c0, 0xc8a8f0, 0xffffff};
        const Outline whole{
            {0, -half * 0.7}, {reach * 0.8, -half}, {reach, 0}, {reach * 0.8, half}, {0, half * 0.7}};
        shadow(c, moved(whole, {-6, 8}), 10, 0.6, rgb(0x100828));
        paint(c, whole, [&](Point p) {
            // The value across runs from -1 to 1 over the crystal's width. The facet break at
            // -0.35 and the tip's start there, 0.86 - 0.07 * 0.35 = 0.835, are repeated by the
            // white edge drawn below, so change them together.
            const double across = p.y / half, tip = p.x > reach * (0.86 - 0.07 * std::abs(across)) ? 0.22 : 0;
            const double facet = across < -0.35 ? 0.26 : across < 0.4 ? 0.08 : -0.14;
            const Cell flaw = cellAt({p.x / 46 + p.y / 30 + i, p.y / 18});
            return ramp(p.x / reach * 0.5 + facet + tip + flaw.id * 0.14 + ease(0.05, 0, flaw.edge) * 0.07);
        });
        line(c, {{0, -half * 0.35}, {reach * 0.835, -half * 0.35}, {reach, 0}}, 1, white, 0.55);
        glow(c, {reach * 0.84, -half * 0.35}, 12, white, 0.6);
    }
}

void paintLights(Output& out) {
    const std::string scene = "images/scenes/scene_mirror_world_1_puzzle.jpg",
                      folder = "images/puzzles/mirror_world_1_light/";
    const Ambience twilight{{480, 300}, {1.1, 1.15, 1.35}, {0.55, 0.6, 0.95}};
    Canvas c = rockBackdrop(amethyst * grey(1.15)).lit();
    drawRaised(c, patternNiche(), 12);
    twilight.light(c);
    // The clusters come after the twilight, so they keep their own colours.
    crystalCluster(c, {90, 790}, -1.25, 340);
    crystalCluster(c, {950, 790}, -1.8, 280);
    crystalCluster(c, {30, -20}, 0.9, 220);
    crystalCluster(c, {1030, 300}, 3, 150);
    out.background(scene, c);
    out.photo("mirror_world_1", c, {boardArea.centre(), 700, 525});
    // The strip runs from y 0 to 176, which is exactly the board's top edge (377 - 402 / 2).
    out.cutOut(folder + "mask.jpg", c, {512, 88, 440, 176});
    out.review("mirror_world_1_puzzle_open");

    out.picture(folder + "puzzle.jpg", twilight(darkBoard()));
    out.picture(folder + "tile.png", litCrystal());
    std::vector<Shown> shown{{scene}, {folder + "puzzle.jpg", boardArea.centre()}};
    // Steps of 2 through rows of five light 13 crystals in a checkerboard.
    for (size_t i = 0; i < 25; i += 2) shown.push_back({folder + "tile.png", lightCentres()[i]});
    out.review("mirror_world_1_puzzle", {}, shown);
}

const Place ringPuzzle{"maze_temple_inside_puzzle", paintRing},
    lightsPuzzle{"mirror_world_1_puzzle", paintLights};

}  // namespace

Canvas templeRingFace(bool open) {
    Canvas c = hollow();
    for (int i = 0; !open && i < 8; ++i) draw(c, stonePicture(i));
    return c;
}

// Solved, the board is gone and the pattern lies bare. Otherwise the lit crystals are those of a
// default PuzzleStates, whose order must be that of lightCentres().
Canvas lightsBoardFace(bool solved) {
    Canvas c = patternNiche();
    if (solved) return c;
    draw(c, darkBoard());
    const std::vector<Point> centres = lightCentres();
    for (size_t i = 0; i < centres.size(); ++i) {
        if (dv::PuzzleStates{}.mirrorWorld1Lights[i]) draw(c, litCrystal(), {centres[i], 80, 80});
    }
    return c;
}

}  // namespace art
