// Isaure's workroom, and the close-up of her mortar.
#include "items/items.hpp"
#include "kit/interior.hpp"
#include "kit/ornament.hpp"
#include "kit/paper.hpp"
#include "puzzles/alchemy_tubes.hpp"
#include "puzzles/knight_panels.hpp"

namespace art {
namespace {

constexpr Ramp stone{0x302838, 0x584c60, 0x847488, 0xb0a0a8};
constexpr Ramp mortarStone{0x30403c, 0x607468, 0x98a898, 0xd0d8c4};
constexpr Area chalkboardArea{668, 204, 176, 132};
constexpr double benchHeight = 0.85;
const std::string pieces = "images/puzzles/vavide_alchemy_room_table/";

// The profile is given as radius and height. It climbs the outside to the rim at 0.14, then goes
// back down the inside to the axis at 0.05, which is the floor of the bowl. The brass band stands
// just clear of the wall: at height 0.112 the wall is 0.153 out and the band 0.156.
void mortar(Solid& s, Vec3 foot) {
    s.lathe(foot,
            {{0.11, 0},
             {0.105, 0.02},
             {0.085, 0.03},
             {0.125, 0.06},
             {0.15, 0.1},
             {0.16, 0.14},
             {0.135, 0.14},
             {0.115, 0.095},
             {0.06, 0.06},
             {0, 0.05}},
            marble(mortarStone), 40);
    s.lathe(foot, {{0.156, 0.112}, {0.164, 0.116}, {0.166, 0.128}, {0.159, 0.132}}, metal(tones::brass), 40);
}

void pestle(Solid& s) {
    s.lathe({},
            {{0, 0},
             {0.022, 0.006},
             {0.034, 0.03},
             {0.03, 0.07},
             {0.018, 0.17},
             {0.016, 0.24},
             {0.024, 0.265},
             {0.018, 0.285},
             {0, 0.29}},
            metal(tones::brass * grey(1.2)));
}

void lyingPestle(Solid& s, Vec3 middle) {
    // The scopes act on the pestle from the last to the first: it drops by half its 0.29 length to
    // centre it, tips over by a quarter turn, and is then turned and set at `middle`. The 0.026
    // lifts it so that its thick end does not sink into the bench.
    const Scope placed = s.at(middle + Vec3{0, 0.026, 0}, 0.75, 0.8);
    const Scope lying = s.tilted(0, pi / 2);
    const Scope centred = s.at({0, -0.145, 0});
    pestle(s);
}

void dish(Solid& s, Vec3 foot) {
    const Scope placed = s.at(foot);
    // Flattens the bowl and its blue rim together, so the rim heights below are given before
    // squashing: 0.069 ends up at about 0.031.
    const Scope shallow = s.stretched({1, 0.45, 1});
    bowl(s, {}, 0.108, marble({0x807058, 0xc0b498, 0xe8e0c8, 0xf8f4e4}));
    s.lathe({}, {{0.109, 0.06}, {0.109, 0.069}, {0.099, 0.069}}, plain(rgb(0x3858a0), 0.5), 32);
}

void alembic(Solid& s, Vec3 foot) {
    const Scope placed = s.at(foot);
    s.lathe({}, {{0.3, 0}, {0.3, 0.55}, {0.33, 0.55}, {0.33, 0.62}, {0, 0.62}},
            ashlar(0.2, 0.09, terracotta));
    s.slab(arch(-0.12, 0.12, 0.25, 0.12, 0.1), -0.31, 0,
           glowing(cobbles(0.05, {0x500c00, 0xf05810, 0xffd060})));
    // Set in front of the furnace, whose wall is at 0.3, so that the firelight falls on the room
    // instead of being shut inside.
    s.lamp({0, 0.3, -0.55}, firelight * 0.6, 0.9);
    s.lathe({}, curve({{0.2, 0.62}, {0.29, 0.78}, {0.22, 0.96}, {0.07, 1.05}, {0.13, 1.16}, {0.02, 1.3}}),
            metal(copper, 1));
    // The pipe leaves the still just below its top at 1.3 and comes down at x = -0.48, where the
    // bottle stands. Move the two together.
    s.wire(curve({{0, 1.27}, {-0.12, 1.34}, {-0.35, 1.15}, {-0.46, 0.7}, {-0.48, 0.33}}), 0, 0.018,
           metal(copper, 1));
    bottle(s, {-0.48, 0, 0}, 0.36, rgb(0x50e0a0));
}

void armillary(Solid& s, Vec3 centre, double radius) {
    const Scope placed = s.at(centre);
    const Scope unshaded = s.as(Facet::translucent);
    s.ball({}, radius * 0.25, glowing(metal(tones::gold), 0.4));
    for (const double turn : {0.3, 1.2, 2.2}) {
        const Scope swung = s.at({}, turn);
        const Scope leaning = s.tilted(turn * 0.6 - 0.2);
        s.wire(circle({}, radius), 0, 0.012, metal(tones::gold));
    }
    s.rod({0, radius, 0}, {0, 2, 0}, 0.006, metal(tones::brass));
}

void furnishWalls(Solid& s, const Room& room) {
    const Plane& back = room.wall(1);
    for (const double y : {95.0, 244.0}) {
        const Scope hung = onWall(s, back, {418, y});
        shelf(s, 1.5, 0.26, tones::oak);
        if (y < 100) bottleRow(s, {-0.7, 0, -0.13}, 1.4, 0.3);
        if (y > 100)
            for (const double x : {-0.72, 0.57}) bookRow(s, {x, 0, -0.22}, 0.17, 0.46);
    }
    // The area is centred on 201 and 86 high, so its lower edge is at 244, level with the lower
    // shelf: the painted books stand on that shelf between the two modelled rows.
    plaque(s, back, {418, 201, 164, 86}, 0.16, knightBooksFace(), plain(rgb(0x140c08)));
    for (const double y : {130.0, 235.0}) {
        const Scope hung = onWall(s, back, {858, y});
        shelf(s, 0.95, 0.24, tones::oak);
        bottleRow(s, {-0.45, 0, -0.12}, 0.9, 0.32);
    }
    // The rails run 2 outside either edge of the chalkboard, at 578 and 758. The board is not
    // painted here, as it is a separate picture that can be placed higher up to show the niche
    // behind it.
    for (const double x : {chalkboardArea.left() - 2, chalkboardArea.right() + 2}) {
        const Scope rail = onWall(s, back, {x, 274});
        s.box({-0.025, 0, -0.04}, {0.025, 2, 0}, metal(tones::brass));
    }
    const Scope side = s.on(room.wall(2), {0.65, 0});
    bookcase(s, {1.1, 2.7, 0.3}, 6, tones::oak);
}

Solid workroom(const View& view) {
    Room room(view, {{-60, 545}, {225, 466}, {945, 466}, {1090, 640}}, 3.8);
    const Opening stair = room.doorway(0, {100, 335, 140, 340}, Opening::pointed);
    const Opening niche = room.window(1, {669, 212, 104, 98}, Opening::round);
    Solid s;
    const Material walls = masonry(0.42, 0.22, stone, -0.05);
    room.build(s,
               {walls, chequer(0.45, rock(stone), rock(stone * Colour{0.55, 0.7, 0.7}), true), walls, 0.2});
    surround(s, stair, 0.22, stone);
    passage(s, stair, 1.7, walls, {1.7, 1.5, 0.5});
    // The negative distance puts the lamp behind the wall, 0.8 into the passage, so its light
    // comes out through the doorway.
    s.lamp(stair.plane.out(-0.8).at({0, 1.3}), firelight * 0.55, 1.3);
    recess(s, niche, 0.3, cloth(Ramp::around(rgb(0x382050))));
    furnishWalls(s, room);
    {
        const Scope placed = s.at({0.95, 0, 4.97});
        table(s, {2.4, benchHeight, 1.25}, tones::oak);
        bookPile(s, {-0.6, 0, -0.2}, 5);
        pot(s, {0.5, 0, -0.25}, 0.4, rock(terracotta));
    }
    // Finds the spot on the bench top that appears at a given picture point, so things can be
    // placed by where they should be seen. It relies on the table above using the same
    // benchHeight; otherwise they would float or sink.
    const auto onBench = [&](Point p) { return view.onGround(p, benchHeight); };
    for (const Point spot : {Point{697, 361}, {727, 375}, {779, 370}}) dish(s, onBench(spot));
    mortar(s, onBench({748, 352}));
    lyingPestle(s, onBench({795, 353}));
    bottle(s, onBench({668, 345}), 0.26, rgb(0x48b060));
    bookPile(s, onBench({860, 372}), 2);
    candlestick(s, onBench({830, 345}), 0.16);
    s.lamp(onBench({800, 360}) + Vec3{0, 0.75, -0.3}, firelight * 0.7, 1.5);

    alembic(s, view.onGround({372, 500}));
    armillary(s, view.atDepth({255, 95}, 4.2), 0.24);
    // The hanging point at y = -10 is above the picture, so the bunches come down into view from
    // its top edge.
    for (const double x : {770.0, 812.0, 925.0})
        driedHerbs(s, view.atDepth({x, -10}, 4.6), x < 800 ? 0.1 : 0.2, tones::leaf);
    stool(s, view.onGround({700, 640}), tones::oak);
    bookPile(s, view.onGround({930, 720}), 7);
    scroll(s, view.onGround({800, 700}) + Vec3{0, 0.03, 0}, view.onGround({860, 735}) + Vec3{0, 0.03, 0});
    {
        const Scope placed = s.at(view.onGround({420, 650}), 0.12);
        rug(s, 1.7, 1.15, Ramp::around(rgb(0x403878)));
    }
    s.lamp({-0.6, 2.5, 4}, {0.55, 0.95, 1}, 2);
    return s;
}

Canvas chalkboard() {
    // The chalk marks gather on `notes` and go over the slate together at 0.85, so the slate shows
    // through them evenly.
    Canvas c(chalkboardArea), notes(chalkboardArea);
    const Area slate = chalkboardArea.grown(-8);
    cushion(c, box(chalkboardArea), 4, tones::oak * Colour{1.1, 0.95, 0.85});
    paint(c, box(slate), [](Point p) { return mix(rgb(0x161e20), rgb(0x384844), fbm(p.x / 30, p.y / 12)); });
    line(c, closed(box(slate)), 1.5, black, 0.7);
    double x = 614;
    for (const Item plant : {Item::herbs, Item::mandrake, Item::flower}) {
        // Each plant has its own canvas so that the chalky glaze changes that plant alone, and not
        // the marks already on `notes`.
        Canvas figure(chalkboardArea);
        paintItem(figure, plant, {.centre = {x, 178}, .size = 54, .shadow = ItemPlacement::none});
        glaze(figure, box(slate), [](Point, Colour under) { return lightened(under, grey(0.55)); });
        draw(notes, figure);
        // The lines lean in towards the mortar drawn below at 668: the one from 614 ends at 649,
        // the middle one stays straight, and the one from 722 ends at 687.
        line(notes, {{x, 210}, {mix(x, 668, 0.65), 224}}, 1.3, chalkWhite);
        x += 54;
    }
    for (const double plus : {641, 695}) text(notes, "+", {plus, 180}, {.size = 17}, chalkWhite);
    line(notes, closed(arc({668, 233}, 20, 22, 0, pi)), 1.8, chalkWhite);
    line(notes, {{670, 240}, {692, 220}}, 3, chalkWhite);
    for (const Point from : gridAbout({646, 243}, 2, 3, {100, 9})) scribble(notes, from, 42, 4, chalkWhite);
    draw(c, notes, 0.85);
    return c;
}

void paintWorkroom(Output& out) {
    Canvas c;
    // The view must be set before workroom() is called, since the room is laid out from picture
    // points through this same view.
    c.view.horizon = 150;
    c.view.eye = 2;
    c.view.ambient = {0.24, 0.22, 0.32};
    render(c, workroom(c.view));
    const Canvas tubes = tubeRackFace(false);
    drawShadow(c, tubes, {553, 332, 170, 106}, 5, 0.7);
    drawOnQuad(c, tubes, box({560, 328, 170, 106}), 1, {1, 0.95, 0.9});
    out.background("images/scenes/scene_vavide_alchemy_room.jpg", c);
    out.patch("images/items/item_violet_ball.jpg", c, {669, 226, 90, 84}, [](Canvas& state) {
        glow(state, {669, 230}, 48, rgb(0xa060ff), 0.8);
        paintItem(state, Item::violet_ball,
                  {.centre = {669, 230}, .size = 52, .shadow = ItemPlacement::underfoot});
    });

    const std::string board = "images/objects/obj_alchemy_room_chalkboard.png";
    const std::string shade = "images/objects/obj_vavide_alchemy_room_chalkboard_shadow.png";
    out.picture(board, finished(chalkboard()));
    Canvas gloom(Area{668, 64, 240, 128}, 1);
    wash(gloom, box(572, -60, 764, 50), 24, rgb(0x0c0814), 0.5);
    // Erases a frame around the shadow so that it fades out before the picture ends. The picture
    // spans 548..788 and the hole 556..780, which leaves 8 at each side and at the bottom. The
    // hole runs past the top, so the shadow is not faded there.
    erase(gloom, withHole(box(gloom.area().grown(40)), box(556, -30, 780, 120)), 8);
    out.picture(shade, gloom);
    out.review("vavide_alchemy_room",
               {{100, 360, 200, 600}, {420, 190, 200, 120}, {770, 360, 210, 140}, {556, 360, 170, 140}},
               {{"images/scenes/scene_vavide_alchemy_room.jpg"},
                {"images/items/item_violet_ball.jpg"},
                {board, Point{668, 70}},
                {shade, Point{668, 64}}});
}

void benchTop(Canvas& c, bool withPestle) {
    const View& view = c.view;
    Solid s;
    // The depth at which the bench top appears at y = 275. The planks end and the wall stands
    // there, so they meet without a gap.
    const double wall = view.onGround({512, 275}).z;
    s.level(box(-2, 0.3, 2, wall), 0, planks(0.2, tones::oak, false));
    s.sheet(box(-2, 0, 2, 1.2), wall, masonry(0.42, 0.22, stone, -0.05));
    for (const Point spot : {Point{512, 438}, {619, 541}, {819, 515}}) dish(s, view.onGround(spot));
    mortar(s, view.onGround({703, 392}));
    bottle(s, view.onGround({430, 320}), 0.3, rgb(0x48b060));
    bottle(s, view.onGround({345, 305}), 0.2, rgb(0xa058c8));
    bottle(s, view.onGround({530, 298}), 0.22, rgb(0xe8b030));
    candlestick(s, view.onGround({935, 320}), 0.16);
    bookPile(s, view.onGround({1060, 690}), 2);
    s.level(turned(box({-0.3, 1.03, 0.3, 0.24}), 0.25, {-0.3, 1.03}), 0.002, [](Point p) {
        // Undoes the turn given to the sheet, so the writing is worked out on an upright page and
        // follows the paper round.
        const Point sheet = turned(p - Point{-0.3, 1.03}, -0.25);
        // Lines of writing are 0.02 apart, since y * 50 grows by 1 per line, and keep margins of
        // 0.03 and 0.025. The first noise takes one row per line, which breaks it into words; the
        // last test keeps a thin wavy stroke within each line.
        const bool ink =
            std::abs(sheet.x) < 0.12 && std::abs(sheet.y) < 0.095 &&
            noise(sheet.x * 40, floorToInt(sheet.y * 50) * 3) > 0.3 &&
            std::abs(fraction(sheet.y * 50) - 0.25 - 0.5 * noise(sheet.x * 330, sheet.y * 50)) < 0.1;
        return Texel{ink ? sepiaInk : tones::parchment(0.4 + 0.5 * fbm(p.x * 14, p.y * 14))};
    });
    s.lamp(view.onGround({900, 350}) + Vec3{0, 0.45, -0.1}, firelight * 0.55, 0.8);
    s.lamp({-0.4, 0.9, 0.8}, {0.75, 0.9, 1}, 1.1);
    if (withPestle) lyingPestle(s, view.onGround({848, 410}));
    render(c, s, {.nookSize = 0.08});
}

void paintIngredients(Output& out) {
    const std::pair<Item, std::string> plants[]{
        {Item::herbs, "herbs"}, {Item::mandrake, "mandrake"}, {Item::flower, "flower"}};
    Canvas heaped = Canvas::centred(180, 120);
    double x = -28;
    for (const auto& [plant, name] : plants) {
        Canvas lying = Canvas::centred(170, 110);
        paintItem(lying, plant, {.centre = {0, -6}, .size = 135, .turn = degrees(62), .squash = 0.75});
        out.picture(pieces + name + ".png", lying);
        // The three in the heap stand at x = -28, 0 and 28 and turn by x / 40, which is -0.7, 0
        // and 0.7, so the outer two fan away from the middle.
        paintItem(heaped, plant,
                  {.centre = {x + 4, -14}, .size = 72, .turn = x / 40, .shadow = ItemPlacement::none});
        x += 28;
    }
    out.picture(pieces + "items_in_mortar.png", heaped);

    Canvas raised = Canvas::centred(48, 170);
    raised.view = {{0, 0.145, 2850, 0}, {0.5, 0.5, 0.55}, {sunFrom({-0.3, 0.3, -1}, {0.8, 0.65, 0.45})}};
    Solid s;
    const Scope placed = s.at({0, 0, 5});
    pestle(s);
    render(raised, s, {.nookSize = 0.02});
    out.picture(pieces + "pestal_up.png", raised);
}

void paintBench(Output& out) {
    Canvas c;
    c.view = {{-60, 0.78}, {0.2, 0.19, 0.27}, {}};
    benchTop(c, false);
    const Canvas tubes = tubeRackFace(false);
    drawShadow(c, tubes, {-22, 290, 560, 348}, 12, 0.7);
    drawOnQuad(c, tubes, box({-30, 280, 560, 348}), 1, {0.95, 0.95, 0.95});
    out.background("images/scenes/scene_vavide_alchemy_room_table.jpg", c);
    // Renders the bench again with the pestle on it, so that its shadow is right too. benchTop
    // does not draw the tube rack, but that ends at x = 250, well clear of this area.
    const Canvas laid = repaint(out, pieces + "pestal_down.jpg", c, {841, 394, 190, 130},
                                [](Canvas& s) { benchTop(s, true); });
    // Built on `laid` and not on `c`, because the two areas overlap between x = 746 and 785, and
    // the powder must not wipe out that part of the pestle picture.
    out.patch(pieces + "powder_in_mortar.jpg", laid, {705, 315, 160, 100}, [](Canvas& state) {
        // The lower half of the ellipse follows the near rim and hides the foot of the heap behind
        // it. The sides then go straight up to y = 260, which lets the peak rise above the rim.
        const Scope inside = state.clipped(join(arc({705, 310}, 78, 31, 0, pi), {{783, 260}, {627, 260}}));
        cushion(state, loop({{640, 326}, {675, 308}, {705, 288}, {735, 308}, {770, 326}, {705, 350}}), 18,
                {0x8878a0, 0xc8bcd8, 0xf0ecf4, 0xffffff}, 0.12);
        motes(state, {705, 316, 100, 40}, 70, white);
    });
    paintIngredients(out);
    out.review("vavide_alchemy_room_table", {{120, 260, 240, 400}, {715, 330, 200, 160}},
               {{"images/scenes/scene_vavide_alchemy_room_table.jpg"},
                {pieces + "pestal_down.jpg"},
                {pieces + "powder_in_mortar.jpg"},
                {pieces + "pestal_up.png", Point{816, 194}, pi / 4},
                {pieces + "herbs.png", Point{512, 424}},
                {pieces + "mandrake.png", Point{619, 526}},
                {pieces + "flower.png", Point{819, 500}}});
}

const Place alchemyRoom{"vavide_alchemy_room", paintWorkroom}, bench{"vavide_alchemy_room_table", paintBench};

}  // namespace
}  // namespace art
