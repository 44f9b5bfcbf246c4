/*
 * Paints the small pictures of places outside the castle, from bridge and church to mine and
 * windmill. countryVignette picks by map key: a scene with several parts has its own function, a
 * short one is laid out in its case, and a key without a case leaves the picture untouched.
 * Related places share a backdrop, such as cliff, forest or the room in millRoom, which is painted
 * before the pieces that tell them apart. As later shapes cover earlier ones, far things come
 * first and near ones last.
 */
#include "interface/map/miniatures.hpp"
#include "items/figures.hpp"

namespace art::model::miniature {
namespace {

void bridge(const Figurine& f) {
    tree(f.at({-88, -12}, 0.95));
    f.solid("M -66 62 Q -60 2 0 0 Q 60 2 66 62 L 36 62 C 32 22 -32 22 -36 62 Z", honeyWall, 4);
    f.rod("M -68 48 Q -56 -4 0 -6 Q 56 -4 68 48", 9, 9, plaster);
    for (const double x : {-68.0, 68.0}) column(f.at({x, 66}, 0.7), 48);
    flowers(f.at({92, -20}), 0xf8e060);
}

void cottage(const Figurine& f) {
    tree(f.at({82, 22}, 1.2));
    f.at({-52, -50}).solid(upright(18, 36), greyWall, 2);
    house(f.at({-20, 52}), 140, 66, plaster, thatch);
    door(f.at({6, 52}, 0.78));
    window(f.at({-52, 38}, 0.7));
    flowers(f.at({-78, 66}), 0xf070a0);
    fence(f.at({58, 62}), 4);
}

void cottageRoom(const Figurine& f) {
    room(f, plaster, finish::oak, Roof::straw);
    fireplace(f.at({48, 26}));
    f.solid(rounded({-44, -38}, 38, 30, 1), finish::gold, 3);
    f.gradient(rounded({-44, -38}, 30, 22, 0), {0, -48}, 0x78b0d8, {0, -28}, 0x60903c);
    bed(f.at({-46, 70}), finish::turquoise);
    rug(f.at({46, 60}, 0.75));
}

void cottageGarden(const Figurine& f) {
    tree(f.at({-80, -16}));
    fence(f.at({-48, -34}), 10);
    f.solid("M -84 -10 L 72 -10 92 62 -102 62 Z", earth, 4);
    // Plants 0 to 3 are flowers at y 16, x -66 to 54, in alternating colours; 4 to 7 are mandrakes
    // at y 50. plant % 4 gives the column and plant / 4, a whole-number division, the row.
    for (int plant = 0; plant < 8; ++plant) {
        const Figurine spot = f.at({plant % 4 * 40 - 66, 16 + plant / 4 * 34});
        plant < 4 ? flowers(spot, plant % 2 ? 0xf070a0 : 0xc0a0ff) : mandrakeLeaves(spot.at({0, 0}, 0.55));
    }
    f.at({92, 78}).turned("M 18 -34 L 18 -28 15 -27 11 0", finish::copper);
}

void dock(const Figurine& f) {
    for (const Point post : {Point{-22, 62}, Point{26, 62}, Point{-16, 6}, Point{20, 6}})
        f.rod(segment(post, post - Point{0, 30}), 7, 7, finish::darkWood);
    // Planks go from far to near, y -36 to 44, and widen from 36 to 36 + 8 * 2.4 = 55.2, which
    // makes the deck seem to run towards the viewer. The posts are already there, so the deck
    // hides the heads of the front pair, at y 32.
    for (int plank = 0; plank < 9; ++plank)
        f.solid(rounded({2, -36 + plank * 10}, 36 + plank * 2.4, 9, 1), finish::paleWood, 2);
    f.solid("M 40 22 L 102 18 Q 94 44 72 44 Q 48 44 40 22 Z", finish::redPaint, 5);
    f.hollow(ellipse({71, 21}, 30, 6), finish::oak, 3);
    f.sparkle({-62, 40}, 13);
    bush(f.at({-84, -22}));
}

void mineMouth(const Figurine& f) {
    f.chiselled("M -116 50 L -92 -26 -44 -82 14 -92 76 -48 116 50 Z", crag, 30);
    f.at({0, 50}).wash(upright(62, 72), 0x100a0c);
    f.rod("M -33 50 L -31 -24 M 33 50 L 31 -24 M -42 -25 L 42 -25", 10, 10, finish::oak);
    f.rod("M -10 46 L -22 88 M 10 46 L 22 88", 3, 3, finish::steel);
    sconce(f.at({-58, 14}));
    boulder(f.at({82, 72}));
}

void mineTunnel(const Figurine& f) {
    room(f, darkCrag, earth, Roof::rock);
    f.rod("M -72 30 L -70 -56 M 72 30 L 70 -56 M -82 -56 L 82 -56", 10, 10, finish::oak);
    f.rod("M -104 58 L 104 58 M -104 68 L 104 68", 3, 3, finish::steel);
    // This boulder is the cart's load. It comes before the cart body, which hides its lower part
    // from y 6 down; in the other order it would lie in front of the cart.
    boulder(f.at({0, 14}, 1.2), finish::charcoal);
    f.chiselled("M -44 6 L 44 6 34 52 -34 52 Z", finish::rust, 5);
    for (const double x : {-22.0, 22.0}) wheel(f.at({x, 56}, 0.38), finish::iron);
    sconce(f.at({-48, -8}));
}

void church(const Figurine& f) {
    pine(f.at({-102, 30}, 0.9));
    house(f.at({26, 66}), 130, 62, greyWall, slates);
    // The tower reaches from x -72 to -20 and the house, 130 wide, starts at 26 - 65 = -39, so the
    // two overlap. Drawing the tower later puts it in front. Its top is at 68 - 112 = -44, under
    // the spire's edge at -42.
    f.at({-46, 68}).solid(upright(52, 112), greyWall, 3);
    f.chiselled("M -78 -42 L -46 -104 -14 -42 Z", slates, 14);
    door(f.at({-46, 68}, 0.7));
    window(f.at({-46, 0}, 0.7), finish::midnight);
    for (const double x : {4.0, 34.0, 64.0}) window(f.at({x, 54}, 0.72), finish::amber);
}

void nave(const Figurine& f) {
    room(f, greyWall, flagstones, Roof::tiles);
    window(f.at({0, -4}, 1.3), finish::amber);
    window(f.at({-52, -8}), finish::ruby);
    window(f.at({52, -8}), finish::sapphire);
    table(f.at({0, 40}, 0.8), 64, finish::ivory);
    for (const Point pew : {Point{-52, 54}, Point{52, 54}, Point{-60, 76}, Point{60, 76}})
        f.at(pew).solid(upright(56, 16), finish::oak, 3);
}

void belfry(const Figurine& f) {
    room(f, greyWall, finish::oak, Roof::tiles);
    f.rod("M -98 -52 L 98 -52", 10, 10, finish::oak);
    // Bells shrink from scale 1.15 to 0.95 and 0.75 while x goes from -54 to 4 and 62. Rope and
    // bell are drawn through the same hung frame, so they scale together; the rope starts at 40,
    // inside the bell that ends at 48, and comes first so that the bell hides its upper end.
    for (int bell = 0; bell < 3; ++bell) {
        const Figurine hung = f.at({bell * 58 - 54, -48}, 1.15 - bell * 0.2);
        hung.rod("M 0 40 L 0 96", 2.6, 2.6, finish::rope);
        hung.turned("~ 2 0 13 6 17 28 23 42 28 48", finish::brass);
    }
}

void cemetery(const Figurine& f) {
    pine(f.at({96, -10}));
    fence(f.at({-96, -42}), 11);
    for (int grave = 0; grave < 8; ++grave) {
        // Row grave / 4 is 0 or 1 and moves the second row 16 to the right and 56 down. The angle
        // is worked out from the grave's number: a hash of 0.25 gives 0.25 * 16 - 8 = -4. Mound
        // and inscription go through stone as well, so they lean with it.
        const Figurine stone =
            f.at({grave % 4 * 48 - 84 + grave / 4 * 16, 2 + grave / 4 * 56}, 1, hash(grave, 2) * 16 - 8);
        stone.solid(ellipse({0, 5}, 17, 8), earth, 5);
        stone.solid(archway(25, 34 + grave % 3 * 4), finish::greenStone, 3);
        stone.engrave("M -6 -22 L 6 -22 M -6 -15 L 6 -15", 1.4);
    }
}

// Rock face with a grassy shelf whose height, ledge, callers need as well: both pass 36 and set
// their steps, arch and tent down at y 30 to 38. The turf is an ellipse around the ledge line, so
// it covers the straight upper edge of the shelf and has to follow it.
void cliff(const Figurine& f, double ledge) {
    f.chiselled(roughened(Shape("M -112 98 L -104 -20 -70 -92 112 -98 116 96 Z").merged(), 7, 22), crag, 16);
    f.engrave("M -80 -40 L -20 -48 40 -38 M -90 70 L -30 62 30 76 96 66 M 20 -70 L 90 -64", 1.6);
    f.at({0, ledge}).chiselled("M -100 0 L 104 0 84 28 20 40 -70 26 Z", darkCrag, 9);
    f.solid(ellipse({0, ledge}, 104, 15), turf, 6);
}

void cliffTop(const Figurine& f) {
    f.chiselled("M -112 4 L 108 4 116 98 -96 98 Z", crag, 16);
    f.solid(roughened(oval({0, -4}, 116, 42), 4, 20), turf, 8);
    tree(f.at({76, -14}, 0.9));
    steps(f.at({-4, 94}), 6, plaster);
    f.at({-58, 4}).solid(upright(26, 52), greyWall, 3);
    crank(f.at({-36, -22}, 0.5));
}

void hollowTree(const Figurine& f) {
    f.at({0, 84}).turned("~ 40 -130 36 -70 42 -20 70 0", finish::bark);
    for (const Point clump : {Point{-72, -22}, Point{72, -22}, Point{-30, -40}, Point{32, -40}})
        bush(f.at(clump, 1.9), forestLeaves);
    door(f.at({0, 82}));
    pine(f.at({-96, 84}, 0.8));
}

void forest(const Figurine& f) {
    for (const Point foot : {Point{-56, -10}, Point{58, -12}}) tree(f.at(foot, 1), forestLeaves);
    for (const Point foot : {Point{-96, 34}, Point{98, 40}}) pine(f.at(foot, 1.1));
}

void signpost(const Figurine& f) {
    groundShadow(f, 14);
    f.rod("M 0 0 L 0 -92", 8, 7, finish::oak);
    f.solid("M -22 -88 L 30 -88 42 -78 30 -68 -22 -68 Z", finish::paleWood, 2);
    f.solid("M 22 -62 L -30 -62 -42 -52 -30 -42 22 -42 Z", finish::paleWood, 2);
}

void millRoom(const Figurine& f, dv::MapKey place) {
    using enum dv::MapKey;
    // Cellar and basement share the underground look; other keys get plaster, oak and straw. The
    // last branch below has no test and serves windmillBasement, so a fifth mill key would get the
    // basement's ladder, grating and barrel too.
    const bool underground = place == windmillCellar || place == windmillBasement;
    room(f, underground ? greyWall : plaster, underground ? flagstones : finish::oak,
         underground ? Roof::rock : Roof::straw);
    if (place == windmillFloor1) {
        ladder(f.at({-66, 40}), 108);
        wheel(f.at({10, -30}), finish::paleWood);
        wheel(f.at({54, 4}, 0.8), finish::oak);
        f.hollow("M -24 50 L 24 50 30 72 -30 72 Z", finish::darkWood, 3);
    } else if (place == windmillFloor2) {
        window(f.at({50, 0}, 1.3));
        f.chiselled(rounded({-56, -18}, 42, 42, 2), finish::iron, 4);
        wheel(f.at({-56, -18}, 0.36), finish::brass);
        f.rod("M 10 10 L -10 72 M 10 10 L 32 72 M 10 10 L 12 60", 4, 3, finish::darkWood);
        telescope(f.at({12, 4}, 0.9, 65));
    } else if (place == windmillCellar) {
        f.rod("M -20 44 L 8 44 Q 20 44 20 30 L 20 -40 Q 20 -52 6 -52 L -40 -52", 11, 11, finish::copper);
        bellows(f.at({-48, 46}, 0.66, 90));
        barrel(f.at({66, 60}, 1.3));
    } else {
        ladder(f.at({-62, 36}), 104);
        grating(f.at({34, 26}, 1.25));
        barrel(f.at({-30, 70}));
    }
}

}  // namespace

void countryVignette(const Figurine& f, dv::MapKey place) {
    using enum dv::MapKey;
    switch (place) {
        case bridgeTrail: return bridge(f);
        case cottageOutside: return cottage(f);
        case cottageInside: return cottageRoom(f);
        // using enum brings the enumerators cottageGarden, dock, cemetery and cliffTop into this
        // function, where they hide the functions of the same name. Without miniature:: in front,
        // the call would name the enumerator and not compile.
        case cottageGarden: return miniature::cottageGarden(f);
        case dock: return miniature::dock(f);
        case mineOutside: return mineMouth(f);
        case mine1: return mineTunnel(f);
        case churchOutside: return church(f);
        case churchInside: return nave(f);
        case churchBellTower: return belfry(f);
        case cemetery: return miniature::cemetery(f);
        case cliffTop: return miniature::cliffTop(f);
        case forest2: return hollowTree(f);
        case windmillFloor1:
        case windmillFloor2:
        case windmillCellar:
        case windmillBasement: return millRoom(f, place);
        case windmillOutside: windmill(f.at({-6, 76})); return hay(f.at({72, 76}, 0.9));
        case dockTrail:
            tree(f.at({-64, -8}));
            fence(f.at({20, 20}), 6);
            boulder(f.at({-30, 40}, 0.8));
            return flowers(f.at({96, -20}), 0xffffff);
        case mine2:
            room(f, darkCrag, darkCrag, Roof::rock);
            crystals(f.at({6, 36}, 1.8), finish::ice);
            crystals(f.at({-66, 66}), finish::amethyst);
            return crystals(f.at({70, 70}, 0.8), finish::ice);
        case trail1:
            tree(f.at({76, -20}, 0.9));
            sconce(f.at({-82, -14}, 1.7));
            signpost(f.at({-34, 70}, 1.15));
            return flowers(f.at({66, 70}), 0xf8e060);
        case trail2:
            tree(f.at({66, 20}, 1.25));
            boulder(f.at({-70, -26}, 1.5));
            fence(f.at({34, 66}), 5);
            return flowers(f.at({-64, 66}), 0xf05040);
        case graveHiddenRoom:
            room(f, dankWall, earth, Roof::rock);
            ladder(f.at({-66, 40}), 108);
            sconce(f.at({56, -16}));
            f.at({18, 64}).chiselled(upright(86, 32), finish::greenStone, 3);
            return f.chiselled("M -22 14 L 58 14 66 34 -30 34 Z", finish::greenStone, 4);
        case cliffSide1:
            cliff(f, 36);
            steps(f.at({44, 30}, 0.8), 7, plaster);
            f.solid(disc({-34, -12}, 34), finish::greenStone, 4);
            return f.chiselled(star({-34, -12}, 28, 13, 8), finish::brass, 8);
        case cliffSide2:
            cliff(f, 36);
            f.at({30, 36}).solid(archway(58, 78), finish::greenStone, 5);
            sunMedallion(f.at({30, -6}, 0.42));
            return f.solid("~ -78 38 -66 14 -48 10 -30 38 Z", finish::crimson, 10);
        case forest1:
            forest(f);
            for (const Point foot : {Point{-70, 66}, Point{-28, 74}, Point{-48, 90}})
                bush(f.at(foot, 1.3), forestLeaves);
            return;
        case forest3:
            forest(f);
            // The beam is a triangle with its tip at {52, -30} and its broad end by the pipe's
            // mouth at {-46, 46}. The crystal comes after it and covers the tip, so that light
            // seems to leave the stone; moving crystal or pipe means moving these points.
            f.wash("M 52 -30 L -44 34 -30 62 Z", 0xfff8c0, 0.7, 3);
            f.rod("M -62 78 L -62 56 Q -62 46 -46 46", 12, 12, finish::copper);
            crystalShard(f.at({52, -26}, 0.4));
            return mandrakeLeaves(f.at({48, 76}, 0.7));
        case forest2Room:
            room(f, finish::oak, earth, Roof::bark);
            wheel(f.at({-40, -16}), finish::paleWood);
            f.wash("M 44 -70 L 56 -70 62 14 38 14 Z", 0xfff8c0, 0.6, 3);
            table(f.at({44, 66}), 70);
            return prism(f.at({48, 14}, 0.46));
        default: return;
    }
}

}  // namespace art::model::miniature
