// The walled garden between the castle and the maze, with its sundial and the plaque of birds.
#include "items/items.hpp"
#include "kit/castle.hpp"
#include "kit/masses.hpp"
#include "puzzles/hutch_stones.hpp"
#include "puzzles/tree_tiles.hpp"

namespace art {
namespace {

// paintGarden gives the sky the same horizon, 290, as a plain number, so the two must change
// together.
constexpr Camera camera{290, 1.7, 800};
// Birds land on the hedge and on the wall, with their feet at these heights of the canvas.
constexpr double hedgeTop = 164, wallTop = 324;

void mazeHedge(Solid& s) {
    const Plane front = camera.wallBetween({-80, 520}, {372, 520});
    // Turns the canvas position of the hedge's top right corner into the wall's own measure, so
    // the top lands at hedgeTop.
    const Point corner = front.local(Point{372, hedgeTop});
    const Opening way = doorwayOn(front, {112, 370, 150, 300}, Opening::round);
    piercedWall(s, front, box(0, -0.1, corner.x, corner.y), {way}, 0.5, hedging());
    // These two hedges stand behind the front one, to be seen through its archway.
    s.box({-8, 0, 9.4}, {-2, 2.7, 10}, hedging());
    s.box({-2.2, 0, 6.3}, {-1.5, 2.4, 9.5}, hedging());
    s.lamp({-3.6, 2.4, 8}, {0.8, 0.9, 0.4}, 1.6);
}

void gardenWall(Solid& s) {
    // Works back from the canvas to a real height: 34 pixels below the horizon at 10.5 deep is
    // about 0.45 below the eye at 1.7, so the wall is about 1.25 high.
    const double depth = 10.5, height = camera.atDepth({0, wallTop}, depth).y;
    s.box({-2, 0, depth}, {4, height - 0.1, depth + 0.3}, castleWalling(0.42));
    // The coping fills the last 0.1 of the height, which keeps the top edge at wallTop, and juts
    // 0.06 forward.
    s.box({-2, height - 0.1, depth - 0.06}, {4, height, depth + 0.3}, ashlar(0.6, 0.4, dressedStone));
    const Scope pier = s.at({0.79, 0, depth});
    s.box({-0.25, 0, -0.15}, {0.25, 1.55, 0.3}, ashlar(0.5, 0.26, dressedStone));
    s.lathe({0, 1.55, 0.05}, curve({{0.2, 0}, {0.07, 0.1}, {0.22, 0.26}, {0.24, 0.42}, {0.31, 0.5}}), rock(dressedStone));
}

void castleSide(Solid& s) {
    const Plane wall = camera.wallBetween({706, 478}, {1120, 548});
    const Opening way = doorwayOn(wall, {826, 370, 136, 270}, Opening::round);
    piercedWall(s, wall, box(0, -0.1, 4.5, 6), {way}, 0.4, castleWalling());
    surround(s, way, 0.24, dressedStone);
    recess(s, way, 2.5, castleWalling());
    door(s, way, {.hinge = Door::left, .swing = 0.7});
    // From here positions are measured from the doorway. Positive depth goes into the wall, so the
    // lamp sits inside the 2.5 deep recess while the step comes out in front.
    const Scope placed = s.on(way.plane);
    s.lamp({0.3, 1.6, 1.7}, firelight * 0.6, 1);
    s.box({-1, 0, -0.45}, {1, 0.07, 0.1}, rock(dressedStone));
    lancet(s, {0, 2.95, 0}, 0.55, 1.1);
}

void sundial(Solid& s) {
    const Scope placed = s.at(camera.onGround({467, 522}));
    const Material stone = rock(dressedStone * grey(0.9));
    // Turning by pi / 8 is half the 45 degrees between corners, so flat sides take the place of
    // corners.
    const auto octagon = [](double radius) { return turned(polygon({}, radius, 8), pi / 8); };
    s.prism(octagon(0.46), 0, 0.07, stone);
    s.prism(octagon(0.33), 0.07, 0.17, stone);
    s.lathe({}, curve({{0.22, 0.17}, {0.12, 0.25}, {0.19, 0.42}, {0.11, 0.66}, {0.2, 0.84}}), stone);
    // Moving up before tilting makes the dial lean about its own centre, not the pedestal's foot.
    // Its underside starts at 0.83, just below the pedestal's top at 0.84, so they overlap.
    const Scope top = s.at({0, 0.92, 0});
    const Scope sloping = s.tilted(-0.5);
    s.prism(octagon(0.42), -0.09, 0, pictured(resized(sundialFace(), 130, 130), {0, 0, 0.82, 0.82}, stone));
}

void grounds(Canvas& c) {
    Solid s;
    s.level(box(-8, 2, 7, 11), 0, courtyardPaving([](Point p) {
        // Each walk's value is below zero inside it, and taking the least joins them without
        // seams. This ring is centred near the sundial, which stands at about -0.33 across and
        // 5.86 deep.
        const double ringWalk = length(p - Point{-0.33, 5.7}) - 1.05;
        const double crossWalk = std::abs(p.y - 5.1 - squared(p.x) * 0.05) - 0.55;
        // The maze walk is a strip 1.2 wide that starts at depth 5 and leads to the hedge's
        // archway; the door walk is a round apron before the castle door.
        const double mazeWalk = std::max(std::abs(p.x + 3) - 0.6, 5 - p.y), doorWalk = length(p - Point{2.4, 6.2}) - 0.9;
        return std::min({ringWalk, crossWalk, mazeWalk, doorWalk}) * 4;
    }));
    mazeHedge(s);
    gardenWall(s);
    castleSide(s);
    sundial(s);
    render(c, s, openAir);
}

// The plants are painted flat over the rendered garden, so later ones cover earlier ones and their
// canvas positions must follow the solids by hand.
void planting(Canvas& c) {
    // The notch from 40 to 186 below 440 leaves out the foot of the archway.
    leafOver(c, {{0, 160}, {400, 160}, {400, 480}, {372, 522}, {186, 522}, {186, 440}, {40, 440}, {40, 522}, {0, 522}}, 9);
    const Ramp* const colours[]{&petals::rose, &petals::violet, &petals::daisy, &petals::buttercup};
    for (int i = 0; i < 22; ++i) flowerSpire(c, {400 + i * 14, 428}, c.random(50, 82), *colours[i % 3]);
    grass(c, box(400, 432, 704, 500));
    for (int i = 0; i < 4; ++i) floweringBush(c, {548 + i * 46, 446 + i * 4}, 62, 40, *colours[i]);
    // Fills the urn on the pier, whose rim comes to about (572, 263) on the canvas.
    foliage(c, {572, 256}, 24, 13, 5);
    blossoms(c, {572, 252}, 26, 13, 22, 3, petals::poppy);
    ivy(c, {{716, 478}, {712, 330}, {740, 200}, {830, 180}, {930, 200}}, 56, 8);
    ivy(c, {{985, 530}, {975, 380}, {990, 200}, {960, 40}}, 110, 10);
    for (const Point spray : Outline{{722, 380}, {735, 230}, {820, 184}, {975, 420}, {980, 270}}) blossoms(c, spray, 28, 40, 13, 5, petals::rose);
    grass(c, box(0, 545, 1024, 775));
    for (const double x : {230, 330}) floweringBush(c, {x, 534}, 96, 56, x < 300 ? petals::violet : petals::rose);
    dapple(c, {{0, 660}, {500, 720}, {1024, 640}, {1024, 790}, {0, 790}}, 40, {95, 17}, 0.5);
    // The outer bushes stand taller to frame the view: about 128 high at 40, but 89 at 170.
    for (const double x : {40, 170, 860, 990}) floweringBush(c, {x, 800}, 190, 130 - std::abs(std::abs(x - 512) - 480) * 0.3, *colours[int(x) % 4]);
    wildflowers(c, {520, 700, 520, 90}, 60, petals::daisy);
    butterfly(c, {610, 560}, 8, petals::buttercup);
}

void plaqueOfBirds(Canvas& c) {
    const Canvas face = gardenPlaqueFace();
    // The shadow goes down first, 5 left of the plaque and 6 below it, so that the plaque covers
    // the rest.
    drawShadow(c, face, {272, 336, 100, 110}, 4, 0.8);
    draw(c, resized(face, 100, 110), {277, 330, 100, 110});
    for (const Point rose : Outline{{212, 290}, {340, 300}, {346, 372}, {208, 366}}) blossoms(c, rose, 10, 22, 3, 5, petals::rose);
}

void guidingGlow(Canvas& c) {
    const Outline trail = curve({{170, 560}, {130, 530}, {104, 496}, {96, 452}});
    // Ten additions of 0.1 come to just under 1, so the trail's end is included and eleven glows
    // are drawn, shrinking from 62 to 40.
    for (double t = 0; t <= 1; t += 0.1) {
        // Halving the height makes each round glow lie flat along the ground.
        const Scope flat = c.at(along(trail, t), Point{1, 0.5});
        glow(c, {}, 62 - t * 22, rgb(0xffd868), 0.42);
    }
    glow(c, {110, 450}, 105, rgb(0xffe090), 0.5);
    sunSpecks(c, {112, 460, 130, 170}, 50);
}

void paintGarden(Output& out) {
    Canvas c = castleCanvas(camera, {4.4, 5.2, -7});
    summerSky(c, 290, 15);
    valley(c, 285, 11);
    // The feet at 340 are below the garden wall's top at 324, so these trees must be painted
    // before grounds, which hides them behind the wall.
    for (const double x : {420, 470}) poplarTree(c, {x, 340}, 620 - x, hazed(tones::leaf, 0.2));
    woodland(c, {{380, 338}, {560, 334}, {740, 330}}, 30, 0.25);
    grounds(c);
    planting(c);
    plaqueOfBirds(c);
    sunRays(c, {1080, -60}, {500, 640}, 0.5);
    out.background("images/scenes/scene_vavide_garden.jpg", c);
    // The area has to hold the whole glow, or its soft edge would be cut: the trail's first spot
    // reaches about 232 across, and the patch ends at 236.
    out.patch("images/objects/obj_vavide_garden_glow.jpg", c, {118, 474, 236, 270}, guidingGlow);
    // The background has already been written, so this item is not part of it.
    out.patch("images/objects/obj_vavide_garden_style.jpg", c, {480, 385, 90, 70}, [](Canvas& state) {
        paintItem(state, Item::sundial, {.centre = {468, 377}, .size = 40, .light = grey(1.15)});
    });
    out.review("vavide_garden", {{460, 440, 110, 180}, {100, 350, 196, 520}, {800, 360, 300, 500}, {277, 330, 105, 110}});
}

const Place garden{"vavide_garden", paintGarden};

}  // namespace
}  // namespace art
