/*
 * Draws a stone door in a church wall and the slate behind it, where eight numbered bells give an
 * order. peal() makes the marks; framedSlate() carves them faintly into the slate and
 * paintStoneDoor() hands the same marks to the chalk rubbing, so the two line up. The open wall is
 * finished and lit first, and the shut door is then drawn on a copy of it.
 */
#include "puzzles/bell_order.hpp"

#include "puzzles/close_up.hpp"

namespace art {
namespace {

constexpr Area opening{520, 391, 568, 470};
constexpr Point keyhole{578, 409};
constexpr Ramp slate{0x181c22, 0x2c343c, 0x48525a, 0x68727a};

Canvas peal() {
    Canvas c(Area{518, 391, 516, 426});
    const std::vector<Point> places = gridAbout({518, 384}, 4, 2, {122, 196});
    for (size_t i = 0; i < places.size(); ++i) {
        const int bell = solutions::churchBell[i];
        // Bells count from 1, the largest: 1, 2 and 3 come out at sizes 114, 94 and 74, hung from
        // one height. Any other number makes bellMarks.at throw.
        const double size = 134 - 20 * bell;
        const Point hook = places[i] - Point{0, 72}, centre = hook + Point{0, size / 2};
        stamp(c, Emblem::bell, {centre, size}, white, black);
        stamp(c, bellMarks.at(bell - 1), {centre + Point{0, size * 0.02}, size * 0.46}, black, white);
        fill(c, numeral(int(i) + 1, places[i] + Point{0, 66}, 32), white);
        line(c, {hook - Point{61, 2}, hook + Point{61, -2}}, 6, white);
    }
    return c;
}

Canvas framedSlate() {
    Relief r(opening.grown(66));
    const Stuff stone = stuff::stone(tones::honeyStone);
    r.slab(roughened(box(opening.grown(62)), 2.5, 30), stone, 26, 6);
    vineBorder(r, opening.grown(50), 42, stone);
    r.slab(box(opening), stuff::stone(slate, 0.45), 4, 1);
    wornCarving(r, peal());
    crack(r, {740, 96}, 1.4, 50);
    crack(r, {176, 540}, 0.3, 50);
    return r.lit();
}

Canvas doorLeaves() {
    Relief r(opening);
    const Stuff stone = stuff::stone(tones::honeyStone * grey(0.92)), bronze = stuff::bronze();
    r.slab(box(opening.grown(9)), stuff::stone(tones::iron), 0);
    for (const double x : {378, 662}) {
        // Leaves 281 wide on centres 284 apart leave a slit of 3 at x = 520, where the iron behind
        // shows.
        r.slab(box({x, 391, 281, 468}), stone, 10, 4);
        const Outline light = pointedArch(x - 112, x + 112, 300, -122, 598);
        r.raise(light, -6, 4);
        moulding(r, closed(light), 9, stone);
        emboss(r, Emblem::bell, {{x, 285}, 124}, bronze);
        flourish(r, {x, 486}, 190, stone);
        runes(r, {x - 88, 545}, 176, 22);
        for (const double side : {-1, 1}) rosette(r, {x + side * 108, 190}, 19, stone);
    }
    r.slab(circle(keyhole, 46), stuff::brass(), 17, 4);
    beading(r, circle(keyhole, 39), 2.8, stuff::brass());
    const Outline letter =
        moved(symmetric(path("M0 -5 L9 -5 L9 -21 L20 -21 L20 21 L9 21 L9 5 L0 5")), keyhole);
    r.raise(letter, -10, 1);
    fill(r.pigment, letter, rgb(0x080604));
    Canvas c = r.lit();
    // The hole is shifted 9 right and 10 down, so the frame's shadow falls along the left and top
    // edges.
    shadow(c, withHole(box(opening.grown(40)), moved(box(opening), {9, 10})), 7, 0.6);
    return c;
}

// The bow of the key, as it stands out of the lock.
void keyInLock(Canvas& c, double turn) {
    Relief r({keyhole, 100, 100});
    // The scope needs a name, as it turns what is drawn only while it lives. A quarter turn takes
    // the two loops from above and below the keyhole to either side of it.
    const Scope placed = r.pigment.at(keyhole, 1, turn);
    const Stuff bronze = stuff::polished({0x301808, 0x70401c, 0xb87838, 0xf0c080});
    r.slab(circle({}, 15), bronze, 6, 5);
    for (const double y : {-24, 24})
        r.mound(withHole(oval({0, y}, 13, 19), oval({0, y}, 5, 10)), bronze, 8, 6, 4);
    r.mound(circle({}, 9), bronze, 10, 9, 9);
    drawRaised(c, r.lit(), 4);
}

void paintStoneDoor(Output& out) {
    const std::string object = "images/objects/obj_church_outside_clue_";
    const Ambience afternoon;
    Canvas open = masonryBackdrop(tones::honeyStone * grey(0.85), 0.1).lit();
    drawRaised(open, framedSlate(), 12);
    creepingMoss(open, 1);
    ivySpray(open, {{20, 790}, {90, 560}, {60, 330}, {130, 120}, {300, 50}}, 110);
    ivySpray(open, {{1030, 60}, {950, 130}, {960, 330}}, 44);
    afternoon.light(open);
    out.background("images/scenes/scene_church_outside_clue.jpg", open);
    out.photo("church_outside",
              writeRubbing(out, object + "chalk_", open, peal(), {518, 391, 560, 466}, false),
              {518, 391, 720, 540});
    out.review("church_outside_clue_rubbed");

    Canvas shut = open;
    // The wall already has its light, so only the leaves are lit here; lighting the whole canvas
    // would tint the wall twice.
    draw(shut, afternoon(doorLeaves()));
    out.cutOut(object + "door_left.jpg", shut, {378, 391, 284, 470});
    out.cutOut(object + "door_right.jpg", shut, {662, 391, 284, 470});
    // The masks are wall from x = 0 to 236 and from 804 to 1024, ending exactly at the opening.
    // Laid over the leaves, they hide whatever slides out of it.
    out.cutOut(object + "mask_left.jpg", open, {118, 391, 236, 480});
    out.cutOut(object + "mask_right.jpg", open, {914, 391, 220, 480});
    out.review("church_outside_clue");
    out.patch(object + "key_1.jpg", shut, {keyhole, 112, 112}, [](Canvas& c) { keyInLock(c, 0); });
    out.patch(object + "key_2.jpg", shut, {keyhole, 112, 112}, [](Canvas& c) { keyInLock(c, pi / 2); });
}

const Place stoneDoor{"church_outside_clue", paintStoneDoor};

}  // namespace

Canvas churchStoneDoorFace(bool open) {
    Canvas c = framedSlate();
    if (!open) draw(c, doorLeaves());
    return c;
}

}  // namespace art
