/*
 * Paints one picture of a windmill in its landscape, glazes it as sixteen tiles, and makes the
 * iron frame and cellar hatch that hold them. The picture is built from back to front in units of
 * 0 to 400, placed by glazedPicture into scene units, and then read at the same scene points by
 * firedTiles. Both paintHatch and windmillTilesFace cut tiles out by cell number, 1 to 16, and
 * place them by centres from a table that is indexed from 0.
 */
#include "puzzles/windmill_tiles.hpp"

#include "puzzles/close_up.hpp"
#include "tables/settings.hpp"

namespace art {
namespace {

constexpr Area pictureArea{512, 377, 400, 400};
constexpr Colour cobalt = rgb(0x1c3468), cream = rgb(0xf4ead0), ochre = rgb(0xe8b040), rust = rgb(0xb04828);

Area cell(int number) {
    // Numbers run from 1 to 16; 0 or 17 makes at throw.
    return {gridAbout(pictureArea.centre(), 4, 4, {100, 100}).at(number - 1), 100, 100};
}

void outlined(Canvas& c, const Outline& shape, Colour light, Colour dark) {
    const Area area = bounds(shape);
    paint(c, shape, [&](Point p) {
        // This runs from 0 at the top left of the bounds to 2 at the bottom right, so halfway,
        // with fbm at 0.5, the mix is 0.5 + 0.25 - 0.25 = 0.5. A shape without width or height
        // would divide by zero.
        const double across = (p.x - area.left()) / area.width + (p.y - area.top()) / area.height;
        return mix(light, dark, saturate(across * 0.5 + fbm(p.x / 16, p.y / 5) * 0.5 - 0.25));
    });
    inkLine(c, closed(shape), 1.7, cobalt);
}

void glazedSky(Canvas& c) {
    gradient(c, box(0, 0, 400, 400), {0, 0}, {60, 290}, {0x4c88c0, 0x98c4dc, 0xf8e8b8});
    for (int ray = 0; ray < 14; ++ray) {
        const Point sun{66, 66};
        // Fourteen rays pi / 7 apart make a full turn; 520 is longer than the 472 or so from the
        // sun to the far corner, so no ray ends inside the picture.
        fill(c, {sun, sun + polar(ray * pi / 7, 520), sun + polar(ray * pi / 7 + 0.16, 520)}, cream, 0.2);
    }
    stamp(c, Emblem::sun, {{66, 66}, 92}, ochre, rust);
    const Outline cloud = path("M-46 10 Q-50 -8 -28 -6 Q-22 -28 0 -18 Q18 -30 28 -8 Q52 -8 46 10");
    for (const Point at : {Point{318, 62}, {62, 178}}) outlined(c, moved(cloud, at), white, rgb(0xc4d4e4));
    for (const Point at : {Point{338, 128}, {362, 152}, {196, 38}}) {
        inkLine(c, moved(path("M-13 -2 Q-6 -9 0 2 Q6 -9 13 -2"), at), 2.4, cobalt);
    }
}

void glazedLand(Canvas& c) {
    // The hills are painted from far to near, and each runs down to y 400 so that the next one
    // leaves no gap below it.
    outlined(c, path("M0 250 Q60 200 140 250 Q290 270 330 196 Q360 170 400 205 L400 400 L0 400"),
             rgb(0x88b0a0), rgb(0x3c7078));
    outlined(c, path("M0 290 Q200 236 400 286 L400 400 L0 400"), rgb(0xb4c860), rgb(0x447c38));
    outlined(c, path("M0 306 Q90 296 150 400 L0 400"), rgb(0xf8d870), rgb(0xc88c30));
    for (int i = 0; i < 26; ++i) {
        const Point ear = c.random.in({58, 352, 84, 50});
        line(c, {ear, ear + Point{-2, 20}}, 1, rust);
        dab(c, ear + Point{0, 4}, ear + Point{2, -12}, 3, rgb(0x9c5c1c));
    }
    outlined(c, path("M186 326 C170 356 236 362 214 400 L290 400 C296 352 212 350 216 326"), cream,
             rgb(0xd0a868));
    stamp(c, Emblem::tree, {{52, 258}, 66}, rgb(0x2c6844), cobalt);
    stamp(c, Emblem::cottage, {{322, 272}, 70}, rgb(0xe8a880), cobalt);
    for (const Point at : {Point{318, 352}, {352, 338}, {356, 366}, {166, 364}})
        stamp(c, Emblem::flower, {at, 26}, rgb(0xd83c34), cobalt);
}

void glazedMill(Canvas& c) {
    outlined(c, symmetric(path("M200 160 L232 160 L258 324 Q230 332 200 332"), 200), white, rgb(0xc8a878));
    outlined(c, symmetric(path("M200 112 Q236 124 240 168 L200 172"), 200), rgb(0xe07040), rgb(0x8c2c20));
    outlined(c, arch(184, 216, 298, -18, 331), rust, rgb(0x5c2c18));
    outlined(c, arch(191, 209, 236, -10, 256), rgb(0x4c78b0), cobalt);
    for (int sail = 0; sail < 4; ++sail) {
        const Scope turning = c.at({200, 158}, 1, 0.62 + sail * pi / 2);
        outlined(c, {{30, 0}, {146, 0}, {146, 38}, {30, 28}}, white, sail % 2 ? ochre : rgb(0xe89078));
        // The bars lengthen with x because the sail widens from 28 to 38: at 49 one ends near 30,
        // at 126.6 near 36.6.
        for (double x = 49; x < 140; x += 19.4) line(c, {{x, 0}, {x, 26 + x / 12}}, 1.3, cobalt);
        line(c, {{30, 14}, {146, 19}}, 1.3, cobalt);
        outlined(c, box(0, -4, 152, 3), rust, rgb(0x5c2c18));
    }
    outlined(c, circle({200, 158}, 11), ochre, rust);
}

// The border tells each outer tile's side, and something crosses every joint.
Canvas glazedPicture() {
    Canvas c(pictureArea);
    const Scope fromCorner = c.at(pictureArea.at(0, 0));
    glazedSky(c);
    glazedLand(c);
    glazedMill(c);
    const Area whole{200, 200, 400, 400};
    fill(c, withHole(box(whole), roundedBox(whole.grown(-17), 22)), cobalt);
    line(c, closed(roundedBox(whole.grown(-17), 22)), 2.5, ochre);
    for (const Point dot : resampled(closed(box(whole.grown(-9))), 382 / 22.0))
        fill(c, polygon(dot, 4, 4), cream);
    return c;
}

Canvas firedTiles() {
    const Canvas picture = glazedPicture();
    const Stuff glazed{[&](Point p) {
        // This is 1 on a crack and 0 from 0.035 away from it, so the glaze darkens from 0.92 to
        // 0.82 along thin lines.
        const double crazing = ease(0.035, 0, cellAt(p / 17).edge);
        // The picture has the same area as the relief, so a scene point picks its own colour and
        // the cut tiles join up again. The lambda holds picture by reference and must not outlive
        // this function.
        return Texel{picture.sample(p).colour * (0.92 - crazing * 0.1), noise(p.x / 20, p.y / 20), 0.35};
    }};
    Relief r(pictureArea);
    r.slab(box(pictureArea.grown(9)), stuff::stone(tones::iron), 0);
    for (int tile = 1; tile <= 16; ++tile) r.slab(roundedBox(cell(tile).grown(-0.8), 4), glazed, 3, 3);
    return r.lit({.key = {0.95, 0.9, 0.8}, .ambient = {0.42, 0.42, 0.46}});
}

Canvas ironFrame() {
    Relief r(pictureArea.grown(35));
    r.slab(roundedBox(pictureArea.grown(33), 12), stuff::iron(), 12, 4);
    r.raise(box(pictureArea.grown(2)), -9, 1);
    moulding(r, closed(box(pictureArea.grown(5))), 6, stuff::brass());
    // The ring is 4 * 440 = 1760 long, so 55 gives 8 steps a side and a rivet on each corner.
    for (const Point at : resampled(closed(box(pictureArea.grown(20))), 55))
        rivet(r, at, 5.5, stuff::brass());
    return r.lit();
}

Canvas cellarHatch() {
    Relief r = masonryBackdrop(tones::honeyStone * grey(0.85), 0.15);
    const Stuff iron = stuff::iron();
    r.slab(box(98, 48, 926, 720), stuff::stone(tones::iron), -6);
    for (int board = 0; board < 8; ++board) {
        // The two shifts of 700 cancel, so the boards stand side by side at y 54, but each is
        // drawn from its own stretch of the wood's pattern: board 3 starts at 2154 and moves up by
        // 2100. Without them the grain would run on from board to board.
        const Scope shifted = r.pigment.at({104 + board * 102, board * -700});
        const double top = 54 + board * 700;
        r.slab(roughened(box(1, top, 100, top + 660), 1.5, 60),
               stuff::wood(tones::oldOak * grey(1.2 + 0.2 * hash(board, 2))), 12, 4);
    }
    for (const double side : {-1, 1}) {
        for (const double y : {190, 564}) {
            // A factor of -side mirrors the right strap: it starts at x 942 and runs left, the
            // left one at 82 and runs right.
            const Scope strap = r.pigment.at({512 + side * 430, y}, Point{-side, 1});
            r.slab(path("M0 -24 L120 -15 Q140 -40 186 0 Q140 40 120 15 L0 24"), iron, 19, 3);
            r.slab(roundedBox({6, 0, 24, 76}, 8), iron, 28, 11);
            for (const double x : {44, 94, 146}) rivet(r, {x, 0}, 6, iron);
        }
    }
    rosette(r, {836, 350}, 30, iron);
    r.mound(ring({836, 396}, 33, 46), iron, 20, 9, 6);
    Canvas c = r.lit();
    drawRaised(c, ironFrame(), 7);
    creepingMoss(c, 1);
    ivySpray(c, {{-10, 300}, {50, 160}, {70, 50}, {260, 24}}, 56);
    ivySpray(c, {{1030, 480}, {970, 620}, {940, 720}, {760, 750}}, 52);
    return Ambience{}(c);
}

void paintHatch(Output& out) {
    const std::string scene = "images/scenes/scene_windmill_outside_puzzle.jpg",
                      folder = "images/puzzles/windmill_outside/";
    out.background(scene, cellarHatch());
    const Canvas tiles = firedTiles();
    const auto tilePath = [&](int tile) { return folder + "tile_" + std::to_string(tile) + ".jpg"; };
    std::vector<Shown> solved{{scene}};
    for (int tile = 1; tile <= 16; ++tile) {
        out.picture(tilePath(tile), tiles.cropped(cell(tile)));
        const auto [x, y] = solutions::puzzleWindmillOutsideTiles.at(tile - 1);
        solved.push_back({tilePath(tile), Point{x, y}});
    }
    out.picture(folder + "tile_glow.png", chosenTileGlow());
    solved.push_back({folder + "tile_glow.png", cell(7).centre()});
    out.review("windmill_outside_puzzle", {}, solved);
}

const Place hatchPuzzle{"windmill_outside_puzzle", paintHatch};

}  // namespace

Canvas windmillTilesFace(bool solved) {
    Canvas c = ironFrame();
    const Canvas tiles = firedTiles();
    // Unsolved, the places are those of a fresh PuzzleStates, so the face follows the state's own
    // defaults.
    const auto places =
        solved ? solutions::puzzleWindmillOutsideTiles : dv::PuzzleStates{}.puzzleWindmillOutsideTiles;
    for (int tile = 1; tile <= 16; ++tile) {
        const auto [x, y] = places.at(tile - 1);
        draw(c, tiles.cropped(cell(tile)), {x, y, 100, 100});
    }
    return c;
}

}  // namespace art
