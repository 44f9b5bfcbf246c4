// The covers of the maker's other games.
#include "interface/fittings.hpp"
#include "interface/main_menu.hpp"
#include "interface/map/miniatures.hpp"
#include "items/items.hpp"
#include "kit/nature.hpp"

namespace art::model {
namespace {

// The part of the scene that becomes the cover: x 12 to 1012 and y 84 to 684. The painters below
// work in whole scene coordinates, so whatever must be seen has to fall within these limits.
constexpr Area coverArea{512, 384, 1000, 600};

// The ramp starts at the cover's upper edge, y 84, and runs its length over 380 units, down to
// 464. The noise is stretched far more across than down, which draws it out into level streaks of
// cloud. Stars are scattered between y 80 and 380, and the default of 0 leaves them out.
Canvas underSky(const Ramp& sky, int stars = 0) {
    Canvas c = afternoonCanvas(440);
    paint(c, box(c.area()),
          [&](Point p) { return sky((p.y - 84) / 380 + (fbm(p.x / 220, p.y / 34, 5) - 0.5) * 0.4); });
    for (int i = 0; i < stars; ++i)
        fill(c, circle(c.random.in({512, 230, 1024, 300}), c.random(0.8, 2.4)), white, c.random(0.4, 1));
    return c;
}

/// Adds a part of the picture, under a light of its own.
void inLight(Canvas& c, Colour light, const std::function<void(Canvas&)>& painter) {
    // The painter works on a layer of its own, so the light tints only what it has drawn. Lighting
    // the canvas itself would also change the sky and everything else already there.
    Canvas layer = c.layer();
    painter(layer);
    illuminate(layer, box(layer.area()), 0, light);
    draw(c, layer);
}

// The glow goes on first, so that the disc covers its bright middle and only the halo is left
// around it. Noise below 0.35 gives the grey of the patches and above 0.6 the cream.
void moon(Canvas& c, Point centre, double radius) {
    glow(c, centre, radius * 3, rgb(0xa0c0ff), 0.6);
    paint(c, circle(centre, radius), [](Point p) {
        return mix(rgb(0xc0c8d0), rgb(0xfffcec), ease(0.35, 0.6, fbm(p.x / 50, p.y / 50)));
    });
}

Canvas sequel() {
    Canvas c = valleyAtSunset();
    // The glow shares the item's centre and is painted before it, so that it shines out from
    // behind.
    glow(c, {230, 330}, 300, rgb(0xffc060), 0.6);
    paintHourkeeper(
        c, {.centre = {230, 330}, .size = 420, .turn = degrees(-8), .shadow = ItemPlacement::none}, true);
    return c;
}

Canvas saltmarshLight() {
    Canvas c = underSky({0x0c1838, 0x285070, 0x80a8a0, 0xf0c890}, 70);
    const Figurine tower = Figurine(c).at({720, 450}, 2.1);
    tower.turned("M 15 -112 L 27 0", miniature::marbleWall);
    // The bands repeat the tower's own profile and are clipped to strips, so they taper with the
    // wall. If the profile changes, it must change in both places.
    for (const double y : {-84.0, -38.0})
        tower.within(rounded({0, y}, 80, 22, 0)).turned("M 15 -112 L 27 0", miniature::redTiles);
    tower.turned("M 11 -136 L 11 -114", finish::amber);
    tower.turned("M 0 -153 L 16 -135", finish::copper);
    tower.solid(rounded({0, -112}, 44, 5, 1), finish::iron, 2);
    // The rock is painted after the tower and covers its foot. The water follows and covers the
    // foot of the rock.
    inLight(c, {0.55, 0.62, 0.8}, [](Canvas& rock) {
        crag(rock, {{520, 490}, {620, 436}, {800, 426}, {960, 490}}, {tones::granite, {60, 34}, 0.5, 14});
    });
    water(c, box(0, 474, 1024, 768), 0, {.body = {0x081828, 0x183c50, 0x386878}});
    // The beam starts at the lamp and widens to the left edge. The lamp spans -136 to -114 on the
    // tower, which at scale 2.1 and a base of 450 is y 164 to 211, so beam and glow are centred on
    // 188.
    shaft(c, {{720, 184}, {720, 192}, {0, 330}, {0, 130}}, 12, rgb(0xfff0b0), 0.8);
    glow(c, {720, 188}, 130, rgb(0xffe090), 1);
    inLight(c, {0.35, 0.45, 0.55}, [](Canvas& bank) {
        for (const double x : {60, 200, 980}) reeds(bank, {x, 700}, 190, 290);
    });
    return c;
}

Canvas ninthOrchard() {
    constexpr Ramp blossom{0x582848, 0xa85078, 0xe890a8, 0xffd0d8, 0xfff4f0};
    Canvas c = afternoonCanvas(400);
    summerSky(c, 400, 5);
    valley(c, 400, 3);
    meadow(c, box(0, 430, 1024, 768));
    track(c, pathAlong(c, {{512, 432}, {500, 520}, {530, 780}}, 1.3));
    grass(c, box(0, 450, 1024, 700));
    // One number sets place and size, so the avenue narrows towards a single point at (512, 405).
    // At 0.25 the trees stand 110 units to each side with size 130, at 1 they stand 440 to each
    // side with size 520. The far pair comes first, so that nearer trees overlap it.
    for (const double nearness : {0.25, 0.5, 1.0}) {
        for (const double side : {-1, 1})
            oakTree(c, {512 + side * 440 * nearness, 405 + 190 * nearness}, 520 * nearness, blossom);
    }
    Figurine(c)
        .at({512, 440}, 1.3)
        .solid(miniature::archway(64, 96) + miniature::archway(42, 80).mapped({{0, -1}}),
               miniature::honeyWall, 3);
    glow(c, {512, 385}, 110, rgb(0xfff0a0), 0.9);
    return c;
}

Canvas winterObservatory() {
    Canvas c = underSky({0x040820, 0x0c2448, 0x186070, 0x60c0a8}, 220);
    inLight(c, {0.6, 0.78, 1.05}, [](Canvas& far) {
        mountains(far, {{-20, 380}, {150, 270}, {330, 400}, {600, 350}, {860, 250}, {1050, 370}}, 0.3);
    });
    const Figurine hall = Figurine(c).at({520, 470}, 2);
    // Built from back to front: the telescope, the dome over its lower end, the lit slit on the
    // dome, then the wall, which hides the dome's lower half.
    hall.at({46, -132}, 0.9, 48).turned("M 13 -50 L 13 -40 11 -39 8 50", finish::brass);
    hall.ball({0, -72}, 62, finish::pewter);
    hall.solid("M 14 -131 Q 38 -110 38 -72 L 22 -72 Q 22 -110 4 -133 Z", finish::amber, 2);
    hall.turned("M 68 -74 L 68 -66 63 -62 66 10", miniature::duskWall);
    for (const double x : {-36.0, 0.0, 36.0}) miniature::window(hall.at({x, -14}, 0.75), finish::amber);
    // The snow is painted after the hall and buries its foot. The wall ends at y 490, while the
    // hill's crest passes through 462 there.
    hill(c, {{-20, 520}, {250, 500}, {520, 462}, {800, 496}, {1050, 480}}, rgb(0xdcecff), rgb(0x5070b0));
    // A tree with a lower foot counts as nearer and grows taller: a foot at 520 gives size 190,
    // and one at 640 gives 370. The feet are listed from far to near. The formula reaches zero at
    // about y 393, so feet must stay well below that.
    for (const Point foot : Outline{{250, 520}, {800, 520}, {90, 620}, {940, 640}})
        pineTree(c, foot, foot.y * 1.5 - 590, {0x081428, 0x183850, 0x487890, 0xe0f0ff});
    sunSpecks(c, coverArea, 200, white);
    return c;
}

Canvas clockworkReef() {
    Canvas c = underSky({0x60e0d8, 0x1890a8, 0x0c5078, 0x083058});
    for (const double x : {240, 480, 760})
        shaft(c, {{x, 60}, {x + 70, 60}, {x, 620}, {x - 170, 620}}, 16, rgb(0xc0fff0), 0.4);
    // The tint takes out red more than green and blue, as deep water does. The wheel further away
    // gets a second, grey tint on top of it.
    const Figurine sunk = Figurine(c).tinted({0.55, 0.9, 0.9});
    miniature::wheel(sunk.tinted(grey(0.6)).at({230, 400}, 6, 12), finish::bronze);
    miniature::wheel(sunk.at({850, 430}, 4.6, 30), finish::brass);
    inLight(c, {0.4, 0.75, 0.9}, [](Canvas& bed) {
        crag(bed, {{-40, 470}, {200, 520}, {500, 490}, {760, 530}, {1060, 480}, {1060, 800}, {-40, 800}});
    });
    paintItem(c, Item::breathing_apparatus,
              {.centre = {540, 370}, .size = 330, .turn = degrees(-10), .light = {0.9, 1, 1}});
    for (const double x : {70, 330, 740, 960})
        fern(c, {x, 560}, 170, x < 500 ? petals::rose : petals::buttercup);
    // Bubbles keep to x 490 to 790 and y 80 to 360, above the apparatus and clear of the title.
    for (int bubble = 0; bubble < 26; ++bubble)
        line(c, circle(c.random.in({640, 220, 300, 280}), c.random(3, 13)), 2, white, 0.55);
    return c;
}

Canvas emberCanyon() {
    constexpr Ramp redRock{0x280c0c, 0x6c2414, 0xb8542c, 0xf0a060};
    Canvas c = underSky({0x381030, 0x982828, 0xf07828, 0xffe080});
    glow(c, {520, 380}, 260, rgb(0xffe090), 0.9);
    // The distant rocks are hazed towards the colour of the sky behind them, while the two walls
    // painted later keep the full ramp. That difference carries the depth of the canyon.
    crag(c, {{300, 520}, {350, 300}, {420, 290}, {450, 440}, {600, 450}, {630, 250}, {690, 256}, {740, 520}},
         {hazed(redRock, 0.45, rgb(0xf08848)), {70, 22}, 0, 14});
    hill(c, {{-20, 470}, {512, 460}, {1050, 470}}, rgb(0x782c18), rgb(0x200808));
    // The river widens from 16 to 260 as it comes nearer, and the side walls are painted
    // afterwards to cover its banks. Scaling the noise by 1.7 and lowering it by 0.25 spreads it
    // over the whole ramp: 0.147 already gives the darkest red and 0.735 the palest yellow.
    paint(
        c, ribbon(curve({{530, 462}, {470, 500}, {570, 560}, {460, 700}}), 16, 260),
        [](Point p) {
            return Ramp{0x801000, 0xff6010, 0xfff090}(fbm(p.x / 60, p.y / 9) * 1.7 - 0.25);
        },
        2);
    crag(c, {{-40, 120}, {170, 140}, {210, 330}, {300, 420}, {350, 720}, {-40, 720}},
         {redRock, {130, 36}, 0});
    crag(c, {{1060, 100}, {850, 170}, {820, 360}, {740, 460}, {700, 720}, {1060, 720}},
         {redRock * grey(0.75), {130, 36}, 0});
    sunSpecks(c, coverArea, 120, rgb(0xffa030));
    return c;
}

Canvas paperCity() {
    Canvas c = underSky({0x284868, 0x7898b0, 0xf0d8b8});
    // Ranks go from far to near, and each covers the lower walls of the one behind. The tint runs
    // from blue at rank 0 to plain white at rank 2.
    for (int rank = 0; rank < 3; ++rank) {
        const Figurine street = Figurine(c).tinted(mix({0.62, 0.7, 0.86}, white, rank / 2.0));
        // The walls of a house are 94 units wide, from -44 to 50, and the smallest step is 95, so
        // walls within a rank do not overlap. Only the wider roofs can.
        for (double x = c.random(0, 50); x < 1050; x += c.random(95, 135)) {
            // Eaves drop by 0.12 for each unit away from the middle, about 61 at the scene's edge,
            // so the skyline peaks in the centre.
            const double eaves = 250 + rank * 100 + c.random(-50, 50) + std::abs(x - 512) * 0.12;
            const Figurine house = street.at({x, eaves});
            house.solid("M -44 0 L 22 0 22 480 -44 480 Z", finish::ivory, 1);
            house.tinted(grey(0.7)).solid("M 22 0 L 50 -8 50 480 22 480 Z", finish::parchment, 1);
            house.chiselled("M -50 2 L -8 -84 56 -8 24 4 Z",
                            c.random.chance(0.4) ? finish::crimson : finish::parchment, 26);
            for (int pane = 0; pane < 8; ++pane) {
                // Two columns at x -25 and 3, and four rows 46 apart. pane / 2 has to stay a whole
                // number division, or the right column would slip half a row down.
                house.at({pane % 2 * 28 - 25, 46 + pane / 2 * 46})
                    .wash(miniature::archway(14, 27), c.random.chance(0.6) ? 0xffb030 : 0x38405c);
            }
        }
    }
    for (const Point bird : {Point{150, 170}, Point{850, 150}})
        Figurine(c).at(bird, 1.3).chiselled("M -50 -10 L -14 4 -4 -40 16 2 34 -16 52 -8 36 -6 14 24 -12 22 Z",
                                            finish::chalk, 14);
    return c;
}

Canvas moonwellAbbey() {
    Canvas c = underSky({0x080820, 0x202058, 0x485090}, 120);
    moon(c, {512, 300}, 74);
    inLight(c, {0.42, 0.5, 0.85}, [](Canvas& ruin) {
        woodland(ruin, {{-20, 470}, {512, 480}, {1050, 470}}, 80, 0.2);
        Shape wall =
            "M 130 540 L 140 260 200 280 250 200 340 230 512 96 660 210 740 190 790 300 880 320 890 540 Z";
        // The arches become part of the wall's own outline, so they are openings. As the ruin is
        // on a separate layer, the moon painted earlier shows through them.
        for (const Area gap : {Area{512, 330, 200, 150}, Area{270, 370, 100, 90}, Area{750, 390, 100, 80}}) {
            wall = wall + pointedArch(gap.left(), gap.right(), gap.y, -gap.height, 520);
        }
        // The outline is in scene units, so it is shrunk by 2.4 to cancel the figure's scale and
        // land where it was drawn. The depth of 4 is not shrunk and stays in the enlarged figure's
        // units.
        Figurine(ruin)
            .at({0, 0}, 2.4)
            .solid(wall.mapped({{}, {1 / 2.4, 0}, {0, 1 / 2.4}}), miniature::marbleWall, 4);
        ivy(ruin, {{150, 520}, {180, 380}, {240, 240}}, 90, 12);
        meadow(ruin, box(0, 510, 1024, 768));
        grass(ruin, box(0, 505, 1024, 700));
    });
    // Well and glow come after the ruin's dim light, so it does not darken them.
    const Figurine well = Figurine(c).at({512, 500}, 2);
    well.tinted({0.6, 0.7, 1}).turned("M 40 -14 L 40 22", miniature::greyWall);
    well.solid(ellipse({0, -14}, 43, 9), finish::pewter, 3);
    well.wash(ellipse({0, -14}, 34, 5), 0xd0ffff);
    glow(c, {512, 460}, 170, rgb(0x80f0ff), 0.8);
    return c;
}

void locomotive(const Figurine& f) {
    constexpr Finish paintwork = finish::glazed(0x8c2c24);
    f.at({48, -46}).turned("M 12 -34 L 6 -20 6 0", finish::iron);
    f.ball({8, -52}, 9, finish::brass);
    // A quarter turn lays the boiler on its side, with the nose at x 68 and the rear at -30. The
    // cab is painted later and covers the rear.
    f.at({14, -34}, 1, 90).turned("M 12 -54 L 18 -48 18 44", paintwork);
    f.rod("M -6 -51 L -6 -17 M 28 -51 L 28 -17", 2.6, 2.6, finish::brass);
    f.solid("M -66 -12 L -66 -70 -26 -70 -26 -12 Z M -58 -44 L -58 -62 -34 -62 -34 -44 Z", paintwork, 2);
    f.solid(rounded({-46, -72}, 52, 6, 3), finish::iron, 2);
    f.solid(rounded({2, -14}, 144, 6, 1), finish::iron, 2);
    for (const double x : {-44.0, -6.0, 32.0}) miniature::wheel(f.at({x, -6}, 0.54), finish::rust);
    f.glow({70, -40}, 34, 0xfff0a0, 0.9);
}

Canvas sunkenRailway() {
    Canvas c = forestCanvas(430);
    forestDepths(c, 620, 4);
    // The engine's origin lies on the waterline, y 470, so the water painted next covers whatever
    // hangs below it. Ivy also comes before the water, lilies and canopy after it.
    locomotive(Figurine(c).at({500, 470}, 3.6, 6));
    ivy(c, {{270, 440}, {290, 260}, {420, 220}}, 60, 12);
    water(c, box(0, 470, 1024, 768));
    lilyPads(c, {512, 560, 900, 110}, 40, 22);
    canopy(c, 170);
    return c;
}

// Plain pointers to texts and to a function let the table be constexpr. The key becomes the name
// of the picture, so it must be unique and fit for a path.
struct Cover {
    const char *key, *title;
    Canvas (*painter)();
};

constexpr Cover covers[]{
    {"dezavivedo_vavide_2", "Dezavivedo Vavide 2", sequel},
    {"saltmarsh_light", "Saltmarsh Light", saltmarshLight},
    {"the_ninth_orchard", "The Ninth Orchard", ninthOrchard},
    {"winter_observatory", "Winter Observatory", winterObservatory},
    {"clockwork_reef", "Clockwork Reef", clockworkReef},
    {"ember_canyon", "Ember Canyon", emberCanyon},
    {"the_paper_city", "The Paper City", paperCity},
    {"moonwell_abbey", "Moonwell Abbey", moonwellAbbey},
    {"the_sunken_railway", "The Sunken Railway", sunkenRailway},
};

void paintCovers(Output& out) {
    for (const Cover& cover : covers) {
        Canvas c = finished(cover.painter(), coverArea);
        // A dark band goes between picture and title, so that the gold reads on bright covers too.
        // It runs 100 units past the scene on both sides, which keeps its soft ends out of view.
        wash(c, box(-100, 560, 1124, 780), 50, rgb(0x080410), 0.6);
        giltLetters(Figurine(c), cover.title, {512, 610}, {.font = "Noto Serif Bold", .size = 88});
        out.picture("images/scenes_more_games/" + std::string(cover.key) + ".jpg",
                    resized(c, coverArea.width, coverArea.height, 0.8));
    }
}

const Place gameCovers{"game_covers", paintCovers};

}  // namespace
}  // namespace art::model
