// The hedge maze: one small court for each kind of cell, whose gravel shows the ways out of it.
#include "kit/nature.hpp"
#include "places/maze/ornaments.hpp"
#include "places/maze/route_guide.hpp"
#include "places/maze/temple.hpp"
#include "tables/maze_grid.hpp"

namespace art::maze {
namespace {

namespace kinds = dv::maze_layout;
using Way = dv::MazeWay;

// Two kinds of unit meet here: hedgeHeight and avenueEnd are metres in the world, while backWallY
// is a height on the canvas and wallSlope is canvas units down for each unit across.
constexpr double hedgeHeight = 3.1, backWallY = 440, wallSlope = 0.4, avenueEnd = 19;
// A canvas point. Projected onto the ground it becomes the hub from which wayOut() starts every
// path.
constexpr Point crossing{512, 520};
constexpr Ramp raked{0x94744c, 0xc4a068, 0xe4c88c, 0xf8e8b8};

// The foot is a canvas point: model() drops it onto the ground, while besideOrnament() compares
// its x directly with that of a plant.
struct Standing {
    Ornament ornament;
    Point foot;
    double turn = 0, scale = 1;
};

// The trail comes in by the first way and goes out by the second, and the name ends up in the
// picture's file name.
struct Route {
    std::string name;
    Way from, to;
};

// courts() fills this by position, so a field added or moved here shifts the values in its rows.
struct Court {
    dv::MazeCell cell;
    double leftX, aheadX, rightX;  ///< The middle of each side, on the canvas.
    Ramp flowers;
    std::vector<Standing> ornaments;
    // The default lets a row leave its routes out. Such a court gets its scene picture and no
    // glowing ones.
    std::vector<Route> routes = {};

    // Compares the scene alone, so the openings of the two cells play no part.
    bool is(const dv::MazeCell& kind) const { return cell.scene == kind.scene; }
    // Right is the fallback: any value that is not up, down or left is answered with cell.right.
    bool opens(Way way) const {
        return way == Way::up     ? cell.up
               : way == Way::down ? cell.down
               : way == Way::left ? cell.left
                                  : cell.right;
    }
};

// Each row gives the kind, the x of its left, ahead and right sides, its flowers, its ornaments
// and its routes. In the LU row, for instance, the arch on the left is centred on 125 and the way
// ahead on 550.
std::vector<Court> courts() {
    using enum dv::MazeWay;
    using namespace petals;
    // clang-format off
    return {
        {kinds::EU, 170, 512, 854, rose, {{fountain, {512, 470}, 0, 1.1}, {tieredTopiary, {250, 500}}, {tieredTopiary, {774, 500}}}},
        {kinds::ED, 190, 512, 834, buttercup, {{wheelbarrow, {255, 535}, 0.3}}},
        {kinds::EL, 250, 512, 900, rose, {{stoneHourglass, {300, 520}, 0, 1.1}, {tieredTopiary, {560, 458}}}},
        {kinds::ER, 125, 512, 770, violet, {{beehives, {725, 520}, -0.7, 1.15}}},
        {kinds::LD, 260, 512, 860, daisy, {{gardenersCorner, {610, 464}}}, {{"left_down", left, down}}},
        {kinds::RD, 164, 512, 780, cornflower, {{birdBath, {410, 466}, 0, 1.15}}, {{"right_down", right, down}}},
        {kinds::TD, 260, 512, 780, violet, {{armillary, {518, 456}}}, {{"t_down_right_down", right, down}}},
        {kinds::LR, 125, 512, 900, rose, {{stoneBench, {512, 452}, 0, 1.1}, {flowerUrn, {345, 456}}, {flowerUrn, {679, 456}}},
         {{"left_right", left, right}}},
        {kinds::LU, 125, 550, 880, poppy, {{spiralTopiary, {790, 515}}}, {{"left_up", left, up}}},
        {kinds::RU, 150, 490, 900, cornflower, {{dovecote, {240, 510}}}, {{"right_up", right, up}}},
        {kinds::RUT, 150, 480, 900, violet, {{obelisk, {325, 462}}, {obelisk, {635, 462}}}, {{"right_up_temple_glow", right, up}}},
        {kinds::ST, 180, 516, 844, violet, {{flowerUrn, {270, 505}}, {flowerUrn, {760, 505}}}, {{"straight", down, up}}},
        {kinds::TL, 240, 550, 890, buttercup, {{peacockTopiary, {785, 515}}}, {{"t_left_left_down", left, down}}},
        {kinds::TR, 140, 490, 820, daisy, {{obelisk, {240, 510}, 0.4}},
         {{"t_right_right_up", right, up}, {"t_right_up_down", down, up}}},
        {kinds::TU, 125, 512, 900, buttercup, {{lanternPost, {345, 456}}, {lanternPost, {679, 456}}},
         {{"t_up_left_right", left, right}, {"t_up_left_up", left, up}}},
        {kinds::X, 220, 512, 800, poppy, {}},
    };
    // clang-format on
}

/// The hedge on the left or right of a court, which splays towards the viewer so that its arch is in view.
struct Flank {
    // The side is -1 for the left hedge and 1 for the right, so that multiplying by it points
    // outwards from the court on either hand.
    double side, middleX;

