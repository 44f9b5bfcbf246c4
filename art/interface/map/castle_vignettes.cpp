/*
 * Paints a small picture of a castle place, chosen by its map key, out of simple shapes.
 * castleVignette deals with the gate, balconies, maze and mirror scenes and sends four keys that
 * share a rock-roofed room to dungeon; a key it has no case for goes on to grounds and from there
 * to keep, which draws nothing if it has none either. Pictures are layered from back to front,
 * because a later shape covers an earlier one. The y axis points down, and furniture is drawn
 * upwards from its origin, so f.at({x, y}) gives the spot where a piece stands.
 */
#include "interface/map/miniatures.hpp"
#include "items/figures.hpp"
#include "puzzles/dot_grid.hpp"
#include "puzzles/lion_shelf.hpp"

namespace art::model::miniature {
namespace {

void yard(const Figurine& f, const Finish& ground) {
    f.solid(rounded({0, 46}, 236, 92, 16), ground, 3);
    battlement(f.at({0, 18}), 220, 76);
}

// Two battlements share the foot line y 58, and the turrets stand at 62 to come out in front. The
// water reaches from 72 - 26 = 46 to 98; the oak bridge starts at the wall's foot and ends at 98
// too, so it spans the water that is in sight.
void gate(const Figurine& f) {
    f.solid(ellipse({0, 72}, 122, 26), finish::glazed(0x4898b8), 4);
    battlement(f.at({0, 58}), 200, 84);
    battlement(f.at({0, 58}), 96, 122);
    for (const double x : {-62.0, 62.0}) turret(f.at({x, 62}), 22, 104);
    grating(f.at({0, 58}, 1.1));
    f.solid("M -22 58 L 22 58 28 98 -28 98 Z", finish::oak, 2);
}

void fountain(const Figurine& f) {
    f.solid(ellipse({0, 0}, 44, 17), marbleWall, 4);
    f.hollow(ellipse({0, -3}, 36, 11), finish::turquoise, 3);
    f.turned("M 18 -34 L 4 -24 6 -3", finish::ivory);
    f.line("M 0 -34 C 2 -60 26 -50 26 -6 M 0 -34 C -2 -60 -26 -50 -26 -6", 2.2, 0xe0f8ff, 0.9);
}

void target(const Figurine& f) {
    f.rod("M 0 -40 L -20 0 M 0 -40 L 20 0", 5, 5, finish::oak);
    f.solid(disc({0, -44}, 30), thatch, 4);
    // Rings go from large to small, as a later disc hides the middle of the one before: radii 25,
    // 19, 13 and 7 for the four colours. A fifth colour would get radius 1 and a sixth a negative
    // one, so a longer list needs a smaller step.
    double radius = 25;
    for (const uint32_t ring : {0xf4ecd8, 0x3868b0, 0xc83030, 0xf8d040}) {
        f.wash(disc({0, -44}, radius), ring);
        radius -= 6;
    }
}

void knight(const Figurine& f) {
    f.solid(upright(40, 9), marbleWall, 2);
    f.rod("M -7 -46 L -8 -12 M 7 -46 L 8 -12 M -17 -72 L -20 -48 M 17 -72 L 22 -52", 11, 8, finish::steel);
    f.turned("~ 8 -80 15 -72 10 -52 14 -42", finish::steel);
    f.solid(leafShape({0, -94}, {16, -108}, 5), finish::crimson, 3);
    f.ball({0, -88}, 10, finish::steel);
    f.line("M -7 -88 L 7 -88", 2, black);
    f.rod("M 25 -8 L 25 -112", 3, 1.5, finish::steel);
}

void throne(const Figurine& f) {
    f.chiselled(upright(96, 12), marbleWall, 3);
    f.solid("M -26 -12 L -26 -86 -14 -82 0 -104 14 -82 26 -86 26 -12 Z", finish::gold, 4);
    f.at({0, -36}).solid(archway(34, 48), finish::crimson, 8);
    f.solid(rounded({0, -34}, 46, 14, 5), finish::crimson, 6);
    for (const double x : {-27.0, 27.0}) f.rod(segment({x, -48}, {x, -14}), 8, 6, finish::gold);
}

void cauldron(const Figurine& f) {
    f.rod("M -40 0 L 0 -92 M 40 0 L 0 -92 M 0 -90 L 0 -50", 3, 3, finish::iron);
    f.turned("~ 26 -52 32 -34 24 -14 6 -8", finish::iron);
    f.solid(ellipse({0, -52}, 28, 7), finish::iron, 2);
    f.solid(ellipse({0, -52}, 23, 4.6), finish::emerald, 2);
}

void flasks(const Figurine& f) {
    double x = -30;
    for (const Finish& liquid : {finish::ruby, finish::amber, finish::emerald, finish::sapphire}) {
        f.rod(segment({x, -30}, {x, -10}), 5, 5, finish::ice);
        f.ball({x, -8}, 8.6, liquid);
        x += 20;
    }
}

// Shared by two rooms, which differ in wall and glass alone. The railing is fitted by numbers:
// balusters are 54 * 0.5 = 27 high from y 39, so they end at 12, right under the rail at 11.
// Changing their height or scale means moving the rail.
void balcony(const Figurine& f, const Finish& wall, const Finish& glass) {
    battlement(f.at({0, 94}), 190, 186, wall);
    window(f.at({-10, 40}, 2.1), glass);
    f.turned("M 78 38 L 78 48 56 58 20 84", marbleWall);
    for (int baluster = -3; baluster <= 3; ++baluster) column(f.at({baluster * 22, 39}, 0.5), 54);
    f.rod("M -76 11 L 76 11", 7, 7, finish::ivory);
    for (int clump = 0; clump < 7; ++clump) flowers(f.at({82 + clump % 2 * 9, 96 - clump * 26}), 0xf8c0e0);
}

void hedgeMaze(const Figurine& f) {
    f.solid(rounded({0, 0}, 228, 184, 6), plaster, 3);
    // One path holds the outer hedge and the inner walls. The outer hedge is in two halves that
    // stop at y -22 and 22 on both sides, x -108 and 108, and these gaps are the ways in; a new
    // wall must keep clear of them.
    f.rod(
        "M 108 -22 L 108 -86 -108 -86 -108 -22 M 108 22 L 108 86 -108 86 -108 22 M -72 50 L -72 -50 -20 -50 "
        "M 18 -86 L 18 -50 72 -50 72 18 M -36 86 L -36 50 M 0 50 L 108 50 M 36 50 L 36 -16 -36 -16 -36 16 0 "
        "16",
        17, 17, oakLeaves);
}

void temple(const Figurine& f) {
    for (const double x : {-98.0, 98.0}) bush(f.at({x, 60}, 1.1));
    f.at({0, 62}).solid(upright(140, 96), greyWall, 2);
    door(f.at({0, 62}, 1.05));
    for (const double x : {-66.0, -38.0, 38.0, 66.0}) column(f.at({x, 62}), 96);
    // The wall and columns rise 96 from y 62, to -34. The gable's lower edge is at -32, so it
    // overlaps their tops by two units and must come after them.
    f.chiselled("M -88 -32 L -88 -42 0 -88 88 -42 88 -32 Z", marbleWall, 6);
    f.chiselled(star({0, -56}, 15, 7, 8), finish::gold, 5);
    for (const int step : {0, 1})
        f.at({0, 72 + step * 10}).chiselled(upright(164 + step * 18, 10), finish::ivory, 3);
}

void mirrorRoom(const Figurine& f) {
    room(f, duskWall, finish::slate);
    f.glow({-48, -14}, 62, 0x80fff0, 0.5);
    f.solid(ellipse({-48, -14}, 28, 46), finish::gold, 4);
    f.solid(ellipse({-48, -14}, 21, 39), finish::ice, 16);
    bookcase(f.at({56, 26}));
    f.solid(ellipse({12, 58}, 58, 19), marbleWall, 4);
    // around(angle, 1) gives a unit vector, and multiplying it by {42, 12} flattens the circle
    // into an ellipse that fits the table top of 58 by 19. Five gems at 72 degrees close the full
    // turn; with another number of gems the step has to become 360 divided by that number.
    double angle = 0;
    for (const Finish& gem :
         {finish::ruby, finish::amber, finish::emerald, finish::sapphire, finish::amethyst}) {
        f.ball(Point{12, 54} + around(angle, 1) * Point{42, 12}, 6.5, gem);
        angle += 72;
    }
}

// Ground of the two mirror worlds. The ellipse goes on last, to cover the straight upper edge of
// the rock at y 30 and turn it into a surface; callers put their pieces on it at y 28 to 36.
void floatingIsland(const Figurine& f) {
    f.chiselled("M -108 30 L 108 30 78 62 44 70 8 104 -30 76 -70 66 Z", violetCrag, 14);
    f.solid(ellipse({0, 28}, 110, 25), finish::turquoise, 6);
}

void keep(const Figurine& f, dv::MapKey place) {
    using enum dv::MapKey;
    switch (place) {
        case mainHall1:
            room(f, honeyWall, flagstones);
            doorway(f.at({0, 25}, 1.1));
            banner(f.at({-58, -4}));
            rug(f.at({-16, 58}));
            return knight(f.at({60, 64}));
        case mainHall2:
            room(f, roseWall, flagstones);
            fireplace(f.at({-42, 27}));
            door(f.at({46, 25}));
            return rug(f.at({0, 60}), finish::midnight);
        case mainHall2Room:
            room(f, roseWall, flagstones);
            sconce(f.at({-52, -12}));
            f.hollow("M -70 50 L -30 50 -32 70 -78 70 Z", finish::slate, 3);
            return pedestal(f.at({22, 62}, 1.4), finish::amber);
        case throneRoom:
            room(f, honeyWall, marbleWall);
            for (const double x : {-62.0, 62.0}) banner(f.at({x, 0}, 1.1));
            rug(f.at({0, 66}, 0.9));
            return throne(f.at({0, 50}, 1.1));
        case thronePassage1:
            room(f, greyWall, flagstones);
            doorway(f.at({0, 25}, 1.2));
            // A slab from y -66 to -14 is laid over the doorway, whose dark opening goes from
            // about -51 to 25. It hides the upper part and leaves a gap of 39 units below, like a
            // stone door that is partly raised.
            f.at({0, -14}).chiselled(upright(60, 52), dankWall, 3);
            ladder(f.at({-66, 80}), 64);
            return crank(f.at({62, -6}, 0.45));
        case thronePassage2:
            room(f, greyWall, flagstones);
            doorway(f.at({0, 25}));
            sconce(f.at({-56, -10}));
            // Two rows of seven, using whole-number division: spike / 7 is the row, spike % 7 the
            // place in it. Spikes 0 to 6 stand at y 52 from x -78 to 66; 7 to 13 stand at y 74,
            // moved 12 to the right to fill the gaps of the row behind, and are drawn later
            // because they are nearer.
            for (int spike = 0; spike < 14; ++spike)
                f.at({spike % 7 * 24 - 78 + spike / 7 * 12, 52 + spike / 7 * 22})
                    .turned("M 0 -34 L 5 0", finish::steel);
            return;
        case thronePassageRoom:
            room(f, greyWall, flagstones);
            f.picture(dotTabletFace(), {-46, -24, 52, 58});
            chest(f.at({-52, 68}));
            return pedestal(f.at({34, 62}, 1.4), finish::emerald);
        case hallway1:
            room(f, honeyWall, flagstones);
            doorway(f.at({0, 25}, 1.1));
            for (const double x : {-62.0, 62.0}) door(f.at({x, 25}, 0.8));
            for (const double x : {-94.0, 94.0}) column(f.at({x, 72}), 140);
            return rug(f.at({0, 58}));
        case diningHall:
            room(f, roseWall, finish::oak);
            bookcase(f.at({58, 26}));
            for (const double x : {-58.0, -12.0}) window(f.at({x, -10}));
            table(f.at({-4, 74}), 156, finish::ivory);
            // These stand on the table as candles. Its foot is at y 74 and its top surface lies 38
            // to 24 units above that, y 36 to 50, so a base at 46 rests on it. The three are 44
            // apart around the table's centre at x -4.
            for (const double x : {-48.0, -4.0, 40.0}) sconce(f.at({x, 46}, 0.8));
            return;
        case kitchen:
            room(f, plaster, flagstones);
            fireplace(f.at({52, 27}));
            barrel(f.at({76, 76}));
            return cauldron(f.at({-34, 72}, 1.15));
        case bedroom:
            room(f, roseWall, finish::oak);
            window(f.at({56, 4}, 1.2));
            rug(f.at({48, 62}, 0.8), finish::midnight);
            bed(f.at({-38, 66}, 1.1), finish::crimson);
            f.rod("M -80 64 L -80 -46 M 4 64 L 4 -46", 5, 4, finish::darkWood);
            return f.solid("M -86 -56 L 10 -56 10 -34 Q -14 -26 -38 -38 Q -62 -26 -86 -34 Z", finish::crimson,
                           5);
        case bedroomHiddenRoom:
            room(f, dankWall, finish::oak);
            ladder(f.at({-64, 38}), 106);
            chest(f.at({68, 68}));
            return pedestal(f.at({2, 62}, 1.4), finish::ruby);
        case towerStairs:
            room(f, greyWall, flagstones);
            window(f.at({-52, -12}));
            return steps(f.at({-48, 72}, 1.1), 10, plaster);
        case towerRoom:
            room(f, greyWall, finish::oak);
            door(f.at({-56, 25}));
            window(f.at({60, -4}, 1.1));
            return pedestal(f.at({2, 64}, 1.4), finish::sapphire);
        case tower:
            room(f, greyWall, finish::oak, Roof::tiles);
            window(f.at({58, 4}, 1.3));
            table(f.at({-30, 62}), 112);
            // Lion numbers start at 1, hence lion + 1. The four stand at x -70, -44, -18 and 8,
            // with y 34 inside the table top, so the table has to be there first. The statue is
            // placed in its own area, which keeps its proportions, and the scale 0.21 does the
            // shrinking.
            for (int lion = 0; lion < 4; ++lion) {
                const Canvas statue = lionFigure(lion + 1);
                f.at({lion * 26 - 70, 34}, 0.21).picture(statue, statue.area());
            }
            return;
        default: return;
    }
}

// Expects one of the four keys that castleVignette sends here. The last branch has no test of its
// own, so alchemyRoom lands there, as would another key added to that list without a branch.
void dungeon(const Figurine& f, dv::MapKey place) {
    using enum dv::MapKey;
    room(f, dankWall, darkCrag, Roof::rock);
    if (place == dungeon1) {
        ladder(f.at({-46, 38}), 108);
        doorway(f.at({44, 25}, 1.1));
        sconce(f.at({-4, -12}));
        barrel(f.at({74, 76}));
    } else if (place == dungeon2) {
        grating(f.at({46, 25}, 1.2));
        f.at({-40, 64}).turned("~ 2 -116 13 -108 13 -92 24 -80 22 -50 28 0", finish::iron);
        for (const bool left : {true, false}) heartHalf(f.at({-40, -2}, 0.24), left);
    } else if (place == dungeonCell) {
        grating(f.at({-44, -22}, 0.6));
        f.engrave("M 30 -52 L 42 -32 34 -16 50 2 M 42 -32 L 62 -36 M 34 -16 L 18 -8", 2.4);
        hay(f.at({36, 66}, 1.3));
        table(f.at({-50, 62}, 0.8), 76);
    } else {
        bookcase(f.at({-58, 27}));
        f.solid(rounded({36, -34}, 72, 44, 2), finish::oak, 3);
        f.hollow(rounded({36, -34}, 62, 34, 0), finish::slate, 2);
        table(f.at({14, 74}), 124);
        flasks(f.at({14, 44}, 1.15));
    }
}

// A key without a case here goes on to keep, so a new case takes a place over even if keep has one
// for it.
void grounds(const Figurine& f, dv::MapKey place) {
    using enum dv::MapKey;
    switch (place) {
        case courtyard1:
            yard(f, flagstones);
            turret(f.at({-88, 24}), 21, 72);
            grating(f.at({-24, 19}, 0.9));
            door(f.at({40, 19}, 0.7));
            return tree(f.at({82, 76}, 0.9));
        case courtyard2:
            yard(f, flagstones);
            door(f.at({62, 19}, 0.9));
            banner(f.at({-72, 8}));
            return fountain(f.at({-8, 62}, 1.15));
        case archery:
            yard(f, turf);
            target(f.at({24, 66}, 1.3));
            return hay(f.at({-68, 70}));
        case garden:
            yard(f, turf);
            for (const double x : {-84.0, -44.0, 84.0}) bush(f.at({x, 28}, 1.4));
            column(f.at({12, 74}, 1.4), 32);
            sundialStyle(f.at({12, 17}, 0.38));
            for (const double x : {-62.0, 72.0}) flowers(f.at({x, 80}, 1.3), 0xf05070);
            return;
        case gatehouse:
            room(f, honeyWall, finish::oak);
            f.rod("M -58 -70 L -58 40 M 58 -70 L 58 40", 5, 5, finish::hose);
            f.rod("M -72 40 L 72 40", 20, 20, finish::oak);
            wheel(f.at({18, -32}, 0.8), finish::steel);
            return wheel(f.at({-8, 22}, 1.25), finish::bronze);
        case gatehouseTower:
            groundShadow(f.at({0, 96}), 60);
            f.turned("M 70 -22 L 70 8 54 26 58 96", honeyWall);
            battlement(f.at({0, 6}), 144, 46);
            window(f.at({0, 78}), finish::midnight);
            f.rod("M -30 -38 L -30 -100", 3, 3, finish::oak);
            return f.solid("M -29 -100 Q 0 -104 30 -88 Q 0 -84 -29 -72 Z", finish::crimson, 4);
        case gatehouseTowerTree:
            tree(f.at({0, 98}, 2.15));
            f.solid(rounded({0, 14}, 104, 9, 2), finish::paleWood, 2);
            return chest(f.at({0, 10}, 1.2));
        case stable:
            house(f.at({0, 70}), 200, 84, finish::oak, redTiles);
            for (const double x : {-60.0, 0.0, 60.0}) doorway(f.at({x, 70}));
            return hay(f.at({84, 86}, 0.9));
        case stableStall:
            room(f, finish::oak, thatch, Roof::straw);
            horseshoe(f.at({-34, -26}, 0.52, 180), finish::steel);
            fence(f.at({-84, 74}, 1.5), 3);
            return hay(f.at({42, 64}, 1.5));
        case towerWindow:
            f.turned("M 62 -62 L 66 98", greyWall);
            f.turned("~ 2 -108 34 -78 80 -58", slates);
            window(f.at({0, 4}), finish::midnight);
            window(f.at({0, 88}), finish::amber);
            return f.rod("~ 4 -12 24 16 22 60 28 92", 4, 4, finish::rope);
        default: return keep(f, place);
    }
}

}  // namespace

void castleVignette(const Figurine& f, dv::MapKey place) {
    using enum dv::MapKey;
    switch (place) {
        case vavideOutside: return gate(f);
        case dungeon1:
        case dungeon2:
        case dungeonCell:
        case alchemyRoom: return dungeon(f, place);
        case bedroomBalcony: return balcony(f, roseWall, finish::amber);
        case spellCastingRoomBalcony: return balcony(f, duskWall, finish::amethyst);
        case spellCastingRoom: return mirrorRoom(f);
        case maze: return hedgeMaze(f);
        case mazeTemple: return temple(f);
        case mazeTempleInside:
            room(f, marbleWall, finish::greenStone, Roof::tiles);
            // Eight tiles at 45 degrees make a closed ring of radius 22 around {0, -36}.
            // Neighbours are about 17 apart and their discs 14 wide, so they don't touch; a ninth
            // would fall on the first.
            for (int tile = 0; tile < 8; ++tile)
                f.solid(disc(Point{0, -36} + around(tile * 45, 22), 7), finish::turquoise, 3);
            for (const double x : {-70.0, 70.0}) column(f.at({x, 56}, 1.2), 104);
            return pedestal(f.at({0, 76}, 1.15), finish::amethyst);
        case mirrorWorld1:
            floatingIsland(f);
            f.chiselled("M -36 30 L -42 -44 -14 -84 22 -70 42 -30 34 30 Z", finish::ice, 10);
            crystals(f.at({-74, 34}, 1.1), finish::amethyst);
            return crystals(f.at({74, 36}, 0.9), finish::amethyst);
        case mirrorWorld2:
            floatingIsland(f);
            tree(f.at({62, 28}, 1.2), paleLeaves);
            column(f.at({-36, 36}, 1.5), 40);
            // The column is 40 * 1.5 = 60 high from y 36, so its top is at -24 and the sparkle
            // hangs 24 units above it. Changing the column's height means moving the sparkle.
            return f.sparkle({-36, -48}, 26);
        default: return grounds(f, place);
    }
}

}  // namespace art::model::miniature
