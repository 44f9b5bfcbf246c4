// The inner courtyard: the stable, the well, and the door of the keep.
#include "kit/butts.hpp"
#include "kit/castle.hpp"
#include "kit/heraldry.hpp"
#include "kit/masses.hpp"

namespace art {
namespace {

constexpr Camera camera{400, 1.7, 800};

void stable(Solid& s) {
    const Plane wall = camera.wallBetween({186, 556}, {520, 556});
    const Opening way = doorwayOn(wall, {330, 455, 138, 200}, Opening::shallow);
    // Two picture points on the foot line are turned into wall coordinates. The wall's end point
    // gives its length, and x 330, the middle of the opening, gives doorX. The beams, stone base
    // and gable below are placed from these two values.
    const double span = wall.local(Point{520, 556}).x, doorX = wall.local(Point{330, 556}).x;
    const Material oak = timber(tones::oak);
    piercedWall(s, wall, box(0, -0.1, span, 2.75), {way}, 0.2, plaster());
    architrave(s, way, 0.14, oak);
    recess(s, way, 2.6, planks(0.22, tones::oak));
    // From here on x runs from the left end of the wall, negative z comes towards the viewer and
    // positive z goes inside the stable.
    const Scope placed = s.on(wall);
    s.lamp({doorX + 0.3, 1.7, 1.6}, firelight * 0.3, 1);
    mound(s, {doorX - 0.4, 0, 1.9}, {0.8, 0.8, 0.6}, hay());
    s.box({0, 0, -0.05}, {doorX - 0.9, 0.8, 0}, castleWalling(0.4));
    s.box({doorX + 0.9, 0, -0.05}, {span, 0.8, 0}, castleWalling(0.4));
    for (const double x : {0.06, span - 0.06}) s.bar({x, 0.8, 0}, {x, 2.75, 0}, 0.15, 0.1, oak);
    s.bar({0, 2.6, 0}, {span, 2.6, 0}, 0.16, 0.12, oak);
    s.bar({span - 0.1, 0.85, 0}, {doorX + 0.95, 2.55, 0}, 0.12, 0.08, oak);
    s.bar({0.1, 0.85, 0}, {doorX - 0.95, 2.55, 0}, 0.12, 0.08, oak);
    {
        const Scope top = s.at({span / 2, 2.75, 1.6});
        pitchedRoof(s, {span, 2.1, 3.2}, plaster());
    }
    {
        const Scope gable = s.at({doorX, 2.68, 0.55}, pi / 2);
        pitchedRoof(s, {1.7, 1.05, 2}, planks(0.18, tones::oak * grey(1.25), false));
    }
    // The arc runs from pi - 0.9 to 2 pi + 0.9, about 4.94 of the 6.28 in a full turn. The gap of
    // about 1.34 is centred on pi / 2, which gives the open horseshoe shape.
    s.wire(arc({doorX, 3.06}, 0.17, 0.2, pi - 0.9, 2 * pi + 0.9), -0.33, 0.04, metal(tones::gold));
}

void keep(Solid& s) {
    const Plane wall = camera.wallBetween({715, 552}, {1130, 606});
    const double span = wall.local(Point{1130, 606}).x;
    const Opening way = openingOn(wall, {898, 385, 176, 322}, Opening::pointed);
    piercedWall(s, wall, box(0, -0.1, span, 8), {way}, 0.4, castleWalling());
    surround(s, way, 0.3, dressedStone);
    recess(s, way, 3, ashlar(0.5, 0.3, dressedStone));
    door(s, way, {.make = Door::panelled, .wood = tones::oak * Colour{1.2, 0.9, 0.85}, .hinge = Door::left, .swing = 0.75});
    // This frame is the doorway's and not the wall's, so x 0 is the middle of the door. That is
    // why the steps and banners can use plain plus and minus values.
    const Scope placed = s.on(way.plane);
    s.lamp({0.5, 1.8, 1.8}, firelight * 0.8, 1.2);
    // Each lower step is wider and comes further forward. The first has its top at 0, half width
    // 1.25 and front edge at -0.45; the second has -0.14, 1.5 and -0.75.
    for (int i = 0; i < 2; ++i) {
        s.box({-1.25 - i * 0.25, -0.6, -0.45 - i * 0.3}, {1.25 + i * 0.25, -i * 0.14, 0.3}, ashlar(0.8, 0.5, dressedStone));
    }
    lancet(s, {0, 3.65, 0}, 0.6, 1.4);
    for (const double x : {-1.55, 1.55}) {
        const Scope hung = s.at({x, 4, 0});
        castleBanner(s, 0.62, 1.9, x < 0 ? Emblem::lion : Emblem::hourglass);
    }
}

void well(Solid& s) {
    const Scope placed = s.at(camera.onGround({622, 530}), 0.2);
    const Material oak = timber(tones::oak);
    s.lathe({}, {{0.68, 0}, {0.68, 0.7}}, castleWalling(0.36), 24);
    // Each pair is a radius and a height. The profile goes up the outside of the rim, across its
    // top and down the inside to 0.2, so the well looks hollow from above.
    s.lathe({}, {{0.74, 0.7}, {0.74, 0.8}, {0.5, 0.8}, {0.5, 0.2}}, ashlar(0.4, 0.5, dressedStone), 24);
    for (const double x : {-0.62, 0.62}) s.bar({x, 0.8, 0}, {x, 2.05, 0}, 0.1, 0.1, oak);
    s.rod({-0.6, 1.55, 0}, {0.6, 1.55, 0}, 0.07, oak);
    chain(s, {0, 1.5, -0.05}, {0, 0.7, -0.05});
    const Scope top = s.at({0, 2.1, 0});
    pitchedRoof(s, {1.2, 0.42, 0.8}, oak);
}

void buildings(Canvas& c, bool targetSlid) {
    Solid s;
    // Positive beyond y 12.5 or inside a disc of radius 1 around (2.4, 3.8). At (2.4, 4.3), half a
    // unit from that centre, the result is 0.5.
    s.level(box(-16, 2, 9, 24), 0, courtyardPaving([](Point p) {
        return std::max(p.y - 12.5, 1 - length(p - Point{2.4, 3.8}));
    }));
    stable(s);
    keep(s);
    well(s);
    curtainWall(s, {-16, 0, 22}, {8, 0, 22}, 4.2);
    roundTower(s, {2.9, 0, 22}, 1.6, 7, TowerTop::cone);
    roundTower(s, {-10.6, 0, 23}, 1.3, 5.8, TowerTop::cone);
    barrel(s, camera.onGround({492, 574}), 0.8);
    bucket(s, camera.onGround({556, 560}));
    mound(s, camera.onGround({205, 574}), {0.55, 0.45, 0.4}, hay());
    // This scope lasts to the end of the function. Anything with its own place in the yard has to
    // be added above it, or it would be positioned relative to the target.
    const Scope placed = s.at(camera.atDepth({30, 441}, 19.5) - Vec3{0, targetHeight, 0});
    archeryButt(s);
    archeryTarget(s, targetSlid);
    render(c, s, openAir);
}

void greenery(Canvas& c) {
    grass(c, box(0, 484, 184, 520), 0.1);
    grass(c, box(700, 650, 1024, 775));
    strawOver(c, oval({205, 560}, 56, 34), 16);
    ivy(c, {{722, 552}, {718, 420}, {730, 300}, {716, 170}}, 50, 8);
    ivy(c, {{190, 520}, {188, 400}, {205, 320}, {250, 250}}, 36, 7);
    blossoms(c, {722, 420}, 20, 110, 40, 4, petals::rose);
    floweringBush(c, {712, 566}, 64, 50, petals::rose);
    floweringBush(c, {150, 492}, 60, 40, petals::daisy);
    wildflowers(c, {930, 735, 200, 70}, 28, petals::cornflower);
    wildflowers(c, {920, 735, 220, 70}, 22, petals::daisy);
}

void paintCourtyard(Output& out) {
    Canvas c = castleCanvas(camera, {4.6, 5, -7});
    // The 400 repeats the first value of camera, so change the two together to keep the sky in
    // line with the ground.
    summerSky(c, 400, 33);
    buildings(c, false);
    greenery(c);
    out.background("images/scenes/scene_vavide_courtyard_2.jpg", c);
    repaint(out, "images/objects/obj_vavide_courtyard_2_target_open.jpg", c, {49, 441, 120, 76}, [](Canvas& s) { buildings(s, true); });
    out.review("vavide_courtyard_2", {{100, 490, 200, 550}, {900, 370, 260, 450}, {330, 450, 180, 250}});
}

const Place courtyard{"vavide_courtyard_2", paintCourtyard};

}  // namespace
}  // namespace art
