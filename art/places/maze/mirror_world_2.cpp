// The island where Isaure hid the Hourkeeper, and the evening that comes when it is found.
#include "items/items.hpp"
#include "kit/interior.hpp"
#include "kit/ornament.hpp"
#include "places/maze/otherworld.hpp"

namespace art::maze {
namespace {

constexpr double pillarX = 358, horizon = 318, rise = 73;
// Places shared by the painted ground, the separate pictures and the evening close-up. The
// device's centre lies 40 above 499, the base of niche(), and 40 is half of deviceSize, so these
// values have to move together.
constexpr Point socket{pillarX, 500}, bowlRim{256, 519}, deviceCentre{pillarX, 459};
constexpr Area risenPillar{352, 279, 190, 490};
constexpr double deviceSize = 80;
constexpr Ramp dusk{0x281868, 0x5030a0, 0x9860c0, 0xe0a0d0, 0xb8f0e4};
constexpr Ramp sunset{0x241458, 0x5c2c90, 0xb84c98, 0xf88860, 0xffd880};

// The opening runs 46 to either side of pillarX, straight up from 499 to 440, then to a point 44
// higher at 396. carveLantern pierces its slab with this outline and pillar() paints the recess
// with it.
Outline niche() {
    return lancet(pillarX, 46, 499, 440, 44);
}

/// The lantern at the pillar's foot, open on all sides, in which the Hourkeeper stands.
void carveLantern(Relief& r) {
    const Stuff stone = stuff::enlarged(marble(moonstone), 70), gold = stuff::gold();
    const Stuff enamel = stuff::enamel(rgb(0x402880));
    r.slab(withHole(box(pillarX - 58, 374, pillarX + 58, 520), niche()), stone, 3, 1);
    // With base and spring both at 436 the lancet has no straight sides. Joined to the corners
    // around it, it gives the area above the arch, and its half width of 50 keeps the enamel 4
    // clear of the niche.
    r.inlay(join(lancet(pillarX, 50, 436, 436, 45),
                 {{pillarX - 55, 436}, {pillarX - 55, 388}, {pillarX + 55, 388}, {pillarX + 55, 436}}),
            enamel);
    moulding(r, niche(), 1.8, gold);
    beading(r, lancet(pillarX, 49.5, 438, 438, 46), 1.1, gold);
    for (const double side : {-1, 1}) {
        const double x = pillarX + side * 54;
        r.mound(box(x - 6, 430, x + 6, 500), stone, 3, 5, 6);
        for (double y = 444; y < 488; y += 7)
            moulding(r, curve({{x - 5.5, y + 4}, {x, y + 2.8}, {x + 5.5, y}}), 0.9, gold);
        for (const auto& [y, width] :
             {std::pair{439.0, 13}, {435.5, 15}, {432.0, 18}, {493.0, 14}, {496.5, 17}})
            r.mound(roundedBox({x, y, width, 3.6}, 1.6), gold, 7, 2, 1.8);
        emboss(r, side < 0 ? Emblem::sun : Emblem::moon, {{pillarX + side * 44, 401}, 17}, gold);
    }
    r.slab(roundedBox({pillarX, 516, 130, 34}, 1.5), stone, 9, 1.5);
    r.inlay(box({pillarX, 508, 130, 9}), enamel);
    vineScroll(r, {pillarX - 62, 508}, {pillarX + 62, 508}, 7, gold);
    for (const double y : {503, 513}) moulding(r, {{pillarX - 65, y}, {pillarX + 65, y}}, 1.1, gold);
    r.slab(roundedBox({pillarX, 380, 130, 12}, 4), stone, 9, 3);
}

// Layers go from back to front. The crystals come before the relief so that the capital hides
// their roots. The niche's backing and glow come next and show through the hole that carveLantern
// leaves. The Hourkeeper goes on last, in front of the frame.
Canvas pillar() {
    Relief r(risenPillar);
    const Stuff stone = stuff::stone(moonstone, 0.4), gold = stuff::gold();
    r.mound(box(pillarX - 50, 150, pillarX + 50, 380), stone, 0, 34, 48);
    for (const double x : {-42, -31, 31, 42}) r.groove({{pillarX + x, 172}, {pillarX + x, 366}}, 7, 4);
    r.inlay(roundedBox({pillarX, 268, 44, 186}, 20), stuff::enamel(rgb(0x402880)));
    for (int i = 0; const Emblem sign : {Emblem::sun, Emblem::hourglass, Emblem::moon, Emblem::star})
        emboss(r, sign, {{pillarX, 202 + 44 * i++}, 34}, gold);
    r.mound(symmetric({{pillarX + 66, 132}, {pillarX + 64, 142}, {pillarX + 52, 160}}, pillarX), stone, 20,
            18, 12);
    beading(r, {{pillarX - 50, 163}, {pillarX + 50, 163}}, 4, gold);
    flourish(r, {pillarX, 145}, 104, gold);
    carveLantern(r);
    Canvas c(risenPillar);
    crystals(c, {pillarX, 138}, 74, tealCrystal);
    paint(c, niche(), [](Point p) { return amethystRock(0.5 - length(p - deviceCentre) / 130); });
    glow(c, deviceCentre, 56, turquoise, 0.7);
    draw(c, r.lit(moonlight));
    paintHourkeeper(
        c, {.centre = deviceCentre, .size = deviceSize, .light = grey(1.12), .shadow = ItemPlacement::none});
    return c;
}

void heavens(Canvas& c) {
    // Thin enough for the valley's clouds to be seen drifting behind it.
    Canvas veil = c.layer();
    starrySky(veil, horizon + 10, dusk);
    // The sky is 0.8 opaque down to y 250 and reaches full opacity at the horizon, 318. What
    // follows is painted straight on c, so it does not share this thinness.
    paint(c, box(wholeScene), [&](Point p) {
        return Paint{veil.sample(p).colour, 0.8 + 0.2 * ease(250, horizon, p.y)};
    });
    ringedMoon(c, {150, 190}, 88);
    hangingCastle(c, {590, 84}, 160, 0.14);
    cloudSea(c, horizon, 470, {0x6858b8, 0xa088d8, 0xe8c0e4, 0xfff8f4});
    floatingIsland(c, {500, 300}, 70, 0.42, true);
    floatingIsland(c, {690, 322}, 44, 0.55);
    floatingIsland(c, {235, 322}, 50, 0.5, true);
}

/// A clock's face laid in the turf about the pillar's socket.
void dial(Canvas& c) {
    Relief r({0, 0, 620, 620}, 1.5);
    const Stuff stone = stuff::stone(moonstone, 0.9);
    r.slab(roughened(circle({}, 304), 3, 30), stone, 8, 4);
    r.inlay(ring({}, 208, 284), stuff::stone(amethystRock));
    r.inlay(star({}, 204, 130, 12), stuff::stone(tealCrystal * grey(0.7)));
    for (const double radius : {206, 286}) moulding(r, circle({}, radius), 7, stuff::gold());
    // The frame turns 30 degrees for each hour while the numeral is drawn at the same spot, 246
    // from the centre, midway between the ring's 208 and 284. Hour 12 makes a full turn and so
    // stands upright at the top.
    for (int hour = 1; hour <= 12; ++hour) {
        const Scope placed = r.pigment.at({}, 1, hour * pi / 6);
        r.mount(numeral(hour, {0, -246}, 50), stuff::gold(), 3);
    }
    r.slab(circle({}, 104), stone, 14, 5);
    const Plane ground = c.view.ground();
    const Point centre = ground.local(socket);
    constexpr double radius = 2.15;
    shadow(c, moved(ground(circle(centre, radius)), {0, 9}), 6, 0.7);
    face(c, ground, circle(centre - Point{0, 0.14}, radius * 0.97), rock(amethystRock));
    drawOnPlane(c, r.lit(moonlight), ground, {centre, radius * 2, radius * 2}, 0);
    // This oval, 72 by 14 about the socket, is the hole in which the pillar stands. The upper edge
    // of pillar_mask.png follows the same oval in paintIsland, so both must change together.
    fill(c, oval(socket, 72, 14), rgb(0x281858));
    line(c, oval(socket, 72, 14), 2, tones::gold(0.7));
}

void plateau(Canvas& c) {
    const Scope seeded = c.seeded(3);
    const Outline brink{{-20, 440}, {110, 420}, {300, 428}, {480, 420}, {640, 408}, {800, 388}, {1044, 380}};
    // Crystals and far foliage are rooted a little below the brink and painted before the turf,
    // which then covers their feet. At x 470 the brink is near 420 and the root at 426.
    crystals(c, {470, 426}, 60, violetCrystal);
    crystals(c, {520, 424}, 34, tealCrystal);
    crystals(c, {215, 430}, 48, violetCrystal);
    crystals(c, {700, 408}, 56, tealCrystal);

    foliage(c, {30, 436}, 70, 16, 5, frostLeaf);
    foliage(c, {590, 416}, 60, 10, 4, paleLeaf);
    seaTurf(c, below(c, brink));
    dapple(c, box(-60, 620, 1100, 840), 50, {90, 22}, 0.5);
    dial(c);
    const Outline walk = curve({{880, 394}, {866, 424}, {880, 470}, {840, 535}, {720, 590}, {570, 598}});
    Outline flags;
    // The stones are spaced 1.25 apart on the ground and only then brought back to the scene, so
    // that they close up with distance as the perspective demands.
    for (const Point p : resampled(c.view.ground().local(walk), 1.25)) flags.push_back(c.view.ground()(p));
    steppingStones(c, flags, 0.45, moonstone);
}

/// Two trees lean together over the way back.
void avenue(Canvas& c) {
    const Scope seeded = c.seeded(4);
    glow(c, {875, 350}, 190, rgb(0xffe0b0), 0.8);
    paleTree(c, {815, 408}, 190, 0.16, hazed(frostLeaf, 0.3, lilacAir));
    paleTree(c, {940, 408}, 200, -0.16, hazed(frostLeaf, 0.3, lilacAir));
    for (const Point foot : Outline{{765, 474}, {1000, 520}}) shadow(c, oval(foot, 70, 12), 10, 0.6);
    // Opposite leans close the crowns over the path. At full height the left tree has moved 0.27 *
    // 320, about 86, to the right, and the other 0.12 * 480, about 58, to the left.
    paleTree(c, {765, 474}, 320, 0.27, paleLeaf);
    paleTree(c, {1000, 520}, 480, -0.12, paleLeaf);
    for (const auto& [foot, height] : {std::pair{Point{800, 490}, 48}, {{945, 540}, 64}, {{870, 610}, 76}})
        lampFlowers(c, foot, height, rgb(0xff90d8));
}

void brassBowl(Canvas& c) {
    // The bowl takes its size from the picture. rim is the point at the foot's own depth that
    // appears at bowlRim, so rim.y serves as the height, and 70 scene units divided by the scale
    // at the foot give the radius.
    const Vec3 foot = c.view.onGround({bowlRim.x, 566}), rim = c.view.atDepth(bowlRim, foot.z);
    const double radius = 70 / c.view.scaleAt(foot);
    Solid s;
    const Outline profile{{0.42, 0},    {0.4, 0.08}, {0.16, 0.18}, {0.2, 0.28}, {0.6, 0.42}, {0.86, 0.68},
                          {0.94, 0.94}, {1.02, 1},   {0.92, 1.01}, {0.8, 0.72}, {0.5, 0.52}, {0, 0.45}};
    s.lathe(foot, scaled(profile, {radius, rim.y}), metal(tones::gold), 36);
    for (const Point stud : polygon({}, radius * 0.9, 18))
        s.ball(foot + Vec3{stud.x, rim.y * 0.78, stud.y}, 0.022, plain(turquoise, 0.8));
    const Scope lit = c.lit({0.62, 0.56, 0.6}, {sunFrom({-0.4, 0.6, -0.7}, {0.9, 0.85, 0.7})});
    renderOnGround(c, s);
}

/// A wavering in the air, where the pillar will be.
void shimmer(Canvas& c) {
    // Colours are sampled from this copy because c changes while it is painted, and the displaced
    // samples would otherwise pick up pixels already altered.
    const Canvas behind = c;
    paint(
        c, roundedBox({pillarX, 350, 92, 300}, 14),
        [&](Point p) {
            const double waver = std::sin(p.y / 5 + 4 * noise(p.x / 18, p.y / 30));
            const auto [colour, alpha] = behind.sample(p + Point{waver * 4, 0});
            // The fourth power keeps the brightening to the sides: 0 on the axis, 0.06 at 24 from
            // it, and 0.84 at the edge of the box, 46 away.
            const double edge = squared(squared((p.x - pillarX) / 48));
            return Paint{lightened(colour, rgb(0xc0fff8) * (0.16 + waver * 0.08 + edge * 0.6)),
                         alpha * ease(195, 270, p.y)};
        },
        2);
    for (int i = 0; i < 16; ++i) glint(c, c.random.in({pillarX, 350, 76, 270}), c.random(3, 8));
}

void foreground(Canvas& c) {
    const Scope seeded = c.seeded(5);
    boulder(c, {100, 505}, 130, 52, moonstone, 0);
    shadow(c, oval({619, 500}, 52, 30), 22, 0.55);
    cushion(c, roughened(oval({619, 530}, 26, 8), 2, 8), 5, amethystRock);
    crystals(c, {50, 740}, 200, tealCrystal, 0.2);
    crystals(c, {990, 770}, 150, violetCrystal, -0.3);
    for (const Point foot : Outline{{10, 800}, {150, 800}, {880, 810}, {1010, 810}})
        fern(c, foot, 140, frostLeaf * grey(0.75));
    for (const Point foot : Outline{{200, 720}, {560, 740}, {740, 710}}) lampFlowers(c, foot, 84, turquoise);
    for (const auto& [at, size] :
         {std::pair{Point{470, 200}, 28}, {{500, 160}, 14}, {{40, 330}, 30}, {{82, 305}, 13}})
        driftingStone(c, at, size);
    sunSpecks(c, {512, 480, 1000, 320}, 70, rgb(0xb0fff4));
}

void writePowder(Output& out, const Canvas& c) {
    out.patch("images/objects/obj_mirror_world_2_powder.jpg", c, {257, 523, 130, 30}, [](Canvas& state) {
        paint(
            state, oval(bowlRim + Point{0, 4}, 52, 10),
            [](Point p) { return tealCrystal(0.55 + 0.45 * noise(p.x, p.y)); }, 2);
    });
    // The glow, 90 about y 511, runs from 421 to 601 and fits this canvas, which spans 402 to 602.
    // The centre (259, 502) is repeated in the last review of paintIsland and has to match.
    Canvas light(Area{259, 502, 220, 200});
    glow(light, bowlRim - Point{0, 8}, 90, rgb(0x90ffe0), 1.3);
    for (int i = 0; i < 26; ++i) {
        const double up = light.random();
        glint(light, bowlRim + Point{light.random(-48, 48) * (1 - up * 0.5), -up * 95}, light.random(2, 7),
              rgb(0xe0fff4));
    }
    out.picture("images/objects/obj_mirror_world_2_powder_glow.png", light);
}

void paintIsland(Output& out) {
    const std::string scene = "images/scenes/scene_mirror_world_2.png",
                      folder = "images/puzzles/mirror_world_2/";
    Canvas c = twilightCanvas(horizon, 2);
    heavens(c);
    plateau(c);
    avenue(c);
    shimmer(c);
    brassBowl(c);
    foreground(c);
    out.background(scene, c);
    // JPEG holds no transparency, so a patch carries the scene behind its object with it. The
    // whole of c must therefore be painted before the first patch is taken.
    out.patch("images/items/item_glass_piece_2.jpg", c, {103, 443, 84, 96}, [](Canvas& state) {
        glow(state, {103, 443}, 46, white, 0.9);
        paintItem(state, Item::glass_piece_2, {.centre = {103, 443}, .size = 62, .turn = degrees(14)});
    });
    out.patch("images/items/item_flower.jpg", c, {619, 489, 90, 110}, [](Canvas& state) {
        paintItem(state, Item::flower, {.centre = {619, 489}, .size = 88, .shadow = ItemPlacement::none});
    });
    out.review("mirror_world_2", {{354, 310, 134, 350}, {256, 527, 156, 62}, {875, 450, 290, 600}});

    out.picture(folder + "pillar.png", pillar());
    // The mask is cut from the ground in front of the hole. The arc follows the front half of the
    // socket's oval from left to right, and the added corners close the shape down to 610. Laid
    // over the pillar, it hides whatever has sunk below the front lip.
    Outline inFront = arc(socket, 72, 14, pi, 0);
    inFront.insert(inFront.end(), {{450, socket.y}, {450, 610}, {260, 610}, {260, socket.y}});
    out.cutOut(folder + "pillar_mask.png", c, {351, 626, 200, 256}, inFront);
    writePowder(out, c);
    Canvas halo(Area{359, 462, 340, 340}, 1);
    glow(halo, deviceCentre, 165, rgb(0xfff0c0), 2.2);
    glint(halo, deviceCentre, 115, rgb(0xfff8e0));
    out.picture(folder + "device_glow.png", halo);
    out.review("mirror_world_2_risen", {{360, 464, 150, 100}},
               {{scene}, {folder + "pillar.png", risenPillar.centre()}, {folder + "pillar_mask.png"}});
    // The lowered state, listed from back to front. Moved down by rise, the pillar's picture ends
    // at 524 + 73 = 597, still behind the mask, which reaches 610.
    out.review("mirror_world_2_rising", {},
               {{scene},
                {folder + "pillar.png", risenPillar.centre() + Point{0, rise}},
                {folder + "pillar_mask.png"},
                {"images/objects/obj_mirror_world_2_powder.jpg"},
                {"images/objects/obj_mirror_world_2_powder_glow.png", Point{259, 502}}});
}

void sunburst(Canvas& c, Point centre) {
    shine(c, circle(centre, 340), [&](Point p) {
        // Twenty-four rays to a turn; a whole number lets the pattern meet itself where the angle
        // wraps round. Sines below 0.1 count as nothing, which leaves gaps between the rays.
        const double ray = ease(0.1, 0.9, std::sin(angleOf(p - centre) * 24));
        return rgb(0xffc860) * (ease(340, 110, length(p - centre)) * (0.06 + ray * 0.45));
    });
}

void paintEvening(Output& out) {
    constexpr Point centre{535, 385}, sun{130, 492};
    constexpr double zoom = 5.6;
    Canvas c = twilightCanvas(500, 2);
    c.view.lamps = {sunFrom({-0.7, 0.3, -0.3}, {1.3, 0.7, 0.25})};
    starrySky(c, 500, sunset);
    glow(c, sun, 420, rgb(0xffb050), 0.9);
    wash(c, circle(sun, 58), 3, rgb(0xfff4c8), 1);
    cloudSea(c, 512, 790, {0x482878, 0x984890, 0xf08878, 0xffe0a0});
    floatingIsland(c, {80, 290}, 110, 0.15, true);
    floatingIsland(c, {965, 400}, 90, 0.2, true);
    sunRays(c, sun, {900, 200}, 1.1);

    wash(c, oval(centre, 250, 290), 90, rgb(0x38187c), 0.8);
    sunburst(c, centre);

    Relief r;
    {
        // Scaling by zoom and then shifting by this offset brings deviceCentre to centre: 358 *
        // 5.6 - 1469.8 = 535. The niche's base, 499, comes to 609, which is also half of the
        // enlarged device, 224, below 385. The braces end the scaling before the relief is lit.
        const Scope close = r.pigment.at(centre - deviceCentre * zoom, zoom);
        carveLantern(r);
    }
    draw(c, r.lit({.from = {-0.62, -0.4, 0.66}, .key = {1.15, 0.96, 0.74}, .ambient = {0.33, 0.31, 0.48}}));

    paintHourkeeper(c,
                    {.centre = centre,
                     .size = deviceSize * zoom,
                     .light = {1.12, 1.04, 0.95},
                     .shadow = ItemPlacement::none},
                    true);
    hangingLeaves(c, {50, -10, 220, 20}, 170, 13, paleLeaf);
    hangingLeaves(c, {1000, -10, 200, 20}, 250, 13, paleLeaf);
    crystals(c, {120, 790}, 210, violetCrystal, 0.1);
    crystals(c, {975, 790}, 170, tealCrystal, -0.1);
    sunSpecks(c, {centre, 900, 560}, 90);
    // Steps of 2.4 radians, close to the golden angle, spread the twelve glints round the ring
    // without lining them up.
    for (int i = 0; i < 12; ++i)
        glint(c, centre + polar(i * 2.4, c.random(190, 250)), c.random(5, 13), rgb(0xfff4d0));
    out.background("images/scenes/scene_mirror_world_2_device.jpg", c);
}

const Place island{"mirror_world_2", paintIsland}, evening{"mirror_world_2_device", paintEvening};

}  // namespace
}  // namespace art::maze
