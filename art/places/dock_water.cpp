// The dive from the jetty to the river bed, and the sunken chest.
#include "items/items.hpp"
#include "kit/interior.hpp"
#include "kit/nature.hpp"

namespace art {
namespace {

// Paints two underwater places: the long dive down to the river bed, and the close view into the
// open chest. Weed, fish and light are painted flat onto a Canvas, while the chest is built as a
// Solid and rendered among them, so the order of calls decides what lies in front. The dive keeps
// one bed without a chest and adds the chest to copies of it, once for each state. Both places
// call submerge before they paint and finish by writing a background, its patches and a review.
constexpr Colour murk = rgb(0x1c6470);
constexpr Ramp sand{0x24484c, 0x4c7c70, 0x8cac88, 0xd0dca8};
constexpr Ramp oldBronze = tones::brass * Colour{1.02, 0.74, 0.66};
constexpr Ramp weed{0x062024, 0x0e4438, 0x2c7c4c, 0x8cc468};
constexpr Ramp drownedStone{0x1c3038, 0x3c5c60, 0x6c8c84, 0xa8c0a8};
// The descent overshoots, so the picture goes on below the last view of it.
constexpr Area wholeDive{512, 384, 1024, 1640};
// The box and the lid share these, so that the lid rests on the rim and turns about the back edge.
constexpr double chestRim = 0.46, chestHalfDepth = 0.33;

// Replaces the lamps outright, so it must come after whatever sets up the view, such as
// afternoonCanvas, and before anything is rendered.
void submerge(Canvas& c) {
    c.view.ambient = {0.3, 0.52, 0.6};
    c.view.lamps = {sunFrom({300, 800, -520}, {0.8, 0.85, 0.6})};
}

void caustics(Canvas& c, const Outline& shape, double size) {
    glaze(
        c, shape,
        [&](Point p, Colour under) {
            // The 2.6 flattens the cells as if they lay on the bed: at size 110 one is about 110
            // wide and 42 high.
            const Point at{p.x / size, p.y / size * 2.6};
            const double edge =
                cellAt(at + Point{noise(at.x * 2, at.y * 2), noise(at.y * 2, at.x * 2)} * 0.6).edge;
            // With its bounds reversed, the ease is full on a cell's border and gone at a distance
            // of 0.1. There the factor is 1 and the colour is kept; on a border where the noise is
            // 1 it is 1.42.
            return under * (1 + 0.42 * ease(0.1, 0, edge) * noise(at.x * 0.7, at.y * 0.7));
        },
        30);
}

void waterweed(Canvas& c, Point foot, double height, const Ramp& ramp) {
    for (int strand = 0; strand < 9; ++strand) {
        const double tall = height * c.random(0.45, 1), splay = c.random(-0.2, 0.26), phase = c.random(0, 6);
        Outline spine;
        for (double t = 0; t <= 1; t += 0.03) {
            // Lean and sway are multiplied by t, so they vanish at the root and grow upwards. With
            // tall 250 and splay 0.26 the tip leans about 64 to the right.
            spine.push_back(foot + Point{(splay + std::sin(t * 9 + phase) * 0.04) * t, -t} * tall +
                            Point{splay * 60, 0});
        }
        const double width = 3 + height * 0.035;

        const Scope rooted = c.at({0, hash(strand, int(foot.x)) * width * 2});
        // Later strands start their gradient further below the foot, so they are lighter than
        // those they cover. At the foot, strand 0 is at the ramp's start and strand 8 already 0.56
        // / 1.76, or about a third, along it.
        gradient(c, join({foot + Point{splay * 40, width * 2}}, ribbon(spine, width, 1)),
                 foot + Point{0, tall * strand * 0.07}, foot - Point{0, tall * 1.2}, ramp);
    }
}

void fish(Canvas& c, Point at, double size, double haze) {
    // A negative size mirrors the fish without turning it upside down: -40 gives a scale of -0.8
    // across and 0.8 down.
    const Scope placed = c.at(at, Point{size, std::abs(size)} / 50, c.random(-0.15, 0.15));
    const Ramp fins = hazed(petals::poppy, haze + 0.15, murk),
               scales = hazed({0x1c3c2c, 0x7c9c4c, 0xf0e8b0}, haze, murk);
    const Outline body = leafShape({-40, 0}, {46, 0}, 15);
    // The fins go on before the body, which then covers their roots.
    for (const Outline& fin :
         {Outline{{-32, 0}, {-56, -15}, {-50, 0}, {-56, 15}}, Outline{{16, -10}, {-2, -25}, {-18, -8}},
          Outline{{12, 10}, {-2, 22}, {-4, 10}}}) {
        fill(c, fin, fins(0.5));
    }
    gradient(c, body, {0, -15}, {0, 13}, scales);
    for (const double x : {-18, -6, 6, 18}) dab(c, {x, -12}, {x - 2, 6}, 4, scales(0), 0.6);
    fill(c, circle({33, -2}, 2.4), scales(0) * 0.4);
}

void chestBands(Solid& s, const Outline& endShape) {
    // The quarter turn lets the end shape be extruded along the chest's length.
    const Scope endOn = s.at({}, pi / 2);
    for (const double x : {-0.56, -0.24, 0.24, 0.56})
        s.sides(endShape, x - 0.035, x + 0.035, metal(oldBronze, 0.4));
}

void chestLid(Solid& s, double open) {
    // Moves to the back edge of the rim, tilts there and moves back by the same half depth, so the
    // lid swings about its hinge while its parts are still drawn centred.
    const Scope hinge = s.at({0, chestRim, chestHalfDepth});
    const Scope raised = s.tilted(open);
    const Scope centred = s.at({0, 0, -chestHalfDepth});
    chestBands(s, arch(-0.345, 0.345, 0.03, 0.245, -0.008));
    const Scope endOn = s.at({}, pi / 2);
    s.slab(arch(-0.33, 0.33, 0.03, 0.23), -0.58, 0.58, planks(0.12, tones::oak));
}

void chest(Solid& s, double open, double lockSwing = 0) {
    const Outline plan = box(-0.58, -chestHalfDepth, 0.58, chestHalfDepth),
                  hollow = box(bounds(plan).grown(-0.045));
    s.prism(withHole(plan, hollow), 0, chestRim, planks(0.15, tones::oak, false));
    s.prism(withHole(box(bounds(plan).grown(0.012)), hollow), chestRim - 0.04, chestRim + 0.004,
            metal(oldBronze, 0.4));
    s.level(hollow, 0.32, rock(sand * Colour{1.5, 1.1, 0.9}));
    for (const double x : {-0.55, -0.24, 0.24, 0.55}) {
        s.box({x - 0.04, 0, -0.345}, {x + 0.04, chestRim, -0.32}, metal(oldBronze, 0.4));
        for (const double y : {0.08, 0.2, 0.32}) s.ball({x, y, -0.345}, 0.015, metal(tones::brass));
    }
    chestLid(s, open);
    // The lock belongs to the closed chest alone, so lockSwing has no effect once open is above 0.
    if (open > 0) return;
    // The origin sits at the top of the lock, which makes the tilt below swing it like a pendulum.
    const Scope hasp = s.at({0, 0.45, -0.37});
    const Scope swung = s.tilted(0, lockSwing);
    const Material gilt = metal(tones::gold * Colour{1.9, 1.25, 1});
    s.wire(arc({0, -0.06}, 0.05, 0.08, 0, pi), 0, 0.014, gilt);
    s.slab(roundedBox({0, -0.14, 0.18, 0.17}, 0.05), -0.03, 0.02, gilt);
    // At -0.033 the keyhole lies just in front of the lock plate's face at -0.03.
    for (const Outline& keyhole : {circle({0, -0.12}, 0.021), box(-0.009, -0.185, 0.009, -0.12)})
        s.sheet(keyhole, -0.033, plain(black));
}

void openWater(Canvas& c) {
    constexpr Ramp depths{0xc8f0d8, 0x6cc8bc, 0x3498a0, 0x227480, 0x1c6470};
    gradient(c, box(wholeDive), {0, 0}, {0, 720}, depths);
    paint(c, box(0, -10, 1024, 250), [](Point p) {
        // Ripples shrink towards a horizon at y 290: the factor is 1 at y -10 and 7.5 at y 250.
        // The painted box has to end above 290, where the divisor reaches zero.
        const double away = 300 / (290 - p.y);
        const double ripple = fbm((p.x - 512) * away / 130, away * 7, 3);
        return Paint{rgb(0xf4ffe8), ease(0.48, 0.62, ripple) * ease(250, 60, p.y) * 0.8};
    });
    for (const Area pad : {Area{860, 90, 70, 18}, Area{950, 130, 56, 13}, Area{770, 150, 46, 10}}) {
        line(c, curve({pad.centre(), {pad.x + 20, 380}, {pad.x - 10, 600}, {pad.x + 30, 780}}), 2.4,
             weed(0.55), 0.45);
        fill(c, oval(pad.centre(), pad.width, pad.height), weed(0.55), 0.9);
    }
    for (double x = 0; x < 1024; x += 70) waterweed(c, {x, 770}, c.random(120, 330), hazed(weed, 0.78, murk));
    for (int i = 0; i < 16; ++i)
        fish(c, Point{620, 440} + c.random.inDisc() * Point{190, 70}, c.random(14, 22), 0.62);
}

void riverBed(Canvas& c) {
    paint(
        c, below(c, {{-20, 750}, {300, 765}, {700, 745}, {1040, 760}}),
        [&](Point p) {
            // Working out the ripples in ground coordinates makes them close up with distance.
            // This needs the horizon and eye that paintDive sets first.
            const Vec3 at = c.view.onGround(p);
            const double ripples = std::sin(at.z * 17 + fbm(at.x * 1.5, at.z * 1.5) * 14) * 0.07;
            return mix(sand(0.22 + fbm(at.x * 2, at.z * 2, 6) * 0.65 + ripples), murk, ease(930, 735, p.y));
        },
        5);
    for (const Area rock : {Area{420, 795, 150, 60}, Area{930, 820, 240, 130}}) {
        boulder(c, rock.centre(), rock.width, rock.height, drownedStone, 0);
        glaze(
            c, oval(rock.at(0.5, 0.1), rock.width, rock.height * 1.3),
            [](Point, Colour under) { return mix(under, murk, 0.5); }, 40);
    }
    for (const auto& [x, width, haze] : {std::tuple{250.0, 34.0, 0.62}, {95.0, 66.0, 0.25}}) {
        // The wider trunk stands nearer, so its foot is lower: 740 + 34 * 2.4 is about 822, and
        // 740 + 66 * 2.4 about 898.
        shadow(c, oval({x - 10, 740 + width * 2.4}, width, width * 0.2), 10, 0.5);
        bough(c, {{x, 740 + width * 2.4}, {x + 6, 400}, {x, -20}}, width, width,
              hazed(tones::forestBark, haze, murk), 0.1, 0.9);
    }
    for (int i = 0; i < 260; ++i) {
        const Point p = c.random.in({512, 1020, 1024, 360});
        // The fifth power keeps big stones rare, and size grows down the picture: from 1.1 to 7.4
        // at y 840, from 4 to 26.5 at y 1200.
        pebble(c, p, (p.y - 700) * (0.008 + 0.045 * std::pow(c.random(), 5)), drownedStone);
    }
    for (const Point foot : Outline{{150, 900}, {490, 860}, {900, 900}})
        waterweed(c, foot, 250, hazed(weed, 0.25, murk));
    scree(c, {{30, 930}, {170, 920}}, 20, 90, drownedStone);
    // Comes after the pebbles and the middle weed so that the light plays over them, and before
    // the fish and the dark foreground.
    caustics(c, box(-40, 820, 1060, 1240), 110);
    fish(c, {400, 650}, 52, 0.15);
    fish(c, {780, 590}, -40, 0.3);
    fish(c, {330, 300}, 44, 0.25);
    for (const double x : {330, 560, 800})
        shaft(c, {{x + 130, 0}, {x + 230, 0}, {x + 60, 980}, {x - 130, 980}}, 26, rgb(0xd8ffd8), 0.26);
    boulder(c, {960, 1170}, 300, 150, drownedStone * grey(0.7));
    for (const Point foot : Outline{{10, 1210}, {110, 1230}, {1010, 1150}}) waterweed(c, foot, 430, weed);
    sunSpecks(c, {512, 600, 1024, 1100}, 130, rgb(0x88c8b8));
}

// Takes the canvas by value, so the caller's bed stays free of a chest and can serve for the next
// state.
Canvas withChest(Canvas c, double open, double lockSwing = 0) {
    Solid s;
    const Scope placed = s.at(c.view.onGround({699, 938}), -0.42);
    chest(s, open, lockSwing);
    renderOnGround(c, s, {.haze = murk, .hazePerMetre = 0.03});
    if (open > 0) glow(c, {699, 830}, 90, rgb(0xffe070), 0.5);
    // A fixed seed lays the same stones at the chest's foot in each state, whatever was drawn at
    // random before.
    const Scope seeded = c.seeded(4);
    scree(c, {{590, 948}, {700, 968}, {810, 962}}, 8, 34, drownedStone);
    return c;
}

Canvas bubbles() {
    Canvas c = Canvas::centred(90, 200);
    for (int i = 0; i < 11; ++i) {
        const Point at{c.random(-24, 24), -78 + i * 16};
        // Bubbles shrink from at most 17 at the top to 7 at the bottom. The widest reach is 24 +
        // 17 = 41, inside the half width of 45.
        const double radius = (17 - i) * c.random(0.5, 1);
        paint(c, circle(at, radius), [&](Point p) {
            return Paint{rgb(0xe4fcff), 0.12 + 0.85 * std::pow(length(p - at) / radius, 5)};
        });
        fill(c, oval(at + Point{0.35, -0.4} * radius, radius * 0.24, radius * 0.17), white);
    }
    return c;
}

Canvas helmetGloom() {
    Canvas c(wholeScene, 0.5);
    paint(c, box(wholeScene), [](Point p) {
        // Distance is measured in half pictures: nothing at the centre, half strength (0.4) in the
        // middle of an edge, and the full 0.8 in the corners, at 1.41.
        return Paint{rgb(0x031820), 0.8 * ease(0.6, 1.4, length({p.x / 512 - 1, p.y / 384 - 1}))};
    });
    return c;
}

void paintDive(Output& out) {
    Canvas bed(wholeDive);
    bed.view.horizon = 620;
    bed.view.eye = 1.5;
    bed.grade.vignette = 0;
    submerge(bed);
    openWater(bed);
    riverBed(bed);
    const Canvas c = withChest(bed, 0);
    const std::string scene = "images/scenes/scene_dock_water.jpg",
                      opened = "images/objects/obj_dock_water_chest_open.jpg",
                      tablet = "images/items/item_dock_water_tablet.jpg",
                      mask = "images/objects/obj_dock_water_mask.png";
    out.background(scene, c);
    out.patch("images/objects/obj_dock_water_lock_moved.jpg", withChest(bed, 0, 0.4), c,
              {667, 886, 110, 110});
    out.patch(opened, withChest(bed, degrees(100)), c, {699, 829, 440, 340});
    out.patch(tablet, c, {293, 964, 190, 130}, [](Canvas& state) {
        paintItem(state, Item::clue_throne_room,
                  {.centre = {293, 960},
                   .size = 140,
                   .turn = degrees(-10),
                   .light = {0.85, 1.05, 1.05},
                   .squash = 0.75});
    });
    out.picture("images/objects/obj_dock_water_bubbles.png", bubbles());
    out.picture(mask, helmetGloom());
    out.review("dock_water_surface", {}, {{scene}, {mask}, {"images/objects/obj_dock_water_bubbles.png"}});
    // These positions show the end of the descent, where the picture has moved up by 384: the
    // tablet at y 964 appears at 580, and the opened chest at 829 appears at 445.
    out.review("dock_water", {{699, 486, 300, 170}, {667, 502, 8, 8}},
               {{scene, Point{512, 0}}, {tablet, Point{293, 580}}, {mask}});
    out.review("dock_water_open", {}, {{scene, Point{512, 0}}, {opened, Point{699, 445}}, {mask}});
}

void paintChest(Output& out) {
    Canvas c = afternoonCanvas(-420, 1.75);
    submerge(c);
    paint(c, box(wholeScene),
          [](Point p) { return mix(sand(fbm(p.x / 90, p.y / 50, 6)), murk, ease(700, -100, p.y)); });
    for (int i = 0; i < 200; ++i) pebble(c, c.random.in(wholeScene), c.random(3, 16), drownedStone);
    for (const Point foot : Outline{{60, 330}, {980, 300}}) waterweed(c, foot, 420, hazed(weed, 0.3, murk));
    Solid s;
    // Finds the spot that appears at this pixel at a height of 0.42, then drops it to the ground,
    // so the chest's mouth rather than its foot lands there.
    const Vec3 middle = c.view.onGround({500, 366}, 0.42);
    const Scope placed = s.at({middle.x, 0, middle.z}, -0.06);
    chest(s, degrees(104));
    for (int i = 0; i < 420; ++i) {
        // Coins lie just above the sand at 0.32. Their centres reach 0.48 and 0.25 from the
        // middle, which with a radius of 0.026 stays inside the hollow's 0.535 and 0.285.
        const Scope spilt =
            s.at({s.random(-0.48, 0.48), s.random(0.325, 0.35), s.random(-0.25, 0.25)}, s.random(0, 6));
        const Scope askew = s.tilted(s.random(0, 0.4));
        s.rod({}, {0, 0.005, 0}, 0.026, metal(i % 5 ? tones::gold * Colour{1.3, 0.9, 0.7} : pewter));
    }
    s.lathe({0, 0.33, 0.02}, curve({{0.16, 0}, {0.2, 0.04}, {0.17, 0.075}, {0.09, 0.085}, {0, 0.065}}),
            cloth(tones::crimson * grey(1.15)), 40);
    for (int i = 0; i < 44; ++i) {
        // Steps of pi / 22 close the ring after 44 beads. Its radius and its offset of 0.02 are
        // those of the cushion's widest part.
        const Point round = polar(i * pi / 22, 0.2);
        s.ball({round.x, 0.375, round.y + 0.02}, 0.013, plain(rgb(0xfff0e0), 1));
    }
    renderOnGround(c, s, {.haze = murk, .hazePerMetre = 0.08, .nookSize = 0.12});
    // Follows the render so that the light also crosses the chest and the coins.
    caustics(c, box(wholeScene.grown(40)), 240);
    for (const Point foot : Outline{{0, 820}, {1010, 840}}) waterweed(c, foot, 520, weed);
    shaft(c, {{640, -20}, {860, -20}, {640, 700}, {300, 700}}, 30, rgb(0xd8ffd8), 0.2);
    sunSpecks(c, wholeScene, 70, rgb(0x88c8b8));
    draw(c, bubbles(), {880, 170, 90, 200}, 0.6);
    c.grade.vignette = 0.7;
    out.background("images/scenes/scene_dock_water_chest.jpg", c);
    out.patch("images/items/item_yellow_ball.jpg", c, {492, 351, 200, 200}, [](Canvas& state) {
        paintItem(state, Item::yellow_ball,
                  {.centre = {492, 345}, .size = 130, .shadow = ItemPlacement::underfoot});
    });
    out.review("dock_water_chest");
}

const Place dive{"dock_water", paintDive}, sunkenChest{"dock_water_chest", paintChest};

}  // namespace
}  // namespace art
