// The sun chapel behind the fireplace, where the yellow ball belongs.
#include "kit/hall.hpp"
#include "kit/heraldry.hpp"
#include "kit/interior.hpp"
#include "kit/pedestal.hpp"
#include "places/castle_pedestals.hpp"
#include "puzzles/temple_bars.hpp"

namespace art {
namespace {

constexpr Ramp sandstone{0x584028, 0x947048, 0xc49c64, 0xe8cc94};
constexpr Ramp lapis{0x0c1430, 0x1c2c60, 0x344c90, 0x6880b8};

// The pedestal's one place: chapel builds it, paintChapel paints its ball and sunChapel hands it
// out from here. Its foot, {502, 515}, is written again in chapel as the centre for the floor
// mosaic and the ceiling hole, so change both.
Pedestal yellowPedestal(const View& view) {
    return {view, Item::yellow_ball, {502, 515}, {502, 330}};
}

/// Rays of small tiles that spread from (0, 0).
Material sunMosaic(double radius) {
    return [=](Point p) {
        const Cell tile = cellAt(p * 16);
        const Point at = tile.centre / 16;
        // Measured at the tile's centre, so a tile is gold or blue throughout. The ray value falls
        // from 1 to 0 and back sixteen times round the circle; gold reaches 0.87 of the radius
        // where it is 1 and 0.42 where it is 0, with a gold ring beyond 0.92.
        const double out = length(at) / radius, ray = std::abs(fraction(angleOf(at) / pi * 8) - 0.5) * 2;
        const bool golden = out < 0.42 + ray * 0.45 || out > 0.92;
        const Colour colour =
            golden ? tones::gold(0.35 + tile.id * 0.35 + (out < 0.4) * 0.15) : lapis(0.3 + tile.id * 0.5);
        return Texel{colour * (0.55 + 0.45 * ease(0, 0.12, tile.edge)), ease(0, 0.2, tile.edge) * 0.002,
                     0.25};
    };
}

void looseTile(Solid& s, Area plan, bool lifted) {
    s.prism(withHole(box(plan.grown(0.05)), box(plan.grown(-0.002))), -0.1, -0.002,
            rock(sandstone * grey(0.4)));
    s.level(box(plan), -0.05, showing(floorPlateFace(), plan.grown(-0.08), 150, rock(sandstone * grey(0.3))));
    // The slab turns about the bottom edge of its plan. Lifted, it tilts by 1.0 and shows the
    // plate in the pit; laid down, it keeps a turn and tilt of about 0.03, so that it still sits a
    // little askew in the floor.
    const Scope hinge = s.at({plan.x, 0.012, plan.bottom()}, lifted ? 0 : 0.035);
    const Scope raised = s.tilted(lifted ? 1.0 : 0.035, lifted ? 0 : 0.03);
    const Area top{0, -plan.height / 2, plan.width - 0.07, plan.height - 0.07};
    const Material slab = rock(sandstone * Colour{1.25, 1.4, 1.7}, 5);
    s.prism(roughened(box(top), 0.012, 0.15), -0.04, 0.02,
            pictured(device(Emblem::sun, sandstone(0.3)), top.grown(-0.2), slab));
}

void chapel(Canvas& c, bool tileLifted) {
    const View& view = c.view;
    Room room(view, {{-60, 560}, {140, 450}, {350, 412}, {654, 412}, {880, 440}, {1090, 520}}, 4.4);
    const Opening niches[]{room.window(1, {245, 250, 95, 200}, Opening::round),
                           room.window(3, {765, 245, 100, 190}, Opening::round)};
    // Four canvas corners fall on the floor as an uneven shape, so their bounds there give a
    // straight-sided plan. cutFloor and looseTile must get the same plan, or the slab will not fit
    // its hole.
    const Area tile = bounds(view.ground().local({{712, 500}, {880, 500}, {780, 470}, {815, 535}}));
    const Vec3 centre = view.onGround({502, 515});
    room.cutFloor(box(tile));
    // Sunlight comes down this hole from {-1.3, 4, -0.12}. Falling the 4.4 from ceiling to floor
    // it drifts 1.3 * 4.4 / 4 = 1.43 to the right, so a hole 1.3 to the left lights the pedestal's
    // place. Change the sun or the ceiling and this offset must follow.
    room.cutCeiling(circle({centre.x - 1.3, centre.z}, 0.55));
    Solid s;
    const Material walls = ashlar(0.5, 0.26, sandstone);
    room.build(s, {walls, ashlar(0.75, 0.75, sandstone * grey(0.85)), walls});
    room.band(s, 0, 0.3, 0.06, rock(sandstone * grey(0.7)));
    room.band(s, 3.05, 3.3, 0.04, chequer(0.125, metal(tones::gold), marble(lapis), true));
    for (const Point corner : {Point{140, 452}, {350, 415}, {654, 415}, {880, 443}}) {
        column(s, view.onGround(corner), 3.05, 0.14, marble(sandstone));
    }
    for (const Opening& niche : niches) {
        surround(s, niche, 0.14, sandstone);
        recess(s, niche, 0.42, marble(lapis));
        const Scope within = s.on(niche.plane);
        candelabrum(s, {0, 0, 0.18}, 0.64, 0.4);
    }
    {
        const Scope apse = onWall(s, room.wall(2), {502, 205});
        s.slab(circle({}, 0.95), -0.03, 0, sunMosaic(0.95));
        s.wire(circle({}, 0.97), -0.03, 0.045, marble(sandstone));
        // Backed by the same mosaic with the same centre and radius, so the tiles run on unbroken
        // round the emblem. It lies 0.001 in front of the disc, so the two faces do not coincide.
        s.sheet(box({0, 0, 0.7, 0.7}), -0.031,
                pictured(device(Emblem::sun, rgb(0xffe890)), {0, 0, 0.7, 0.7}, sunMosaic(0.95)));
    }
    {
        const Scope placed = s.at(centre);
        s.level(circle({}, 0.98), 0.003, sunMosaic(0.98));
    }
    yellowPedestal(view).build(s, sandstone * grey(1.1));
    pot(s, view.onGround({95, 540}), 0.62, rock(terracotta));
    jug(s, view.onGround({175, 520}), 0.5, marble(lapis));
    for (const Point foot : {Point{225, 575}, {250, 590}, {205, 595}})
        candle(s, view.onGround(foot), s.random(0.08, 0.25));
    s.lamp({1.1, 1.9, 3.3}, {1.05, 0.92, 0.62}, 2);
    looseTile(s, tile, tileLifted);
    render(c, s, {.sunbeams = 0.4});
    cobweb(c, {0, 0}, 0, pi / 2, 170);
    motes(c, {440, 230, 220, 420}, 90, rgb(0xfff0c8));
}

View chapelView() {
    return {{200, 1.9, 700, 502}, {0.23, 0.25, 0.36}, {sunFrom({-1.3, 4, -0.12}, afternoonSun * 0.8)}};
}

void paintChapel(Output& out) {
    Canvas c;
    c.view = chapelView();
    chapel(c, false);
    out.background("images/scenes/scene_vavide_main_hall_2_room.jpg", c);
    out.review("vavide_main_hall_2_room", {{510, 410, 170, 230}, {796, 500, 230, 110}});
    out.patch("images/objects/obj_vavide_main_hall_2_room_ball_added.jpg", c, {502, 330, 170, 170},
              [](Canvas& state) { yellowPedestal(state.view).paintBall(state, 90); });
    repaint(out, "images/objects/obj_vavide_main_hall_2_room_tile.jpg", c, {797, 467, 330, 260},
            [](Canvas& s) { chapel(s, true); });
    out.review("vavide_main_hall_2_room_open");
}

const Place sideRoom{"vavide_main_hall_2_room", paintChapel};

}  // namespace

PedestalRoom sunChapel() {
    // The caller's canvas is given the chapel's view before painting, and the same view places the
    // pedestal, so the two agree. The tile is down.
    return {yellowPedestal(chapelView()), [](Canvas& c) {
                c.view = chapelView();
                chapel(c, false);
            }};
}
}  // namespace art
