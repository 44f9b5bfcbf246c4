/*
 * Paints the ground of the map and what grows or stands between the places. The region outlines
 * are built once and then serve twice: they bound the coloured ground, and they decide what is
 * planted at a given foot. Flat colour goes down first, then water and fields, then upright
 * scenery from the top of the sheet to the bottom, and the title and compass last. Scenery avoids
 * the places, the cells of their paths and a list of reserved areas, so whatever is later drawn
 * there finds open ground.
 */
#include "interface/map/terrain.hpp"

#include "interface/fittings.hpp"
#include "interface/map/miniatures.hpp"

namespace art::model::miniature {
namespace {

// Outlines are in units of the whole sheet. Several run past its edge, to -80 or 3900, so that
// their soft or roughened borders fall outside the picture.
struct Regions {
    Outline forest =
        loop({{-80, 2640}, {300, 2600}, {570, 2680}, {580, 3040}, {310, 3130}, {290, 3420}, {-80, 3600}});
    Outline castle = roundedBox(Area::between({850, 200}, {3200, 1690}), 60);
    Outline underground = loop({{860, 2140},
                                {1500, 2150},
                                {1900, 2020},
                                {2100, 1870},
                                {2620, 1880},
                                {2640, 2200},
                                {2300, 2420},
                                {1500, 2400},
                                {880, 2390}});
    Outline mines =
        loop({{1150, 3100}, {1500, 3070}, {1780, 3120}, {1760, 3380}, {1420, 3420}, {1160, 3350}});
    Outline mirror = loop({{1120, -40}, {1740, -40}, {1750, 200}, {1440, 270}, {1130, 220}});
    Outline lake = loop(
        {{1820, 3560}, {2100, 3330}, {2500, 3380}, {2900, 3280}, {3260, 3400}, {3260, 3900}, {1700, 3900}});
    Outline gorge = loop({{-80, 1900}, {150, 2080}, {290, 2300}, {270, 2400}, {-80, 2420}});
    // Unlike the lake this is a centre line, given its width by ribbon when the water is painted.
    // It ends inside the lake so that the two join.
    Outline river = curve({{-20, 3690},
                           {300, 3720},
                           {560, 3680},
                           {690, 3690},
                           {724, 3750},
                           {790, 3800},
                           {930, 3780},
                           {1130, 3750},
                           {1400, 3660},
                           {1900, 3640}});
    // The last point is also a point of the river, and the first lies in the small oval pool, so
    // the creek connects them. Move these together.
    Outline creek = curve({{1010, 3500}, {1090, 3600}, {1130, 3750}});
};

// Cloudy noise picks the tone and a finer noise adds grain. The noise is stretched before the
// lookup, so 0.5 becomes 0.45 while the extremes run towards the ends of the ramp.
void tint(Canvas& c, const Outline& region, const Ramp& ramp, double strength, double soft) {
    paint(
        c, region,
        [&](Point p) {
            return Paint{ramp(fbm(p.x / 170, p.y / 120, 4) * 1.3 - 0.2 + noise(p.x / 2.5, p.y / 5) * 0.12),
                         strength};
        },
        soft);
}

// Takes the shores by value because each is replaced by its roughened form, which the sand and the
// water must share. All sand is laid before any water, so no bank is left across the mouth of the
// river.
void water(Canvas& c, std::vector<Outline> shores) {
    for (Outline& shore : shores) {
        shore = roughened(shore, 7, 50);
        line(c, closed(shore), 14, rgb(0xe8d8a0), 0.9);
    }
    const auto ripples = [](Point p) {
        constexpr Ramp depths{0x2c6c94, 0x4898b8, 0x78c0cc};
        // Glints begin where the noise passes 0.76 and are full at 0.86. The noise changes far
        // faster down than across, which draws them out into flat streaks.
        return lightened(depths(fbm(p.x / 200, p.y / 90)),
                         grey(0.5 * ease(0.76, 0.86, noise(p.x / 26, p.y / 3.5))));
    };
    for (const Outline& shore : shores) paint(c, shore, ripples);
}

void tufts(Canvas& c, const Regions& land) {
    for (int tuft = 0; tuft < 7000; ++tuft) {
        const Point root = c.random.in(wholeMap);
        // A skipped root is not replaced, so fewer than 7000 tufts may appear.
        if (inside(land.castle, root)) continue;
        for (const double lean : {-4.0, 0.0, 4.0})
            dab(c, root + Point{lean / 2, 0}, root + Point{lean * 1.4, -c.random(6, 11)}, 1.4,
                tones::meadow(0.3), 0.5);
    }
}

// Tells whether something planted at this foot could get in the way of a place or a path. The
// reach is longer below than above because scenery rises from its foot: a tree of 90 planted 150
// below a centre would reach to 60 below it, into the picture. Path cells are guarded by a
// narrower strip.
bool isTaken(Point foot) {
    const auto near = [&](int cell, double halfWidth) {
        const Point away = foot - centreOfCell(cell);
        return std::abs(away.x) < halfWidth && away.y > -125 && away.y < 175;
    };
    return std::ranges::any_of(dv::mapPlaces, [&](const dv::MapPlace& place) {
        return near(place.cell, 165) ||
               std::ranges::any_of(place.pathCells, [&](int cell) { return near(cell, 70); });
    });
}

void farmland(const Figurine& f) {
    Random random(9);
    for (int field = 0; field < 12; ++field) {
        // Four fields to a row, with each row moved 50 to the right. Field 7 is column 3 of row 1
        // and so lands on (2655, 2710).
        const Figurine plot = f.at({1960 + field % 4 * 215 + field / 4 * 50, 2560 + field / 4 * 150}, 1, -6);
        const Shape bounds = "M -104 -68 L 86 -68 110 68 -84 68 Z";
        plot.wash(bounds, random.chance(0.55) ? 0xe0bc58 : 0x8ca444, random(0.6, 0.95));
        for (int furrow = -4; furrow <= 4; ++furrow)
            plot.line(segment({furrow * 20 - 8, -62}, {furrow * 20 + 12, 62}), 2, 0x604818, 0.3);
        plot.rod(bounds, 9, 9, oakLeaves);
    }
}

// The first matching region decides, so the order of the tests is part of the result. The size is
// drawn from the generator before anything is chosen, even where the ground then stays bare.
void plant(const Figurine& f, Point foot, const Regions& land, Random& random) {
    const Figurine spot = f.at(foot, random(0.7, 1.05));
    // This noise varies slowly, so neighbouring feet get similar values and the trees gather into
    // woods instead of spreading evenly.
    const double woods = fbm(foot.x / 420, foot.y / 330, 2);
    if (inside(land.forest, foot)) return random.chance(0.5) ? pine(spot) : tree(spot, forestLeaves);
    if (inside(land.gorge, foot) || inside(land.mines, foot)) return boulder(spot.at({0, 0}, 1.4));
    if (inside(land.castle, foot)) {
        // Each chance applies to what the earlier ones left over: 6% turrets, about 12% houses,
        // about 20% trees, and the rest bare.
        if (random.chance(0.06))
            turret(spot, 22, 84, random.chance(0.5) ? redTiles : slates);
        else if (random.chance(0.13))
            house(spot, 86, 44, honeyWall, random.chance(0.5) ? redTiles : slates);
        else if (random.chance(0.25))
            tree(spot.at({0, 0}, 0.8));
        return;
    }
    // A triangle in the upper left, bounded by a slanting line: at x = 0 it reaches down to y =
    // 1850, at x = 400 to 1250.
    if (foot.x < 480 && foot.y < 1850 - foot.x * 1.5) {
        if (random.chance(0.2))
            mountain(spot.at({0, 0}, 1.3));
        else if (random.chance(0.2))
            pine(spot.at({0, 0}, 0.7));
        return;
    }
    if (woods > 0.52) return tree(spot);
    if (random.chance(0.12)) random.chance(0.5) ? bush(spot) : flowers(spot, 0xfff0c0);
}

void scenery(const Figurine& f, const Regions& land) {
    // Some of these mirror positions used elsewhere: the fourth holds both the fields and the
    // title, and others hold the curtain walls. Moving one of those means moving its box too.
    const Outline keptClear[]{land.underground,
                              land.lake,
                              land.mirror,
                              box(1820, 2440, 2860, 3310),
                              box(0, 3640, 1900, 3900),
                              box(1300, 3590, 2000, 3700),
                              box(2290, 230, 3168, 400),
                              box(860, 1380, 1440, 1440),
                              box(860, 1660, 3200, 1760),
                              box(560, 1030, 1200, 1170),
                              box(1100, 2940, 1460, 3070)};
    Random random(3);
    // Rows go from top to bottom so that nearer things overlap those behind. The shift of up to 18
    // is less than half the 44 between rows, so feet of different rows do not change order.
    for (double y = 110; y < wholeMap.height; y += 44) {
        for (double x = 40; x < wholeMap.width; x += 66) {
            const Point foot = Point{x, y} + random.inDisc() * Point{30, 18};
            // A rejected foot takes no draws from the generator in plant, so changing a reserved
            // area also changes the scenery that follows it.
            if (isTaken(foot) ||
                std::ranges::any_of(keptClear, [&](const Outline& area) { return inside(area, foot); }))
                continue;
            plant(f, foot, land, random);
        }
    }
}

// The length must be at least 330, because the turrets are spaced by dividing by the number of
// bays. From 2330 to 3110 there are 2 bays, with turrets at 2330, 2720 and 3110.
void curtainWall(const Figurine& f, double from, double to, double y) {
    battlement(f.at({(from + to) / 2, y}), to - from, 62);
    const int bays = int((to - from) / 330);
    for (int bay = 0; bay <= bays; ++bay) turret(f.at({mix(from, to, double(bay) / bays), y + 6}), 26, 92);
}

void cartouche(const Figurine& f) {
    f.wash(rounded({8, 12}, 760, 220, 30), black, 0.4, 12);
    f.solid(rounded({0, 0}, 740, 210, 24), finish::parchment, 10);
    f.rod(rounded({0, 0}, 706, 176, 16), 6, 6, finish::gold);
    f.wash(letters("The Valley of", {0, -50}, {.font = "Noto Serif Italic", .size = 44}), 0x4a2c14);
    f.wash(letters("VAVIDE", {0, 22}, {.font = "Noto Serif Bold", .size = 112, .letterSpacing = 16}),
           0x801824);
}

}  // namespace

Canvas terrain() {
    const Regions land;
    Canvas c(wholeMap, 1);
    const Figurine f(c);
    tint(c, box(wholeMap), {0x88a04c, 0xb0b860, 0xd4cc84, 0xe8d8a0}, 1, 0);
    // Tufts come before the regional tints, which mostly cover them in the forest and the gorge
    // but leave them on the open meadow.
    tufts(c, land);
    tint(c, land.forest, {0x2c5c50, 0x487c58, 0x70985c}, 0.9, 40);
    tint(c, land.gorge, {0x605c6c, 0x94887c, 0xb8a888}, 0.9, 30);
    tint(c, land.castle, {0xb09c74, 0xd0bc8c, 0xe4d4a8}, 0.95, 8);
    for (const Outline& diggings : {land.underground, land.mines})
        tint(c, roughened(diggings, 16, 60), {0x4c3c30, 0x745c40, 0x94784c}, 0.92, 10);
    tint(c, land.mirror, {0x40287c, 0x7858b8, 0x60c8d0}, 1, 26);
    water(c,
          {ribbon(land.creek, 30, 44), ribbon(land.river, 44, 84), land.lake, oval({1008, 3481}, 116, 62)});
    farmland(f);
    // The upper wall comes before the scenery, since trees with feet below it stand in front. The
    // lower wall comes after, so it covers what stands behind it.
    curtainWall(f, 2330, 3110, 300);
    scenery(f, land);
    curtainWall(f, 2340, 3110, 1720);
    cartouche(f.at({2340, 3130}));
    f.rod(disc({2800, 3570}, 112), 8, 8, finish::brass);
    compassRose(f.at({2800, 3570}, 3.4));
    return c;
}

}  // namespace art::model::miniature
