// The two ledges below the cliff top, and the carved stone on the farther one.
#include "items/items.hpp"
#include "kit/interior.hpp"
#include "kit/nature.hpp"
#include "puzzles/cliff_dial.hpp"
#include "puzzles/close_up.hpp"

namespace art {
namespace {

constexpr RockFace cliff{
    .tones = tones::sandstone * Colour{1.08, 1.12, 1.14}, .facet = {190, 105}, .moss = 0.25, .roundness = 60};
constexpr RockFace underside{tones::sandstone * Colour{0.66, 0.66, 0.76}, {70, 150}, 0.2, 30};

void openAirBeside(Canvas& c, int seed) {
    summerSky(c, 300, seed);
    valley(c, 296, seed);
    farmland(c, {{-20, 420}, {300, 400}, {700, 420}}, 0.42, 110);
    // Thirteen rows of trees, from y 610 to 814, are drawn far to near so that each overlaps the
    // last. Their size grows from 24.4 to 32.6 while the final value falls from about 0.49 to
    // 0.33.
    for (double y = 610; y < 830; y += 17) {
        woodland(c, {{-20, y}, {150, y + c.random(-30, 10)}, {380, y - 20}}, y * 0.04,
                 0.5 - (y - 600) * 0.0008);
    }
    mist(c, 300, 780, 0.35);
}

/// A level shelf of rock. `lip` is its outer edge from left to right, and `back` where it meets the cliff.
/// The rock beneath leans to the right by `splay`.
void ledge(Canvas& c, const Outline& back, const Outline& lip, double splay) {
    constexpr double thickness = 330;
    // With a splay of 0.2 the foot of the rock lies 66 pixels to the right of the lip and 330
    // below it.
    const Outline root = moved(lip, {splay * thickness, thickness});

    // The rock starts 8 above the lip, more than the 6 used to roughen the top's edge, so no gap
    // opens between them.
    crag(c, join(moved(lip, {0, -8}), root), underside);
    const Outline top = roughened(join(back, lip), 6, 30);
    fill(c, moved(top, {0, 4}), tones::sandstone(0.3));
    // The outline is converted to ground coordinates and the texture is worked out there, so the
    // flagstones shrink with distance.
    face(c, c.view.ground(), c.view.ground().local(top),
         [stone = rock(tones::sandstone * grey(1.08))](Point p) {
             Texel texel = stone(p * 0.45);
             // Shifting the lookup by the rock's height bends the joints between the flags, which
             // would otherwise run straight.
             const Cell flag = cellAt(p * 0.8 + Point{texel.height, texel.height} * 9);
             // A fissure is full on a joint and gone 0.025 away from it. The noise factor breaks
             // it up, so that some joints stay closed.
             const double fissure = ease(0.025, 0, flag.edge) * ease(0.3, 0.6, noise(p.x, p.y));
             const double turf = ease(0.56, 0.62, fbm(p.x * 0.8, p.y * 0.9, 5));
             return Texel{
                 mix(texel.colour * (0.9 + flag.id * 0.2 - fissure * 0.6), tones::meadow(0.42), turf),
                 texel.height * 1.6};
         });
    shadow(c, ribbon(back, 18, 18), 12, 0.6);
    grass(c, top, 0.08);
}

void tuftsAt(Canvas& c, const Outline& places) {
    for (const Point foot : places) {
        grassTuft(c, foot, c.random(22, 36));
        blossoms(c, foot - Point{0, 16}, 18, 9, 7, 3.4, petals::rose);
    }
}

// The dial's close-up, seen from the ledge.
Scope atDial(Canvas& c) {
    constexpr double scale = 0.224;
    // Moves the close-up's point (510, 385) to (537, 321) on the ledge. The dial is 430 wide in
    // the close-up, which comes to about 96 here, the size of the separate dial picture. The
    // returned Scope must be kept in a variable for as long as the mapping is needed.
    return c.at(Point{537, 321} - Point{510, 385} * scale, scale);
}

void firstLedge(Canvas& c) {
    openAirBeside(c, 33);
    pineTree(c, {76, 330}, 230);
    crag(c,
         {{-60, 340},
          {40, 322},
          {120, 250},
          {170, 120},
          {260, -50},
          {1080, -50},
          {1080, 820},
          {330, 820},
          {310, 660},
          {250, 566},
          {130, 548},
          {-60, 560}},
         cliff);
    shadow(c,
           {{-40, 490}, {420, 490}, {520, 800}, {340, 800}, {318, 655}, {255, 556}, {130, 540}, {-40, 550}},
           8, 0.5);
    // The dark slot that the platform slides out of. Pushed in, the platform's front face covers x
    // 37 to 265 and y 484 to 508, which fits inside it.
    fill(c, roughened(box(26, 474, 272, 512), 3, 20), rgb(0x14100e));
    ledge(c, {{-40, 478}, {22, 478}}, {{-40, 548}, {40, 540}, {70, 516}, {22, 478}}, -0.04);
    // The near ledge ends at x 70 and this one begins at 256, and the platform bridges the space
    // between them.
    ledge(c, {{256, 480}, {500, 486}, {760, 500}, {1060, 520}},
          {{256, 480}, {322, 530}, {380, 590}, {560, 640}, {800, 668}, {1060, 660}}, 0.2);

    Solid s;
    const Scope flight = s.at(c.view.onGround({838, 540}), -0.5);
    for (int i = 0; i < 20; ++i) {
        const Outline tread = roughened(box(-0.68, i * 0.2, 0.68, i * 0.2 + 0.5), 0.03, 0.3);
        // Steps advance 0.2 and climb 0.25, and a tread is 0.5 deep, so it runs on under the next
        // ones. The paler slab comes 0.04 further forward as a nosing, and its top is 0.005 above
        // the block so that the two faces do not coincide.
        s.prism(tread, i * 0.25, i * 0.25 + 0.25, rock(tones::sandstone * grey(1.25), i));
        s.prism(moved(tread, {0, -0.04}), i * 0.25 + 0.2, i * 0.25 + 0.255,
                rock(tones::sandstone * grey(1.6), i));
    }
    shadow(c, {{700, 520}, {850, -20}, {1024, -20}, {960, 540}}, 20, 0.8);
    renderOnGround(c, s);
    // These two crags must come after the flight is rendered, because they cover its sides and set
    // it into a cleft.
    crag(c, {{945, 570}, {950, 440}, {985, 280}, {1000, 100}, {1080, -40}, {1080, 600}}, {.facet = {90, 90}});
    crag(c,
         {{690, 505},
          {705, 380},
          {765, 230},
          {800, 90},
          {850, -40},
          {890, -40},
          {852, 130},
          {812, 300},
          {770, 440},
          {748, 520}},
         {.facet = {90, 90}});
    ivy(c, {{330, -10}, {350, 120}, {325, 270}}, 110, 10);
    ivy(c, {{700, -10}, {690, 110}, {715, 230}}, 80, 10);
    bush(c, {385, 490}, 150, 84, tones::darkLeaf);
    tuftsAt(c,
            {{160, 180}, {60, 326}, {470, 496}, {690, 512}, {960, 580}, {420, 604}, {640, 650}, {880, 666}});
    scree(c, {{540, 498}, {660, 510}}, 10, 44, tones::sandstone);
    // From here to the end of the function, coordinates are those of the dial's close-up. The
    // shadow at (840, 395) therefore lands near (611, 323) on the ledge.
    const Scope dial = atDial(c);
    drawRaised(c, cliffDialSocketFace(), 22);
    shadow(c, circle({840, 395}, 70), 14, 0.7);
}

Canvas platform(const Canvas& scene) {
    // Drawn on a layer of the scene at the position where the platform is fully out, so its ground
    // perspective matches the ledges.
    Canvas c = scene.layer();
    const Outline top{{14, 466}, {240, 466}, {304, 516}, {76, 516}};
    // The side runs along the left and near edges of the top and 24 down. The corner is at x 76,
    // where the shading changes from the darker left side to the lighter front.
    paint(
        c, roughened(join({top[0], top[3], top[2]}, moved({top[0], top[3], top[2]}, {0, 24})), 1.5, 16),
        [](Point p) { return tones::honeyStone(fbm(p.x / 12, p.y / 7) * 0.6 + (p.x > 76 ? 0.05 : -0.15)); });
    face(c, c.view.ground(), c.view.ground().local(top), ashlar(0.9, 2, tones::honeyStone), 1.1);
    line(c, {top[3], top[2]}, 1.6, tones::honeyStone(1), 0.8);
    for (double x = 94; x < 297; x += 24) fill(c, polygon({x, 528}, 6, 4), tones::honeyStone(0), 0.8);
    return c;
}

void paintFirstLedge(Output& out) {
    Canvas c = afternoonCanvas(250, 2);
    firstLedge(c);
    sunRays(c, {1000, -120}, {400, 560}, 0.7);
    const std::string scene = "images/scenes/scene_cliff_side_1.jpg",
                      stem = "images/objects/obj_cliff_side_1_";
    out.background(scene, c);
    out.patch(stem + "platform_shadow.jpg", c, {173, 540, 330, 150}, [](Canvas& state) {
        shadow(state, {{80, 520}, {300, 520}, {296, 590}, {250, 556}, {100, 544}}, 6, 0.7);
    });
    out.cutOut(stem + "platform.png", platform(c), {161, 511, 310, 100});
    // A piece of the finished scene that is laid over the platform. It hides whatever part of the
    // platform is still inside the cliff, so it must keep the outline of the cliff foot and the
    // near ledge.
    out.cutOut(stem + "mask.png", c, {145, 422, 400, 200},
               {{-60, 322}, {345, 322}, {345, 478}, {22, 478}, {70, 516}, {-60, 522}});
    out.picture(stem + "puzzle_dial.png", resized(cliffDialFace(), 96, 96));
    out.picture(stem + "puzzle_marker.png", resized(cliffDialButtonFace(), 40, 29));
    out.patch(stem + "puzzle_completed.jpg", c, {535, 321, 200, 140}, [](Canvas& state) {
        const Scope dial = atDial(state);
        draw(state, cliffDialFace(true), {510, 385, 430, 430});
        draw(state, cliffDialButtonFace());
    });
    out.patch("images/items/item_gear.jpg", c, {381, 460, 116, 116}, [](Canvas& state) {
        paintItem(state, Item::gear, {.centre = {381, 458}, .size = 82, .light = grey(1.1)});
    });
    const std::vector<Area> touchAreas{{887, 272, 290, 520}, {158, 390, 318, 300}, {560, 318, 234, 190}};
    out.review("cliff_side_1", touchAreas,
               {{scene},
                {stem + "platform.png", Point{122, 479}},
                {stem + "mask.png"},
                {stem + "puzzle_dial.png", Point{537, 321}},
                {stem + "puzzle_marker.png", Point{606, 321}},
                {"images/items/item_gear.jpg"}});
    out.review("cliff_side_1_solved", touchAreas,
               {{scene},
                {stem + "platform_shadow.jpg"},
                {stem + "platform.png"},
                {stem + "mask.png"},
                {stem + "puzzle_completed.jpg"}});
}

constexpr Area carvedStoneArea{512, 386, 460, 460};
// The ornament is centred 7 pixels left of the picture's own centre, so moving the stone needs two
// positions that keep this difference.
constexpr Point amuletCentre{505, 386};

Canvas carvedStone() {
    const Stuff stone = stuff::stone({0x485450, 0x78847c, 0xa8b0a0, 0xd4d8c0});
    Relief r(carvedStoneArea);
    // The slab spans x 290 to 720 and y 171 to 601. Its top and bottom edges lie within the
    // grooves that niche() draws at 168 and 604.
    r.slab(roughened(roundedBox({amuletCentre, 430, 430}, 26), 3, 40), stone, 26, 9);
    vineBorder(r, {amuletCentre, 400, 400}, 34, stone);
    // The disc is sunk first, and the leaves are then mounted on its lowered floor. Their longest
    // tips reach 152, just inside its radius of 156.
    r.raise(circle(amuletCentre, 156), -5, 2);
    for (int i = 0; i < 16; ++i) {
        const Point way = polar(i * pi / 8);
        r.mount(leafShape(amuletCentre + way * 96, amuletCentre + way * (i % 2 ? 134 : 152), 11), stone, 7,
                4);
    }
    moulding(r, circle(amuletCentre, 90), 9, stuff::bronze());
    r.slab(star(amuletCentre, 76, 46, 8), stuff::stone(tones::greyStone * grey(0.55), 0.3), 6, 1);
    r.raise(circle(amuletCentre, 26), -6, 5);
    crack(r, {300, 480}, -0.3, 60);
    return r.lit();
}

void setAmulet(Canvas& c) {
    paintAmuletMedallion(c, {.centre = amuletCentre, .size = 150, .shadow = ItemPlacement::none});
}

/// The hollow behind the stone, and the grooves that the stone runs in.
void niche(Canvas& c) {
    for (const double y : {168, 604}) {
        fill(c, roughened(box(290, y - 9, 1090, y + 9), 3, 30), rgb(0x1c140e), 0.85);
        line(c, {{290, y + 11}, {1090, y + 11}}, 3, tones::sandstone(0.9), 0.6);
    }
    // The mouth spans x 340 to 680 and y 215 to 572, so the stone covers it completely when
    // closed. Slid by 420, the stone's left edge is at 710 and leaves the mouth clear.
    const Outline mouth = roughened(arch(340, 680, 300, -85, 572), 4, 30);
    line(c, closed(mouth), 12, tones::sandstone(0.6));
    paint(c, mouth, [](Point p) { return tones::sandstone(fbm(p.x / 30, p.y / 22, 5) * 0.7) * 0.7; });
    const Scope within = c.clipped(mouth);
    paint(c, {{385, 520}, {635, 520}, {690, 580}, {330, 580}},
          [](Point p) { return tones::sandstone(fbm(p.x / 30, p.y / 8) * 0.9); });
    // The hole in the shadow's shape leaves the middle of the niche lit and darkens a band inside
    // its edges. The box stops at y 530, so the front of the floor stays bright.
    shadow(c, withHole(box(280, 160, 740, 530), arch(400, 660, 330, -60, 520)), 26, 0.9);
}

void paintCarvedStone(Output& out) {
    Canvas c = rockBackdrop({0x40362e, 0x74644e, 0xa08c6c, 0xc8b48c}).lit();
    creepingMoss(c, 0.8);
    niche(c);
    ivySpray(c, {{-10, 60}, {130, 130}, {170, 330}, {110, 520}}, 70);
    Ambience{}.light(c);
    const std::string scene = "images/scenes/scene_cliff_side_2_puzzle.jpg",
                      folder = "images/puzzles/cliff_side_2/",
                      tablet = "images/items/item_throne_passage_room_tablet.jpg";
    out.background(scene, c);
    out.patch(tablet, c, {512, 454, 240, 230}, [](Canvas& state) {
        paintItem(state, Item::clue_throne_passage_room,
                  {.centre = {512, 452}, .size = 185, .light = grey(1.15)});
    });
    Canvas stone = withShadow(carvedStone(), 5);
    // The stone is written out before the amulet is set, so that this picture shows it empty. The
    // amulet picture is then a 170 pixel crop of the same stone, which makes the surroundings
    // match.
    out.picture(folder + "stone.png", stone);
    setAmulet(stone);
    out.picture(folder + "amulet.jpg", stone.cropped({amuletCentre, 170, 170}));
    out.review("cliff_side_2_puzzle", {}, {{scene}, {folder + "stone.png", carvedStoneArea.centre()}});
    out.review("cliff_side_2_puzzle_open", {},
               {{scene},
                {tablet},
                {folder + "stone.png", Point{932, 386}},
                {folder + "amulet.jpg", Point{925, 386}}});
}

// The stone's close-up, seen from the ledge.
Scope atCarvedStone(Canvas& c) {
    constexpr double scale = 0.27;
    return c.at(Point{577, 334} - amuletCentre * scale, scale);
}

void secondLedge(Canvas& c) {
    openAirBeside(c, 36);
    crag(c, {{400, 520}, {420, 380}, {395, 260}, {440, 130}, {380, 40}, {400, -50}, {1080, -50}, {1080, 560}},
         cliff);
    shadow(c, box(850, 0, 1100, 480), 50, 0.5);
    ledge(c, {{130, 480}, {260, 452}, {420, 456}, {700, 474}, {860, 452}, {1060, 420}},
          {{130, 480}, {150, 540}, {280, 612}, {520, 650}, {760, 612}, {900, 540}, {1060, 492}}, 0.25);
    bough(c, {{200, 478}, {176, 400}, {120, 330}, {130, 240}, {70, 170}}, 40, 9, tones::bark, 0.7);
    bough(c, {{126, 310}, {190, 250}, {250, 236}}, 15, 5);
    bough(c, {{150, 366}, {80, 340}, {30, 300}}, 13, 4);
    for (const Area pad :
         {Area{80, 160, 84, 24}, Area{235, 224, 70, 20}, Area{30, 288, 60, 18}, Area{140, 200, 46, 15}}) {
        foliage(c, pad.centre(), pad.width, pad.height, 6, tones::needles, 1.6);
    }
    ivy(c, {{770, -10}, {790, 130}, {765, 260}}, 120, 10);
    hangingLeaves(c, {490, 20, 170, 40}, 170, 8, tones::leaf);
    shadow(c, oval({335, 514}, 70, 12), 8, 0.7);
    crag(c, {{298, 512}, {312, 482}, {351, 474}, {392, 482}, {404, 512}, {351, 520}},
         {tones::granite, {70, 50}, 0, 12});
    tuftsAt(c, {{225, 486}, {470, 468}, {690, 482}, {190, 556}, {430, 634}, {690, 622}, {420, 268}});
    scree(c, {{500, 470}, {660, 482}}, 10, 40, tones::sandstone);
    const Scope stone = atCarvedStone(c);
    niche(c);
}

void clothFolds(Canvas& c, const Outline& shape, Point gathered) {
    shadow(c, moved(shape, {-7, 5}), 5, 0.7);
    paint(c, shape, [&](Point p) {
        const double around = angleOf(turned(p - gathered, -pi / 2)), out = length(p - gathered);
        // Folds fan out from the gathered point, about 13 to a full turn, with noise to make them
        // uneven. They are absent within 14 pixels of that point and full from 50 on.
        const double fold = std::sin(around * 13 + noise(around * 3, out / 40) * 5) * ease(14, 50, out);
        return tones::crimson(0.55 + fold * 0.2 + dot(p - gathered, {0.003, -0.002}) +
                              noise(p.x, p.y) * 0.08);
    });
    const Scope within = c.clipped(shape);
    // The hem follows the second half of the outline, so the points must be listed with the lower
    // edge last. Raising it by 6 keeps it inside the cloth, and the clip trims the rest.
    line(c, moved(Outline(shape.begin() + long(shape.size() / 2), shape.end()), {0, -6}), 3,
         tones::gold(0.6));
}

void paintSecondLedge(Output& out) {
    Canvas bare = afternoonCanvas(250, 2);
    secondLedge(bare);
    sunRays(bare, {1000, -120}, {400, 560}, 0.7);
    // The canvas comes in by value, so bare can be used for both states, and the stone's face is
    // built once and kept in the lambda.
    const auto withStone = [face = carvedStone()](Canvas c, bool slid) {
        {
            // The inner block closes both scopes before the canvas is returned, so their mapping
            // does not go with it. The second scope works inside the first, so a slide of 420 is
            // about 113 pixels on the ledge.
            const Scope afar = atCarvedStone(c);
            const Scope along = c.at({slid ? 420 : 0, 0});
            drawRaised(c, face, 26);
            if (slid) setAmulet(c);
        }
        return c;
    };
    const auto covered = [](Canvas c) {
        clothFolds(c,
                   loop({{282, 500},
                         {308, 470},
                         {324, 430},
                         {351, 416},
                         {380, 432},
                         {394, 470},
                         {420, 504},
                         {390, 512},
                         {352, 522},
                         {316, 510}}),
                   {351, 424});
        return c;
    };
    const Canvas uncovered = withStone(bare, false), c = covered(uncovered);
    out.background("images/scenes/scene_cliff_side_2.jpg", c);
    out.review("cliff_side_2", {{887, 372, 290, 320}, {577, 334, 140, 140}, {350, 450, 200, 150}});
    // The stone spans x 519 to 635 when closed and ends near 748 when slid. The area from 480 to
    // 770 therefore covers both places.
    out.patch("images/objects/obj_cliff_side_2_stone_moved.jpg", covered(withStone(bare, true)), c,
              {625, 338, 290, 170});

    // Starts from the scene without the cloth, since the folds painted into c could not be taken
    // away again.
    Canvas lifted = uncovered;
    cushion(lifted, oval({351, 478}, 25, 8), 4, tones::brass);
    fill(lifted, oval({351, 476}, 17, 4), tones::brass(0.1));
    clothFolds(
        lifted,
        loop(
            {{376, 536}, {388, 514}, {386, 490}, {404, 496}, {422, 516}, {468, 526}, {446, 540}, {410, 546}}),
        {378, 478});
    out.patch("images/objects/obj_cliff_side_2_cloth.jpg", lifted, c, {351, 453, 260, 210});
    // The ball is painted over the lifted canvas, not over c, so this patch fits only a scene
    // where the cloth patch is already shown.
    out.patch("images/items/item_red_ball.jpg", lifted, {351, 453, 96, 96}, [](Canvas& state) {
        paintItem(state, Item::red_ball, {.centre = {351, 451}, .size = 58, .shadow = ItemPlacement::none});
    });
    out.review("cliff_side_2_open");
}

const Place first{"cliff_side_1", paintFirstLedge}, second{"cliff_side_2", paintSecondLedge},
    carved{"cliff_side_2_puzzle", paintCarvedStone};

}  // namespace
}  // namespace art
