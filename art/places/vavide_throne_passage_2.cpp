// The second secret passage, guarded by two rows of spikes.
#include "items/items.hpp"
#include "kit/interior.hpp"
#include "places/vavide_throne_passage_room.hpp"
#include "puzzles/passage_discs.hpp"

namespace art {
namespace {

// Paints a corridor with two rows of spikes that slide in the picture. The corridor is rendered
// anew for each changed State, and only the area that changes is written as a patch. Each row is a
// flat picture moved up and down, and a cover cut from the background hides whatever part is below
// the floor. The order is far spikes, far cover, near spikes, near cover.
constexpr Ramp stone{0x342c2c, 0x60504c, 0x8c786c, 0xb4a08c};
constexpr Area panelArea{926, 338, 150, 122};
const std::string object = "images/objects/obj_vavide_throne_passage_2_";

// The default State is the background's; each patch sets one flag and leaves the others false.
struct State {
    bool solved = false, doorOpen = false, ballPlaced = false;
};

/// Its height lets the tips just show at rest and the roots just stay hidden at full thrust.
struct SpikeRow {
    std::string picture, cover;
    Area atRest;
    Point coverCentre;
    // Picture heights: floorY is where the spikes leave the floor, thrustY the picture's centre
    // when raised. The first row is 126 high, so at rest its top is 486, ten pixels above the
    // floor at 496, and raised its bottom is 497, one pixel below it.
    double floorY, thrustY;
    int count;

