// The foot of the windmill, with its door, its cellar hatch and the sails that sweep overhead.
#include "kit/interior.hpp"
#include "kit/nature.hpp"
#include "puzzles/windmill_tiles.hpp"

namespace art {
namespace {

// The tower's foot has a radius of 4.1, so its nearest point is 14.6 - 4.1 = 10.5 away. The porch
// front at 10.3 stands just before it, and its walls run 2.4 back into the tower.
constexpr Vec3 towerFoot{-3.1, 0, 14.6};
constexpr double porchFront = 10.3;
constexpr Ramp whitewash{0x7c7060, 0xbcb094, 0xe4d8b8, 0xf6ecd0};

void tower(Solid& s) {
    const Material stones = masonry(0.5, 0.26, tones::honeyStone, 0.05),
                   limed = masonry(0.5, 0.26, whitewash);
    const Material coat = plaster(whitewash);
    s.lathe(towerFoot, {{4.1, 0}, {4, 1.1}, {3.9, 1.16}}, stones, 64);
    // The limed wall starts at 1.1, below the top of the stone footing at 1.16, and is slightly
    // wider there, 3.91 against 3.9. The overlap keeps the joint closed.
    s.lathe(
        towerFoot, {{3.92, 1.1}, {3.2, 8}},
        [=](Point p) {
            // The same flaking as indoors but without the extra wear near the floor, and what
            // comes to light is masonry that is limed as well.
            const double flaked = ease(0.52, 0.56, fbm(p.x * 0.5, p.y * 0.6, 5));
            const Texel bare = limed(p), skin = coat(p);
            return Texel{mix(skin.colour, bare.colour * 0.9, flaked),
                         mix(skin.height * 0.6 + bare.height * 0.15 + 0.03, bare.height, flaked)};
        },
        64);
    const Scope facing = s.at(towerFoot, -0.12);
    // The window is flat and stands 3.8 before the axis. The tapering wall has a radius of about
    // 3.75 at the sill and 3.63 at the top, so the pane lies just outside it; any closer to the
    // axis and the wall would swallow it.
    s.sheet(arch(-0.35, 0.35, 3.5, 0.35, 2.7), -3.8, metal({0x141c24, 0x2c4450, 0x6c98a8}));
    s.wire(closed(arch(-0.35, 0.35, 3.5, 0.35, 2.7)), -3.8, 0.06, timber(tones::oak));
    s.bar({0, 2.7, -3.82}, {0, 3.85, -3.82}, 0.04, 0.04, timber(tones::oak));
    s.bar({-0.35, 3.25, -3.82}, {0.35, 3.25, -3.82}, 0.04, 0.04, timber(tones::oak));
    s.box({-0.5, 2.58, -3.95}, {0.5, 2.68, -3.6}, rock(tones::honeyStone));
}

void porch(Solid& s, const View& view, bool open) {
    const Opening way = doorwayOn(view.wallAt(porchFront), {450, 360, 112, 210}, Opening::round);
    door(s, way, {.wood = tones::oak * grey(1.15), .swing = open ? 1.0 : 0});
    surround(s, way, 0.25, tones::honeyStone);
    const Scope placed = s.on(way.plane);
    const Material stones = masonry(0.42, 0.24, tones::honeyStone, 0.02);
    s.slab(withHole({{-1.05, -0.05}, {1.05, -0.05}, {1.05, 2.7}, {0, 3.45}, {-1.05, 2.7}}, way.outline()), 0,
           2.4, stones);
    // A lamplit backdrop 0.6 behind the front, warm at the ground and dark towards the top. It is
    // there in both states, and the door covers it while shut.
    s.sheet(way.outline(), 0.6,
            glowing([](Point p) { return Texel{mix(rgb(0x6c4820), rgb(0x140c0a), ease(-0.4, 1.4, p.y))}; }));
    for (const double side : {-1, 1}) {
        s.surface(
            1, 1, {2.8, 1.6},
            [=](double u, double v) {
                // u runs back from 0.3 in front of the gable, v climbs from the eaves to the
                // ridge. The slope measures 1.6, from 1.3 across and 0.94 up, and this is the size
                // given above for the tiles. At the wall's corner, 1.05 out, the roof is at 2.8
                // and clears the masonry's 2.7.
                return Vec3{side * 1.3 * (1 - v), 2.62 + v * 0.94, u * 2.8 - 0.3};
            },
            roofTiles(0.22, 0.22, tones::terracotta));
        s.bar({side * 1.32, 2.56, -0.3}, {0, 3.52, -0.3}, 0.14, 0.14, timber(tones::oak));
    }
    s.box({-0.9, 0, -0.5}, {0.9, 0.08, 0.6}, rock(tones::honeyStone));
}

void cellarHatch(Solid& s, const View& view, const Canvas& tiles, bool open) {
    constexpr double slope = degrees(40), half = 0.62, span = 1.45;
    const Scope placed = s.at(view.onGround({172, 532}), 0.3);
    {
        const Scope sideOn = s.at({}, pi / 2);
        // Drawn as a side view and turned a quarter, so its x becomes depth. The sloping edge
        // climbs 1.06 over 1.26, which is the 40 degrees of `slope`; change one and the leaf no
        // longer lies along the stone.
        s.slab({{0, 0}, {4, 0}, {4, 1.2}, {1.26, 1.2}, {0, 0.14}}, -half - 0.14, half + 0.14,
               masonry(0.36, 0.2, tones::honeyStone, 0.12));
    }
    const Scope lower = s.at({0, 0.22, 0.07});
    const Scope leaning = s.tilted(pi / 2 - slope);
    // The lit steps down to the cellar, painted on one sheet: four to the metre, the lower 0.6 of
    // each bright, fading to black 1.33 up the slope. The closed leaf lies over them.
    s.sheet(box(-half, 0, half, span), 0, glowing([](Point p) {
                return Texel{tones::honeyStone(fraction(p.y * 4) < 0.6 ? 0.55 : 0) * Colour{1.2, 1, 0.7} *
                             saturate(1 - p.y * 0.75)};
            }));
    // Move to the upper edge, turn, move back: the leaf swings about its top edge, by 2.35 radians
    // or about 135 degrees. Without the last move it would hang from the hinge by its lower edge.
    // The 0.01 keeps the shut leaf in front of the steps.
    const Scope hinged = s.at({0, span, -0.01});
    const Scope raised = s.tilted(open ? 2.35 : 0);
    const Scope leaf = s.at({0, -span, 0});
    s.slab(box(-half, 0, half, span), -0.05, 0, planks(0.16, tones::oak * grey(1.15)));
    // The tiles lie 0.005 in front of the leaf's outer face and within its scopes, so they swing
    // with it.
    s.sheet(box({0, span / 2, 0.8, 0.95}), -0.055,
            showing(tiles, {0, span / 2, 0.8, 0.95}, 100, plain(black)));
    for (const double y : {0.12, span - 0.12})
        s.box({-half, y - 0.035, -0.065}, {half, y + 0.035, 0.015}, metal(tones::iron));
}

// Painted from far to near, each layer over the last. withMill later sets the buildings on top, so
// whatever is painted here ends up behind them.
void fields(Canvas& c) {
    summerSky(c, 330, 19);
    valley(c, 325, 16);
    distantCastle(c, {690, 338}, 130, 0.34);
    woodland(c, {{560, 356}, {1040, 356}}, 36, 0.3);
    meadow(c, box(0, 356, 1024, 768));
    oakTree(c, {862, 446}, 430);
    track(c, join(curve({{380, 474}, {400, 560}, {400, 800}}), curve({{540, 474}, {720, 560}, {930, 800}})));
    track(c, oval({330, 556}, 240, 24));
    dapple(c, {{720, 440}, {1024, 440}, {1024, 790}, {820, 600}}, 36, {70, 14}, 0.5);
    grass(c, box(0, 360, 1024, 790), 0.11);
    railFence(c, {{640, 420}, {720, 450}, {820, 486}, {930, 520}, {1060, 560}});
}

// The canvas comes by value, so the same land serves for the closed picture and for each open
// door. Plants follow the rendering because they have to overlap the feet of the walls.
Canvas withMill(Canvas c, const Canvas& tiles, bool doorOpen, bool hatchOpen) {
    Solid s;
    tower(s);
    porch(s, c.view, doorOpen);
    cellarHatch(s, c.view, tiles, hatchOpen);
    barrel(s, c.view.onGround({578, 476}), 0.85);
    {
        const Scope millstone = s.at(c.view.onGround({630, 484}) + Vec3{0, 0.03, 0}, 0.4);
        const Scope leaning = s.tilted(0.25);
        // The ring's centre is one radius, 0.42, above the origin, so the stone rests on its rim
        // and leans about the point where it touches the ground.
        s.slab(ring({0, 0.42}, 0.09, 0.42), 0, 0.16, rock(tones::granite * grey(1.2)));
        for (int i = 0; i < 14; ++i)
            s.wire({Point{0, 0.42} + polar(i * pi / 7, 0.13), Point{0, 0.42} + polar(i * pi / 7 + 0.4, 0.4)},
                   0, 0.006, plain(tones::granite(0)));
    }
    renderOnGround(c, s);
    ivy(c, {{40, 470}, {62, 300}, {80, 110}}, 100, 9);
    floweringBush(c, {20, 540}, 120, 80, petals::rose);
    for (const Point foot : Outline{{90, 545}, {262, 530}, {350, 478}, {555, 486}}) grassTuft(c, foot, 26);
    wildflowers(c, {200, 660, 380, 120}, 80, petals::poppy);
    wildflowers(c, {220, 680, 380, 120}, 50, petals::cornflower);
    wildflowers(c, {920, 600, 220, 90}, 50, petals::daisy);
    for (const Point foot : Outline{{30, 800}, {170, 820}, {1010, 800}}) fern(c, foot, 125);
    sunRays(c, {1080, -40}, {420, 560}, 0.8);
    return c;
}

/// Hangs from (0, 0), three quarters of the way along its top edge.
Canvas sail() {
    constexpr double reach = 630, left = -124, right = 36;
    // The canvas runs from -126 to 42 across, which puts x = 0 at 126 / 168 = 0.75 of its width.
    // Changing its centre or width moves the pivot.
    Canvas c({-42, reach / 2, 168, reach}, 1.5);
    paint(c, box(left + 6, 130, -4, reach - 22), [](Point p) {
        // The cloth billows every 46 pixels, nearly in step with the bars 46.5 apart, so each bar
        // crosses much the same part of a fold.
        const double belly = std::sin(p.y / 46 * 2 * pi) * 0.05 + fbm(p.x / 40, p.y / 16) * 0.4;
        return tones::parchment(0.36 + belly - p.x / 900);
    });
    const Ramp wood = tones::oak * grey(1.15);
    for (double y = 130; y < reach - 8; y += 46.5) limb(c, {{left + 2, y}, {right, y}}, 6, 6, wood);
    for (const double x : {left + 5, left / 2, right - 4}) limb(c, {{x, 124}, {x, reach - 14}}, 6, 6, wood);
    limb(c, {{0, 0}, {0, reach - 3}}, 24, 14, wood);
    return c;
}

void paintWindmill(Output& out) {
    Canvas land = afternoonCanvas(330);
    fields(land);
    const Canvas tiles = windmillTilesFace(false), c = withMill(land, tiles, false, false);
    const std::string scene = "images/scenes/scene_windmill_outside.jpg",
                      blade = "images/objects/obj_windmill_blade.png";
    out.background(scene, c);
    out.picture(blade, sail());
    out.review("windmill_outside", {{650, 640, 500, 230}, {450, 350, 200, 250}, {190, 460, 200, 200}},
               {{scene}, {blade, Point{237, -85}}});
    // Each open picture changes one door only and is set against the closed picture `c`.
    out.patch("images/objects/obj_windmill_cellar_door_open.jpg", withMill(land, tiles, false, true), c,
              {259, 457, 500, 520});
    out.patch("images/objects/obj_windmill_outside_door_open.jpg", withMill(land, tiles, true, false), c,
              {450, 343, 150, 280});
    out.review("windmill_outside_open");
}

const Place windmill{"windmill_outside", paintWindmill};

}  // namespace
}  // namespace art
