// The cottage's one room, with the cupboard behind the picture, and the box under the bed.
#include "items/items.hpp"
#include "kit/emblems.hpp"
#include "kit/hall.hpp"
#include "kit/heraldry.hpp"
#include "kit/interior.hpp"
#include "puzzles/cottage_tiles.hpp"

namespace art {
namespace {

// The same lime plaster, oak and teal paint as the cottage's front.
constexpr Ramp limewash{0x7c6a50, 0xc4b08a, 0xe4d4b0, 0xf2e8cc};
// These ramps run from dark to light. `tealPaint` colours both the garden door and the keepsake
// box, and `madder` and `ochre` return in the close-up, so a change shows in the room and under
// the bed alike.
constexpr Ramp tealPaint{0x14282a, 0x24504e, 0x437a6e, 0x86ac90};
constexpr Ramp madder{0x2c0c0c, 0x6c2018, 0xa84030, 0xd87c5c};
constexpr Ramp linen{0x5c5040, 0xa89a80, 0xdcd0b4, 0xf4ecd8};
constexpr Ramp ochre{0x3c2810, 0x7c5a24, 0xb88c3c, 0xe4c070};
// The picture must cover the cupboard entirely. It spans x 185 to 335 and y 131 to 249; the
// cupboard spans 195 to 317 and 143.5 to 232.5, so 10 to 18 pixels are to spare.
constexpr Area cupboardArea{256, 188, 122, 89}, pictureArea{260, 190, 150, 118};
constexpr Area bedGap{180, 500, 300, 140};

struct Wall {
    bool solved = false;
};

/// A quilt of squares in two cloths, as the lady of the house would stitch it.
Material quilt() {
    return chequer(0.22, cloth(madder), chequer(0.11, cloth(linen), cloth(ochre)), true);
}

/// Along the back wall, with its head to the left; `front` is the z of its front legs.
void bed(Solid& s, double left, double right, double front, double back) {
    const Material oak = timber(tones::oak);
    for (const double x : {left + 0.05, right - 0.05}) {
        for (const double z : {front + 0.05, back - 0.05}) {
            const double top = x < left + 0.1 ? 1.05 : 0.78;
            s.box({x - 0.05, 0, z - 0.05}, {x + 0.05, top, z + 0.05}, oak);
            s.ball({x, top + 0.04, z}, 0.055, oak);
        }
    }
    for (const double z : {front, back - 0.08})
        s.box({left, 0.3, z}, {right, 0.44, z + 0.05}, across(oak));
    s.box({left + 0.02, 0.42, front + 0.05}, {left + 0.08, 0.98, back - 0.05}, planks(0.12, tones::oak));
    s.box({right - 0.08, 0.42, front + 0.05}, {right - 0.02, 0.72, back - 0.05}, planks(0.12, tones::oak));
    // The mattress, and the quilt that hangs over the front rail.
    s.box({left + 0.1, 0.44, front + 0.06}, {right - 0.1, 0.6, back - 0.06}, cloth(linen));
    // The quilt is two slabs, the top and the fall in front. The fall reaches down to 0.38 and
    // stands 0.04 before the rail, so it hides the rail's upper edge at 0.44 without sharing a
    // surface with it. Starting at `left + 0.45` leaves most of the pillow bare.
    s.box({left + 0.45, 0.6, front - 0.02}, {right - 0.1, 0.66, back - 0.06}, quilt());
    s.box({left + 0.45, 0.38, front - 0.04}, {right - 0.1, 0.66, front + 0.02}, quilt());
    {
        const Scope placed = s.at({left + 0.3, 0.7, (front + back) / 2});
        pillow(s, {0.36, 0.14, 0.7}, linen);
    }
}

void hearth(Solid& s, const View& view, const Opening& mouth) {
    surround(s, mouth, 0.2, tones::honeyStone);
    recess(s, mouth, 0.6, ashlar(0.24, 0.1, tones::honeyStone * grey(0.35)));
    {
        const Scope breast = s.on(mouth.plane);
        // Negative z stands out from the wall into the room. The breast starts at 1.02, within the
        // mantel's span of 1.0 to 1.12, so its lower edge is hidden. The crocks stand at 1.12, on
        // top of the mantel.
        s.slab({{-0.95, 1.02}, {0.95, 1.02}, {0.7, 2.9}, {-0.7, 2.9}}, -0.1, 0,
               ashlar(0.3, 0.14, tones::honeyStone));
        s.box({-1.05, 1.0, -0.3}, {1.05, 1.12, 0}, across(timber(tones::oldOak)));
        for (const double x : {-0.75, -0.4, 0.45}) jug(s, {x, 1.12, -0.16}, 0.2 + x * x * 0.1, rock(terracotta));
        pot(s, {0.05, 1.12, -0.16}, 0.16, metal(copper));
        candlestick(s, {0.8, 1.12, -0.16}, 0.16);
    }
    const Vec3 foot = view.onGround({620, 466});
    for (int i = 0; i < 5; ++i) {
        // Whole-number division stacks the logs: `i / 3` is 0 for the first three and 1 for the
        // last two, which lifts their near ends from 0.05 to 0.13.
        const double lean = (i % 3 - 1) * 0.18;
        firelog(s, foot + Vec3{lean, 0.05 + i / 3 * 0.08, -0.2}, foot + Vec3{-lean * 0.5, 0.08, 0.15}, 0.05);
    }
    s.flourish(foot + Vec3{0, 0.18, -0.05}, [](Canvas& c) {
        glow(c, {0, -10}, 60, rgb(0xff8a30), 0.6);
        flame(c, {-14, 0}, 24);
        flame(c, {12, 2}, 30);
        flame(c, {0, -4}, 36);
    });
    // The flames are brush strokes, and this lamp gives the fire its light. It stands 0.6 in front
    // of them, towards the room, so that it can reach the hearth and the floor.
    s.lamp(foot + Vec3{0, 0.45, -0.6}, firelight * 0.9, 1.6);
}

void broom(Solid& s, Vec3 foot, Vec3 top) {
    s.rod(foot + Vec3{0, 0.3, 0}, top, 0.018, timber(tones::oak));
    // `top` and `foot` must differ, or there is no direction to lean in. The straw runs 0.34 along
    // the lean and the handle starts 0.3 above the foot, so for a broom that stands nearly upright
    // the two overlap.
    const Vec3 lean = unit(top - foot);
    s.tube({foot + Vec3{0, 0.02, 0}, foot + lean * 0.18, foot + lean * 0.34}, 0.12, 0.03, planks(0.01, tones::straw));
}

/// Flowers and a vine in pale paint, for the front of the box.
Canvas boxFlowers(Point size) {
    Canvas c(size.x, size.y);
    // The room and the close-up build the box afresh for each state, so a fixed seed keeps its
    // painted strokes the same from one picture to the next.
    const Scope seeded = c.seeded(21);
    for (const double y : {16.0, size.y - 14}) line(c, {{18, y}, {size.x - 18, y}}, 3, rgb(0xe8d8a8), 0.9);
    for (const double x : {0.16, 0.84}) {
        const Point at{size.x * x, size.y * 0.52};
        stamp(c, Emblem::flower, {at, size.y * 0.42}, rgb(0xd86848), rgb(0xf0d890));
        for (const double side : {-1, 1})
            dab(c, at + Point{side * size.y * 0.2, size.y * 0.18}, at + Point{side * size.y * 0.5, size.y * 0.3},
                7, rgb(0x88a860), 0.9);
    }
    return c;
}

/// A painted box for keepsakes, with brass corners and a lock, standing on the origin and facing -z.
void keepsakeBox(Solid& s, double lid) {
    constexpr double w = 0.25, h = 0.12, d = 0.19, wall = 0.012, top = 0.04;
    const Material paint = timber(tealPaint, 0.2), brass = metal(tones::brass * grey(0.8), 0.9);
    const Outline plan = box(-w / 2, -d / 2, w / 2, d / 2);
    s.prism(withHole(plan, box(wall - w / 2, wall - d / 2, w / 2 - wall, d / 2 - wall)), 0.012, h, paint);
    s.level(plan, 0.014, timber(tones::oak * grey(0.6)));
    s.prism(plan, 0.012, 0.016, paint);
    // Thin offsets keep surfaces from lying in the same plane: the painted front stands 0.001
    // before the wood, the lock plate 0.006, and the keyhole 0.0065.
    s.sheet(box(-w / 2, 0.012, w / 2, h), -d / 2 - 0.001,
            pictured(boxFlowers({300, 108}), {0, 0.012 + (h - 0.012) / 2, w, h - 0.012}, paint));
    for (const Point corner : plan) {
        s.ball({corner.x * 0.9, 0.008, corner.y * 0.9}, 0.012, brass);
        s.box({corner.x - 0.007, 0.012, corner.y - 0.007}, {corner.x + 0.007, h, corner.y + 0.007}, brass);
    }
    s.box({-0.022, h - 0.055, -d / 2 - 0.006}, {0.022, h, -d / 2}, brass);
    {
        const Scope front = s.at({0, 0, -d / 2 - 0.0065});
        s.sheet(circle({0, h - 0.026}, 0.006), 0, plain(black));
        s.sheet({{-0.003, h - 0.028}, {0.003, h - 0.028}, {0.005, h - 0.045}, {-0.005, h - 0.045}}, 0,
                plain(black));
    }
    // The origin moves to the top of the back edge before the tilt, so the lid turns about its
    // hinge. From there it is built towards -z: at `lid` 0 its front lies 0.006 beyond the box,
    // and the brass tongue hangs 0.012 down over the lock.
    const Scope hinge = s.at({0, h, d / 2});
    const Scope raised = s.tilted(lid);
    s.box({-w / 2 - 0.006, 0, -d - 0.006}, {w / 2 + 0.006, top, 0.004}, paint);
    s.box({-w / 2 - 0.008, top - 0.008, -d - 0.008}, {w / 2 + 0.008, top + 0.004, 0.006}, timber(tones::oak));
    s.box({-0.024, -0.012, -d - 0.012}, {0.024, top, -d - 0.004}, brass);
    s.level(box(-w / 2 + 0.03, -d + 0.03, w / 2 - 0.03, -0.03), top + 0.0045,
            pictured(boxFlowers({300, 180}), {0, -d / 2, w - 0.06, d - 0.06}, paint));
}

/// A squared timber of the wall's frame, between two canvas points on the wall.
void wallTimber(Solid& s, const Plane& wall, Point from, Point to, double size, const Material& wood) {
    const Point a = wall.local(from), b = wall.local(to);
    const Scope placed = s.on(wall);
    // The longer extent tells a post from a rail, and the thickness goes on across it: a post from
    // {500, 0} to {500, 470} with size 0.18 gains 0.09 to the left and right. Taking the lesser
    // and greater coordinates lets the two points come in either order.
    const bool upright = std::abs(b.x - a.x) < std::abs(b.y - a.y);
    const Point half = upright ? Point{size / 2, 0} : Point{0, size / 2};
    s.box({std::min(a.x, b.x) - half.x, std::min(a.y, b.y) - half.y, -0.07},
          {std::max(a.x, b.x) + half.x, std::max(a.y, b.y) + half.y, 0}, wood);
}

Solid cottageRoom(const View& view, Wall wall) {
    // The canvas coordinates in this method belong to one view; another view would place them
    // elsewhere in the room. Wall 1 is the back wall, from x 34 to 852, and wall 2 the one on the
    // right.
    Room room(view, {{-200, 700}, {34, 470}, {852, 470}, {1250, 780}}, 2.85);
    const Opening mouth = room.doorway(1, {620, 410, 200, 120}, Opening::shallow);
    const Opening window = room.window(1, {792, 224, 84, 150}, Opening::square);
    const Opening way = room.doorway(2, {944, 402, 150, 450}, Opening::round);

    Solid s;
    room.build(s, {plaster(limewash), planks(0.22, tones::oak * grey(0.85), false), planks(0.2, tones::oldOak)});
    room.joists(s, 0.8, 0.22, timber(tones::oldOak));
    room.band(s, 0, 0.12, 0.03, timber(tones::oldOak));
    const Plane back = room.wall(1);
    const Material post = timber(tones::oldOak);
    for (const double x : {500.0, 846.0}) wallTimber(s, back, {x, 0}, {x, 470}, 0.18, post);
    // The cupboard sits in a bay of the frame, which the picture covers.
    for (const double x : {171.0, 339.0}) wallTimber(s, back, {x, 124}, {x, 470}, 0.105, post);
    wallTimber(s, back, {0, 124}, {860, 124}, 0.12, across(post));
    // Posts at 171 and 339 and rails at 124 and 253 frame the bay. The picture, from x 185 to 335
    // and y 131 to 249, fits between their centre lines.
    wallTimber(s, back, {0, 253}, {490, 253}, 0.11, across(post));
    // Crocks of honey and preserves stand on the rail, out of harm's way.
    for (const double x : {52.0, 94.0, 128.0, 440.0}) {
        const Scope onRail = onWall(s, back, {x, 118});
        const Vec3 foot{0, 0.08, -0.05};
        if (x == 94.0) {
            pot(s, foot, 0.17, rock(terracotta));
        } else {
            jug(s, foot, 0.15 + hash(int(x), 5) * 0.08, rock(Ramp::around(x < 100 ? rgb(0x4c6c98) : rgb(0xc8b890))));
        }
    }

    // The door stands ajar on the garden.
    architrave(s, way, 0.12, timber(tones::oldOak));
    outlook(s, way, 0.45, gardenGlimpse({944, 380, 200, 520}, 440));
    door(s, way, {.wood = tealPaint, .hinge = Door::right, .swing = -2.95, .inset = 0.05});
    architrave(s, window, 0.09, timber(tones::oldOak));
    outlook(s, window, 0.6, gardenGlimpse({792, 224, 120, 200}, 330));
    glazing(s, window, {0x90b0a0, 0xd8e4c0, 0xf8f4d8, 0xe8f0f0}, timber(tones::oldOak));
    {
        const Scope sill = s.on(window.plane);
        for (const double x : {-0.1, 0.1}) pot(s, {x, 0, -0.08}, 0.12, rock(terracotta));
    }
    hearth(s, view, mouth);

    // The bed is measured from canvas points at the foot of the back wall, so it stands against
    // that wall with its head in the left corner.
    const double wallZ = view.onGround({400, 470}).z;
    const double headX = view.onGround({34, 470}).x;
    bed(s, headX, view.onGround({352, 470}).x, wallZ - 1.02, wallZ);
    // Hidden in the dark under it: the box and the ball that the close-up shows.
    {
        const Scope placed = s.at(view.onGround({210, 500}), 0.1);
        keepsakeBox(s, 0);
    }
    s.ball(view.onGround({300, 500}) + Vec3{0, 0.06, 0}, 0.06, timber(ochre));

    // The cupboard set into the wall, whose doors the picture hides.
    plaque(s, back, cupboardArea, 0.04, cottageCupboardFace(wall.solved), timber(tones::oldOak));
    {
        const Scope peg = onWall(s, back, {420, 270});
        shelf(s, 0.7, 0.22, tones::oak);
        for (const double x : {-0.22, 0.02, 0.24})
            bowl(s, {x, 0, -0.1}, 0.07 + std::abs(x) * 0.1, rock(Ramp::around(rgb(0x4c6c98))));
    }
    for (const double x : {560.0, 600.0, 680.0}) {
        driedHerbs(s, view.atDepth({x, 18}, wallZ - 0.5), 0.14 + 0.08 * hash(int(x), 3),
                   x < 650 ? tones::leaf : tones::straw);
    }

    {
        const Scope placed = s.at(view.onGround({600, 640}));
        rug(s, 1.5, 1.0, madder, ochre);
    }
    stool(s, view.onGround({750, 672}), tones::oak);
    {
        const Scope placed = s.at(view.onGround({428, 506}), 0.45, 0.9);
        chair(s, tones::oak, madder);
    }
    broom(s, view.onGround({866, 560}), view.atDepth({872, 330}, view.onGround({866, 560}).z + 0.1));
    pot(s, view.onGround({700, 468}), 0.2, metal({0x101014, 0x2c2c32, 0x54545a, 0x8c8884}, 0.4));
    for (int i = 0; i < 4; ++i) {
        const Vec3 at = view.onGround({462, 492}) + Vec3{0, 0.05 + i / 2 * 0.09, (i % 2) * 0.1};
        firelog(s, at - Vec3{0.18, 0, 0}, at + Vec3{0.2, 0.02, 0.02}, 0.045);
    }
    bucket(s, view.onGround({800, 500}), 0.3);
    s.lamp({0.3, 2.2, 1.2}, {0.55, 0.5, 0.42}, 2.5);
    return s;
}

void paintRoom(Canvas& c, Wall wall) {
    // The room is built and rendered from the start for each state, so two calls with the same
    // view differ just where `wall` makes them differ.
    render(c, cottageRoom(c.view, wall), {.sunbeams = 0.18, .nookSize = 0.35});
}

Canvas hangingPicture(const Canvas& room, const Solid& shadows) {
    Canvas layer = room.layer();
    wash(layer, box({pictureArea.centre() + Point{5, 6}, pictureArea.width - 8, pictureArea.height - 8}), 6, black, 0.55);
    // The room's solid takes part unseen: the layer must hold the picture and its shadow alone,
    // since it is cut out to lie over the scene.
    Solid alone = shadows.unseen();
    {
        // These two points repeat the back corners in `cottageRoom`. They must change together, or
        // the picture would hang on a different plane from the cupboard.
        const Plane back = room.view.wallBetween({34, 470}, {852, 470});
        const Scope placed = onWall(alone, back, pictureArea.centre());
        // The wall timbers stand 0.07 out, so the frame starts from that depth and hangs in front
        // of them.
        const Scope proud = alone.at({0, 0, -0.07});
        framedPicture(alone, 0.66, 0.5, valleyPicture(), tones::oak * Colour{1.2, 1, 0.8});
    }
    render(layer, alone);
    return layer;
}

void paintCottageInside(Output& out) {
    const std::string scene = "images/scenes/scene_cottage_inside.jpg";
    Canvas c;
    c.view = {{200, 1.6, 900, 500}, {0.3, 0.27, 0.26}, {sunFrom({-0.35, 0.9, 0.9}, {1.4, 1.12, 0.7})}};
    paintRoom(c, {});
    cobweb(c, {852, 6}, 1.6, 3.0, 70);
    motes(c, {760, 260, 140, 300}, 50, rgb(0xfff0c8));
    out.background(scene, c);
    out.patch("images/items/item_cottage_horseshoe.jpg", c, {750, 540, 110, 84}, [](Canvas& state) {
        paintItem(state, Item::horseshoe_1,
                  {.centre = {750, 540}, .size = 82, .turn = degrees(170), .squash = 0.62});
    });
    // `paintRoom` doesn't paint the cobweb and the motes again. They lie far to the right of the
    // cupboard, from about x 690 on, and so outside the area repainted here.
    repaint(out, "images/objects/obj_cottage_inside_puzzle_completed.jpg", c, cupboardArea.grown(10),
            [](Canvas& state) { paintRoom(state, {.solved = true}); });

    const Canvas picture = hangingPicture(c, cottageRoom(c.view, {}));
    // The shadow is shifted by {5, 6} and so runs to about x 336 and y 251, just past the
    // picture's own edges at 335 and 249. The grown area takes it in.
    out.cutOut("images/objects/obj_cottage_inside_picture.png", picture, pictureArea.grown(8));
    out.review("cottage_inside", {bedGap, {940, 400, 160, 460}, {660, 680, 640, 190}, {750, 540, 110, 84}},
               {{scene},
                {"images/items/item_cottage_horseshoe.jpg"},
                {"images/objects/obj_cottage_inside_picture.png"}});
    out.review("cottage_inside_open", {cupboardArea.grown(10)},
               {{scene},
                {"images/objects/obj_cottage_inside_puzzle_completed.jpg"},
                {"images/objects/obj_cottage_inside_picture.png", Point{400, 190}}});
}

struct Box {
    double lid = 0;  ///< How far the lid is lifted, in radians.
};

Material carpetRoll() {
    return [](Point p) {
        // The sine repeats about every 0.105 along y, and the noise makes the bands waver. Ochre
        // starts at 0.4 and is full from 0.8, so the madder bands come out wider.
        const double band = std::sin(p.y * 60 + fbm(p.x * 8, p.y * 8) * 2);
        return Texel{mix(madder(0.5), ochre(0.6), ease(0.4, 0.8, band)), 0.002};
    };
}

/// The striped cloth of the mattress, seen from below.
Texel ticking(Point p) {
    // A stripe lies on each multiple of 0.05: x = 0.05 gives a distance of 0.5 and the strongest
    // blue, x = 0.025 gives 0 and plain linen. The colour fades in between 0.35 and 0.45.
    const double stripe = ease(0.35, 0.45, std::abs(fraction(p.x / 0.05) - 0.5));
    return {mix(linen(0.45), rgb(0x4c5c78), stripe * 0.6) * (0.85 + 0.15 * fbm(p.x * 20, p.y * 20)), 0.002};
}

/// Looking in under the bed: its slats overhead, the wall beyond, and the locked box in the dust.
void underBed(Canvas& c, Box box) {
    const View& view = c.view;
    // The room is 0.42 high because its ceiling is the underside of the mattress. That is why
    // `ticking` takes the third place, where `cottageRoom` puts the ceiling planks.
    Room room(view, {{-600, 420}, {-40, 352}, {1064, 352}, {1600, 420}}, 0.42);
    Solid s;
    room.build(s, {plaster(limewash * grey(0.85)), planks(0.16, tones::oak * grey(0.85)), ticking});
    room.band(s, 0, 0.12, 0.03, timber(tones::oldOak));
    // The mattress rests on a lattice of cord.
    const Material cord = cloth(tones::straw * grey(0.9));
    for (double x = -1.6; x < 1.7; x += 0.14) s.rod({x, 0.405, 0.05}, {x, 0.405, 1.2}, 0.007, cord);
    for (double z = 0.12; z < 1.2; z += 0.14) s.rod({-1.8, 0.4, z}, {1.8, 0.4, z}, 0.007, cord);
    for (const double x : {-0.8, 0.85}) s.box({x - 0.05, 0, 1.15}, {x + 0.05, 0.42, 1.25}, timber(tones::oak));
    s.box({-2, 0.33, 1.2}, {2, 0.42, 1.26}, across(timber(tones::oak)));
    {
        const Scope placed = s.at(view.onGround({386, 600}) + Vec3{0, 0, 0.1}, -0.06);
        keepsakeBox(s, box.lid);
    }
    for (int i = 0; i < 3; ++i) {
        const Vec3 at = view.onGround({140.0 + i * 60, 420.0 + i * 8});
        s.ball(at + Vec3{0, 0.012, 0}, 0.012 + i * 0.004, rock(limewash * grey(0.6)));
    }
    {
        const Scope placed = s.at(view.onGround({930, 400}), 0.4, 0.55);
        bookPile(s, {}, 3);
    }
    bowl(s, view.onGround({130, 560}), 0.06, rock(Ramp::around(rgb(0x4c6c98))));
    // A rug rolled up for the summer.
    s.rod({-1.0, 0.075, 1.12}, {-0.25, 0.075, 1.1}, 0.075, carpetRoll());
    // A wicker basket of mending, pushed to the back.
    const Vec3 basket = view.onGround({700, 372});
    s.lathe(basket, {{0, 0}, {0.12, 0}, {0.15, 0.06}, {0.16, 0.14}, {0.15, 0.15}}, planks(0.012, tones::straw), 28);
    {
        const Scope folded = s.at(basket + Vec3{0, 0.12, 0}, 0.3);
        s.box({-0.13, 0, -0.09}, {0.12, 0.06, 0.1}, cloth(linen));
        s.box({-0.1, 0.06, -0.07}, {0.1, 0.09, 0.08}, cloth(madder));
    }
    // The firelight of the room comes in low over the floor.
    s.lamp({0.3, 0.3, -0.4}, firelight * 0.9, 1.1);
    s.lamp({-0.6, 0.25, -0.2}, {0.5, 0.45, 0.4}, 0.8);
    render(c, s, {.haze = rgb(0x18120e), .hazePerMetre = 0.5, .nookSize = 0.08});
}

/// Grey fluff gathered where no broom reaches.
void dust(Canvas& c) {
    const Scope seeded = c.seeded(31);
    for (int i = 0; i < 9; ++i) {
        const Point at{c.random(40, 990), c.random(380, 460)};
        // Fluff is left out of the spans that hold the box, the basket and the ball, so fewer than
        // nine tufts may appear. The ball's patch, for example, runs from x 688 to 818, within 660
        // to 840.
        if ((at.x > 160 && at.x < 620) || (at.x > 660 && at.x < 840)) continue;
        const double size = c.random(8, 20);
        paint(c, roughened(oval(at, size * 1.6, size * 0.7), size * 0.3, size * 0.5),
              [](Point p) { return Paint{rgb(0x6c645a), 0.2 + 0.3 * fbm(p.x / 3, p.y / 3)}; }, 3);
    }
}

void paintUnderBed(Output& out) {
    const std::string object = "images/objects/obj_cottage_box_";
    Canvas c;
    c.view = {{190, 0.27, 900, 512}, {0.16, 0.14, 0.14}, {}};
    c.grade.vignette = 0.7;
    underBed(c, {});
    dust(c);
    cobweb(c, {0, 40}, -1.2, 0.9, 120);
    cobweb(c, {1024, 60}, 2.1, 3.9, 90);
    glow(c, {512, 900}, 520, rgb(0xff9848), 0.35);
    motes(c, {512, 300, 900, 300}, 90, rgb(0xfff0c8));
    // The finished scene is kept here, with its dust, cobwebs and motes, as the starting picture
    // for both states of the lid.
    const Canvas shut = c;
    out.background("images/scenes/scene_cottage_under_bed.jpg", c);
    out.patch("images/items/item_wood_ball.jpg", c, {753, 455, 130, 130}, [](Canvas& state) {
        paintItem(state, Item::wood_ball,
                  {.centre = {753, 452}, .size = 104, .light = {1.05, 0.95, 0.85}, .shadow = ItemPlacement::underfoot});
    });
    out.review("cottage_under_bed", {{390, 488, 428, 268}, {753, 455, 130, 130}});

    repaint(out, object + "lid_moved.jpg", shut, {386, 449, 440, 300}, [](Canvas& state) {
        underBed(state, {.lid = 0.1});
    });
    // A lid at 1.75 radians stands about 100 degrees open, just past upright, so this area reaches
    // up to y 255 where the earlier one stops at 299. The canvas returned shows the open box, and
    // the parchment must be painted on that one, not on `shut`.
    const Canvas open = repaint(out, object + "open.jpg", shut, {376, 465, 470, 420}, [](Canvas& state) {
        underBed(state, {.lid = 1.75});
    });
    out.patch("images/items/item_cottage_parchment.jpg", open, {389, 452, 170, 110}, [](Canvas& state) {
        paintItem(state, Item::clue_knight_puzzle_parchment,
                  {.centre = {389, 448}, .size = 120, .turn = degrees(80), .squash = 0.8});
    });
    out.review("cottage_under_bed_open");
}

const Place cottageInside{"cottage_inside", paintCottageInside}, underTheBed{"cottage_under_bed", paintUnderBed};

}  // namespace
}  // namespace art
