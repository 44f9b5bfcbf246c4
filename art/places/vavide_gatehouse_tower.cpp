// The roof of the gatehouse, the old oak beside it, and the chest hidden in the oak's fork.
#include "items/items.hpp"
#include "kit/castle.hpp"
#include "kit/climbing.hpp"
#include "kit/heraldry.hpp"
#include "kit/props.hpp"

namespace art {
namespace {

constexpr Camera roofCamera{300, 1.6, 800};
constexpr Point ringBolt{530, 322}, hookEye{812, 132};
constexpr double parapetDepth = 5.6;

/// The oak that overhangs the gatehouse, and the bough that the hook catches on.
void overhangingOak(Canvas& c) {
    const Scope seeded = c.seeded(31);
    foliage(c, {930, 120}, 200, 150, 15, tones::leaf);
    bough(c, {{1060, 330}, {960, 220}, {900, 90}, {880, -20}}, 70, 44, tones::bark, 0.2, 0.4);
    offshoot(c, {{960, 200}, {880, 150}, {790, 126}, {690, 120}}, 34, 12, tones::bark);
    offshoot(c, {{930, 100}, {1000, 40}, {1040, -10}}, 26, 14, tones::bark);
    foliage(c, {700, 95}, 80, 48, 13, tones::leaf, 0.8);
    foliage(c, {980, 250}, 90, 70, 14, tones::leaf);
    foliage(c, {860, 40}, 110, 60, 14, tones::leaf);
    leafyBranch(c, {{780, 128}, {720, 170}, {660, 190}}, 5, 11);
}

/// The stair down into the gatehouse: dressed steps between kerbed cheeks, dimmer as they go down, under
/// the doorway and on into the dark of the stair.
void roofStair(Solid& s, const StairsDown& stair, Colour light) {
    // Shallower than real steps, which would be hidden by the topmost.
    constexpr double tread = 0.3, drop = 0.095, reach = 3;
    const Opening& way = stair.doorway;
    const Scope placed = s.on(way.plane);
    const double half = way.width / 2, lead = stair.lead;
    const Material walls = masonry(0.45, 0.24, castleStone);
    s.sides(box(-half - 0.02, -2.5, half + 0.02, way.height + 2), 0.12, reach, walls);
    s.sheet(box(-half - 0.02, -2.5, half + 0.02, way.height + 2), reach, walls);
    // The pit's near wall, and the kerbs that keep a foot from slipping over its sides.
    s.sides(box(-half, -2, half, -0.002), -lead, -lead + 0.001, masonry(0.4, 0.2, castleStone * grey(0.8)));
    for (const int side : {-1, 1}) {
        s.box({side * half, -2, -lead - 0.16}, {side * (half + 0.2), 0.12, 0.12}, ashlar(0.5, 0.3, dressedStone));
    }
    for (int i = 0; i * tread < lead + reach; ++i) {
        const double front = i * tread - lead, top = -(i + 1) * drop, dim = std::pow(0.78, i);
        // Two stones to a step, their joints staggered, and each step set back a little from the one
        // above, so that a dark joint shows between them.
        const double joint = (i % 2 ? 0.22 : -0.18) * half;
        s.box({-half, top - 0.3, front + 0.035}, {joint - 0.012, top, front + tread + 0.035}, rock(dressedStone * grey(dim), i));
        s.box({joint + 0.012, top - 0.3, front + 0.035}, {half, top, front + tread + 0.035},
              rock(dressedStone * grey(dim * 0.94), i + 40));
        s.box({joint - 0.014, top - 0.32, front + 0.04}, {joint + 0.014, top - 0.03, front + tread + 0.03}, plain(rgb(0x1c140c)));
        s.box({-half, top - 0.3 - drop, front}, {half, top - 0.05, front + 0.04}, plain(rgb(0x1c140c)));
        // The worn nosing, paler where feet have rounded it.
        s.bar({-half, top - 0.015, front + 0.03}, {half, top - 0.015, front + 0.03}, 0.06, 0.04,
              rock(dressedStone * grey(std::min(1.2, dim * 1.25)), i + 20));
    }
    // The rope rails along the shaft's walls.
    for (const double x : {0.07 - half, half - 0.07}) {
        s.rod({x, 0.85, 0.1}, {x, -0.5, reach}, 0.022, planks(0.04, tones::straw, false));
        for (const double share : {0.0, 0.33, 0.66}) s.ball({x, mix(0.85, -0.5, share), mix(0.1, reach, share)}, 0.045, metal(tones::brass));
    }
    s.lamp({0, 0.1, 2}, light, 1.3);
}

void stairHead(Solid& s) {
    const Plane wall = roofCamera.wallBetween({-120, 790}, {300, 560});
    const Opening way = doorwayOn(wall, {160, 400, 180, 420}, Opening::round);
    const double span = wall.local(Point{300, 560}).x;
    piercedWall(s, wall, box(-1, -0.1, span, 4.2), {way}, 0.45, castleWalling());
    surround(s, way, 0.3, dressedStone);
    const StairsDown steps{way, 1.1};
    roofStair(s, steps, firelight * 0.8);
    const Material flags = masonry(0.7, 0.5, tones::greyStone * Colour{1.15, 1.08, 0.96}, 0.1);
    s.level(withHole(box(-6, 0.5, 9, parapetDepth), steps.plan()), 0, flags);
    battlements(s, wall.at({span, 4.2}), wall.at({-1, 4.2}));
    const Scope hung = onWall(s, wall, {245, 200});
    castleBanner(s, 0.5, 1.2, Emblem::lion);
}

void parapet(Solid& s) {
    const double low = 0.65;
    for (const auto& [from, to] : {std::pair{Vec3{7, 0, parapetDepth}, Vec3{-4, 0, parapetDepth}}}) {
        s.box({to.x, -0.1, from.z - 0.1}, {from.x, low, from.z + 0.45}, castleWalling());
        battlements(s, from + Vec3{0, low, 0.2}, to + Vec3{0, low, 0.2});
    }
    // The ring that a rope can be made fast to.
    const Vec3 ring = roofCamera.atDepth(ringBolt, parapetDepth - 0.12);
    const Material iron = metal(tones::iron * grey(1.6), 0.4);
    s.rod(ring + Vec3{0, 0.1, -0.02}, ring + Vec3{0, 0.1, 0.12}, 0.03, iron);
    s.slab(circle({ring.x, ring.y + 0.1}, 0.06), ring.z - 0.005, ring.z + 0.01, iron);
    s.wire(circle({ring.x, ring.y}, 0.1), ring.z - 0.03, 0.022, iron);
}

Solid roof() {
    Solid s;
    stairHead(s);
    parapet(s);
    pennant(s, roofCamera.onGround({905, 470}), 2.6);
    barrel(s, roofCamera.onGround({960, 560}), 0.7);
    bucket(s, roofCamera.onGround({890, 560}), 0.3);
    for (int i = 0; i < 10; ++i) {
        // A heap of stones kept to drop on besiegers.
        const Vec3 at = roofCamera.onGround({655, 545}) + Vec3{s.random(-0.35, 0.35), 0, s.random(-0.2, 0.2)};
        s.ball(at + Vec3{0, 0.1 + (i > 6) * 0.14, 0}, 0.12, rock(tones::greyStone, i));
    }
    return s;
}

Canvas roofPainting() {
    Canvas c = castleCanvas(roofCamera, {6, 5, -4});
    valleyFromAbove(c, roofCamera.horizon - 20, 9);
    overhangingOak(c);
    render(c, roof(), openAir);
    return c;
}

void hangingHook(Canvas& c) {
    const Scope seeded = c.seeded(7);
    shadow(c, curve({ringBolt + Point{6, 40}, {620, 360}, {700, 380}}), 6, 0.3);
    paintRope(c, {{ringBolt.x, ringBolt.y + 6}, {600, 255}, {700, 186}, {hookEye.x - 4, hookEye.y + 6}}, 4.5);
    paintRope(c, {{ringBolt.x - 8, ringBolt.y + 4}, {ringBolt.x - 2, ringBolt.y + 18}, {ringBolt.x + 10, ringBolt.y + 10}}, 4.5);
    paintHook(c, hookEye, 58, degrees(10));
}

void paintTower(Output& out) {
    const std::string scene = "images/scenes/scene_vavide_gatehouse_tower.jpg",
                      hook = "images/objects/obj_gatehouse_tower_grappling.jpg",
                      horseshoe = "images/items/item_gatehouse_tower_horseshoe.jpg";
    const Canvas c = roofPainting();
    out.background(scene, c);
    out.patch(hook, c, {651, 204, 420, 356}, hangingHook);
    out.patch(horseshoe, c, {788, 618, 124, 108}, [](Canvas& state) {
        paintItem(state, Item::horseshoe_2, {.centre = {788, 618}, .size = 94, .turn = degrees(25), .squash = 0.72});
    });
    const std::vector<Area> areas{{150, 390, 300, 600}, {825, 190, 370, 270}, {530, 310, 180, 140}};
    out.review("vavide_gatehouse_tower", areas, {{scene}, {horseshoe}});
    out.review("vavide_gatehouse_tower_hooked", areas, {{scene}, {hook}});
}


// In the oak. The chest is wedged in a fork, on a bough whose top is the ground of this view.
constexpr Camera treeCamera{200, 1.3, 900, 512};
constexpr Point chestFoot{660, 497};
constexpr Ramp chestWood = tones::oak * Colour{1.1, 0.95, 0.85};
constexpr Ramp bandIron{0x0c0c0e, 0x26242a, 0x4a4644, 0x827a70, 0xc4bcb0};
constexpr double chestWidth = 0.92, chestDepth = 0.56, chestBody = 0.42, lidRise = 0.16;

/// The lid, hinged along the back of the body.
void chestLid(Solid& s, double open) {
    const Material boards = planks(0.12, chestWood, false), iron = metal(bandIron, 0.45);
    const double x = chestWidth / 2, z = chestDepth / 2;
    const Scope hinge = s.at({0, chestBody, z});
    const Scope raised = s.tilted(open);
    const Scope endOn = s.at({0, 0, -z}, pi / 2);
    s.slab(arc({}, z, lidRise, 0, pi), -x, x, boards);
    for (const double at : {-x * 0.9, -x * 0.35, x * 0.35, x * 0.9})
        s.slab(arc({}, z + 0.008, lidRise + 0.008, 0, pi), at - 0.035, at + 0.035, iron);
    if (open > 0) s.slab(arc({}, z - 0.03, lidRise - 0.03, 0, pi), -x + 0.03, x - 0.03, cloth(tones::crimson));
}

/// Stands on the origin, facing -z; `lockSwing` jolts the padlock sideways.
void treeChest(Solid& s, double open, double lockSwing = 0, bool filled = true) {
    const Material boards = planks(0.12, chestWood, false), iron = metal(bandIron, 0.45),
                   gilt = metal(tones::brass * grey(1.3));
    const double x = chestWidth / 2, z = chestDepth / 2;
    const Outline plan = box(-x, -z, x, z), hollow = box(bounds(plan).grown(-0.045));
    s.prism(withHole(plan, hollow), 0, chestBody, boards);
    // A false floor lined with velvet, a hand's breadth below the rim.
    s.box({-x + 0.045, 0.04, -z + 0.045}, {x - 0.045, 0.27, z - 0.045}, cloth(tones::crimson * grey(1.05)));
    for (const double at : {-x * 0.9, -x * 0.35, x * 0.35, x * 0.9}) {
        s.box({at - 0.035, 0, -z - 0.012}, {at + 0.035, chestBody, -z}, iron);
        for (const double y : {0.08, 0.22, 0.36}) s.ball({at, y, -z - 0.014}, 0.012, iron);
    }
    for (const double y : {0.02, chestBody - 0.04}) s.prism(withHole(box(bounds(plan).grown(0.01)), hollow), y, y + 0.035, iron);
    chestLid(s, open);
    if (open > 0) {
        if (filled) {
            // What lies inside, as the close-up shows it.
            s.ball({-0.22, 0.37, 0.02}, 0.1, glowing(plain(rgb(0x2c6ce0), 0.9), 0.5));
            s.ball({0.17, 0.37, 0.04}, 0.13, metal(copper));
            s.lamp({-0.22, 0.5, -0.1}, {0.2, 0.45, 1.1}, 0.6);
        }
        return;
    }
    const Scope hasp = s.at({0, chestBody + 0.02, -z - 0.02});
    s.box({-0.05, -0.1, -0.01}, {0.05, 0.06, 0.004}, gilt);
    const Scope swung = s.tilted(0, lockSwing);
    s.wire(arc({0, -0.1}, 0.04, 0.05, 0, pi), -0.03, 0.011, iron);
    s.slab(roundedBox({0, -0.17, 0.11, 0.1}, 0.03), -0.05, -0.015, iron);
    for (const Outline& keyhole : {circle({0, -0.16}, 0.014), box(-0.006, -0.2, 0.006, -0.16)})
        s.sheet(keyhole, -0.052, plain(black));
}

void crown(Canvas& c) {
    valleyFromAbove(c, 215, 12);
    const Scope seeded = c.seeded(12);
    for (const Point clump : Outline{{80, 40}, {420, -30}, {720, 10}, {1000, 60}, {990, 330}, {60, 330}, {560, 700}})
        foliage(c, clump, 230, 150, 16, hazed(tones::leaf, 0.25));
}

/// The grapple as it hangs from the side limb: one fluke over the limb, its point down behind it.
constexpr Point grappleEye{172, 194};
constexpr double grappleSize = 100, grappleTurn = degrees(-22);

/// What of the grapple lies in front of the limb: its shank and the near side of its crown.
void grappleInFront(Canvas& c, const Canvas& grapple) {
    const Scope front = c.clipped(box(-100, -100, grappleEye.x, 900));
    draw(c, grapple);
}

void boughs(Canvas& c, const Canvas& grapple) {
    const Scope seeded = c.seeded(5);
    bough(c, {{1100, 470}, {900, 520}, {700, 500}, {480, 520}, {300, 560}, {200, 600}}, 150, 90, tones::bark, 0.2, 0.5);
    offshoot(c, {{880, 520}, {940, 380}, {1010, 220}, {1060, 40}}, 90, 50, tones::bark);
    offshoot(c, {{500, 520}, {430, 380}, {330, 200}, {260, 40}}, 70, 34, tones::bark);
    draw(c, grapple);
    offshoot(c, {{360, 250}, {230, 150}, {90, 110}, {-40, 120}}, 34, 20, tones::bark);
    grappleInFront(c, grapple);
    bough(c, {{760, 790}, {780, 640}, {800, 540}}, 160, 120, tones::bark, 0, 0.5);
    dapple(c, {{160, 560}, {480, 470}, {1024, 420}, {1024, 560}, {480, 600}, {170, 640}}, 26, {40, 12}, 0.5);
}

Canvas treeChestView(Canvas c, double open, double lockSwing = 0, bool filled = true) {
    Solid s;
    const Scope placed = s.at(treeCamera.onGround(chestFoot), 0.1);
    treeChest(s, open, lockSwing, filled);
    renderOnGround(c, s, openAir);
    const Scope seeded = c.seeded(40);
    sunRays(c, {860, -60}, {520, 640}, 0.45);
    return c;
}

Canvas treePainting() {
    Canvas c = castleCanvas(treeCamera, {6, 6, -3});
    crown(c);
    Canvas grapple = c.layer();
    paintHook(grapple, grappleEye, grappleSize, grappleTurn);
    boughs(c, grapple);
    const Scope seeded = c.seeded(21);
    paintRope(c, {grappleEye + Point{0, 4}, {160, 330}, {128, 520}, {104, 700}, {96, 800}}, 8);
    grappleInFront(c, grapple);
    for (const Point clump : Outline{{40, 20}, {520, -10}, {980, -20}, {1010, 700}, {-20, 720}})
        foliage(c, clump, 170, 110, 18, tones::leaf);
    return c;
}

void paintTree(Output& out) {
    const std::string scene = "images/scenes/scene_vavide_gatehouse_tower_tree.jpg",
                      opened = "images/objects/obj_vavide_gatehouse_tree_chest_open.jpg",
                      jolted = "images/objects/obj_vavide_gatehouse_tree_lock_moved.jpg",
                      pickaxe = "images/items/item_pickaxe.jpg";
    const Canvas bare = treePainting(), c = treeChestView(bare, 0);
    out.background(scene, c);
    out.patch(jolted, treeChestView(bare, 0, 0.45), c, {655, 413, 240, 200});
    // Seen from the bough, the open chest shows only its lining: what lies in it is seen close up,
    // and may have been taken already.
    out.patch(opened, treeChestView(bare, degrees(105), 0, false), c, {683, 349, 320, 300});
    out.patch(pickaxe, c, {812, 550, 120, 150}, [](Canvas& state) {
        paintItem(state, Item::pickaxe, {.centre = {815, 545}, .size = 130, .turn = degrees(-28)});
    });
    const std::vector<Area> areas{{150, 390, 300, 600}, {660, 400, 230, 220}};
    out.review("vavide_gatehouse_tower_tree", areas, {{scene}, {pickaxe}, {jolted}});
    out.review("vavide_gatehouse_tower_tree_open", areas, {{scene}, {opened}});
}

/// Looking down into the open chest, with the bough round it.
Canvas intoChest() {
    Canvas c;
    c.view = {{420, 0, 1500}, {0.42, 0.46, 0.56}, {sunFrom({0.6, 1, -0.5}, {1.1, 0.95, 0.7})}};
    c.grade.vignette = 0.6;
    {
        const Scope seeded = c.seeded(3);
        gradient(c, box(wholeScene), {0, 0}, {0, 768}, {0x1c3424, 0x3e6430, 0x2c4c28});
        bough(c, {{-60, 700}, {300, 660}, {700, 680}, {1100, 640}}, 420, 380, tones::bark, 0, 0.5);
        for (const Point clump : Outline{{60, 60}, {980, 40}, {1000, 420}, {20, 440}})
            foliage(c, clump, 200, 150, 20, tones::leaf);
    }
    Solid s;
    s.lamp({0.3, 0.9, 0.7}, {0.5, 0.42, 0.32}, 1.6);
    const Scope placed = s.at({0, -0.02, 1.95});
    const Scope fromAbove = s.tilted(-1.15);
    treeChest(s, degrees(150), 0, false);
    render(c, s, {.nookSize = 0.12});
    const Scope seeded = c.seeded(8);
    for (const Point clump : Outline{{-30, 760}, {1050, 770}}) foliage(c, clump, 160, 90, 22, tones::leaf);
    leafyBranch(c, {{1040, 120}, {930, 180}, {860, 170}}, 6, 20);
    return c;
}

void paintChest(Output& out) {
    const std::string scene = "images/scenes/scene_vavide_gatehouse_tower_tree_chest.jpg",
                      ball = "images/items/item_blue_ball.jpg", helmet = "images/items/item_breathing_apparatus.jpg";
    const Canvas c = intoChest();
    out.background(scene, c);
    out.patch(ball, c, {291, 307, 210, 210}, [](Canvas& state) {
        glow(state, {291, 307}, 120, rgb(0x4890ff), 0.5);
        paintItem(state, Item::blue_ball, {.centre = {291, 302}, .size = 150, .shadow = ItemPlacement::underfoot});
    });
    out.patch(helmet, c, {705, 362, 330, 310}, [](Canvas& state) {
        paintItem(state, Item::breathing_apparatus, {.centre = {705, 355}, .size = 250, .turn = degrees(-8), .shadow = ItemPlacement::underfoot});
    });
    out.review("vavide_gatehouse_tower_tree_chest");
}

const Place tower{"vavide_gatehouse_tower", paintTower}, tree{"vavide_gatehouse_tower_tree", paintTree},
    chest{"vavide_gatehouse_tower_tree_chest", paintChest};

}  // namespace
}  // namespace art
