// The vault under the windmill's trap door, and the barred gate with its digit wheels that opens on the
// old way into the castle.
#include "items/items.hpp"
#include "kit/interior.hpp"
#include "places/windmill_inside.hpp"
#include "puzzles/basement_wheels.hpp"

namespace art {
namespace {

// Renders the vault with its gate shut or open, and writes the background, the glass piece and the
// open gate as separate pictures. paintBasement calls basementCanvas for each state and then
// dress, whose shaft of light and cobwebs are painted flat and so must follow the render. Both
// states go through the same two steps, so that the open gate's patch fits the shut background.
constexpr Ramp vaultStone{0x2a2e30, 0x4c5250, 0x767a70, 0x9c9c8c};
// An Area is a centre and a size. The gate is centred on y 300 and is 286 high, so its foot is at
// 443, the line where the back wall meets the floor. The lock has to stay inside the gate.
constexpr Area gateArea{664, 300, 244, 286}, lockArea{667, 328, 194, 118};

Solid basement(const View& view, bool gateOpen) {
    Room room(view, {{-60, 680}, {300, 443}, {1010, 443}, {1100, 520}}, 3.3);
    const Opening gate = room.doorway(1, gateArea);
    // Plan of the hatch, in the room's x and depth. The lamp at -2.1 and 6.3 hangs in its middle,
    // and the ladder's top, at height 3.8, passes through it and the ceiling at 3.3.
    const Outline hatch = box(-2.6, 5.6, -1.6, 7.0);
    room.cutCeiling(hatch);
    Solid s;
    const Material walls = masonry(0.46, 0.26, vaultStone, 0.08);
    room.build(s, {walls, masonry(0.6, 0.44, vaultStone, 0.02), walls});
    for (const double z : {4.0, 6.2})
        rib(s, {-3.4, 2.2, z}, {3.4, 2.2, z}, 1.0, 0.3, rock(vaultStone));
    surround(s, gate, 0.26, vaultStone);
    passage(s, gate, 4, walls, {0.35, 0.6, 0.9});
    // Handed to door as the gate's fittings, so the lock is built on the leaf itself and swings
    // with it.
    const auto lock = [&](Solid& leaf) {
        const Area onLeaf = areaOn(gate.plane.out(0.1), lockArea);
        leaf.slab(box(onLeaf), -0.06, 0.02, showing(wheelLockFace(false), onLeaf, lockArea.width, metal(tones::iron)));
    };
    door(s, gate,
         {.make = Door::barred, .hinge = Door::left, .swing = gateOpen ? -1.2 : 0, .inset = 0.06, .fittings = lock});

    s.prism(withHole(box(bounds(hatch).grown(0.14)), hatch), 3.26, 3.32, timber(tones::oak));
    s.level(box(bounds(hatch).grown(2)), 4.2, glowing(plain(rgb(0xf0dcb0))));
    s.lamp({-2.1, 3.2, 6.3}, {1.3, 1.05, 0.7}, 1.8);
    ladder(s, view.onGround({170, 560}), {-2.1, 3.8, 6.6}, 0.66, tones::oak * grey(1.25));

    barrel(s, view.onGround({400, 455}), 0.75, tones::oldOak);
    crate(s, view.onGround({450, 470}), 0.5, -0.3);
    crate(s, view.onGround({930, 470}), 0.6, 0.2);
    rubble(s, view.onGround({880, 560}), 0.4, 7, vaultStone);
    // Stores kept cool down here: flour sacks, and the old sieves hung up out of the damp.
    sackPile(s, view.onGround({815, 458}), 2, 0.5);
    broom(s, view.onGround({1000, 480}), 0, 0.18);
    // The crate at this same canvas point has size 0.5, so raising the lantern by 0.5 stands it on
    // top; move or resize the two together.
    lantern(s, view.onGround({450, 470}) + Vec3{0, 0.5, 0}, firelight * 0.35);
    for (const auto& [at, radius] : {std::pair{Point{352, 300}, 0.24}, {Point{880, 300}, 0.28}}) {
        const Scope hung = onWall(s, room.wall(1), at);
        sieve(s, radius, 0.1);
    }
    {
        const Scope hung = onWall(s, room.wall(1), {440, 230});
        wallTorch(s, 0.7);
    }
    s.lamp({0.8, 2.2, 5}, {0.4, 0.4, 0.45}, 2.6);
    return s;
}

Canvas basementCanvas(bool gateOpen) {
    Canvas c;
    c.view = {{250, 1.6, 900, 512}, {0.12, 0.14, 0.2}, {}};
    c.grade.vignette = 0.65;
    render(c, basement(c.view, gateOpen), {.haze = rgb(0x182024), .hazePerMetre = 0.035, .sunbeams = 0.12});
    return c;
}

void dress(Canvas& c) {
    shaft(c, {{90, 0}, {250, 0}, {300, 560}, {60, 580}}, 20, rgb(0xffe8b8), 0.2);
    cobweb(c, {300, 60}, 0, 1.57, 90);
    cobweb(c, {1010, 40}, 1.57, 3.14, 80);
}

void paintBasement(Output& out) {
    Canvas c = basementCanvas(false);
    dress(c);
    out.background("images/scenes/scene_windmill_basement.jpg", c);
    out.patch("images/items/item_glass_piece_1.jpg", c, {165, 495, 80, 80}, [](Canvas& state) {
        glow(state, {165, 497}, 34, rgb(0x60a0ff), 0.4);
        paintItem(state, Item::glass_piece_1,
                  {.centre = {165, 497}, .size = 62, .turn = degrees(30), .shadow = ItemPlacement::underfoot,
                   .squash = 0.8});
    });
    out.review("windmill_basement", {{170, 350, 300, 500}, {664, 300, 244, 286}});
    Canvas open = basementCanvas(true);
    dress(open);
    // Wider than the gate, to take in the swung leaf: x runs from 501 to 831, while the gate spans
    // 542 to 786.
    out.patch("images/objects/obj_windmill_basement_door_open.jpg", open, c, {666, 301, 330, 320});
    out.review("windmill_basement_open");
}

const Place vault{"windmill_basement", paintBasement};

}  // namespace
}  // namespace art
