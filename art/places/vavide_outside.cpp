// The castle across its moat, and the portcullis that rises in its gate.
#include "kit/castle.hpp"
#include "kit/heraldry.hpp"

namespace art {
namespace {

constexpr Camera camera{240, 2.6, 900, 363};
// The gatehouse front, the bridge's far end and the portcullis share gateDepth. With the horizon
// at y 240, the eye 2.6 up and a focal length of 900, the ground there falls at 240 + 900 * 2.6 /
// 24.6, about y 335, which is also the foot of the gateway and of gridArea.
constexpr double gateDepth = 24.6, moatLevel = -0.6;
constexpr Area gridArea{363, 250, 144, 170};

Opening gateway() { return doorwayOn(camera.wallAt(gateDepth), {363, 252, 128, 166}, Opening::round); }

void gatehouse(Solid& s) {
    const Plane front = camera.wallAt(gateDepth);
    piercedWall(s, front, box(-3, -1, 3, 7.4), {gateway()}, 3.5, castleWalling());
    surround(s, gateway(), 0.45, dressedStone);
    battlements(s, {-3, 7.4, gateDepth}, {3, 7.4, gateDepth});
    // A tower of radius 1.65 at 4.1 covers x 2.45 to 5.75, which hides both the end of the gate
    // wall at 3 and the start of the curtain wall at 5.
    for (const double x : {-4.1, 4.1}) {
        roundTower(s, {x, 0, gateDepth + 0.9}, 1.65, 7.7, TowerTop::crenels);
        const Scope hung = s.at({x * 2, 4.4, gateDepth + 0.9});
        castleBanner(s, 1.15, 2.7, x < 0 ? Emblem::lion : Emblem::hourglass);
    }
    const Scope arms = s.at({0, 6.05, gateDepth - 0.05}, 0, 1.7);
    trophyOfArms(s, Emblem::hourglass, tones::crimson);
}

Solid castle() {
    Solid s;
    gatehouse(s);
    curtainWall(s, {-12, 0, gateDepth + 1}, {-5, 0, gateDepth + 1}, 4.9);
    curtainWall(s, {5, 0, gateDepth + 1}, {10, 0, gateDepth + 1}, 4.9);
    roundTower(s, {10.2, 0, gateDepth + 1.6}, 1.2, 5.3, TowerTop::cone);
    roundTower(s, {-11.6, 0, 34}, 1.3, 7.6, TowerTop::cone);
    s.level(box(-9, gateDepth, 9, 42), 0, courtyardPaving([](Point) { return -1; }));
    {
        const Scope keep = s.at({3, 0, 42});
        squareTower(s, {19, 9.5, 4});
        for (const double x : {-3.8, -2.2}) lancet(s, {x, 1.4, 0}, 0.7, 1.9);
        for (const double x : {6.6, 8.2}) lancet(s, {x, 7.1, 0}, 0.6, 1.5);
    }
    return s;
}

Solid bridge() {
    Solid s;
    const Material wood = timber(tones::oak);
    // Planks are 0.315 long in steps of 0.34, leaving gaps of 0.025. The last one starts at 24.58
    // and runs on past the gate's front, so the deck does not stop short of it.
    for (double z = 8.6; z < gateDepth; z += 0.34) {
        const double half = 1.62 + s.random(0, 0.09);
        s.box({-half, -0.1, z}, {half, s.random(0, 0.015), z + 0.315}, across(timber(tones::oldOak * grey(s.random(1.2, 1.65)))));
    }
    for (const double x : {-1.7, 1.7}) {
        // Posts fall at 9, 11.3, 13.6, 15.9 and 18.2. The rails below end at 18.2 to meet the last
        // one, so change the step and the rails together.
        for (double z = 9; z < 19; z += 2.3) {
            s.bar({x, moatLevel, z}, {x, 0.95, z}, 0.17, 0.17, wood);
            s.ball({x, 1.03, z}, 0.11, wood);
        }
        for (const double y : {0.42, 0.8}) s.bar({x, y, 9}, {x, y, 18.2}, 0.09, 0.08, wood);
        chain(s, {x, 0.1, 19.4}, {x * 1.32, 5.4, gateDepth - 0.4}, 0.25, 0.2);
    }
    return s;
}

void countryside(Canvas& c) {
    summerSky(c, 240, 12);
    valley(c, 232, 8);
    woodland(c, {{740, 322}, {820, 312}, {960, 316}, {1040, 306}}, 26, 0.3);
    meadow(c, below(c, {{0, 350}, {700, 350}, {800, 338}, {900, 330}, {1030, 342}}));
    track(c, pathAlong(c, {{902, 346}, {884, 366}, {915, 400}, {925, 460}, {860, 560}, {700, 650}, {480, 700}}, 1.15));
    distantWindmill(c, {900, 346}, 150, 0.12);
    oakTree(c, {1015, 372}, 120, hazed(tones::leaf, 0.1));
    track(c, loop({{200, 512}, {363, 500}, {530, 512}, {620, 620}, {760, 720}, {740, 830}, {90, 830}, {150, 640}}));
    grass(c, box(740, 340, 1024, 480), 0.12);
}

Outline moat() {
    return join({{-40, 353}, {150, 354}, {175, 358}, {560, 358}, {580, 354}, {760, 353}},
                curve({{-40, 520}, {200, 494}, {520, 490}, {700, 478}, {800, 430}, {812, 380}, {760, 353}}));
}

/// All that stands in front of the water.
Canvas nearBank(const Canvas& c, const Solid& walls) {
    // Kept on a layer of its own because the water is repainted in each frame and this must go
    // back over it.
    Canvas bank = c.layer();
    for (const Point pads : Outline{{95, 432}, {660, 425}}) lilyPads(bank, {pads, 170, 50}, 18, 12);
    wash(bank, {{290, 358}, {363, 358}, {363, 496}, {140, 496}}, 6, rgb(0x0c2028), 0.55);
    Solid s = bridge();
    // The castle is in the render but not in the picture, so the layer holds the bridge without a
    // second copy of the walls.
    s.add(walls.unseen());
    render(bank, s, openAir);
    for (const Point foot : Outline{{808, 392}, {790, 446}, {735, 480}, {600, 498}, {150, 510}, {40, 526}}) {
        // Size grows with the distance below the horizon at y 240: 45.6 at y 392, 85.8 at y 526.
        reeds(bank, foot, 60, (foot.y - 240) * 0.3);
    }
    for (const Point foot : Outline{{566, 518}, {690, 500}, {105, 530}}) boulder(bank, foot, 50, 26);
    return bank;
}

void foreground(Canvas& c) {
    grass(c, box(0, 480, 1024, 775), 0.12);
    for (const Point drift : Outline{{60, 600}, {700, 545}, {930, 680}}) {
        wildflowers(c, {drift, 150, 60}, 30, petals::daisy);
        wildflowers(c, {drift, 160, 70}, 16, petals::poppy);
    }
    railFence(c, {{960, 396}, {978, 440}, {985, 500}, {975, 570}}, 0.7);
    dapple(c, {{0, 690}, {500, 730}, {1024, 640}, {1024, 790}, {0, 790}}, 40, {95, 17}, 0.55);
    foliage(c, {20, 740}, 110, 70, 15, tones::darkLeaf);
    for (int i = 0; i < 4; ++i) flowerSpire(c, {905 + i * 34, 800}, c.random(130, 190), petals::violet);
    fern(c, {130, 800}, 120);
}

void sunlight(Canvas& c) { sunRays(c, {1080, 20}, {560, 640}, 0.7); }

void writePortcullis(Output& out, const Canvas& scene) {
    Canvas grid = scene.layer();
    Solid s;
    {
        const Scope placed = s.at({0, 0, gateDepth});
        portcullis(s, 3.7, 4.65);
    }
    render(grid, s, {.ink = 0.3});
    const Outline way = gateway().onCanvas();
    // lift is copied because the painter runs after this call has returned; grid and way outlive
    // it and are held by reference. The clip is set before the shift, so the gateway stays put
    // while the grid moves up inside it.
    const auto lowered = [&](double lift) {
        return [&, lift](Canvas& state) {
            const Scope within = state.clipped(way);
            const Scope raised = state.at({0, -lift});
            draw(state, grid);
        };
    };
    // Raised by 150, the grid spans y 15 to 185 against an opening that begins at y 169, so its
    // lowest 16 or so stay in sight and a patch from y 136 to 196 is enough.
    out.patch("images/objects/obj_vavide_outside_portcullis_up.jpg", scene, {363, 166, 140, 60}, lowered(150));
    out.patch("images/objects/obj_vavide_outside_portcullis_down.jpg", scene, {362, 237, 144, 210}, lowered(0));
    out.review("vavide_outside", {{400, 300, 360, 380}, {420, 640, 640, 230}, {890, 440, 270, 400}});

    const std::string piece = "images/objects/obj_vavide_gatehouse_portcullis";
    const Area cover{363, 180, 156, 340};
    out.cutOut(piece + ".png", grid, gridArea);
    // The castle front with the gateway cut out of it. Laid over the grid, it lets the bars show
    // through the opening and hides what has risen behind the wall.
    out.cutOut(piece + "_mask.png", scene, cover, withHole(box(cover), way));
    out.review("vavide_gatehouse_portcullis", {}, {{"images/scenes/scene_vavide_outside.jpg"}, {piece + ".png", Point{363, 170}}, {piece + "_mask.png"}});
}

void paintOutside(Output& out) {
    Canvas c = castleCanvas(camera);
    countryside(c);
    const Solid walls = castle();
    render(c, walls, openAir);
    for (const double x : {14, 122, 596, 700}) ivy(c, {{x, 356}, {x + 8, 290}, {x - 4, 200 + c.random(-30, 40)}}, 52, 5.5);
    foreground(c);
    const Canvas bank = nearBank(c, walls);
    const Canvas scene = ripplingScene(out, "images/scenes/scene_vavide_outside.jpg", "images/objects/obj_vavide_outside_water_",
                                       Area::between({0, 343}, {824, 523}), c, [&](Canvas& state, int frame) {
                                           // The order is the depth: water, then the bank over it,
                                           // then the sun's rays over both. The area, x 0 to 824
                                           // and y 343 to 523, takes in the moat, whose points go
                                           // no farther than x 812 and y 520.
                                           water(state, moat(), frame);
                                           draw(state, bank);
                                           sunlight(state);
                                       });
    writePortcullis(out, scene);
}

const Place outside{"vavide_outside", paintOutside};

}  // namespace
}  // namespace art
