// Inside the old mine: the first gallery with its carved stone and the runaway cart, and the crystal
// chamber beyond. Also the close-up of the cart left outside, and the pickaxe at work.
#include "items/items.hpp"
#include "kit/interior.hpp"
#include "kit/nature.hpp"
#include "puzzles/close_up.hpp"
#include "puzzles/hallway_panels.hpp"

namespace art {
namespace {

constexpr Ramp minerock{0x1c1814, 0x3e342c, 0x6c5c4c, 0x9c8670};
constexpr Ramp rust{0x1c100c, 0x4c2818, 0x84482a, 0xb87c4c};
constexpr Ramp pitProp = tones::oldOak * grey(1.35);
constexpr Ramp ore{0x1c1410, 0x40261c, 0x6c3c28, 0x986048};

/// The shape of a gallery across: flat-ish walls that round over into the roof.
struct Gallery {
    double middle = 0, halfWidth = 2, height = 3;
    double near = 0.5, far = 12;
    int seed = 0;
    double from = 0, to = 1;  ///< The share of the way round, from the right foot to the left, that is built.
};

/// How far a face of broken rock stands out at a point of it, in metres: blocks split along their beds.
double blockiness(Point p, int seed) {
    const Point local{p.x / 0.9 + seed * 7.3, p.y / 0.55 + p.x * 0.25};
    const Cell cell = cellAt(local);
    const int key = int(cell.id * 9973) + seed;
    const Point tilt{hash(key, 1) - 0.5, hash(key, 2) - 0.4};
    return cell.id * 0.22 + dot(local - cell.centre, tilt) * 0.3 - ease(0.08, 0, cell.edge) * 0.05 +
           (fbm(p.x * 0.6 + seed, p.y * 0.5) - 0.5) * 0.9;
}

/// Living rock over a gallery, from the floor on one side over the roof to the floor on the other.
void vault(Solid& s, const Gallery& g, const Material& material) {
    const double perimeter = 2 * g.halfWidth + 2 * g.height;
    s.surface(int(150 * (g.to - g.from)), int(std::clamp((g.far - g.near) * 9, 20.0, 110.0)),
              {perimeter * (g.to - g.from), g.far - g.near},
              [=](double share, double v) {
                  const double u = mix(g.from, g.to, share);
                  const double angle = pi * u, z = mix(g.near, g.far, v);
                  const double c = std::cos(angle), sn = std::sin(angle);
                  const double across = std::copysign(std::pow(std::abs(c), 0.5), c);
                  const Vec3 rim{across * g.halfWidth, std::pow(sn, 0.6) * g.height, 0};
                  const double out = blockiness({u * perimeter, z}, g.seed);
                  const double inward = 1 - out / std::max(g.halfWidth, g.height) * 0.9;
                  return Vec3{g.middle + rim.x * inward, rim.y * inward, z};
              },
              material);
}

/// A face of broken rock across a gallery at depth z, over an area (x, y) of it.
void rockFace(Solid& s, const Outline& shape, double z, int seed, double depth, const Material& material) {
    const Area area = bounds(shape);
    s.surface(int(area.width * 14), int(area.height * 14), {area.width, area.height},
              [=](double u, double v) {
                  const double x = area.left() + u * area.width, y = area.top() + v * area.height;
                  return Vec3{x, y, z - blockiness({x, y}, seed) * depth};
              },
              material);
}

/// A set of pit props across a gallery: two legs and a cap.
void propSet(Solid& s, double middle, double halfWidth, double height, double z) {
    const Material wood = timber(pitProp);
    for (const double side : {-1, 1}) {
        s.bar({middle + side * halfWidth, 0, z}, {middle + side * (halfWidth - 0.12), height, z}, 0.24, 0.22, wood);
    }
    s.bar({middle - halfWidth - 0.25, height + 0.1, z}, {middle + halfWidth + 0.25, height + 0.12, z}, 0.26, 0.26,
          wood);
}

void rails(Solid& s, const Outline& plan, double gauge = 0.33) {
    const Outline middle = resampled(curve(plan), 0.45);
    for (size_t i = 0; i < middle.size(); ++i) {
        const Point across = perpendicular(unit(middle[std::min(i + 1, middle.size() - 1)] -
                                                middle[i == middle.size() - 1 ? i - 1 : i])) *
                             (gauge + 0.2);
        s.bar({middle[i].x - across.x, 0.02, middle[i].y - across.y}, {middle[i].x + across.x, 0.02, middle[i].y + across.y},
              0.12, 0.09, timber(tones::oldOak));
    }
    for (const double side : {-gauge, gauge}) {
        std::vector<Vec3> rail;
        for (const Point p : offset(middle, side, side)) rail.push_back({p.x, 0.09, p.y});
        s.tube(rail, 0.03, 0.03, metal(rust * grey(1.2)));
    }
}

/// An ore tub on four iron wheels, its length along z, with a heap of ore in it.
void oreCart(Solid& s) {
    const Material boards = planks(0.16, tones::oak * grey(0.95), false), iron = metal(rust);
    const double half = 0.62, top = 1.12, floor = 0.42, length = 0.8;
    for (const double z : {-length, length}) s.slab(box(-half, floor, half, top), z - 0.04, z + 0.04, boards);
    for (const double x : {-half, half}) {
        const Scope side = s.at({x, 0, 0}, pi / 2);
        s.slab(box(-length, floor, length, top), -0.04, 0.04, boards);
    }
    for (const double z : {-length - 0.05, length + 0.05}) {
        s.wire(closed(box(-half - 0.02, floor, half + 0.02, top)), z, 0.028, iron);
        for (const double x : {-0.3, 0.3}) s.bar({x, floor, z}, {x, top, z}, 0.06, 0.03, iron);
    }
    for (const double x : {-half - 0.06, half + 0.06}) {
        for (const double z : {-0.5, 0.5}) {
            const Scope wheel = s.at({x, 0.24, z}, pi / 2);
            s.slab(ring({}, 0.17, 0.23), -0.04, 0.04, iron);
            s.slab(star({}, 0.2, 0.05, 6), -0.03, 0.03, iron);
            s.slab(circle({}, 0.06), -0.06, 0.06, metal(tones::iron));
        }
    }
    s.box({-half, 0.3, -length}, {half, floor, length}, timber(tones::oldOak));
    for (int i = 0; i < 26; ++i) {
        const Point spot = s.random.inDisc();
        s.ball({spot.x * half * 0.8, top - 0.1 + 0.14 * (1 - dot(spot, spot)), spot.y * length * 0.8},
               s.random(0.1, 0.2), cobbles(0.06, ore));
    }
}

/// One crystal: a six-sided prism seen from the side, with its point; its foot is sunk in the rock.
void crystal(Canvas& c, Point root, Point tip, double width, const Ramp& tones) {
    const Point along = unit(tip - root), side = perpendicular(along) * (width / 2);
    const double point = width * 0.9;
    const Point shoulder = tip - along * point;
    const Outline body{root - side, shoulder - side, tip, shoulder + side, root + side};
    const Outline lit{root - side * 0.3, shoulder - side * 0.3, tip, shoulder + side * 0.35, root + side * 0.35};
    const Outline bright{root - side * 0.3, shoulder - side * 0.3, tip, shoulder - side * 0.02, root - side * 0.02};
    // Each face darkens towards the foot, from tone `tip` down to tone `foot`.
    const auto shade = [&](const Outline& face, double foot, double top) {
        const Point run = (tip - root) / (top - foot);
        gradient(c, face, root - run * foot, root + run * (1 - foot), tones);
    };
    shade(body, 0.05, 0.35);
    shade(lit, 0.2, 0.7);
    shade(bright, 0.35, 0.95);
    fill(c, {shoulder - side, tip, shoulder - side * 0.3}, tones(0.6), 0.8);
    line(c, closed(body), 1, tones(0.02), 0.6);
    line(c, {mix(root, shoulder, 0.4) - side * 0.3, shoulder - side * 0.3, tip}, 1.2, white, 0.55);
    for (int i = 0; i < 2; ++i) {
        const Point at = mix(root, shoulder, c.random(0.4, 0.95)) + side * c.random(-0.5, 0.5);
        dab(c, at - side * 0.25, at + side * 0.25, 0.8, white, 0.3);
    }
}

/// A crust of crystals springing from one root, `size` long at most, leaning about `heading`.
void crystalCluster(Canvas& c, Point root, double size, double heading, const Ramp& tones, int count = 9) {
    struct Spike {
        Point foot, way;
        double width;
    };
    std::vector<Spike> spikes;
    for (int i = 0; i < count; ++i) {
        const double turn = heading + c.random(-0.8, 0.8), reach = size * std::pow(c.random(0.2, 1), 1.4);
        const Point foot = root + Point{c.random(-0.35, 0.35) * size, c.random(-0.12, 0.12) * size};
        spikes.push_back({foot, polar(turn, reach), std::max(5.0, reach * c.random(0.18, 0.3))});
    }
    // The long ones stand behind.
    std::sort(spikes.begin(), spikes.end(), [](const Spike& a, const Spike& b) { return length(a.way) > length(b.way); });
    glow(c, root + polar(heading, size * 0.4), size * 0.9, tones(0.7), 0.18);
    for (const Spike& spike : spikes) crystal(c, spike.foot, spike.foot + spike.way, spike.width, tones);
    shadow(c, oval(root, size * 0.36, size * 0.1), size * 0.08, 0.5, rgb(0x080a1c));
    for (int i = 0; i < 4; ++i) {
        const Point foot = root + Point{c.random(-0.3, 0.3) * size, c.random(-0.05, 0.08) * size};
        crystal(c, foot, foot + polar(heading + c.random(-1.2, 1.2), size * c.random(0.1, 0.22)), size * 0.06, tones);
    }
}

constexpr Ramp iceCrystal{0x10203c, 0x24508c, 0x4c98cc, 0x9cdcf0, 0xf0ffff};
constexpr Ramp violetCrystal{0x1c1038, 0x46307c, 0x7c64c0, 0xbcaaf0, 0xf4f0ff};

// The first gallery: the carved stone stands against its far wall, the way on opens at the right, and a cart
// that broke loose stands braked across the rails.
constexpr double galleryEnd = 10.9;
constexpr Point cartFoot{598, 640}, leverPivot{659, 541}, hookEye{303, 226};
constexpr Area stoneFace{165.25, 402, 145, 160}, mouth{690, 366, 220, 232};

Camera firstGalleryCamera() {
    return {350, 1.6, 900, 390};
}

Vec3 onFarWall(const Camera& camera, Point p) {
    return camera.atDepth(p, galleryEnd);
}

/// The rock of the gallery, and of the way on.
Solid firstGalleryShell(const View& view, Facet::Role role) {
    Solid s;
    const Scope seen = s.as(role);
    const Material walls = rock(minerock, 2);
    s.level(box(-8, -1, 8, 20), 0, rock(tones::earth * Colour{0.7, 0.64, 0.6}, 1));
    vault(s, {.middle = 0.6, .halfWidth = 4.7, .height = 3.9, .near = -0.5, .far = galleryEnd + 0.3, .seed = 3},
          walls);
    const Vec3 mouthLeft = onFarWall(view, {mouth.left(), mouth.bottom()}),
               mouthTop = onFarWall(view, {mouth.right(), mouth.top()});
    rockFace(s, box(-5, -0.3, mouthLeft.x, 5), galleryEnd, 5, 0.5, walls);
    rockFace(s, box(mouthLeft.x - 0.1, mouthTop.y, 6, 5), galleryEnd, 6, 0.4, walls);
    rockFace(s, box(mouthTop.x, -0.3, 6, 5), galleryEnd, 7, 0.3, walls);
    const double mouthMiddle = (mouthLeft.x + mouthTop.x) / 2, mouthHalf = (mouthTop.x - mouthLeft.x) / 2;
    vault(s, {.middle = mouthMiddle + 0.3, .halfWidth = mouthHalf + 0.2, .height = mouthTop.y + 0.2,
              .near = galleryEnd - 0.2, .far = galleryEnd + 6, .seed = 9},
          walls);
    return s;
}

/// Everything that stands in the gallery.
Solid firstGalleryThings(const View& view) {
    Solid s;
    const Vec3 mouthLeft = onFarWall(view, {mouth.left(), mouth.bottom()}),
               mouthTop = onFarWall(view, {mouth.right(), mouth.top()});
    const double mouthMiddle = (mouthLeft.x + mouthTop.x) / 2, mouthHalf = (mouthTop.x - mouthLeft.x) / 2;
    // The way on to the second gallery glimmers faintly.
    s.lamp({mouthMiddle + 1, 1.4, galleryEnd + 4.5}, {0.35, 0.6, 1.1}, 2.2);
    for (const double z : {galleryEnd - 0.15, galleryEnd + 1.6, galleryEnd + 3.2}) {
        propSet(s, mouthMiddle, mouthHalf - 0.05, mouthTop.y - 0.1, z);
    }
    for (double z = 3.6; z < galleryEnd - 1; z += 3.2) propSet(s, 0.6, 4.4, 3.2, z);

    // The carved stone's timber frame; the stone itself is painted over it.
    const Material wood = timber(pitProp);
    const Vec3 postLeft = onFarWall(view, {58, 482}), postRight = onFarWall(view, {271, 482}),
               beam = onFarWall(view, {0, 304});
    for (const Vec3 foot : {postLeft, postRight}) {
        s.box({foot.x - 0.17, 0, galleryEnd - 0.35}, {foot.x + 0.17, beam.y + 0.1, galleryEnd - 0.05}, wood);
    }
    s.box({postLeft.x - 0.3, beam.y - 0.13, galleryEnd - 0.38}, {postRight.x + 0.3, beam.y + 0.14, galleryEnd - 0.05},
          wood);
    rubble(s, onFarWall(view, {165, 482}) - Vec3{0, 0, 0.4}, 0.7, 30, minerock * grey(1.3));

    // The rails come in from the daylight and turn into the way on; a spur runs on to its buffer.
    const Vec3 cart = view.onGround(cartFoot);
    rails(s, {{cart.x, -0.5}, {cart.x, 4}, {cart.x + 0.3, 7}, {mouthMiddle, 9.5}, {mouthMiddle, galleryEnd + 5}});
    rails(s, {{cart.x, 4.2}, {cart.x, 8.8}});
    s.box({cart.x - 0.5, 0, 8.9}, {cart.x + 0.5, 0.45, 9.2}, timber(tones::oldOak));
    s.box({cart.x - 0.6, 0.25, 8.85}, {cart.x + 0.6, 0.45, 8.9}, timber(tones::oak));

    // What the miners left.
    barrel(s, view.onGround({330, 500}), 0.8, tones::oldOak);
    crate(s, view.onGround({400, 520}), 0.5, 0.3, tones::oldOak);
    sack(s, view.onGround({95, 600}), 0.5);
    bucket(s, view.onGround({860, 560}), 0.34);
    rubble(s, view.onGround({940, 520}), 0.9, 40, minerock * grey(1.8));
    rubble(s, view.onGround({80, 720}), 0.6, 24, minerock * grey(1.8));
    rubble(s, view.onGround({300, 560}), 2.2, 70, minerock * grey(1.9));
    rubble(s, view.onGround({880, 680}), 1.2, 40, minerock * grey(1.9));
    for (int i = 0; i < 2; ++i)
        firelog(s, view.onGround({180 + i * 30.0, 640}), view.onGround({330 + i * 20.0, 610}), 0.08);
    {
        const Scope hung = s.at(onFarWall(view, {300, 300}) - Vec3{0, 0, 0.45});
        lantern(s, {}, firelight * 0.9);
    }
    lantern(s, view.onGround({820, 520}), firelight * 0.7);
    // A ladder up to an old working in the roof, and a lamp hung from the nearest cap.
    {
        const Vec3 foot = view.onGround({915, 560});
        ladder(s, foot, foot + Vec3{0.25, 3.2, 0.55}, 0.55, pitProp);
    }
    chain(s, {-1.0, 3.45, 4.6}, {-1.0, 2.6, 4.6}, 0, 0.07);
    {
        const Scope hung = s.at({-1.0, 2.2, 4.6});
        lantern(s, {}, firelight * 0.6);
    }
    crate(s, view.onGround({440, 505}) + Vec3{0, 0.5, 0}, 0.4, -0.2, tones::oak);
    s.lamp({0.8, 2.2, -1.5}, {0.85, 0.9, 1.05}, 5.5);
    s.lamp({-1, 3.2, 6}, {0.5, 0.4, 0.3}, 3);
    return s;
}

Colour stoneLight(Point p, Colour under) {
    return under * mix(Colour{0.95, 0.8, 0.64}, Colour{0.42, 0.38, 0.38}, saturate((p.y - 330) / 170));
}

/// The empty socket on the back of the cart that the brake lever fits.
void brakeBracket(Solid& s) {
    const Material iron = metal(rust * grey(1.1));
    s.box({0.3, 0.35, -0.9}, {0.44, 0.62, -0.84}, iron);
    s.box({0.34, 0.42, -0.94}, {0.4, 0.5, -0.9}, metal(tones::iron));
}

void paintFirstGallery(Output& out) {
    Canvas c;
    static_cast<Camera&>(c.view) = firstGalleryCamera();
    c.view.ambient = {0.09, 0.09, 0.12};
    c.grade.vignette = 0.7;
    const Air air{.haze = rgb(0x100c0c), .hazePerMetre = 0.03};
    const Solid things = firstGalleryThings(c.view);
    Solid whole = firstGalleryShell(c.view, Facet::opaque);
    whole.add(things);
    render(c, whole, air);
    const Canvas face = mineStoneFace(false);
    drawShadow(c, face, {stoneFace.centre() + Point{6, 4}, stoneFace.width, stoneFace.height}, 6, 0.7);
    draw(c, face, stoneFace);
    glaze(c, box(stoneFace.grown(4)), stoneLight);
    {
        // The first crystals, where the way on begins.
        const Scope seeded = c.seeded(91);
        for (const auto& [root, size, heading] : std::vector<std::tuple<Point, double, double>>{
                 {{612, 300}, 34, -0.3}, {{790, 290}, 40, -2.5}, {{800, 420}, 30, -2.9}, {{640, 262}, 24, 1.2}}) {
            crystalCluster(c, root, size, heading, iceCrystal, 7);
        }
        glow(c, {700, 360}, 120, rgb(0x5090ff), 0.12);
    }
    cobweb(c, {0, 150}, -0.4, 1.2, 110);
    // Daylight from the way out, behind the viewer.
    illuminate(c, {{-40, 800}, {-40, 660}, {300, 600}, {760, 600}, {1064, 680}, {1064, 800}}, 90, {1.18, 1.22, 1.32});
    motes(c, {480, 640, 900, 200}, 50, rgb(0xd0d8f0));
    out.background("images/scenes/scene_mine_1.jpg", c);

    const std::string object = "images/objects/obj_mine_1_";
    out.patch(object + "clue_solved.jpg", c, {171, 405, 164, 180}, [&](Canvas& state) {
        draw(state, mineStoneFace(true), stoneFace);
        glaze(state, box(stoneFace.grown(4)), stoneLight);
    });
    out.patch("images/items/item_grappling.jpg", c, {hookEye, 116, 132}, [](Canvas& state) {
        const Scope seeded = state.seeded(61);
        fill(state, circle(hookEye + Point{0, -28}, 5), rgb(0x2c2824));
        paintItem(state, Item::grappling, {.centre = hookEye + Point{2, 18}, .size = 92, .turn = degrees(180),
                                           .light = {0.95, 0.82, 0.68}});
    });

    // The cart, which rolls off down its spur once the brake is off.
    Solid lighting = whole.unseen();
    {
        const Scope placed = lighting.at(c.view.onGround(cartFoot) + Vec3{0, 0, 0.75}, -0.13);
        oreCart(lighting);
        brakeBracket(lighting);
        lighting.lamp({-1.6, 1.9, -1.6}, firelight * 0.35, 2.5);
    }
    Canvas cart = c.layer();
    wash(cart, oval(cartFoot + Point{-6, -4}, 150, 26), 14, rgb(0x080604), 0.7);
    render(cart, lighting, air);
    out.cutOut(object + "cart.png", cart, {598, 510, 330, 290});
    Canvas lever = c.layer();
    paintItem(lever, Item::rusty_lever, {.centre = leverPivot + Point{0, -0.39 * 150}, .size = 150,
                                         .light = {0.66, 0.58, 0.52}, .shadow = ItemPlacement::none});
    out.cutOut(object + "lever.png", lever, {leverPivot - Point{0.05 * 90, 0.05 * 260}, 90, 260});
    out.review("mine_1", {{170, 400, 150, 170}, {480, 680, 680, 170}, {650, 380, 300, 410}, {303, 226, 116, 124}},
               {{"images/scenes/scene_mine_1.jpg"},
                {object + "clue_solved.jpg"},
                {object + "cart.png"},
                {object + "lever.png"},
                {"images/items/item_grappling.jpg"}});
    out.review("mine_1_rolled", {},
               {{"images/scenes/scene_mine_1.jpg"},
                {object + "cart.png", Point{156 + 0.6 * 598, 140 + 0.6 * 510}, 0, 0.6},
                {object + "lever.png", Point{156 + 0.6 * 654.5, 140 + 0.6 * 528}, degrees(55), 0.6}});
}

const Place firstGalleryPlace{"mine_1", paintFirstGallery};

// The crystal chamber: a wall of glittering crystal, and the passage back round to the left.
constexpr double chamberEnd = 8;
constexpr Point shardCentre{572, 376}, keyCentre{621, 549};

Solid crystalChamber(const View& view) {
    Solid s;
    const Material walls = rock(minerock * Colour{0.85, 0.9, 1.05}, 3);
    s.level(box(-10, -1, 8, 14), 0, rock(tones::earth * Colour{0.6, 0.6, 0.66}, 2));
    const Gallery room{.middle = 0.9, .halfWidth = 3.6, .height = 3.8, .near = -0.5, .far = chamberEnd + 0.3, .seed = 11};
    vault(s, {.middle = room.middle, .halfWidth = room.halfWidth, .height = room.height, .near = room.near, .far = 4.1, .seed = 11},
          walls);
    vault(s, {.middle = room.middle, .halfWidth = room.halfWidth, .height = room.height, .near = 4.0, .far = 6.5, .seed = 11,
              .to = 0.66},
          walls);
    vault(s, {.middle = room.middle, .halfWidth = room.halfWidth, .height = room.height, .near = 6.4, .far = room.far, .seed = 11},
          walls);
    rockFace(s, box(-4, -0.3, 6, 5), chamberEnd, 12, 0.9, walls);
    {
        // The passage back to the first gallery leaves by the left.
        const Scope sideways = s.at({room.middle - room.halfWidth + 0.6, 0, 5.25}, pi / 2);
        vault(s, {.middle = 0, .halfWidth = 1.1, .height = 2.8, .near = -0.2, .far = 6, .seed = 13}, walls);
        for (const double z : {0.2, 1.9, 3.8}) propSet(s, 0, 1.0, 2.4, z);
        rails(s, {{0, 6}, {0, 0.4}, {-0.3, -0.8}, {-1.2, -1.8}});
        s.lamp({0.4, 1.8, 3.5}, firelight * 0.8, 2);
    }
    for (const double z : {1.2, 6.2}) propSet(s, room.middle, room.halfWidth - 0.35, 3.1, z);
    // The miners' last camp: they had just found the crystals.
    barrel(s, view.onGround({890, 560}), 0.75, tones::oldOak);
    crate(s, view.onGround({960, 640}), 0.55, -0.4, tones::oldOak);
    bucket(s, view.onGround({320, 560}), 0.32);
    rubble(s, view.onGround({560, 520}), 1.6, 80, minerock * Colour{1.1, 1.15, 1.3});
    rubble(s, view.onGround({820, 700}), 0.9, 40, minerock * grey(1.2));
    lantern(s, view.onGround({270, 610}), firelight * 0.8);
    s.lamp({0.9, 1.6, chamberEnd - 1.2}, {0.4, 0.7, 1.3}, 3.2);
    s.lamp({0.5, 2.2, -1}, {0.45, 0.5, 0.65}, 4);
    return s;
}

/// The crystals grow out of the far wall; the shard's own hollow is left for its patch.
void crystalWall(Canvas& c) {
    const Scope seeded = c.seeded(71);
    glow(c, {560, 330}, 300, rgb(0x60a8ff), 0.25);
    struct Clump {
        Point root;
        double size, heading;
        bool violet;
    };
    // A seam of crystal runs across the rock, thickest round the shard: a crust of small points first,
    // then the great clusters over it.
    const Outline seam = roughened(loop({{330, 250}, {450, 150}, {600, 140}, {750, 180}, {770, 330}, {740, 480},
                                         {600, 510}, {420, 500}, {340, 400}}),
                                   14, 40);
    shadow(c, seam, 40, 0.25, rgb(0x10163a));
    illuminate(c, seam, 50, {1.05, 1.15, 1.4});
    glow(c, {560, 340}, 200, rgb(0x70b0ff), 0.2);
    for (int i = 0; i < 260; ++i) {
        const Point root = c.random.in({550, 325, 420, 360});
        if (!inside(seam, root)) continue;
        const double out = angleOf(root - Point{560, 340}) * 0.5 - pi / 2 * 0.5 + c.random(-0.9, 0.9);
        crystal(c, root, root + polar(out, c.random(14, 34)), c.random(5, 9), i % 4 ? iceCrystal : violetCrystal);
    }
    const std::vector<Clump> clumps{
        {{560, 175}, 90, -1.5, true},   {{430, 200}, 100, -1.9, true},   {{690, 215}, 110, -1.1, true},
        {{740, 160}, 70, -0.9, false},  {{350, 180}, 64, -2.6, true},    {{380, 300}, 120, -2.3, false},
        {{500, 270}, 130, -1.8, false}, {{650, 290}, 130, -1.25, false}, {{740, 330}, 110, -0.5, false},
        {{470, 380}, 90, -2.6, true},   {{690, 400}, 80, -0.2, true},    {{390, 470}, 90, -2.2, false},
        {{470, 480}, 120, -1.9, true},  {{700, 480}, 130, -1.1, false},  {{560, 500}, 100, -1.6, false},
        {{630, 505}, 80, -1.3, true},   {{520, 380}, 60, -2.9, false},   {{625, 370}, 60, -0.1, false},
        {{575, 440}, 70, -1.6, true}};
    for (const Clump& clump : clumps) {
        crystalCluster(c, clump.root, clump.size, clump.heading, clump.violet ? violetCrystal : iceCrystal, 12);
    }
    // Where the shard sits, a hollow in the crystal.
    const Outline hollow = roughened(oval(shardCentre, 30, 46), 3, 12);
    fill(c, hollow, rgb(0x0c1830));
    wash(c, hollow, 8, rgb(0x3868c0), 0.55);
    wash(c, moved(scaled(hollow, {0.6, 0.7}, shardCentre), {4, 6}), 8, rgb(0x060a18), 0.6);
    for (const Clump& small : std::vector<Clump>{{{120, 60}, 60, 1.2, false},
                                                  {{900, 90}, 70, 1.9, true},
                                                  {{940, 470}, 60, -1.2, false},
                                                  {{440, 560}, 50, -1.6, false},
                                                  {{760, 560}, 56, -1.3, true}}) {
        crystalCluster(c, small.root, small.size, small.heading, small.violet ? violetCrystal : iceCrystal, 6);
    }
}

void paintCrystalChamber(Output& out) {
    Canvas c;
    c.view.horizon = 330;
    c.view.ambient = {0.08, 0.09, 0.14};
    c.grade.vignette = 0.7;
    render(c, crystalChamber(c.view), {.haze = rgb(0x0c1020), .hazePerMetre = 0.03});
    crystalWall(c);
    illuminate(c, oval({560, 560}, 300, 60), 60, {1.1, 1.22, 1.5});
    motes(c, {560, 330, 500, 400}, 90, rgb(0xc8f0ff));
    out.background("images/scenes/scene_mine_2.jpg", c);
    out.patch("images/items/item_shard.jpg", c, {shardCentre, 96, 130}, [](Canvas& state) {
        paintItem(state, Item::shard, {.centre = shardCentre, .size = 104, .turn = degrees(12), .shadow = ItemPlacement::none});
    });
    out.patch("images/items/item_iron_key.jpg", c, {keyCentre, 120, 76}, [](Canvas& state) {
        paintItem(state, Item::iron_key, {.centre = keyCentre, .size = 100, .turn = degrees(-8), .light = {1.1, 1.05, 1.15},
                                          .shadow = ItemPlacement::underfoot, .squash = 0.62});
    });
    out.review("mine_2", {{550, 320, 410, 360}, {125, 370, 250, 550}, {621, 549, 120, 76}});
}

const Place crystalChamberPlace{"mine_2", paintCrystalChamber};

// The old cart outside the mine, seen close: its load of ore, and a stick of charcoal left on top.
constexpr Point charcoalCentre{529, 438};

Canvas cartLoad() {
    Relief r({512, 560, 1100, 520});
    const Scope seeded = r.pigment.seeded(81);
    const Stuff boards = stuff::wood(tones::oak * Colour{1.1, 0.95, 0.85}, false), iron = stuff::polished(rust, 0.9);
    r.slab(box(-40, 470, 1064, 820), boards, 10, 3);
    for (double y = 470; y < 800; y += 74) r.groove({{-40, y}, {1064, y}}, 4, 4);
    for (const double x : {272, 672}) {
        r.slab(box(x - 26, 450, x + 26, 820), iron, 18, 3);
        for (double y = 500; y < 800; y += 70) rivet(r, {x, y}, 7, stuff::iron());
    }
    r.slab(box(-40, 440, 1064, 478), iron, 22, 4);
    for (double x = 40; x < 1000; x += 96) rivet(r, {x, 459}, 6, stuff::iron());
    // The heap, highest in the middle, each lump on the ones behind it.
    for (int i = 0; i < 170; ++i) {
        const double x = r.pigment.random(-30, 1054), crest = 320 + squared((x - 520) / 560) * 120;
        const double y = r.pigment.random(crest, 466);
        const double size = r.pigment.random(24, 56) * (0.7 + (y - 300) / 500);
        const Stuff lump = stuff::stone(tones::iron * grey(r.pigment.random(0.9, 1.5)), 1.2);
        const Outline shape = polygon({x, y}, size * 0.8, 5 + i % 3);
        r.mound(roughened(turned(shape, r.pigment.random(0, 3), {x, y}), size * 0.12, size * 0.4), lump,
                (y - 300) * 0.2, size * 0.35, size * 0.2);
    }
    return r.lit({.from = {0.45, -0.6, 0.66}, .key = {1.2, 1.05, 0.82}});
}

void paintCartCloseUp(Output& out) {
    Canvas c = rockBackdrop(tones::granite * Colour{1.1, 1.06, 0.98}).lit({.from = {0.45, -0.6, 0.66}});
    creepingMoss(c, 0.8);
    ivySpray(c, {{-20, 120}, {90, 200}, {170, 150}, {260, 240}}, 60);
    shadow(c, box(-40, 380, 1064, 470), 60, 0.55);
    drawRaised(c, cartLoad(), 10);
    for (const Point tuft : {Point{40, 500}, {990, 480}}) grassTuft(c, tuft, 70);
    // The meadow grows up round the cart's foot.
    for (double x = -20; x < 1060; x += 46) grassTuft(c, {x + c.random(-12, 12), 790}, c.random(50, 110));
    wildflowers(c, {140, 740, 260, 60}, 26, petals::buttercup);
    wildflowers(c, {900, 750, 220, 50}, 16, petals::daisy);
    cornerWeb(c, {1024, 478}, 110, pi);
    Ambience{.source = {850, 80}, .near = {1.4, 1.28, 1.05}, .far = {0.7, 0.72, 0.82}}.light(c);
    {
        const Scope seeded = c.seeded(83);
        for (int i = 0; i < 40; ++i) {
            const Point at{c.random(0, 1024), c.random(340, 460)};
            if (length(at - charcoalCentre) < 110) continue;
            fill(c, star(at, c.random(2, 5), 0.8, 4), rgb(0xfff4d8), 0.7);
        }
    }
    out.background("images/scenes/scene_mine_outside_cart.jpg", c);
    out.patch("images/items/item_charcoal.jpg", c, {charcoalCentre, 240, 196}, [](Canvas& state) {
        paintItem(state, Item::charcoal, {.centre = charcoalCentre, .size = 210, .turn = degrees(-8), .light = {1.3, 1.22, 1.1},
                                          .shadow = ItemPlacement::underfoot});
    });
    out.review("mine_outside_cart", {{529, 438, 240, 196}});
}

const Place cartCloseUp{"mine_outside_cart", paintCartCloseUp};

// The pickaxe at work, for every wall it breaks: it turns about the end of its handle, at 0.9 of its width
// and half its height, and at rest its lower point strikes 180 units to the left and 28 below that.
void paintPickaxe(Output& out) {
    Canvas c(230, 320);
    const Point grip{207, 160};
    const double turn = degrees(-66.9), size = 224;
    const Point end = turned(Point{0, 50 * size / 100}, turn);
    paintItem(c, Item::pickaxe, {.centre = grip - end, .size = size, .turn = turn, .shadow = ItemPlacement::none});
    out.picture("images/objects/obj_pickaxe.png", finished(c));
    // At rest the head strikes; the review turns pictures about their centres, so the lifted pose is left out.
    const Point centring{230 * 0.4, 0};
    out.review("pickaxe_mine_2", {{550, 320, 410, 360}},
               {{"images/scenes/scene_mine_2.jpg"}, {"images/objects/obj_pickaxe.png", Point{778, 353} - centring}});
    out.review("pickaxe_mirror_world_1", {{550, 300, 380, 360}},
               {{"images/scenes/scene_mirror_world_1.jpg"}, {"images/objects/obj_pickaxe.png", Point{762, 250} - centring}});
}

const Place pickaxe{"pickaxe", paintPickaxe};

}  // namespace
}  // namespace art
