// The far side of the mirror: a cold pool, and a great arch stopped with ice.
#include "kit/ornament.hpp"
#include "places/maze/otherworld.hpp"
#include "puzzles/temple_ring.hpp"

namespace art::maze {
namespace {

// farShore is the canvas row where the pool begins, and archX is the axis shared by the arch and
// the ice.
constexpr double farShore = 478, archX = 562;
constexpr Area iceArea{562, 239, 400, 490}, panelArea{293, 387, 78, 78}, mirrorGlass{912, 300, 136, 320};
// Each piece of ice is the part of the sheet nearest to one of these points. The order gives the
// pieces their file numbers, and each piece's picture is centred on its point.
constexpr Point shardCentres[]{{604, 167}, {630, 174}, {650, 316}, {619, 359}, {628, 399},
                               {547, 384}, {497, 365}, {483, 332}, {505, 170}, {551, 135}};
// The order matches the star, moon and sun blocks at the end of paintMirrorWorld(). The ripples
// and the edge of the near water follow these positions too.
constexpr Point blockCentres[]{{367, 560}, {552, 560}, {698, 550}};
constexpr Point struck{572, 290};
constexpr Ramp night{0x140c3c, 0x341c70, 0x6c3ca0, 0xb878c4, 0xa8e0e0};
constexpr Ramp iceTones{0x28589c, 0x489cd0, 0x90dcec, 0xd4f8f8, 0xffffff};
constexpr WaterLook pool{{0x0c0c38, 0x182c70, 0x186c98, 0x30b0b8}, rgb(0x50c8e0), 0.74, 0.7};

std::string picture(const std::string& name, int number, const std::string& format) {
    return "images/puzzles/mirror_world_1_ice/" + name + "_" + std::to_string(number) + "." + format;
}

// A larger margin gives a wider arch whose rise grows 1.3 times as fast. The ice, the stones, the
// cracks and the pieces all take their edge from here, so they stay in step.
Outline archway(double margin) {
    return lancet(archX, 152 + margin, 466, 262, 182 + margin * 1.3);
}

void distance(Canvas& c) {
    starrySky(c, 400, night);
    ringedMoon(c, {590, 250}, 74);
    hangingCastle(c, {285, 78}, 125, 0.18);
    cloudSea(c, 385, 480, {0x5848a8, 0x9078cc, 0xd8b0e0, 0xf8f0f4});
    floatingIsland(c, {480, 345}, 74, 0.35, true);
    floatingIsland(c, {668, 372}, 44, 0.5);
    floatingIsland(c, {800, 120}, 110, 0.25, true);
    floatingIsland(c, {120, 285}, 84, 0.4, true);
}

void greatArch(Canvas& c) {
    Relief r({archX, 250, 470, 500});
    const Stuff stone = stuff::stone(moonstone, 0.8);
    // The arch is the band between the opening itself and the same outline 42 units further out.
    r.slab(roughened(join(archway(0), archway(42)), 1.5, 20), stone, 16, 7);
    // The joints follow the middle of that band, at margin 21, spaced 46 apart.
    Outline joints = resampled(archway(21), 46);
    // The first and last points are left out, because the direction of a joint comes from the
    // neighbours on both sides.
    for (size_t i = 1; i + 1 < joints.size(); ++i) {
        const Point across = perpendicular(unit(joints[i + 1] - joints[i - 1])) * 22;
        r.groove({joints[i] - across, joints[i] + across}, 3, 3);
    }
    moulding(r, archway(4), 7, stone);
    for (size_t i = 0; i + 1 < joints.size(); ++i) {
        const Point at = mix(joints[i], joints[i + 1], 0.5);
        // Signs sit halfway between joints, moon first and then alternating. Below row 440 they
        // would run into the blocks at the arch's feet, whose tops are at 435.
        if (at.y < 440) emboss(r, i % 2 ? Emblem::star : Emblem::moon, {at, 21}, {glowing(plain(turquoise))});
    }
    for (const double side : {-1, 1}) r.slab(box({archX + side * 174, 452, 60, 34}), stone, 24, 4);
    r.slab(roughened(box({archX, 473, 430, 18}), 1.5, 20), stone, 28, 4);
    r.slab(circle({archX, 52}, 32), stone, 26, 5);
    emboss(r, Emblem::hourglass, {{archX, 52}, 44}, stuff::gold());
    draw(c, r.lit(moonlight));
}

void farBank(Canvas& c) {
    // Each bank is painted under a seed of its own, so a change to the scenery of one need not
    // disturb the others.
    const Scope seeded = c.seeded(3);
    crag(c, {{722, 486}, {740, 380}, {775, 330}, {850, 350}, {1040, 300}, {1040, 486}},
         {amethystRock, {50, 80}, 0, 24});
    crag(c, {{222, 486}, {232, 350}, {262, 290}, {318, 262}, {352, 225}, {392, 250}, {400, 486}},
         {amethystRock, {60, 84}, 0, 24});
    crystals(c, {300, 280}, 74, violetCrystal, -0.3);
    // The arch comes after the crags and before the hanging leaves, which puts it in front of the
    // rock and behind the foliage.
    greatArch(c);
    hangingLeaves(c, {400, 200, 40, 50}, 110, 5, paleLeaf);
    hangingLeaves(c, {705, 150, 50, 60}, 90, 5, paleLeaf);
    crystals(c, {368, 480}, 62, tealCrystal, -0.1);
    crystals(c, {762, 482}, 92, violetCrystal, 0.15);
}

// Both states are drawn at the same size in the same place, so the solved board covers the
// unsolved one exactly.
void panel(Canvas& c, bool solved) {
    draw(c, resized(lightsBoardFace(solved), panelArea.width, panelArea.height), panelArea);
}

/// The bank on the left, from which a stair of floating slabs climbs away.
void wayOn(Canvas& c) {
    const Scope seeded = c.seeded(4);
    // Counts down so that the farthest and smallest slab is painted first. The half width shrinks
    // by 0.82 a step, from 62 to about 12.7 at the ninth slab.
    for (int i = 8; i >= 0; --i) {
        const Point at = along(curve({{128, 452}, {96, 410}, {140, 368}, {160, 330}, {132, 296}}), i / 8.0);
        const double half = 62 * std::pow(0.82, i);
        glow(c, at + Point{0, half * 0.3}, half * 1.3, turquoise, 0.5);
        crag(c,
             {at - Point{half, 0}, at + Point{half, 0}, at + Point{0.6, 0.36} * half,
              at + Point{-0.5, 0.42} * half},
             {amethystRock, {half * 0.6, half * 0.5}, 0, half * 0.15});
        cushion(c, roughened(oval(at, half, half * 0.2), 1, 9), half * 0.08, seaGrass * grey(1.15));
    }
    crag(c, {{-20, 480}, {300, 480}, {312, 530}, {270, 572}, {170, 600}, {120, 660}, {-20, 690}},
         {amethystRock * grey(0.8), {56, 36}, 0, 16});
    const Outline turf = loop({{-30, 470},
                               {130, 468},
                               {260, 462},
                               {322, 484},
                               {296, 528},
                               {240, 556},
                               {140, 580},
                               {80, 625},
                               {-30, 640}});
    seaTurf(c, turf);
    steppingStones(c, {{135, 484}, {178, 502}, {222, 520}, {266, 536}}, 0.3, moonstone);
    paleTree(c, {8, 560}, 540, -0.06, paleLeaf);
    lampFlowers(c, {218, 476}, 50, turquoise);
    lampFlowers(c, {90, 590}, 74, rgb(0xff90d8));
}

void mirror(Canvas& c) {
    const Point centre = mirrorGlass.centre();
    const auto rim = [&](double margin) {
        return oval(centre, mirrorGlass.width / 2 + margin, mirrorGlass.height / 2 + margin);
    };
    // The world in the glass is a whole picture of its own, laid out at the mirror's place on the
    // canvas so that it can be drawn through the clip without moving.
    Canvas home = afternoonCanvas(350);
    summerSky(home, 350, 4);
    valley(home, 350, 8);
    distantCastle(home, {centre.x, 385}, 170, 0.15);
    woodland(home, {{820, 395}, {1020, 395}}, 34, 0.1);
    illuminate(home, box(wholeScene), 0, {1.2, 1.03, 0.78});
    {
        // The clip must end before the frame is drawn, since the frame lies outside the glass.
        const Scope glass = c.clipped(rim(0));
        draw(c, home);
        // Two slanting reflections: the upper one starts 69 units wide and the lower about 12.
        for (const double y : {210, 262})
            wash(c, ribbon({{820, y + 80}, {1000, y - 60}}, 300 - y * 1.1, 20), 6, white, 0.2);
    }
    Relief r({centre + Point{0, 10}, 240, 500});
    const Stuff gold = stuff::gold();
    r.slab(roundedBox({centre.x, 526, 176, 24}, 4), stuff::stone(moonstone), 8, 4);
    r.slab(symmetric({{centre.x + 26, 470}, {centre.x + 20, 496}, {centre.x + 62, 516}}, centre.x), gold, 10,
           8);
    // The gold rim fills the ring from the glass's edge to 18 units beyond, and the beads run
    // along its middle at 9.
    r.slab(withHole(rim(18), rim(0)), gold, 12, 7);
    beading(r, rim(9), 3.4, gold);
    flourish(r, {centre.x, 122}, 150, gold);
    flourish(r, {centre.x, 482}, 150, gold, pi);
    emboss(r, Emblem::sun, {{centre.x, 106}, 52}, gold);
    draw(c, r.lit());
}

/// The bank on which the player stands.
void nearBank(Canvas& c) {
    const Scope seeded = c.seeded(5);
    crag(c, {{800, 490}, {1040, 470}, {1040, 700}, {900, 650}, {830, 600}, {772, 565}},
         {amethystRock * grey(0.8), {56, 36}, 0, 16});
    const Outline turf =
        loop({{800, 484}, {900, 470}, {1050, 466}, {1050, 650}, {920, 612}, {840, 572}, {776, 544}});
    seaTurf(c, turf);
    // The warm light in front of the mirror is laid on the turf before the stones and the mirror
    // go on top.
    illuminate(c, oval({900, 556}, 90, 26), 26, {2, 1.35, 0.85});
    steppingStones(c, {{806, 546}, {860, 556}}, 0.28, moonstone);
    mirror(c);
    lampFlowers(c, {995, 600}, 80, turquoise);
    crystals(c, {70, 770}, 190, violetCrystal, 0.25);
    crystals(c, {965, 775}, 160, tealCrystal, -0.25);
    // These rocks are centred below the canvas's lower edge at 768, so just their tops frame the
    // view.
    for (const Point foot : Outline{{20, 800}, {160, 810}, {870, 815}, {1010, 800}})
        crag(c, oval(foot, 95, 62), {amethystRock * grey(0.55), {70, 50}, 0, 26});
    for (const auto& [at, size] :
         {std::pair{Point{352, 165}, 26}, {{325, 205}, 13}, {{778, 262}, 22}, {{800, 300}, 11}})
        driftingStone(c, at, size);
    sunSpecks(c, {512, 420, 1000, 420}, 70, rgb(0xb0fff4));
}

void waterLily(Canvas& c, Point at, double size) {
    cushion(c, oval(at + Point{size * 0.3, size * 0.12}, size * 1.3, size * 0.36), 3, seaGrass);
    glow(c, at - Point{0, size * 0.3}, size * 2.6, rgb(0xff90d8), 0.6);
    // Petals go in pairs from the outside to the middle. The upright one is last and brightest,
    // with a tone of 1 against about 0.6 for the outermost.
    for (const double splay : {-1.35, 1.35, -0.9, 0.9, -0.45, 0.45, 0.0})
        dab(c, at, at + polar(splay - pi / 2, size), size * 0.4, paleLeaf(1 - std::abs(splay) * 0.3));
}

/// The view with the pool in one frame of its ripples.
Canvas flooded(Canvas c, int frame) {
    // Water covers everything below the far shore, which is why the banks are kept on another
    // canvas and drawn afterwards. The canvas came in by value, so the dry view can be flooded
    // again for the next frame.
    water(c, box(0, farShore, 1024, 768), frame, pool);
    for (const Point block : blockCentres) {
        const Outline sunken = scaled(turned(polygon({}, 1, 6), pi / 6), {64, 17});
        // A dark shape below and a paler one above it suggest a block under the surface at each
        // crossing place.
        wash(c, moved(sunken, {block.x, 604}), 8, rgb(0x100c38), 0.6);
        wash(c, moved(sunken, {block.x, 592}), 4, rgb(0x6890d8), 0.42);
        glow(c, {block.x, 592}, 40, turquoise, 0.5);
        rippleRings(c, {block.x, 574}, 92, frame);
    }
    for (const auto& [at, size] :
         {std::pair{Point{250, 660}, 20}, {{315, 712}, 27}, {{745, 690}, 24}, {{660, 735}, 18}})
        waterLily(c, at, size);
    return c;
}

Canvas iceSheet() {
    Canvas c(iceArea);
    c.random = Random(6);
    paint(c, archway(2), [](Point p) {
        // Two sizes of cell overlap: broad upright slabs, and small slanting chips that break up
        // their surface.
        const Cell slab = cellAt({p.x / 62 + p.y / 240, p.y / 130}),
                   chip = cellAt({p.x / 24 - p.y / 90, p.y / 44});
        // The noise is stretched far more down than across, so it reads as vertical streaks. The
        // rime gathers towards the sides and the foot and leaves the middle clearer.
        const double flow = fbm(p.x / 13, p.y / 170, 4),
                     rime = ease(95, 155, std::abs(p.x - archX)) + ease(390, 470, p.y);
        const double tone = 0.08 + slab.id * 0.24 + chip.id * 0.08 + flow * 0.4 +
                            ease(0.035, 0, slab.edge) * 0.16 + (p.y / 130 - slab.centre.y) * -0.14 +
                            rime * fbm(p.x / 7, p.y / 7) * 0.5;
        return Paint{iceTones(tone), 0.7 + rime * 0.25 + slab.id * 0.14};
    });
    const Scope within = c.clipped(archway(2));
    for (const Point root : resampled(archway(4), 9)) {
        // Icicles hang from the curve of the arch, not from its upright sides.
        if (root.y > 250) continue;
        const double drop = c.random(24, 100), half = 3 + drop * 0.05;
        const Outline icicle{root - Point{half, 6}, root + Point{half, -6}, root + Point{0, drop}};
        shadow(c, moved(icicle, {3, 4}), 3, 0.35, rgb(0x2050a0));
        gradient(c, icicle, root + Point{half * 1.6, 0}, root - Point{half, 0}, iceTones);
    }
    // Crystals along the foot grow away from the axis, from 26 in the middle to about 86 at x 420.
    for (double x = 420; x < 720; x += c.random(30, 52))
        crystals(c, {x, 470}, 26 + std::abs(x - archX) * 0.42, iceTones);
    for (int i = 0; i < 14; ++i) glint(c, c.random.in({archX, 290, 270, 300}), c.random(4, 11));
    return c;
}

// Gives every point exactly one piece, so pieces neither overlap nor leave ice unclaimed between
// them. A tie goes to the earlier centre.
size_t shardAt(Point p) {
    const auto distance = [&](Point centre) { return length(p - centre); };
    return size_t(std::ranges::min_element(shardCentres, {}, distance) - shardCentres);
}

void fracture(Canvas& c, Point from, double heading, double reach, double width) {
    Outline run{from};
    for (double gone = 0; gone < reach; gone += 16) {
        run.push_back(run.back() + polar(heading + c.random(-0.5, 0.5), 16));
        // Branches are drawn at width 1.4, below this limit, so they never branch again and the
        // recursion ends after one level.
        if (width > 1.5 && c.random.chance(0.3))
            fracture(c, run.back(), heading + c.random(-1.2, 1.2), reach * 0.3, 1.4);
    }
    // The dark copy, a little down and to the right, gives the white crack some depth.
    fill(c, ribbon(moved(run, {1.4, 1.4}), width * 1.3, 0.6), rgb(0x183c88), 0.85);
    fill(c, ribbon(run, width, 0.5), white);
}

void writeIce(Output& out, const Canvas& open) {
    const Canvas ice = iceSheet();
    // Keeps the frozen view to work on. The three strikes are drawn onto it in turn, so each
    // picture of cracks holds the earlier ones as well.
    Canvas state = out.patch(picture("ice", 1, "jpg"), open, iceArea, [&](Canvas& c) { draw(c, ice); });
    out.review("mirror_world_1_frozen",
               {{295, 386, 80, 90}, {118, 400, 236, 350}, {930, 310, 180, 450}, {550, 300, 380, 360}});
    for (int strike = 1; strike <= 3; ++strike) {
        {
            const Scope within = state.clipped(archway(0));
            for (int i = 0; i < 6; ++i)
                fracture(state, struck, i * pi / 3 + strike * 0.37, strike * 70, 1.6 + strike);
            glow(state, struck, 24 * strike, white, 0.6);
        }
        out.patch(picture("cracks", strike, "jpg"), state, open, iceArea);
    }
    for (size_t i = 0; i < std::size(shardCentres); ++i) {
        Outline held;
        // 80 by 98 points, 5 apart, cover the 400 by 490 of the ice area.
        for (const Point p : gridAbout(iceArea.centre(), 80, 98, {5, 5})) {
            // Ice further out than this would still show when the piece has sunk.
            if (shardAt(p) == i && inside(archway(0), p) && length(p - shardCentres[i]) < 120)
                held.push_back(p);
        }
        // Regions of nearest points, the arch and the limiting circle are all convex, so a hull
        // round the grid points loses no part of the piece.
        const Outline shape = convexHull(held);
        Canvas shard(Area{shardCentres[i], 250, 250});
        {
            const Scope within = shard.clipped(shape);
            // Cut from the view after the third strike, so a piece carries its cracks and the
            // scene seen through the ice.
            draw(shard, state);
            line(shard, closed(shape), 4, iceTones(0.9));
        }
        out.picture(picture("piece", int(i) + 1, "png"), shard);
    }
}

Canvas splash(int seed) {
    Canvas c = Canvas::centred(260, 140);
    c.random = Random(seed);
    for (int i = 0; i < 260; ++i) {
        const double side = c.random(-1, 1);
        // The splash is highest in the middle: up to 125 units there and 50 at either end.
        const Point root{side * 50, 66},
            tip = root + Point{side * 70, -125 * (1 - side * side * 0.6)} * c.random(0.3, 1);
        // Two in three are droplets at the tip, and the third is a streak from the root.
        if (i % 3)
            fill(c, circle(tip, c.random(0.8, 2.6)), iceTones(c.random(0.6, 1)), 0.9);
        else
            dab(c, root, tip, c.random(3, 9), iceTones(c.random(0.5, 1)), 0.55, side * 0.1);
    }
    return c;
}

Canvas steppingBlock(Emblem sign) {
    Relief r({0, 0, 150, 88});
    const Outline top{{-66, -27}, {-40, -41}, {36, -41}, {66, -28}, {42, -12}, {-38, -11}};
    // The three visible sides share corners with the top, so moving one of its four front points
    // means checking the sides too. They darken from left to right: 0.95, 0.78, 0.61.
    const Outline sides[]{{top[0], top[5], {-36, 42}, {-62, 34}},
                          {top[5], top[4], {40, 42}, {-36, 42}},
                          {top[4], top[3], {62, 34}, {40, 42}}};
    for (int i = 0; i < 3; ++i)
        r.slab(roughened(sides[i], 1, 14),
               stuff::stone(moonstone * Colour{0.8, 0.72, 0.92} * grey(0.95 - i * 0.17)), 8, 2);
    r.slab(roughened(top, 1, 14), stuff::stone(moonstone * grey(1.15)), 10, 3);
    Canvas c = r.lit(moonlight);
    // Flattens the sign so that it seems to lie on the top of the block.
    const Scope flat = c.at({0, -26}, Point{1.3, 0.46});
    stamp(c, sign, {{}, 52}, turquoise * 0.9, rgb(0x106880));
    return c;
}

/// The water in front of the blocks, whose edge dips round the foot of each.
Outline nearWater() {
    Outline edge;
    for (double x = 150; x <= 1040; x += 4) {
        double y = 564;
        // The edge drops by 12, from 564 to 576, within 34 units of a block's centre and eases
        // back by 74. The foot of the block is thus left uncovered above it.
        for (const Point block : blockCentres) y += 12 * ease(74, 34, std::abs(x - block.x));
        edge.push_back({x, y + std::sin(x / 7) * 0.8});
    }
    return join(edge, {{150, 780}, {1040, 780}});
}

void paintMirrorWorld(Output& out) {
    constexpr Area rippling{516, 561, 740, 150}, surface{595, 665, 860, 206};
    // The scene is kept in two layers, because water goes between them: the far side is flooded,
    // and the banks then cover the pool's edge.
    Canvas beyond = twilightCanvas(385, 1.7);
    distance(beyond);
    farBank(beyond);
    // The shadow and the glow have to be painted before the board that throws them.
    drawShadow(beyond, lightsBoardFace(false), {panelArea.centre() + Point{-2, 4}, 84, 84}, 4, 0.7);
    glow(beyond, panelArea.centre(), 90, turquoise, 0.5);
    panel(beyond, false);
    Canvas banks = twilightCanvas(385, 1.7);
    wayOn(banks);
    nearBank(banks);
    const auto withPool = [&](int frame) {
        Canvas c = flooded(beyond, frame);
        draw(c, banks);
        return c;
    };
    const Canvas still = withPool(0);
    out.background("images/scenes/scene_mirror_world_1.jpg", still);
    out.patch("images/objects/obj_mirror_world_1_glow.jpg", still, {899, 297, 250, 376}, [](Canvas& c) {
        shine(
            c, oval(mirrorGlass.centre(), 72, 156), [](Point) { return rgb(0xffd890) * 0.42; }, 28);
        sunSpecks(c, mirrorGlass, 30);
    });
    writeIce(out, still);
    out.patch("images/objects/obj_mirror_world_1_puzzle_open.jpg", still, {290, 387, 100, 96},
              [](Canvas& c) { panel(c, true); });

    // The first top layer is cut from the still water; the moving frames take the numbers from 2
    // on.
    out.cutOut(picture("water_top", 1, "png"), still, surface, nearWater());
    for (int frame = 1; frame <= 4; ++frame) {
        // The two layers overlap, so both must hold the same water, which stills towards their ends.
        Canvas c = still;
        {
            // Moving water fades into the still picture across a soft border. The clip starts 44
            // units inside the left of the rippling area and 18 below its top, so the cut-out's
            // edges there match the scene.
            const Scope within = c.clipped(box(190, 504, 850, 800), 10);
            draw(c, withPool(frame));
        }
        out.cutOut(picture("water_bottom", frame + 1, "jpg"), c, rippling);
        out.cutOut(picture("water_top", frame + 1, "png"), c, surface, nearWater());
    }
    for (const int n : {1, 2}) out.picture(picture("splash", n, "png"), splash(n));
    // The list is stacked in painting order: scene, solved board, blocks, and last the near water,
    // which has to cover the blocks' feet.
    std::vector<Shown> broken{{"images/scenes/scene_mirror_world_1.jpg"},
                              {"images/objects/obj_mirror_world_1_puzzle_open.jpg"}};
    for (int i = 0; const Emblem sign : {Emblem::star, Emblem::moon, Emblem::sun}) {
        const std::string block = picture("block", i + 1, "png");
        out.picture(block, steppingBlock(sign));
        // The index moves on here, after the block's file name has been made from it.
        broken.push_back({block, blockCentres[i++]});
    }
    broken.push_back({picture("water_top", 1, "png")});
    out.review("mirror_world_1", {}, broken);
}

const Place mirrorWorld{"mirror_world_1", paintMirrorWorld};

}  // namespace
}  // namespace art::maze
