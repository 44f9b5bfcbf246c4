/*
 * Paints a door barred by six sliding pieces, and the bronze plate that shows where they go. Both
 * use the same routines for tracks, bars and positions, and the plate shrinks them with a
 * transform and reads the same solution table, so it repeats the door's answer. In the door's
 * scene the tracks stay empty and the bars go out as separate pictures; on the plate they are
 * carved in place. Indices run from 0 at the top, while bar numbers and file names start at 1.
 */
#include "puzzles/temple_bars.hpp"

#include "puzzles/close_up.hpp"

namespace art {
namespace {

constexpr std::array signs{Emblem::sun,   Emblem::leaf, Emblem::wave,
                           Emblem::flame, Emblem::star, Emblem::moon};
constexpr double doorX = 514.5;

// Left and right lie 111.5 to either side of doorX. A bar 210 wide then spans 298 to 508 or 521 to
// 731, inside a track that runs from 294.5 to 734.5.
Point barCentre(int index, dv::BarSide side) {
    return {side == dv::BarSide::left ? 403 : 626, 190 + 80 * index};
}

void carveTracks(Relief& r) {
    for (int i = 0; i < 6; ++i) {
        const Area track{doorX, 190 + 80 * i, 440, 70};
        r.raise(roundedBox(track, 10), -9, 2);
        fill(r.pigment, roundedBox(track, 10), rgb(0x0c0c0c), 0.8);
        moulding(r, {track.at(0.02, 0.5), track.at(0.98, 0.5)}, 6, stuff::iron());
    }
}

// Carves about its own (0, 0); the placement on the pigment carries the relief with it and nests
// inside one the caller has set. The index must be 0 to 5, since signs.at throws otherwise.
void carveBar(Relief& r, int index, Point centre, const Stuff& wood) {
    const Scope placed = r.pigment.at(centre);
    r.mount(roundedBox({0, 0, 210, 66}, 9), wood, 18, 8);
    for (const double side : {-1, 1}) {
        r.mount(box({side * 84, 0, 16, 66}), stuff::brass(), 4, 3);
        meander(r, {side * 52 - 18, 0}, {side * 52 + 18, 0}, 30, wood);
    }
    r.mount(circle({}, 29), stuff::enamel(rgb(0x38245c)), 2, 2);
    emboss(r, signs.at(index), {{}, 46}, stuff::gold());
}

void paintDoor(Output& out) {
    const std::string scene = "images/scenes/scene_maze_temple_door.jpg";
    Relief r = backdrop(stuff::enlarged(ashlar(0.7, 0.4, tones::templeStone), 340));
    for (const double x : {124, 904}) {
        r.mound(box({x, 384, 150, 820}), stuff::stone(tones::templeStone), 8, 34, 60);
        // Flutes shrink from 20 in the middle to 13.5 at the sides (20 - 52 / 8), which adds to
        // the roundness of the pillar.
        for (const double flute : {-52, -28, 0, 28, 52})
            r.groove({{x + flute, -10}, {x + flute, 780}}, 20 - std::abs(flute) / 8, 7);
    }
    Canvas c = r.lit();
    draw(c, templeDoorFace());
    shadow(c, box(200, -20, 244, 790), 18, 0.55);
    // Lintel and sill go on after the door because they overlap its ends: the door spans y 40 to
    // 760, and they reach down to 46 and up to 742.
    Relief frame;
    for (const double y : {14, 774})
        frame.slab(roughened(box({512, y, 1100, 64}), 3, 40), stuff::stone(tones::templeStone), 20, 8);
    runes(frame, {240, 12}, 550, 20);
    drawRaised(c, frame.lit(), 10);
    creepingMoss(c, 1.2);
    ivySpray(c, {{30, 790}, {150, 600}, {80, 380}, {160, 170}, {110, -10}}, 110);
    ivySpray(c, {{1030, 60}, {900, 120}, {940, 330}}, 46);
    out.background(scene, Ambience{.near = {1.25, 1.2, 1.02}}(c));
    std::vector<Shown> solved{{scene}};
    for (int i = 0; i < 6; ++i) {
        const std::string name = "images/puzzles/maze_temple_door/button_" + std::to_string(i + 1) + ".png";
        out.picture(name, templeBarFace(i + 1));
        solved.push_back({name, barCentre(i, solutions::mazeTempleDoor[i])});
    }
    out.review("maze_temple_door", {}, solved);
}

void paintPlate(Output& out) {
    const Stuff flagstone = stuff::stone(tones::honeyStone * grey(0.85));
    Relief r = backdrop(stuff::stone({0x140e0a, 0x2c2016, 0x483624, 0x645038}, 3));
    for (const Point at : gridAbout({512, 385}, 3, 3, {560, 560})) {
        // The middle cell stays open for the plate; the other eight centres are at least 560 away.
        if (length(at - Point{512, 385}) < 1) continue;
        r.slab(roughened(box({at, 548, 548}), 4, 40), flagstone, 34, 7);
        r.groove(closed(box({at, 470, 470})), 6, 3);
    }
    crack(r, {230, 300}, 3, 130);
    crack(r, {640, 664}, 1.3, 90);
    Canvas c = r.lit();
    drawRaised(c, floorPlateFace(), 5);
    // The hole is shifted 16 right and down, which leaves a shadow 22 wide along the top and left
    // edges of the pit.
    shadow(c, withHole(box({512, 385, 572, 572}), box({528, 401, 560, 560})), 10, 0.5);
    Relief lifted;
    const Scope askew = lifted.pigment.at({1110, 480}, 1, 0.2);
    lifted.slab(roughened(box({0, 0, 548, 548}), 4, 40), stuff::stone(tones::honeyStone), 20, 8);
    vineBorder(lifted, {0, 0, 490, 490}, 46, stuff::stone(tones::honeyStone));
    drawRaised(c, lifted.lit(), 16);
    writeClue(out, "vavide_main_hall_2_room_clue", "vavide_main_hall_2_room",
              Ambience{{430, 280}, {1.35, 1.22, 0.96}, {0.55, 0.54, 0.62}}(c), {512, 385, 740, 555});
}

const Place door{"maze_temple_door", paintDoor}, plate{"vavide_main_hall_2_room_clue", paintPlate};

}  // namespace

Canvas templeDoorFace() {
    const Area leaf{doorX, 400, 600, 720};
    Relief r(leaf);
    const Stuff brass = stuff::brass();
    r.slab(box(leaf), stuff::polished({0x14241e, 0x2c4c40, 0x4c7460, 0x84a488}, 0.6), 14, 5);
    for (const double x : {254, 775}) meander(r, {x, 60}, {x, 744}, 40, brass);
    moulding(r, closed({{310, 136}, {doorX, 58}, {719, 136}}), 7, brass);
    gem(r, {doorX, 106}, 14, rgb(0x8838d0));
    carveTracks(r);
    flourish(r, {doorX, 684}, 340, brass);
    return r.lit();
}

Canvas templeBarFace(int number) {
    Relief r({0, 0, 224, 84});
    carveBar(r, number - 1, {}, stuff::wood(tones::oak * grey(1.4), false));
    return withShadow(r.lit(), 5);
}

Canvas floorPlateFace() {
    Relief r({512, 385, 480, 480});
    const Stuff brass = stuff::brass();
    r.slab(roundedBox({512, 385, 472, 472}, 12), stuff::bronze(), 12, 4);
    for (const double x : {302, 722}) meander(r, {x, 166}, {x, 606}, 30, brass);
    moulding(r, closed({{330, 232}, {512, 162}, {694, 232}}), 7, brass);
    gem(r, {512, 204}, 13, rgb(0x8838d0));
    for (const double x : {340, 684}) r.mount(box({x, 418, 22, 364}), brass, 10, 10);
    // Maps (doorX, 390), the middle of the six tracks, to (512, 420) at a scale of 0.71. A track
    // 440 wide becomes 312, which fits the 322 between the brass rails, and a left bar at 403
    // lands at 433.
    const Scope smaller =
        r.pigment.transformed({Point{512, 420} - Point{doorX, 390} * 0.71, {0.71, 0}, {0, 0.71}});
    carveTracks(r);
    for (int i = 0; i < 6; ++i) carveBar(r, i, barCentre(i, solutions::mazeTempleDoor[i]), stuff::gold());
    return r.lit();
}

}  // namespace art
