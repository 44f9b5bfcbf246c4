/*
 * Paints a panel of six turning discs and the temple carving that gives away how they must stand.
 * The same routine carves the discs for both, but the panel uses a single upright picture that is
 * turned at each place, while the slab has its discs cut already turned. Both take their angles
 * from one solution table in one order, so the clue follows the answer. The faces are built in
 * scene coordinates and are laid on the scene without an offset.
 */
#include "puzzles/passage_discs.hpp"

#include "puzzles/close_up.hpp"

namespace art {
namespace {

constexpr Area panelArea{519, 378, 894, 672};
constexpr Ramp sandstone{0x4a443c, 0x7c7260, 0xa89a7e, 0xcabc9c};

// With a pitch of 248 the centres fall at x 271, 519 and 767 and at y 239 and 487. Index i must
// mean the same disc as entry i of the solution.
std::vector<Point> discCentres() {
    return gridAbout({519, 363}, 3, 2, {248, 248});
}

void carveDisc(Relief& r, const Stuff& body, const Stuff& field) {
    r.mount(circle({}, 107), body, 9, 4);
    r.raise(circle({}, 95), -4, 2);
    wreath(r, {}, 83, 18, body);
    beading(r, circle({}, 101), 2.4, body);
    r.mount(circle({}, 68), field, 1, 2);
    moulding(r, circle({}, 69), 5, body);
    // Counting from 1 leaves out the leaf at -90 degrees, where the arrow lies: i = 1 gives -45
    // and i = 7 gives 225. Odd leaves sit on the diagonals and are shorter.
    for (int i = 1; i < 8; ++i) {
        const double angle = (i - 2) * pi / 4;
        r.mount(leafShape(polar(angle, 20), polar(angle, i % 2 ? 48 : 58), 7), body, 4, 3);
    }
    const Outline half{{0, -106}, {31, -52}, {11, -60}, {13, 0}, {0, 0}};
    r.mount(symmetric(half), stuff::polished({0x6c4418, 0xe0bc68, 0xfff4d0}, 0.2), 14, 4);
    // Darkening just the unmirrored half splits the arrow into two facets along its spine.
    shadow(r.pigment, half, 0, 0.4, rgb(0x804810));
    gem(r, {}, 16, rgb(0xb01828));
}

// Centred on (0, 0) so that it turns about its middle, and lit head on because a slanting light
// would turn with the picture.
Canvas turningDisc() {
    Relief r({0, 0, 222, 222});
    carveDisc(r, stuff::polished(tones::brass * grey(0.8), 0.5), stuff::enamel(rgb(0x1c4c60)));
    return withShadow(r.lit(headOn), 3);
}

// Spikes are 18 wide at a pitch of 26, and the last is the one that still fits: 168 to 872 gives
// 28 of them, ending at 870.
void spikeFrieze(Relief& r, double from, double to, double foot, const Stuff& stuff) {
    for (double x = from; x <= to; x += 26)
        r.mount({{x - 9, foot}, {x, foot - 30}, {x + 9, foot}}, stuff, 6, 5);
}

Canvas emptyPanel() {
    Relief r(panelArea.grown(4));
    const Stuff stone = stuff::stone(sandstone), brass = stuff::brass();
    r.slab(roughened(box(panelArea), 3, 28), stone, 26, 6);
    vineBorder(r, panelArea.grown(-16), 40, stone);
    r.raise(box(panelArea.grown(-62)), -7, 3);
    for (const double x : {395, 643}) {
        rosette(r, {x, 363}, 42, stone);
        for (const double y : {136, 588}) rosette(r, {x, y}, 21, stone);
    }
    for (const double x : {166, 872}) rosette(r, {x, 363}, 23, stone);
    spikeFrieze(r, 168, 872, 648, stone);
    // Rims of radius 123 leave 2 units between neighbours. The floor of 111 gives a disc of 107 a
    // gap of 4, and the rivets sit on the rim outside it.
    for (const Point centre : discCentres()) {
        r.raise(circle(centre, 123), 7, 3);
        r.slab(circle(centre, 111), stuff::stone(sandstone * grey(0.4)), 4);
        for (int quarter = 0; quarter < 4; ++quarter)
            rivet(r, centre + polar(quarter * pi / 2, 117), 4.5, brass);
    }
    for (const Point from : {Point{610, 44}, {74, 560}, {860, 600}}) crack(r, from, 1, 80);
    return r.lit();
}

void lightArrows(Canvas& c) {
    const std::vector<Point> centres = discCentres();
    for (size_t i = 0; i < centres.size(); ++i) {
        const Scope placed = c.at(centres[i], 1, degrees(solutions::vavideThronePassage2[i]));
        wash(c, ring({}, 106, 116), 8, rgb(0xffd060), 0.85);
        glow(c, {0, -50}, 70, rgb(0xffc040), 0.6);
        wash(c, symmetric({{0, -104}, {28, -54}, {9, -62}, {10, -22}}), 2, rgb(0xfff8d8), 0.9);
    }
}

void paintPanel(Output& out) {
    const std::string scene = "images/scenes/scene_vavide_throne_passage_2_puzzle.jpg",
                      folder = "images/puzzles/vavide_throne_passage_2/";
    Canvas c = masonryBackdrop(sandstone * grey(0.65), 0.05).lit();
    drawRaised(c, emptyPanel(), 14);
    creepingMoss(c, 0.7);
    cornerWeb(c, {0, 0}, 190, 0);
    cornerWeb(c, {1024, 768}, 170, pi);
    out.background(scene, Ambience{}(c));
    out.picture(folder + "disc.png", turningDisc());
    Canvas glowing(Area{512, 384, 800, 560}, 1);
    lightArrows(glowing);
    out.picture(folder + "completed.png", glowing);
    std::vector<Shown> solved{{scene}};
    for (int i = 0; i < 6; ++i)
        solved.push_back(
            {folder + "disc.png", discCentres()[i], degrees(solutions::vavideThronePassage2[i])});
    out.review("vavide_throne_passage_2_puzzle", {}, solved);
}

void paintCarving(Output& out) {
    Canvas c =
        backdrop(stuff::enlarged(ashlar(0.7, 0.4, {0x485048, 0x788470, 0xa8b094, 0xccd0b4}), 340)).lit();
    drawRaised(c, templeDiscsFace(), 11);
    creepingMoss(c, 1.3);
    ivySpray(c, {{-10, 10}, {80, 130}, {96, 330}, {60, 560}}, 80);
    ivySpray(c, {{1030, 0}, {900, 60}, {700, 50}}, 46);
    ivySpray(c, {{1030, 380}, {950, 560}, {930, 700}, {760, 740}}, 60);
    dapple(c, box(wholeScene), 0, {130, 90}, 0.14);
    writeClue(out, "maze_temple_inside_clue", "maze_temple_inside", Ambience{.near = {1.2, 1.2, 1.02}}(c),
              {512, 388, 800, 600});
}

const Place panel{"vavide_throne_passage_2_puzzle", paintPanel},
    carving{"maze_temple_inside_clue", paintCarving};

}  // namespace

// Unsolved, the discs stand at 0 with their arrows straight up. The glow must come after the
// discs, or they would cover it.
Canvas passageDiscsFace(bool solved) {
    Canvas c = emptyPanel();
    const Canvas disc = turningDisc();
    for (int i = 0; i < 6; ++i) {
        const Scope placed =
            c.at(discCentres()[i], 1, solved ? degrees(solutions::vavideThronePassage2[i]) : 0);
        draw(c, disc);
    }
    if (solved) lightArrows(c);
    return c;
}

Canvas templeDiscsFace() {
    const Area slab{512, 388, 752, 572};
    const Stuff stone = stuff::stone(tones::templeStone);
    Relief r(slab.grown(4));
    r.slab(roughened(box(slab), 3, 34), stone, 20, 7);
    ropework(r, closed(box(slab.grown(-17))), 14, stone);
    spikeFrieze(r, 187, 838, 640, stone);
    runes(r, {200, 138}, 620, 20);
    for (const double x : {402, 622}) rosette(r, {x, 385}, 33, stone);
    const std::vector<Point> centres = gridAbout({512, 385}, 3, 2, {220, 216});
    for (size_t i = 0; i < centres.size(); ++i) {
        // The placement is set on the pigment but moves the carving too. Turning the discs before
        // the slab is lit lets one light fall on the whole slab; at 0.95 a disc is 203 across,
        // within the pitch of 216.
        const Scope placed = r.pigment.at(centres[i], 0.95, degrees(solutions::vavideThronePassage2[i]));
        carveDisc(r, stuff::stone(tones::templeStone * grey(0.85), 0.5),
                  stuff::stone({0x102830, 0x204450, 0x386470, 0x608888}, 0.5));
    }
    crack(r, {850, 104}, 1.9, 70);
    return r.lit();
}

}  // namespace art
