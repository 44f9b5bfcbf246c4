// The bell chamber at the top of the church tower: three bronze bells in their oak frame, each turned by a
// wheel whose rope hangs down to the floor, and the stair that winds down to the nave.
#include "items/items.hpp"
#include "kit/climbing.hpp"
#include "kit/hall.hpp"
#include "kit/interior.hpp"
#include "puzzles/bell_order.hpp"
#include "puzzles/close_up.hpp"

namespace art {
namespace {

constexpr Ramp stone = tones::honeyStone * Colour{1.02, 0.98, 0.92};
constexpr Ramp frameOak = tones::oldOak * grey(1.25);
constexpr double wheelRadius = 106, bellDepth = 6.3;
constexpr Lighting towerLight{.from = {-0.45, -0.5, 0.74}, .key = {1.05, 0.9, 0.7}, .ambient = {0.3, 0.29, 0.34}};

/// The bells from the left; the largest sounds lowest. Each turns about its pivot, the axle of its wheel.
struct Bell {
    Point pivot;
    double width, length;  ///< Across the mouth, and from the crown down to the lip.
    double drop;           ///< From the pivot down to the crown, along its iron straps.
    Point back, down, forward;  ///< Where the game puts each of its three pictures.
};

const std::array<Bell, 3> bells{{
    {{166, 6}, 196, 190, 30, {161, 79}, {166, 93}, {174, 92}},
    {{442, 11}, 160, 160, 30, {437, 79}, {442, 11}, {450, 92}},
    {{718, 8}, 128, 130, 44, {715, 79}, {718, 93}, {726, 92}},
}};
// Turned towards the back of its swing the wheel lifts the rope; towards the front it lets it down.
constexpr double backSwing = degrees(24), forwardSwing = degrees(-21);
constexpr double ropeLength = 470, ropeWidth = 44;

// The outline of a bell's right half, in shares of its mouth and its length.
constexpr std::array<Point, 10> profile{{{0, 0.1},
                                         {0.15, 0.105},
                                         {0.25, 0.14},
                                         {0.29, 0.22},
                                         {0.3, 0.42},
                                         {0.33, 0.64},
                                         {0.4, 0.8},
                                         {0.48, 0.9},
                                         {0.51, 0.965},
                                         {0.49, 1}}};

double halfWidthAt(const Bell& bell, double y) {
    const double share = y / bell.length;
    for (size_t i = 1; i < profile.size(); ++i) {
        if (share <= profile[i].y) {
            const double t = saturate((share - profile[i - 1].y) / (profile[i].y - profile[i - 1].y));
            return mix(profile[i - 1].x, profile[i].x, t) * bell.width;
        }
    }
    return profile.back().x * bell.width;
}

/// A band round the bell between two heights, following its flare.
Outline girdle(const Bell& bell, double top, double bottom) {
    const double a = halfWidthAt(bell, top * bell.length) * 0.99, b = halfWidthAt(bell, bottom * bell.length) * 0.99;
    return {{-a, top * bell.length}, {a, top * bell.length}, {b, bottom * bell.length}, {-b, bottom * bell.length}};
}

/// One bell alone, hanging from (0, 0), with the mark that the carving at the church door gives it.
Canvas bellFace(int index) {
    const Bell& bell = bells.at(index);
    const double w = bell.width, l = bell.length;
    Relief r({0, (l + bell.drop) / 2 + 6, w + 40, l + bell.drop + 60});
    const Scope seeded = r.pigment.seeded(410 + index);
    for (const double x : {-0.13, 0.13}) {
        r.slab(box(x * w - 6, -4, x * w + 6, bell.drop + 0.13 * l), stuff::iron(), 14, 2);
        for (const double y : {0.3, 0.75}) rivet(r, {x * w, y * bell.drop}, 3, stuff::iron());
    }
    const Scope hung = r.pigment.at({0, bell.drop});
    Outline half;
    for (const Point p : profile) half.push_back({p.x * w, p.y * l});
    const Outline body = symmetric(curve(half));
    const Stuff bronze = stuff::bronze(), bright = stuff::polished(tones::brass * Colour{1, 0.92, 0.78}, 0.5);
    // Canons: the loops by which the bell hangs from its headstock.
    for (const double x : {-0.1, 0.0, 0.1}) {
        r.mount(roughened(oval({x * w, 0.06 * l}, 0.035 * w, 0.055 * l), 0.5, 10), bronze, 6, 3);
    }
    r.slab(body, bronze, 4, 4);
    r.model(body, [&](Point p) {
        const double across = p.x / std::max(1.0, halfWidthAt(bell, p.y));
        return std::sqrt(std::max(0.0, 1 - across * across)) * w * 0.22;
    });
    for (const auto& [top, bottom] : {std::pair{0.2, 0.225}, {0.255, 0.27}, {0.78, 0.8}, {0.9, 0.935}}) {
        r.raise(girdle(bell, top, bottom), 4, 2);
    }
    // The middle bell carries a row of studs round its sound-bow, like the piece that breaks from it.
    if (index == 1) {
        for (double x = -0.36; x <= 0.37; x += 0.12) rivet(r, {x * w, 0.855 * l}, 0.03 * w, bright);
    }
    emboss(r, bellMarks.at(index), {{0, 0.56 * l}, 0.36 * w}, bright);
    runes(r, {-0.25 * w, 0.235 * l}, 0.5 * w, 0.03 * l);
    Canvas c = r.lit(towerLight);
    const Scope lower = c.at({0, bell.drop});
    // Seen from below, the mouth opens under the lip, with the clapper hanging in it.
    const double lip = 0.99 * l;
    fill(c, arc({0, lip}, 0.485 * w, 0.07 * w, 0, pi), rgb(0x140e0a));
    wash(c, arc({0, lip}, 0.485 * w, 0.07 * w, 0, pi), 3, rgb(0x4a3424), 0.3);
    fill(c, circle({0, lip + 0.03 * w}, 0.06 * w), rgb(0x231c18));
    fill(c, circle({-0.018 * w, lip + 0.018 * w}, 0.02 * w), rgb(0x6a6460), 0.8);
    return c;
}

/// The wheel and headstock that the bell hangs from, turning with it.
Canvas wheelFace(int index) {
    const Bell& bell = bells.at(index);
    Relief r({0, 0, 2 * wheelRadius + 24, 2 * wheelRadius + 24});
    const Scope seeded = r.pigment.seeded(430 + index);
    const Stuff oak = stuff::wood(frameOak * grey(1.1)), iron = stuff::iron();
    for (int i = 0; i < 6; ++i) {
        const Point way = polar(i * pi / 3 + 0.26);
        r.slab(ribbon({way * 14, way * (wheelRadius - 6)}, 11, 8), oak, 8, 2);
    }
    r.slab(ring({}, wheelRadius - 12, wheelRadius), oak, 10, 3);
    r.groove(closed(circle({}, wheelRadius - 4)), 3, 3);
    for (int i = 0; i < 12; ++i) rivet(r, polar(i * pi / 6, wheelRadius - 8), 2.5, iron);
    const double reach = 0.47 * bell.width;
    r.slab(roughened(box(-reach, -15, reach, 13), 1, 30), stuff::wood(frameOak, false), 16, 4);
    for (const double x : {-0.62, 0.62}) {
        r.slab(box(x * reach - 7, -17, x * reach + 7, 15), iron, 20, 2);
        rivet(r, {x * reach, -1}, 3, iron);
    }
    r.slab(circle({}, 13), iron, 22, 4);
    rivet(r, {}, 5, stuff::brass());
    return r.lit(towerLight);
}

/// A bell rope with its woollen grip, hanging from the top of the picture.
Canvas ropeFace() {
    Canvas c = Canvas::centred(ropeWidth + 16, ropeLength);
    const Scope seeded = c.seeded(450);
    const double top = -ropeLength / 2 - 6, end = ropeLength / 2 - 24;
    paintRope(c, {{0, top}, {0, 60}, {0.5, end - 20}, {-2, end}}, 9, grey(0.9));
    // The sally: striped wool, so that the hands do not slip.
    const Area sally{0, 118, 30, 92};
    const Outline grip = roundedBox(sally, 13);
    fill(c, grip, rgb(0x6c1c18));
    const Scope within = c.clipped(grip);
    for (int i = 0; i < 6; ++i) {
        const double y = sally.top() + 9 + i * 14;
        fill(c, box(-16, y, 16, y + 6), i % 2 ? rgb(0x23305a) : rgb(0xc8b890));
    }
    for (int i = 0; i < 160; ++i) {
        const Point at{c.random(-16, 16), c.random(sally.top(), sally.bottom())};
        dab(c, at, at + Point{c.random(-3, 3), 3}, 1.6, i % 3 ? black : white, 0.14);
    }
    wash(c, box(-16, sally.top(), -4, sally.bottom()), 6, rgb(0xfff0d8), 0.25);
    wash(c, box(6, sally.top(), 16, sally.bottom()), 6, rgb(0x100808), 0.45);
    return c;
}

/// A louvred window: slanting boards that let the light through and keep the rain out.
void louvres(Solid& s, const Opening& opening) {
    const Scope placed = s.on(opening.plane);
    const Material boards = planks(0.12, tones::oldOak * Colour{1.7, 1.6, 1.5}, false);
    for (double y = 0.1; y < opening.height; y += 0.19) {
        const double half = opening.width / 2 + 0.2;
        const Scope at = s.at({0, y, 0.22});
        const Scope slant = s.tilted(-0.75);
        s.box({-half, -0.075, -0.012}, {half, 0.075, 0.012}, boards);
    }
    s.box({-opening.width / 2, -0.06, -0.12}, {opening.width / 2, 0.02, 0.4}, ashlar(0.5, 0.3, stone * grey(1.1)));
}

/// A spare rope, coiled on the floor.
void ropeCoil(Solid& s, Vec3 centre, double radius) {
    std::vector<Vec3> spiral;
    for (double turn = 0; turn < 5 * 2 * pi; turn += 0.25) {
        const double r = radius * (1 - turn / (5 * 2 * pi) * 0.45);
        spiral.push_back(centre + Vec3{std::cos(turn) * r, 0.03 + turn * 0.004, std::sin(turn) * r});
    }
    s.tube(spiral, 0.028, 0.028, planks(0.04, tones::straw, false));
}

Solid chamber(const View& view) {
    Room room(view, {{-150, 700}, {125, 512}, {905, 512}, {1180, 760}}, 5.2);
    std::vector<Opening> windows;
    for (const Bell& bell : bells) {
        windows.push_back(room.window(1, {bell.pivot.x + 15, 250, 118, 170}, Opening::pointed));
    }
    // The stairwell by the right wall, down to the nave.
    const Outline well = box(1.38, 3.5, 3.5, 7.3);
    room.cutFloor(well);

    Solid s;
    room.build(s, {masonry(0.5, 0.27, stone, -0.4), planks(0.26, tones::oldOak * grey(1.3), false),
                   planks(0.3, tones::oldOak)});
    const Ramp sky{0xf0d49c, 0xe4cc98, 0xc4c4b4};
    for (const Opening& window : windows) {
        s.lamp(window.plane.at({0, window.height * 0.5}) + Vec3{0, 0, -0.4}, {0.5, 0.4, 0.26}, 1.1);
        surround(s, window, 0.22, stone * grey(1.08));
        daylight(s, window, 0.8, sky);
        louvres(s, window);
    }
    // The bell frame: a great beam behind the bells, on posts against the walls.
    const Material oak = timber(frameOak);
    const double beamY = 1.6 + (view.horizon - 20) * (bellDepth + 0.5) / view.focal;
    s.box({-3.6, beamY - 0.2, bellDepth + 0.4}, {3.6, beamY + 0.25, bellDepth + 0.75}, oak);
    for (const double x : {-3.25, 3.05}) {
        s.box({x, 0, bellDepth + 0.35}, {x + 0.32, beamY, bellDepth + 0.75}, oak);
        const double inward = x < 0 ? 1.1 : -1.1;
        s.bar({x + 0.16, beamY - 1.4, bellDepth + 0.3}, {x + 0.16 + inward, beamY - 0.1, bellDepth + 0.3}, 0.18,
              0.18, oak);
    }
    // Down into the stairwell, with a rail round it.
    {
        const Scope placed = s.at({2.44, -2.66, 3.5});
        stairs(s, 2.0, 14, 0.19, 0.27, rock(stone * grey(1.15)));
    }
    const Material shaftStone = masonry(0.45, 0.25, stone * grey(0.9));
    s.box({1.2, -3, 3.5}, {1.38, 0, 7.3}, shaftStone);
    s.box({1.2, -3, 7.3}, {3.6, 0, 7.5}, shaftStone);
    s.box({3.5, -3, 3.2}, {3.7, 0, 7.5}, shaftStone);
    balustrade(s, {1.3, 0, 7.25}, {3.45, 0, 7.25}, timber(tones::oak));
    s.box({1.22, -0.1, 3.3}, {1.38, 0.06, 7.3}, timber(tones::oak));
    s.lamp({2.6, -1.2, 4.4}, firelight * 0.8, 2.4);

    // What has gathered on the floor over the years.
    strawHeap(s, view.onGround({70, 700}), 0.5, 0.12);
    strawHeap(s, view.onGround({610, 560}), 0.35, 0.07);
    bucket(s, view.onGround({258, 566}), 0.34);
    crate(s, view.onGround({150, 575}), 0.45, 0.4, tones::oldOak);
    lantern(s, view.onGround({215, 680}), firelight * 0.45);
    ropeCoil(s, view.onGround({120, 640}), 0.3);
    jug(s, view.onGround({205, 560}), 0.28, metal(tones::iron * grey(1.3), 0.4));
    s.lamp({-2.2, 2.6, 3}, {0.45, 0.42, 0.4}, 2.5);
    return s;
}

/// Everything but the bells, their wheels and their ropes.
Canvas emptyChamber() {
    Canvas c;
    c.view = {{330, 1.6, 900, 512}, {0.26, 0.24, 0.26}, {sunFrom({-0.45, 0.55, 1}, afternoonSun)}};
    c.grade.vignette = 0.55;
    render(c, chamber(c.view), {.haze = rgb(0x40382c), .hazePerMetre = 0.025, .sunbeams = 0.11});
    for (const Bell& bell : bells) {
        const double x = bell.pivot.x + 15;
        shaft(c, {{x - 50, 180}, {x + 50, 180}, {x + 250, 720}, {x + 40, 720}}, 34, rgb(0xffe0a0), 0.2);
        illuminate(c, oval({x + 150, 650}, 120, 34), 30, {1.4, 1.28, 1.05});
    }
    // Feathers that the pigeons have left on the sills and the floor.
    const Scope seeded = c.seeded(460);
    for (const Point at : Outline{{250, 338}, {600, 600}, {690, 640}, {300, 720}, {560, 700}, {760, 338}, {130, 600}}) {
        const Point tip = at + polar(c.random(-0.6, 0.6) + (c.random() < 0.5 ? 0 : pi), c.random(10, 16));
        fill(c, leafShape(at, tip, 3.2), rgb(0xd8d4cc), 0.9);
        line(c, {at, tip}, 0.7, rgb(0x8a8278), 0.8);
    }
    cobweb(c, {0, 0}, 0, 1.57, 120);
    cobweb(c, {1024, 0}, 1.57, 3.14, 90);
    motes(c, {440, 380, 600, 420}, 90, rgb(0xfff0c8));
    return c;
}

struct Faces {
    std::array<Canvas, 3> bell, wheel;
};

/// A bell's wheel and headstock, and the bell itself unless it has fallen, turned by `swing`.
void hang(Canvas& c, const Faces& faces, int index, double swing, bool withBell = true) {
    const Bell& bell = bells.at(index);
    const Scope turned = c.at(bell.pivot, 1, swing);
    draw(c, faces.wheel.at(index));
    if (withBell) draw(c, faces.bell.at(index));
}

/// A half of the fallen middle bell, lying on the floor where the game lets it come to rest.
void brokenHalf(Canvas& c, const Canvas& face, Point rest, bool left) {
    const Bell& bell = bells[1];
    const double w = bell.width, top = bell.drop, l = bell.length;
    wash(c, oval(rest + Point{0, 26}, 86, 20), 16, rgb(0x120c08), 0.6);
    const Scope placed = c.at(rest, 0.96, degrees(left ? -78 : 84));
    const Scope centred = c.at({0, -(top + l / 2)});
    Outline crack;
    for (int i = 0; i <= 12; ++i) {
        const double share = i / 12.0;
        crack.push_back({(0.08 * std::sin(share * 9) + (i % 2 ? 0.04 : -0.03)) * w, top - 4 + share * (l + 24)});
    }
    Outline piece = crack;
    const double side = left ? -w : w;
    piece.push_back({side, top + l + 20});
    piece.push_back({side, top - 4});
    const Scope cut = c.clipped(piece);
    draw(c, face);
    // Along the break the hollow inside shows, and the bronze's broken thickness.
    const double inward = left ? -1 : 1;
    Outline hollow = crack;
    for (auto p = crack.rbegin(); p != crack.rend(); ++p) {
        const double share = (p->y - top) / l;
        hollow.push_back(*p + Point{inward * (8 + 22 * saturate(share)), 0});
    }
    fill(c, hollow, rgb(0x1c140c), 0.85);
    line(c, crack, 4, rgb(0x2a1c10), 0.9);
    line(c, offset(crack, left ? -3 : 3, left ? -3 : 3), 2, rgb(0xe8c080), 0.6);
}

/// Chips of bronze thrown about where the bell struck the floor.
void chips(Canvas& c, Point around, int seed) {
    const Scope seeded = c.seeded(seed);
    for (int i = 0; i < 8; ++i) {
        const Point at = around + Point{c.random(-90, 90), c.random(-6, 40)};
        const Outline chip = turned(polygon(at, c.random(3, 7), 3 + i % 2), c.random(0, 3), at);
        wash(c, moved(chip, {2, 3}), 3, rgb(0x120c08), 0.5);
        fill(c, chip, tones::brass(c.random(0.1, 0.3)) * Colour{0.85, 0.95, 0.9});
        line(c, {at + Point{-2, -1.5}, at + Point{1.5, -2}}, 1, rgb(0xe8c888), 0.6);
    }
}

void paintBellTower(Output& out) {
    const std::string object = "images/objects/obj_church_bell_";
    Faces faces;
    for (int i = 0; i < 3; ++i) {
        faces.bell[i] = bellFace(i);
        faces.wheel[i] = wheelFace(i);
    }
    const Canvas room = emptyChamber();
    const auto scene = [&](int swinging, double swing, bool middleBell) {
        Canvas c = room;
        for (int i = 0; i < 3; ++i) {
            if (i != swinging) hang(c, faces, i, 0, i != 1 || middleBell);
        }
        if (swinging >= 0) hang(c, faces, swinging, swing);
        return c;
    };
    const Canvas c = scene(-1, 0, false);
    out.background("images/scenes/scene_church_bell_tower.jpg", c);

    for (int i = 0; i < 3; ++i) {
        const Bell& bell = bells[i];
        const std::string stem = object + std::to_string(i + 1) + "_";
        // Round its own centre, a picture must hold the bell as it hangs and as it swings, and the wheel.
        const auto area = [&](Point centre, double swing) {
            double left = bell.pivot.x - wheelRadius - 6, right = bell.pivot.x + wheelRadius + 6;
            double bottom = bell.pivot.y + wheelRadius + 6;
            for (const double turn : {0.0, swing}) {
                for (const Point corner : {Point{-bell.width * 0.55, bell.drop + bell.length + 18},
                                           Point{bell.width * 0.55, bell.drop + bell.length + 18},
                                           Point{-bell.width * 0.55, bell.drop}, Point{bell.width * 0.55, bell.drop}}) {
                    const Point at = bell.pivot + turned(corner, turn);
                    left = std::min(left, at.x);
                    right = std::max(right, at.x);
                    bottom = std::max(bottom, at.y);
                }
            }
            const double half = std::max(centre.x - left, right - centre.x) + 8;
            return Area{centre, 2 * half, 2 * (bottom + 8 - centre.y)};
        };
        out.patch(stem + "back.jpg", scene(i, backSwing, false), c, area(bell.back, backSwing));
        out.patch(stem + "forward.jpg", scene(i, forwardSwing, false), c, area(bell.forward, forwardSwing));
        if (i == 1) {
            Canvas alone = c.layer();
            hang(alone, faces, 1, 0);
            Canvas body = c.layer();
            {
                const Scope turned = body.at(bell.pivot);
                draw(body, faces.bell[1]);
            }
            const double height = 240;
            out.cutOut(stem + "down.png", body, {bell.pivot.x, bell.pivot.y + 0.4 * height, 200, height});
        } else {
            out.patch(stem + "down.jpg", scene(i, 0, false), c, area(bell.down, 0));
        }
    }
    Canvas ropes = c.layer();
    const Canvas rope = ropeFace();
    {
        const Scope placed = ropes.at({512, 384});
        draw(ropes, rope);
    }
    out.cutOut(object + "rope.png", ropes, {512, 384, ropeWidth + 16, ropeLength});

    const Point leftRest{362, 528}, rightRest{520, 530}, fragmentRest{416, 615};
    for (const bool left : {true, false}) {
        Canvas half = c.layer();
        const Point rest = left ? leftRest : rightRest;
        chips(half, rest + Point{left ? 10.0 : -10.0, 8}, left ? 471 : 472);
        brokenHalf(half, faces.bell[1], rest, left);
        out.cutOut(object + (left ? "broken_left.png" : "broken_right.png"), half, {rest, 200, 150});
    }
    Canvas fragment = c.layer();
    paintItem(fragment, Item::clue_bell_piece,
              {.centre = fragmentRest, .size = 124, .turn = degrees(-5), .shadow = ItemPlacement::underfoot, .squash = 0.8});
    out.cutOut("images/items/item_bell_piece.png", fragment, {fragmentRest, 150, 120});

    out.patch("images/items/item_glass_piece_4.jpg", c, {181, 287, 84, 96}, [](Canvas& state) {
        paintItem(state, Item::glass_piece_4,
                  {.centre = {181, 290}, .size = 74, .turn = degrees(-12), .light = {1.3, 1.15, 1.05}});
    });

    const std::vector<Area> ropeAreas{{60, 180, ropeWidth, ropeLength}, {336, 180, ropeWidth, ropeLength},
                                      {614, 180, ropeWidth, ropeLength}};
    std::vector<Shown> hanging{{"images/scenes/scene_church_bell_tower.jpg"}, {"images/items/item_glass_piece_4.jpg"}};
    std::vector<Shown> fallen{{"images/scenes/scene_church_bell_tower.jpg"},
                              {"images/items/item_bell_piece.png"},
                              {object + "broken_right.png"},
                              {object + "broken_left.png"}};
    for (int i = 0; i < 3; ++i) {
        const std::string stem = object + std::to_string(i + 1) + "_";
        for (auto* shown : {&hanging, &fallen}) {
            const Point middle{bells[i].down.x, bells[i].down.y + 0.4 * 240};
            if (i != 1) shown->push_back({stem + "down.jpg", bells[i].down});
            if (i == 1 && shown == &hanging) shown->push_back({stem + "down.png", middle});
            shown->push_back({object + "rope.png", Point{ropeAreas[i].x, 180}});
        }
    }
    out.review("church_bell_tower", ropeAreas, hanging);
    out.review("church_bell_tower_fallen", {{181, 287, 84, 96}, {416, 615, 150, 120}}, fallen);
    std::vector<Shown> swinging{{"images/scenes/scene_church_bell_tower.jpg"}};
    for (int i = 0; i < 3; ++i) {
        const std::string stem = object + std::to_string(i + 1) + "_";
        swinging.push_back({stem + (i == 1 ? "forward.jpg" : "back.jpg"), i == 1 ? bells[i].forward : bells[i].back});
        swinging.push_back({object + "rope.png", Point{ropeAreas[i].x, i == 1 ? 220.0 : 140.0}});
    }
    out.review("church_bell_tower_swinging", {}, swinging);
}

const Place bellTower{"church_bell_tower", paintBellTower};

}  // namespace
}  // namespace art
