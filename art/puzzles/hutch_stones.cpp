/*
 * Paints the dining hall hutch and the garden sundial, whose twelve stones share one numbering.
 * solutions::vavideDiningHallHutchPuzzle2 decides both which hutch stones are shown pressed and
 * which sundial stones the light reaches, so the clue follows the answer. Hutch parts are painted
 * in scene coordinates and can be laid over the carcass without being given a position. They go on
 * from back to front: carcass, lower doors, glass door, glass pieces. The sundial grows in stages,
 * each painted on the result of the one before.
 */
#include "puzzles/hutch_stones.hpp"

#include "items/items.hpp"
#include "puzzles/close_up.hpp"

namespace art {
namespace {

// The glass door spans y 124 to 620 and so completely covers the lower doors, which span 430 to
// 620.
constexpr Area glassDoorArea{512, 372, 562, 496}, lowerDoorsArea{511.5, 525, 561, 190};
constexpr Point roseCentre{512, 372}, plateCentre{505, 388}, styleFoot{505, 340};
constexpr std::array glassItems{Item::glass_piece_1, Item::glass_piece_2, Item::glass_piece_3,
                                Item::glass_piece_4, Item::glass_piece_5};
// Centres of the 270 square pictures, not of the glass in them: the first piece is painted at
// (512, 238) inside a picture centred on (507, 202).
constexpr std::array<Point, 5> glassPictureCentres{
    {{507, 202}, {627, 363}, {518, 491}, {399, 365}, {512, 313}}};
constexpr Ramp walnut{0x1c0e0a, 0x3e2014, 0x683a22, 0x966038, 0xc89860};
constexpr Colour sunlight = rgb(0xffc040);
constexpr Ambience candlelight{.source = {400, 220}, .near = {1.35, 1.22, 1.02}};

// Numbers the stones by index, so places[0] bears a 1. The brass setting is 1.12 times the stone:
// a radius of 36 gives 40.3, which at a pitch of 90 leaves about 9 between neighbours.
void hourStones(Relief& r, const std::vector<Point>& places, double radius) {
    for (size_t i = 0; i < places.size(); ++i) {
        r.mount(circle(places[i], radius * 1.12), stuff::brass(), 4, 2);
        r.mount(circle(places[i], radius), stuff::stone({0x485054, 0x788080, 0xa4a89c, 0xc8c8b8}, 0.4), 10,
                radius * 0.3);
        const Outline hour = numeral(int(i) + 1, places[i], radius * 0.76);
        // The negative height cuts the numeral into the stone.
        r.raise(hour, -2, 1);
        fill(r.pigment, hour, rgb(0x181410), 0.9);
    }
}

Canvas carcass() {
    Relief r({512, 375, 800, 690});
    const Stuff upright = stuff::wood(walnut, true, 0.25), level = stuff::wood(walnut, false, 0.25);
    r.slab(box(140, 90, 884, 690), upright, 34, 5);
    r.slab(box(glassDoorArea), stuff::wood(walnut * grey(0.85), false), 16, 1);
    r.slab(box(lowerDoorsArea), stuff::velvet({0x08140c, 0x143020, 0x285038, 0x487858}), -6, 1);
    r.slab(box(231, 596, 792, 620), level, 14, 3);
    r.slab(box(231, 412, 792, 430), level, 24, 4);
    for (const double x : {186, 838}) {
        r.raise(box({x, 372, 60, 480}), -5, 3);
        vineScroll(r, {x, 144}, {x, 600}, 46, upright);
    }
    r.slab(box(128, 64, 896, 122), level, 38, 5);
    r.slab(box(116, 36, 908, 68), level, 46, 10);
    beading(r, {{134, 75}, {896, 75}}, 4.5, level);
    emboss(r, Emblem::lion, {{512, 84}, 72}, stuff::brass());
    for (const double x : {330, 694}) flourish(r, {x, 100}, 190, stuff::brass());
    r.slab(box(120, 624, 904, 664), level, 46, 9);
    r.slab(box(134, 664, 890, 716), level, 36, 4);
    ropework(r, {{136, 644}, {894, 644}}, 14, level);
    for (const double x : {316, 708}) {
        const Stuff pewter = stuff::polished(tones::steel * grey(0.8));
        r.slab(circle({x, 528}, 68), pewter, 4, 5);
        r.raise(circle({x, 528}, 48), -6, 8);
        emboss(r, Emblem::lion, {{x, 528}, 66}, pewter);
    }
    // paintHutch repeats this grid to place the pressed pictures, so the two must change together.
    hourStones(r, gridAbout({511, 270}, 6, 2, {90, 90}), 36);
    emboss(r, Emblem::sun, {{511, 383}, 54}, stuff::gold());
    for (const double x : {370, 652}) flourish(r, {x, 384}, 190, stuff::brass());
    flourish(r, {511, 160}, 260, stuff::brass());
    return r.lit();
}

Canvas lowerDoors() {
    Relief r(lowerDoorsArea);
    const Stuff wood = stuff::wood(walnut, true, 0.25);
    r.slab(box(lowerDoorsArea.grown(9)), stuff::wood(tones::iron), 0);
    for (const double x : {371, 652}) {
        r.slab(box({x, 525, 279, 188}), wood, 10, 3);
        fieldedPanel(r, {x, 525, 220, 140});
        wreath(r, {x, 525}, 42, 15, wood);
        emboss(r, Emblem::horseshoe, {{x, 525}, 46}, stuff::brass());
    }
    return r.lit();
}

// Indices 0 to 3 sit 134 from the rose's centre, clockwise from the top: index 1 has a turn of pi
// / 2, and polar(0, 134) puts it on the right. Index 4 is the unturned middle piece. Any other
// index makes at() throw.
Canvas glassPiece(int index) {
    const double turn = index < 4 ? index * pi / 2 : 0;
    Canvas c(Area{glassPictureCentres.at(index), 270, 270});
    const Point centre = roseCentre + (index < 4 ? polar(turn - pi / 2, 134) : Point{});
    paintItem(
        c, glassItems.at(index),
        {.centre = centre, .size = index < 4 ? 156.0 : 130.0, .turn = turn, .shadow = ItemPlacement::none});
    return c;
}

Canvas glassDoor() {
    Relief r(glassDoorArea);
    const Stuff wood = stuff::wood(walnut, true, 0.25), brass = stuff::brass();
    r.slab(box(glassDoorArea), wood, 14, 4);
    moulding(r, closed(box(glassDoorArea.grown(-12))), 8, wood);
    for (const Point corner : box(glassDoorArea.grown(-62))) rosette(r, corner, 38, wood);
    // Clear glass, too old and uneven to see through.
    r.slab(circle(roseCentre, 220), {[](Point p) {
               const Cell pane = cellAt(p / 34);
               const Colour tint =
                   mix(rgb(0x708c88), rgb(0xb8c4a8), pane.id * 0.7 + noise(p.x / 9, p.y / 30) * 0.3);
               return Texel{mix(grey(0.1), tint, ease(0.02, 0.05, pane.edge)),
                            noise(p.x / 12, p.y / 12) * 2.5, 0.6};
           }},
           8);
    for (int quarter = 0; quarter < 4; ++quarter) {
        const Point eye = roseCentre + polar(pi / 4 + quarter * pi / 2, 156);
        moulding(r, {roseCentre, eye}, 6, brass);
        r.mount(circle(eye, 40), brass, 5, 3);
        rosette(r, eye, 34, brass);
    }
    moulding(r, circle(roseCentre, 222), 14, brass);
    for (int i = 0; i < 5; ++i) {
        const Canvas piece = glassPiece(i);
        // Averages the piece's alpha at eight points on a circle about p. With grownBy 0 all eight
        // are p itself, which gives the plain alpha; with 6 the share is already above zero just
        // outside the glass, and that forms the rim.
        const auto within = [&](Point p, double grownBy) {
            double share = 0;
            for (int k = 0; k < 8; ++k) share += piece.sample(p + polar(k * pi / 4, grownBy)).alpha / 8;
            return share;
        };
        // Two points of the eight are enough for full brass. The dark bed is painted afterwards,
        // as it has to cover the brass inside the rim.
        paint(r.pigment, box(piece.area()), [&](Point p) {
            return Paint{tones::brass(0.7), ease(0, 0.25, within(p, 6))};
        });
        paint(r.pigment, box(piece.area()), [&](Point p) {
            return Paint{walnut(0.1 + 0.15 * noise(p.x / 2, p.y / 40)), within(p, 0)};
        });
        // Well inside the piece both shares are 1, so the height is 5 - 13 = -8, a sunken bed.
        // More than 1 outside the edge only the first term is left, and the rim rises by up to 5.
        r.model(box(piece.area()),
                [&](Point p) { return ease(0, 0.4, within(p, 6)) * 5 - within(p, 1) * 13; });
    }
    return r.lit();
}

// One picture lies over every stone, so it only shades and tints.
Canvas pressedStone() {
    Canvas c = Canvas::centred(88, 88);
    fill(c, circle({}, 37), rgb(0xe08410), 0.45);
    // Keeps the blurred rim within radius 43, just short of the picture's edge at 44.
    const Scope inside = c.clipped(circle({}, 43));
    // The shade is centred on (7, 8), so it gathers at the upper left: (-20, -20) lies 38.9 away
    // and darkens, while (20, 20) lies 17.7 away, under 26, and stays clear. This makes the stone
    // look sunk.
    paint(c, circle({}, 38), [](Point p) {
        return Paint{rgb(0x140800), 0.9 * ease(26, 44, length(p - Point{7, 8}))};
    });
    wash(c, ring({}, 36, 42), 2, rgb(0xffd860), 1);
    return c;
}

void paintHutch(Output& out) {
    const std::string scene = "images/scenes/scene_vavide_dining_hall_hutch.jpg",
                      folder = "images/puzzles/vavide_dining_hall_hutch/";
    Canvas c = backdrop(stuff::enlarged(ashlar(0.6, 0.32, tones::honeyStone * grey(0.75)), 360)).lit();
    drawRaised(c, carcass(), 18);
    candlelight.light(c);
    // Saved while the hutch stands open and bare; doors are drawn on c only after this.
    out.background(scene, c);
    out.patch("images/objects/obj_hutch_parchment.jpg", c, {513, 552, 230, 130}, [](Canvas& state) {
        paintItem(state, Item::clue_horseshoe_puzzle_parchment,
                  {.centre = {513, 549}, .size = 150, .squash = 0.7});
    });
    out.cutOut(folder + "mask_left.jpg", c, {116, 525, 232, 200});
    out.cutOut(folder + "mask_right.jpg", c, {907, 525, 234, 200});
    // The outline ends at y = 124, the upper edge of the glass door. This one is a PNG because
    // JPEG can't hold transparency.
    out.cutOut(folder + "mask_top.png", c, {510, 88, 600, 176}, box(0, -9, 1024, 124));
    out.picture(folder + "shadow.png", pressedStone());
    std::vector<Shown> shown{{scene}, {"images/objects/obj_hutch_parchment.jpg"}};
    const std::vector<Point> stones = gridAbout({511, 270}, 6, 2, {90, 90});
    for (size_t i = 0; i < stones.size(); ++i) {
        if (solutions::vavideDiningHallHutchPuzzle2[i]) shown.push_back({folder + "shadow.png", stones[i]});
    }
    out.review("vavide_dining_hall_hutch_open", {}, shown);

    // The lower doors must be cut out before the glass door is drawn, since it would hide them.
    draw(c, candlelight(lowerDoors()));
    out.cutOut(folder + "door_left.jpg", c, {372, 525, 282, 190});
    out.cutOut(folder + "door_right.jpg", c, {651, 525, 282, 190});
    draw(c, candlelight(glassDoor()));
    out.cutOut(folder + "door.jpg", c, glassDoorArea);
    shown = {{scene}, {folder + "door.jpg"}};
    for (int i = 0; i < 5; ++i) {
        const std::string name = folder + "glass_" + std::to_string(i + 1) + ".png";
        out.picture(name, glassPiece(i));
        // Places the first, third and fifth pieces, so the preview shows filled and empty beds
        // together.
        if (i % 2 == 0) shown.push_back({name, glassPictureCentres[i]});
    }
    out.review("vavide_dining_hall_hutch", {}, shown);
}

// Shared by sundialFace and paintSundial, so the light falls on the carved stones. The order has
// to match the hutch grid, as one solution array is read for both.
std::vector<Point> sundialStones() {
    return gridAbout({505, 450}, 6, 2, {63, 63});
}

void paintSundial(Output& out) {
    Canvas c = greeneryBackdrop();
    for (int i = 0; i < 90; ++i) {
        wash(c, circle(c.random.in(wholeScene), c.random(5, 11)), 5, rgb(i % 3 ? 0xe888a0 : 0xf8f0d8), 0.75);
    }
    Canvas pedestal = sundialFace();
    creepingMoss(pedestal, 1.6);
    drawRaised(c, pedestal, 30);
    ivySpray(c, {{150, 790}, {200, 620}, {196, 470}, {206, 330}}, 46);
    ivySpray(c, {{900, 60}, {770, 130}, {660, 92}}, 30);
    Ambience{}.light(c);
    out.background("images/scenes/scene_vavide_garden_pedistal.jpg", c);

    int stage = 0;
    // Replaces c with the patched canvas, so a stage keeps everything from the earlier ones. The
    // number rises before use: the first picture is style_added_1, and four chosen stones bring
    // the last to style_added_6. The shared area starts at x = 299, and the leftmost stone's glow
    // reaches 347.5 - 42 = 305.5, so it fits.
    const auto advance = [&](const std::function<void(Canvas&)>& change) {
        c = out.patch("images/puzzles/vavide_garden_pedistal/style_added_" + std::to_string(++stage) + ".jpg",
                      c, {564, 389, 530, 400}, change);
    };
    const Point eye = styleFoot - Point{0, 40};
    advance([](Canvas& state) {
        shadow(state, moved({{-62, 4}, {66, 4}, {150, -70}}, styleFoot), 3, 0.6);
        paintItem(state, Item::sundial, {.centre = styleFoot - Point{0, 56}, .size = 150});
    });
    advance([&](Canvas& state) { glow(state, eye, 80, sunlight, 0.9); });
    const std::vector<Point> stones = sundialStones();
    for (size_t i = 0; i < stones.size(); ++i) {
        if (!solutions::vavideDiningHallHutchPuzzle2[i]) continue;
        advance([&](Canvas& state) {
            shine(
                state, ribbon({eye, stones[i]}, 2, 9), [](Point) { return sunlight * 0.32; }, 3);
            glow(state, stones[i], 42, sunlight, 0.7);
            // Covers the whole stone of radius 26 and its numeral with it, which is why the
            // numeral is drawn again on top.
            gradient(state, circle(stones[i], 26), stones[i] - Point{20, 20}, stones[i] + Point{20, 20},
                     {0xfff8c8, 0xffb830});
            fill(state, numeral(int(i) + 1, stones[i], 20), rgb(0x401c04));
        });
    }
    out.photo("vavide_garden_pedistal", c, {plateCentre, 720, 540});
    out.review("vavide_garden_pedistal", {{500, 388, 580, 500}});
}

const Place hutch{"vavide_dining_hall_hutch", paintHutch}, sundial{"vavide_garden_pedistal", paintSundial};

}  // namespace

// Since the glass door hides the lower doors, lowerDoorsOpen shows only once glassDoorRisen is
// set. From then on glassPlaced has no effect, as the pieces are gone along with the door.
Canvas hutchFace(const HutchState& state) {
    Canvas c = carcass();
    if (!state.lowerDoorsOpen) draw(c, lowerDoors());
    if (state.glassDoorRisen) return c;
    draw(c, glassDoor());
    for (int i = 0; i < 5; ++i) {
        if (state.glassPlaced[i]) draw(c, glassPiece(i));
    }
    return c;
}

Canvas sundialFace() {
    Relief r({plateCentre, 660, 660});
    const Stuff stone = stuff::stone(tones::honeyStone), brass = stuff::brass();
    const auto octagon = [](double radius) {
        return turned(polygon(plateCentre, radius, 8), pi / 8, plateCentre);
    };
    r.slab(roughened(octagon(344), 3, 36), stone, 14, 10);
    r.raise(octagon(322), 7, 5);
    wreath(r, plateCentre, 268, 26, stone);
    r.slab(circle(plateCentre, 240), stuff::bronze(), 28, 4);
    moulding(r, circle(plateCentre, 234), 9, brass);
    for (int hour = 0; hour <= 12; ++hour) {
        // Thirteen lines fan over the upper half, 15 degrees apart, from pi on the left to 2 pi on
        // the right. Hour 6 gives 3 pi / 2, straight up because y grows downwards. Multiplying by
        // a point squashes the circle into an ellipse.
        const double angle = pi + hour * pi / 12;
        moulding(r, {styleFoot + polar(angle, 74), styleFoot + polar(angle, 1) * Point{196, 148}}, 3, brass);
        rivet(r, styleFoot + polar(angle, 1) * Point{208, 160}, 4.5, brass);
    }
    r.slab(roundedBox({styleFoot, 140, 24}, 6), brass, 33, 3);
    r.slab(roundedBox({styleFoot, 120, 9}, 3), stuff::enamel(grey(0.03)), 20);
    hourStones(r, sundialStones(), 26);
    emboss(r, Emblem::sun, {{505, 562}, 70}, stuff::gold());
    for (const double side : {-1, 1}) flourish(r, {505 + side * 86, 552}, 96, brass, side * -0.35);
    crack(r, {800, 480}, 3, 44);
    return r.lit();
}

}  // namespace art