    // Gives the middle of a spike's equal share of the row: with 320 pixels for 10 spikes they
    // stand 32 apart, the first at 381. The blades and the holes both use it, so they line up.
    double xOf(int spike) const { return atRest.at((spike + 0.5) / count, 0).x; }
};
const SpikeRow rows[]{{"spikes_2.png", "spike_2_mask.png", {525, 549, 320, 126}, {524, 629}, 496, 434, 10},
                      {"spikes_1.png", "spike_1_mask.png", {524, 615, 414, 168}, {524, 652}, 542, 459, 9}};

Canvas spikes(const SpikeRow& row) {
    Canvas c(row.atRest);
    // The width follows the height, which keeps both rows in proportion: 126 gives blades 12 wide,
    // and the nearer row's 168 gives 16.
    const double half = row.atRest.height / 21, top = row.atRest.top(), bottom = row.atRest.bottom();
    for (int i = 0; i < row.count; ++i) {
        const double x = row.xOf(i);
        const Outline blade = symmetric(
            {{x, top}, {x + half * 0.7, top + half * 3}, {x + half, top + half * 9}, {x + half, bottom}}, x);
        paint(c, blade, [&](Point p) {
            const Colour steel =
                tones::steel((p.x < x ? 0.85 : 0.35) - (p.y - top) / row.atRest.height * 0.35) *
                Colour{1, 0.93, 0.82};
            return mix(steel, rgb(0x6c381c), ease(0.55, 0.8, fbm(p.x / 4, p.y / 12)) * 0.6);
        });
        line(c, closed(blade), 0.7, black, 0.6);
    }
    return c;
}

void spikeSlots(Solid& s, const View& view, const SpikeRow& row) {
    const Vec3 left = view.onGround({row.atRest.left() - 6, row.floorY}),
               right = view.onGround({row.atRest.right() + 6, row.floorY});
    s.prism(box(left.x, left.z - 0.22, right.x, left.z + 0.36), 0, 0.004, metal(tones::brass * grey(0.6)));
    for (int i = 0; i < row.count; ++i) {
        const Vec3 hole = view.onGround({row.xOf(i), row.floorY - 1});
        // The holes lie at 0.006, just above the brass strip's top at 0.004, or the strip would
        // hide them.
        s.level(oval({hole.x, hole.z}, 0.09, 0.16), 0.006, plain(black));
    }
}

/// The vault at a third of its size, with its door and ball where the game lays their patches.
Canvas farVault(State state) {
    Canvas c(Area{524, 340, 200, 220});
    // Shrinks the vault about one matching point: its (507, 329) lands on (523.5, 339), the middle
    // of the ball's patch to within a pixel.
    const Scope placed = c.at(Point{523.5, 339} - Point{507, 329} * 0.33, 0.33);
    draw(c, passageRoomFromAfar(state.doorOpen, state.ballPlaced));
    return c;
}

void corridor(Canvas& c, State state) {
    const View& view = c.view;
    Room room(view, {{-70, 650}, {215, 566}, {825, 566}, {1110, 625}}, 4.4);
    const Opening mouth = room.doorway(1, {522, 335, 480, 462});
    Solid s;
    const Material walls = masonry(0.56, 0.3, stone, -0.02);
    room.build(s, {walls, ashlar(0.7, 0.6, stone), walls});
    surround(s, mouth, 0.3, stone);
    const Opening far = doorwayOn(view.wallAt(18.4), {524, 335, 112, 160}, Opening::round);
    {
        const Scope within = s.on(mouth.plane);
        // Measured between the two planes, so the side walls, floor and last lamp still reach the
        // far door if either opening moves.
        const double depth = far.plane.origin.z - mouth.plane.origin.z;
        s.sides(moved(mouth.outline(0.15), {0, -0.01}), 0.05, depth, walls);
        s.level(box(-2, 7.9, 2, depth), 0.001, ashlar(0.7, 0.6, stone));
        for (const double z : {2.0, 4.6, 8.0}) {
            rib(s, {-1.72, mouth.spring(), z}, {1.72, mouth.spring(), z}, mouth.rise(), 0.22, rock(stone));
            for (const double x : {-1.72, 1.72}) column(s, {x, 0, z}, mouth.spring(), 0.11, rock(stone));
        }
        lantern(s, {0, 2.5, 3.2}, firelight * 0.9);
        chain(s, {0, 2.92, 3.2}, {0, 3.5, 3.2});
        s.lamp({0, 1.8, depth - 2}, {0.4, 1.1, 0.8}, 2.2);
    }
    {
        const Scope end = s.on(far.plane);
        s.sheet(withHole(box(-2.2, -0.1, 2.2, 4), far.outline()), 0, walls);
    }
    surround(s, far, 0.26, stone);
    outlook(s, far, 0.2, farVault(state));
    for (const SpikeRow& row : rows) spikeSlots(s, view, row);

    {
        const Scope hung = onWall(s, room.wall(0), {100, 255});
        wallTorch(s, 0.9);
    }
    {
        // The gold key's patch lies on top of this block, so the two must move together.
        const Scope fallen = s.at(view.onGround({853, 612}), -0.25);
        s.prism(roughened(box(-0.36, -0.25, 0.36, 0.45), 0.03, 0.2), 0, 0.45, rock(stone * grey(1.15)));
    }
    jug(s, view.onGround({115, 640}), 0.5, rock(terracotta));
    pot(s, view.onGround({195, 625}), 0.3, rock(terracotta));
    s.lamp({1.5, 2.2, 4.2}, {0.75, 1, 1.25}, 2.2);
    plaque(s, room.wall(2), panelArea, 0.08, passageDiscsFace(state.solved), rock(stone));
    render(c, s);
    cobweb(c, {825, 0}, 0, pi, 100);
}

void paintCorridor(Output& out) {
    const std::string scene = "images/scenes/scene_vavide_throne_passage_2.jpg",
                      key = "images/items/item_gold_key.jpg";
    Canvas c;
    c.view = {{340, 1.6, 900, 523}, {0.14, 0.15, 0.22}, {}};
    corridor(c, {});
    out.background(scene, c);
    const auto inState = [](State state) { return [=](Canvas& s) { corridor(s, state); }; };
    repaint(out, object + "puzzle_completed.jpg", c, {952, 332, 230, 180}, inState({.solved = true}));
    // The ball's area begins at y 321, just where the door's ends, so neither patch covers the
    // other and they can be shown together.
    repaint(out, object + "ball.jpg", c, {523, 339, 44, 36}, inState({.ballPlaced = true}));
    repaint(out, object + "puzzle_door.jpg", c, {524, 298, 48, 46}, inState({.doorOpen = true}));
    out.patch(key, c, {853, 538, 110, 72}, [](Canvas& state) {
        paintItem(state, Item::gold_key, {.centre = {853, 538}, .size = 80, .turn = -0.15, .squash = 0.8});
    });

    std::vector<Shown> resting{{scene}, {key}},
        thrust{
            {scene}, {object + "puzzle_completed.jpg"}, {object + "ball.jpg"}, {object + "puzzle_door.jpg"}};
    for (const SpikeRow& row : rows) {
        out.picture(object + row.picture, spikes(row));
        // Twice the distance from centre to floor puts the cover's top exactly at floorY: for the
        // first row 2 * (629 - 496) = 266, from 496 to 762. The outline then stops 14 below the
        // resting spikes, enough to hide them.
        const Area cover{row.coverCentre, row.atRest.width + 12, 2 * (row.coverCentre.y - row.floorY)};
        out.cutOut(object + row.cover, c, cover,
                   box(cover.left(), cover.top(), cover.right(), row.atRest.bottom() + 14));
        // The cover must follow its spikes to hide their roots, and the far row must come first in
        // rows, because its cover reaches down over the near spikes' place.
        resting.insert(resting.end(), {{object + row.picture, row.atRest.centre()}, {object + row.cover}});
        thrust.insert(thrust.end(),
                      {{object + row.picture, Point{row.atRest.x, row.thrustY}}, {object + row.cover}});
    }
    out.review("vavide_throne_passage_2", {{926, 350, 170, 170}, {520, 320, 520, 450}}, resting);
    out.review("vavide_throne_passage_2_thrust", {}, thrust);
}

const Place secondPassage{"vavide_throne_passage_2", paintCorridor};

}  // namespace
}  // namespace art