    // The foot of the hedge is a slanting line on the canvas. With middleX at 170 on the left, the
    // corner at x 305 lies at y 440, the arch's middle at 494, and the outer end at x -88 at about
    // 597.
    Point footAt(double x) const { return {x, backWallY + ((x - middleX) * side + 135) * wallSlope}; }
    Point corner() const { return footAt(middleX - side * 135); }
    // Lies 88 units beyond the canvas's edge on either side, so the end of the hedge stays out of
    // the picture.
    Point outerEnd() const { return footAt(512 + side * 600); }
    // Both walls run from left to right on the canvas. Local x therefore grows the same way on
    // each, and archway() gets a positive width from its two edges.
    Plane wall(const Camera& view) const {
        return side < 0 ? view.wallBetween(outerEnd(), corner()) : view.wallBetween(corner(), outerEnd());
    }
    // The arch spans 78 canvas units to either side of middleX. Its edges are turned into the
    // wall's own metres first and the centre is taken there, since perspective puts the halfway
    // point on the canvas somewhere else along the wall.
    Opening archway(const Camera& view) const {
        const Plane plane = wall(view);
        const double from = plane.local(footAt(middleX - 78)).x, to = plane.local(footAt(middleX + 78)).x;
        return {plane.from({(from + to) / 2, 0}), to - from, 2.55};
    }
    /// A place on the alley beyond the arch, which bends away out of sight.
    Vec3 alley(const Camera& view, double distance) const {
        // The alley follows the line from the world's origin through the sill, bent outwards by
        // 0.2 and made unit length again, so that distance stays in metres. A distance of 0 gives
        // the sill itself.
        const Vec3 sill = archway(view).plane.origin;
        return sill + unit(unit(sill) + Vec3{side * 0.2, 0, 0}) * distance;
    }
};

// Any way but left yields the right flank, so up and down have to be dealt with before calling
// this, as wayOut() does.
Flank flankOf(const Court& court, Way way) {
    return way == Way::left ? Flank{-1, court.leftX} : Flank{1, court.rightX};
}

Point plan(Vec3 at) {
    return {at.x, at.z};
}

/// The middle of the path from the crossing out by one way, in the ground's metres.
Outline wayOut(const View& view, const Court& court, Way way) {
    // Each outline begins at the hub and has at least two points after it. paintCourt() relies on
    // both when it joins two ways into one trail.
    const Point hub = plan(view.onGround(crossing));
    if (way == Way::up) return {hub, {0, 7.5}, {0, 11}, {0, avenueEnd}};
    if (way == Way::down) return {hub, {hub.x, 4}, {hub.x, 2.2}};
    const Flank flank = flankOf(court, way);
    const Point sill = plan(flank.alley(view, 0));
    // The second point is 60% of the way to the sill and 0.3 metres nearer the viewer, which makes
    // the path swing round into the arch instead of cutting straight to it.
    return {hub, mix(hub, sill, 0.6) - Point{0, 0.3}, sill, plan(flank.alley(view, 1.5)),
            plan(flank.alley(view, 6))};
}

void skyline(Canvas& c, const Court& court, int seed) {
    summerSky(c, 270, seed);
    woodland(c, {{-20, 262}, {1044, 262}}, 70, 0.45);
    for (int i = 0; i < 4; ++i) {
        // Even trees stand between x 20 and 330 and odd ones between 700 and 1010, which leaves
        // the middle of the sky open.
        const Point foot{c.random(20, 330) + (i % 2) * 680, 300};
        const double height = c.random(210, 290);
        if (c.random.chance(0.5))
            poplarTree(c, foot, height, hazed(tones::leaf, 0.3));
        else
            oakTree(c, foot, height, hazed(i == 3 ? tones::copperLeaf : tones::leaf, 0.3));
    }
    // Landmarks come after the trees, so they are painted over any tree that reaches into their
    // place.
    if (court.is(kinds::ER) || court.is(kinds::RD)) distantCastle(c, {600, 290}, 250, 0.3);
    if (court.is(kinds::EL)) distantWindmill(c, {560, 235}, 170, 0.3);
}

// The layers build up from the bottom: disc, rim, a short star turned by 45 degrees, and the long
// star last. The long points reach 0.86, just where the rim begins, and the short ones show
// between them.
void compassPaving(Canvas& c, Point hub) {
    const Plane ground = c.view.ground();
    face(c, ground, circle(hub, 0.95), ashlar(0.3, 0.3, tones::honeyStone));
    face(c, ground, ring(hub, 0.86, 0.98), rock(tones::greyStone));
    face(c, ground, turned(star(hub, 0.6, 0.2, 4), pi / 4, hub), rock(tones::greyStone));
    face(c, ground, star(hub, 0.86, 0.2, 4), marble(terracotta * grey(0.75)));
}

void lawnAndGravel(Canvas& c, const Court& court) {
    const Plane ground = c.view.ground();
    const Point hub = plan(c.view.onGround(crossing));
    const Outline lawn = box(0, 275, 1024, 768);
    meadow(c, lawn);
    // One strip for each open way is what makes the gravel agree with the cell. The strips use the
    // same wayOut() as the glowing trails, so a trail lies on its path.
    for (const Way way : {Way::up, Way::left, Way::right, Way::down}) {
        if (court.opens(way))
            track(c, ground(ribbon(curve(wayOut(c.view, court, way)), 1.3, 1.55)), raked, 0.5);
    }
    // Covers the ragged meeting of the strips at the hub. The compass paving, when there is one,
    // is wider at 0.98 and hides this disc completely.
    track(c, ground(circle(hub, 0.8)), raked, 0.5);
    if (court.is(kinds::X)) compassPaving(c, hub);
    grass(c, box(0, 400, 1024, 768), 0.06);
    fallenLeaves(c, {512, 540, 900, 180}, court.is(kinds::ED) ? 420 : 40, tones::copperLeaf);
    // The dappled light goes on after the lawn, gravel and leaves, so that it falls across all of
    // them alike.
    dapple(c, box(-60, 610, 1100, 840), 50, {70, 22}, 0.5);
}

// The ball's centre is 0.56 above the hedge and its radius 0.3, so its underside at 0.26 sinks
// into the turned base, which ends at 0.3. The whole reaches 3.1 + 0.86 = 3.96 metres.
void finial(Garden& garden, Vec3 foot) {
    const Vec3 top = foot + Vec3{0, hedgeHeight, 0.4};
    garden.greenery.lathe(top, {{0.42, -0.1}, {0.3, 0.12}, {0.06, 0.3}}, yew());
    garden.greenery.ball(top + Vec3{0, 0.56, 0}, 0.3, yew());
}

void alleyBeyond(Garden& garden, const View& view, const Flank& flank) {
    // It throws no shadows, so that the way out is the brightest thing in sight.
    const Scope sunlit = garden.greenery.as(Facet::translucent);
    // Points back towards the court's middle and a little away from the viewer. It shifts the
    // hedge to the inner side of the alley and leaves the path itself clear.
    const Vec3 inward{-flank.side, 0, 0.5};
    const Vec3 near = flank.alley(view, 1) + inward * 1.05, far = flank.alley(view, 9) + inward * 1.05;
    hedge(garden, near, far, 2.7, 0.05, 0.42);
    // A last hedge stands across the alley 12 metres along, from 3 steps inwards to 5 outwards,
    // and closes the view through the arch.
    hedge(garden, flank.alley(view, 12) + inward * 3, flank.alley(view, 12) - inward * 5, 2.7, 0.05, 0.46);
}

void flankHedge(Garden& garden, const View& view, const Flank& flank, bool open) {
    const Plane wall = flank.wall(view);
    const double run = length(view.onGround(flank.corner()) - view.onGround(flank.outerEnd()));
    const Opening archway = flank.archway(view);
    const double middle = wall.local(archway.plane(0, 0)).x;
    Outline crest;
    // The top is sampled every 0.1 metres. Over an open arch it swells by 0.5, to 3.6 metres, and
    // eases back to 3.1 at 1.6 metres from the middle; a closed flank stays level.
    for (double x = -0.1; x < run + 0.2; x += 0.1)
        crest.push_back({x, hedgeHeight + (open ? 0.5 * ease(1.6, 0, std::abs(x - middle)) : 0)});
    Outline shape = roughened(join(crest, {{-0.1, -0.3}, {run + 0.1, -0.3}}), 0.05, 0.6);
    // The hole is cut after the roughening, so its edge stays smooth where the stones of the arch
    // are set.
    if (open) shape = withHole(shape, moved(archway.outline(0.1), {middle, -0.05}));
    {
        // The wall's frame must end with this block, because the finial and the alley below are
        // given in the world's coordinates.
        const Scope placed = garden.greenery.on(wall);
        garden.greenery.slab(shape, 0, 0.45, yew());
    }
    finial(garden, view.onGround(flank.corner()));
    if (!open) return;
    Opening stones = archway;
    // Brings the stones 0.06 out from the hedge's face, on a copy, since the hedge was cut to the
    // original opening.
    stones.plane = archway.plane.out(0.06);
    surround(garden.things, stones, 0.22, tones::honeyStone * grey(1.2));
    alleyBeyond(garden, view, flank);
}

void avenue(Garden& garden, const Court& court, Vec3 left, Vec3 right) {
    constexpr double half = 1.3;
    hedge(garden, left, {-half, 0, left.z}, hedgeHeight);
    hedge(garden, {half, 0, right.z}, right, hedgeHeight);
    // The clipped blocks stop 2 metres short of the path's end, or at 11 for RUT, where the temple
    // needs the room.
    const double end = court.is(kinds::RUT) ? 11 : avenueEnd - 2;
    // Blocks 2.3 metres long leave gaps of 1.3. Both corners lie on canvas row 440 and so at one
    // depth, which is why left.z can start both rows.
    for (double z = left.z + 0.05; z < end; z += 3.6) {
        hedge(garden, {-half, 0, z}, {-half, 0, z + 2.3}, hedgeHeight, 0.6);
        // The right row is drawn from far to near because a hedge thickens to the left of its run.
        // Both rows then grow away from the avenue, and 2.6 metres stay clear between them.
        hedge(garden, {half, 0, z + 2.3}, {half, 0, z}, hedgeHeight, 0.6);
    }
    if (court.is(kinds::RUT)) {
        // The temple takes the place of the end hedge, which would stand at the same 21 metres, so
        // this branch has to return before it.
        const Scope placed = garden.things.at({0, 0, 21}, 0, 0.85);
        return templeBuilding(garden.things);
    }
    hedge(garden, {-5, 0, avenueEnd + 2}, {5, 0, avenueEnd + 2}, hedgeHeight);
}

void wisteriaHoops(Garden& garden) {
    // plantBack() hangs its flowers at these same three depths, so the two lists must change
    // together.
    for (const double z : {7.3, 9.6, 12.5}) {
        const Outline hoop = arc({0, 2.5}, 1.25, 1.15, 0, pi);
        garden.greenery.wire(hoop, z, 0.1, yew());
    }
}

/// Kept low, so that the court can be seen over it.
void hedgeBehind(Garden& garden, const View& view, bool open) {
    constexpr double height = 0.82, near = 1.3, depth = 1.4, half = 0.95, shaded = 0.13;
    const double middle = view.onGround(crossing).x;
    if (!open) return hedge(garden, {-4, 0, near}, {4, 0, near}, height, depth, shaded);
    // The gap is centred on the hub's x, as the path down is, and is 1.05 metres to either side.
    // The posts stand just inside it at 0.95, and at a depth of 2.82, beyond the hedge's far face
    // at 2.7.
    hedge(garden, {-4, 0, near}, {middle - half - 0.1, 0, near}, height, depth, shaded);
    hedge(garden, {middle + half + 0.1, 0, near}, {4, 0, near}, height, depth, shaded);
    for (const double side : {-1, 1}) place(garden, gatePost, {middle + side * half, 0, near + depth + 0.12});
}

// Builds geometry and paints nothing. It needs the view because the court is laid out on the
// canvas and has to be projected back to the ground.
Garden model(const View& view, const Court& court) {
    Garden garden;
    for (const Way way : {Way::left, Way::right})
        flankHedge(garden, view, flankOf(court, way), court.opens(way));
    const Vec3 left = view.onGround(flankOf(court, Way::left).corner());
    const Vec3 right = view.onGround(flankOf(court, Way::right).corner());
    if (court.cell.up)
        avenue(garden, court, left, right);
    else
        hedge(garden, left, right, hedgeHeight);
    if (court.is(kinds::ST)) wisteriaHoops(garden);
    hedgeBehind(garden, view, court.cell.down);
    for (const auto& [ornament, foot, turn, scale] : court.ornaments)
        place(garden, ornament, view.onGround(foot), turn, scale);
    return garden;
}

bool besideOrnament(const Court& court, double x) {
    return std::ranges::any_of(court.ornaments,
                               [&](const Standing& it) { return std::abs(it.foot.x - x) < 105; });
}

/// A bed along a closed flank, and a rambler over either kind.
void plantFlank(Canvas& c, const Court& court, Way way) {
    const Flank flank = flankOf(court, way);
    const bool open = court.opens(way);
    // Planting starts at the inner corner and steps outwards, in uneven strides, until 28 units
    // past the canvas's edge.
    for (double x = flank.corner().x; std::abs(x - 512) < 540; x += flank.side * c.random(22, 40)) {
        // With an open arch centred on 170, planting begins at the corner, 305, pauses, and
        // resumes from 35 outwards.
        if (besideOrnament(court, x) || (open && std::abs(x - flank.middleX) < 135)) continue;
        const Point foot = flank.footAt(x) + Point{0, 10};
        const double metre = c.view.scaleAt(c.view.onGround(foot));
        // The foot line drops towards the viewer, so this keeps beds to the farther part of the
        // hedge. Nearer than that the flank gets the sprays alone.
        if (foot.y < 575) {
            flowerSpire(c, foot, metre * c.random(0.7, 1.2), court.flowers);
            floweringBush(c, foot + Point{0, 4}, metre * 0.5, metre * 0.32, court.flowers);
        }
        // Sprays hang 1.5 to 3 metres up, just within the hedge's 3.1.
        for (int i = 0; i < 3; ++i) {
            const Point spray = foot - Point{c.random(-14, 14), metre * c.random(1.5, 3)};
            blossoms(c, spray, metre * 0.22, metre * 0.14, 7, metre * 0.04, court.flowers);
        }
    }
    if (!open) return;
    const Opening archway = flank.archway(c.view);
    glow(c, archway.plane(0, 0.9), 130, rgb(0xffe8a0), 0.4);
    // The garland is worked out from the same archway() as the model, 0.26 metres outside the
    // opening, so it follows the stones even though it is painted after the render.
    const Outline garland =
        archway.plane(arc({0, archway.spring()}, archway.width / 2 + 0.26, archway.rise() + 0.26, 0, pi));
    for (const Point at : resampled(garland, 24)) blossoms(c, at, 16, 12, 7, 4.4, court.flowers);
}

void plantBack(Canvas& c, const Court& court) {
    const double from = flankOf(court, Way::left).corner().x, to = flankOf(court, Way::right).corner().x;
    for (double x = from + 20; x < to - 10; x += c.random(22, 36)) {
        // Leaves the mouth of the avenue clear of both blossom and bushes.
        if (court.cell.up && std::abs(x - court.aheadX) < 135) continue;
        blossoms(c, {x, c.random(200, 260)}, 22, 16, 8, 3.4, court.flowers);
        if (!besideOrnament(court, x))
            floweringBush(c, {x, backWallY + 8}, 50, c.random(26, 44), court.flowers);
    }
    if (!court.is(kinds::ST)) return;
    // Runs from the farthest hoop to the nearest, so that nearer flowers cover those behind.
    for (const double z : {12.5, 9.6, 7.3}) {
        for (const Point at : c.view.wallAt(z)(resampled(arc({0, 2.5}, 1.2, 1.1, 0.1, pi - 0.1), 0.15))) {
            // The negative scale turns each spire upside down, so it hangs from the hoop.
            const Scope hanging = c.at(at, Point{1, -1});
            // Dividing by the depth gives the perspective by hand: about 41 to 63 units long at
            // 7.3 metres, and 24 to 37 at 12.5.
            flowerSpire(c, {0, -110 / z}, c.random(300, 460) / z, petals::violet);
        }
    }
}

void paintCourt(Output& out, const Court& court) {
    const std::string name(dv::bareNameOf(*court.cell.scene));
    // The scene's own number seeds the picture, so a court comes out the same each time while its
    // number stands.
    const int seed = int(*court.cell.scene);
    // Leaves pack badly, and there are many of these pictures.
    Canvas c(wholeScene, 1.5);
    // The view has to be set before the ground is painted, as the gravel, the model and the plants
    // are all placed through it.
    c.view = {
        {250, 2.3, 620, court.aheadX}, {0.47, 0.51, 0.64}, {sunFrom({0.56, 0.72, -0.62}, {1.02, 0.8, 0.42})}};
    c.grade.vignette = 0.42;
    c.random = Random(seed);
    skyline(c, court, seed);
    lawnAndGravel(c, court);
    // The render needs the painted ground beneath it, and the flowers have to follow it or the
    // hedges would cover them.
    renderGarden(c, model(c.view, court));
    plantBack(c, court);
    for (const Way way : {Way::left, Way::right}) plantFlank(c, court, way);
    butterfly(c, c.random.in({512, 380, 420, 90}), 9, petals::buttercup);
    sunRays(c, {1060, -40}, {430, 560}, 0.8);
    sunSpecks(c, {560, 330, 800, 340}, 30);
    out.background("images/scenes/scene_" + name + ".jpg", c);

    for (const Route& route : court.routes) {
        Outline trail = wayOut(c.view, court, route.from);
        const Outline onward = wayOut(c.view, court, route.to);
        // Pulls the shared hub towards the first point of each way, with weights 0.6, 0.2 and 0.2,
        // so that the trail rounds the corner.
        trail[0] = trail[0] * 0.6 + (trail[1] + onward[1]) * 0.2;
        std::ranges::reverse(trail);
        // The first way now runs inwards and ends at the hub, so the second is added without its
        // own hub. Left to up gives 5 + 3 = 8 points.
        trail.insert(trail.end(), onward.begin() + 1, onward.end());
        // Each trail is drawn on a fresh copy, so a glowing picture matches the plain scene
        // everywhere else and holds one route.
        Canvas guided = c;
        glowingTrail(guided, curve(trail));
        out.background("images/objects/obj_maze_glow_" + route.name + ".jpg", guided);
    }
}

const std::vector<Place> places = [] {
    std::vector<Place> all;
    for (const Court& court : courts())
        all.emplace_back(std::string(dv::bareNameOf(*court.cell.scene)),
                         [court](Output& out) { paintCourt(out, court); });
    return all;
}();

}  // namespace
}  // namespace art::maze
