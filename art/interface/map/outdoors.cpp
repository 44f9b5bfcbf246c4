/*
 * Draws the open-air figures of the map as short stacks of shapes, painted from back to front so
 * that later calls cover earlier ones. A figure's foot is at y = 0 and up is negative, and callers
 * move, scale or turn it by passing an adjusted Figurine. Figures that cast a ground shadow lay it
 * first, so the body hides its near part. Larger figures borrow smaller ones: flowers grow on a
 * bush, and the windmill gets a scaled door.
 */
#include "interface/map/miniatures.hpp"

namespace art::model::miniature {

// The rectangle is placed by its centre, so half the height is taken off to bring its lower edge
// to y = 0: 86 by 44 is centred on (0, -22).
Shape upright(double width, double height) {
    return rounded({0, -height / 2}, width, height, 0);
}

Shape archway(double width, double height) {
    return closed(arch(-width / 2, width / 2, width / 2 - height, -width / 2));
}

// The shadow leans to the right by a quarter of the half width. For 20 it is centred on x = 5 and
// reaches from -17 to 27; the constant 4 keeps it from going flat under narrow figures.
void groundShadow(const Figurine& at, double halfWidth) {
    at.wash(ellipse({halfWidth * 0.25, 0}, halfWidth * 1.1, 4 + halfWidth * 0.14), 0x1c2410, 0.4, 4);
}

void tree(const Figurine& at, const Finish& leaves) {
    groundShadow(at, 26);
    at.turned("~ 3.5 -44 4 -14 5.5 -3 9 1", finish::bark);
    // Order matters: the last clump, near the middle, lies in front of the others and hides where
    // they meet.
    for (const Point clump :
         {Point{2, -72}, Point{19, -56}, Point{-17, -59}, Point{13, -39}, Point{-19, -41}, Point{-2, -52}}) {
        at.solid(roughened(circle(clump, 18), 3, 5), leaves, 16);
    }
}

void pine(const Figurine& at) {
    groundShadow(at, 20);
    at.turned("M 3 -20 L 4 0", finish::bark);
    // Tiers go from the ground up, each smaller and painted over the tip of the one below. Tier 3
    // sits at y = -61 with scale 0.43; a seventh tier would make the scale negative.
    for (int tier = 0; tier < 4; ++tier) {
        at.at({0, -10 - tier * 17}, 1 - tier * 0.19)
            .solid("M 0 -42 Q 10 -16 27 -2 Q 16 0 12 -3 Q 0 6 -12 -3 Q -16 0 -27 -2 Q -10 -16 0 -42 Z",
                   forestLeaves, 14);
    }
}

void bush(const Figurine& at, const Finish& leaves) {
    groundShadow(at, 20);
    for (const Point clump : {Point{0, -19}, Point{12, -10}, Point{-11, -10}})
        at.solid(roughened(circle(clump, 12), 2.5, 4), leaves, 11);
}

void flowers(const Figurine& at, Ink colour) {
    bush(at.at({0, 0}, 0.7));
    // A local generator with a fixed seed gives each flower bed the same scatter and leaves the
    // caller's random sequence untouched.
    Random random(4);
    for (int bloom = 0; bloom < 11; ++bloom)
        at.wash(disc(Point{0, -10} + random.inDisc() * Point{16, 10}, 2.2), colour);
}

void boulder(const Figurine& at, const Finish& stone) {
    groundShadow(at, 22);
    at.chiselled("M -24 0 L -20 -17 -6 -28 12 -24 23 -10 22 1 0 4 Z", stone, 10);
}

void mountain(const Figurine& at) {
    const Shape peak = "M -130 0 L -84 -56 -62 -66 -8 -150 22 -112 40 -106 78 -50 130 0 Q 0 30 -130 0 Z";
    at.gradient(peak, {0, -130}, 0xe8dcc4, {0, 14}, 0xa8a870);
    // The shaded side, the snow and the ink line repeat corner points of the peak, so a change to
    // its outline has to be made in them as well.
    at.gradient("M -8 -150 L 22 -112 40 -106 78 -50 130 0 Q 70 14 10 15 L 28 -30 2 -62 10 -96 Z", {0, -130},
                0x74748c, {0, 14}, 0x84905c);
    at.wash("M -8 -150 L 22 -112 12 -116 6 -102 -8 -118 -22 -104 -34 -110 Z", white, 0.8);
    at.line(
        "M -130 0 L -84 -56 -62 -66 -8 -150 22 -112 40 -106 78 -50 130 0 M -62 -66 L -50 -36 -64 -10 M 40 "
        "-106 L 44 -60 66 -22",
        2, 0x4a3420, 0.8);
}

void crystals(const Figurine& at, const Finish& glass) {
    at.glow({0, -20}, 42, glass.light(), 0.45);
    for (const double lean : {-36.0, 32.0, -4.0}) {
        at.at({0, 0}, 1 - std::abs(lean) / 100, lean)
            .chiselled("M -6 0 L -8 -36 0 -50 8 -36 6 0 Z", glass, 6);
    }
}

void fence(const Figurine& at, int posts) {
    const double end = (posts - 1) * 16;
    at.rod(segment({-4, -16}, {end + 4, -16}) + segment({-4, -7}, {end + 4, -7}), 3, 3, finish::paleWood);
    for (int post = 0; post < posts; ++post)
        at.rod(segment({post * 16, 0}, {post * 16, -22}), 4.6, 4, finish::oak);
}

// Splits the width into an odd number of equal steps, so the wall begins and ends with a merlon. A
// width of 88 gives 4 merlons and 7 steps of about 12.6; narrow walls still get 2.
void battlement(const Figurine& at, double width, double height, const Finish& wall) {
    const int merlons = std::max(2, int(width / 22));
    const double step = width / (2 * merlons - 1);
    // The foot is walked from right to left, so the crenellated top can carry on from left to
    // right without the outline crossing itself.
    Outline edge{{width / 2, 0}, {-width / 2, 0}};
    for (int i = 0; i < 2 * merlons - 1; ++i) {
        for (const int side : {0, 1}) edge.push_back({(i + side) * step - width / 2, i % 2 * 9 - height});
    }
    at.solid(edge, wall, 3);
}

void turret(const Figurine& at, double radius, double height, const Finish& roof) {
    const Figurine top = at.at({0, -height});
    groundShadow(at, radius);
    at.turned(Outline{{radius * 1.12, -height},
                      {radius * 1.12, 11 - height},
                      {radius, 17 - height},
                      {radius * 1.05, 0}},
              honeyWall);
    // The window's foot is 44 below the top of the body, so a turret needs a height of more than
    // 44 to keep it above ground.
    top.at({0, 44}).hollow(archway(radius * 0.4, 19), finish::midnight, 2);
    top.turned(curve({{0.5, -radius * 2.1}, {radius * 0.6, -radius * 0.8}, {radius * 1.34, 2}}), roof);
    top.at({0, -radius * 2.1}).wash("M -1 2 L -1 -15 17 -10 1 -6 1 2 Z", 0xc42830);
}

void house(const Figurine& at, double width, double height, const Finish& wall, const Finish& roof) {
    const double half = width / 2, rise = height * 0.85;
    groundShadow(at, half);
    at.solid(upright(width, height), wall, 3);
    // The ridge is 14 shorter than the wall at each end, so a width above 28 keeps its two ends
    // from crossing. The eaves hang 9 out and 6 down, which covers the top edge of the wall.
    at.at({0, -height})
        .solid(Outline{{-half - 9, 6}, {-half + 14, -rise}, {half - 14, -rise}, {half + 9, 6}, {0, 9}}, roof,
               9);
}

void windmill(const Figurine& at) {
    groundShadow(at, 42);
    at.turned("M 25 -108 L 41 0", marbleWall);
    at.turned("~ 1 -138 20 -127 30 -104", thatch);
    door(at.at({0, 0}, 0.6));
    for (int sail = 0; sail < 4; ++sail) {
        // Each arm turns about the hub at (0, -108), giving 38, 128, 218 and 308 degrees. The spar
        // comes after the bars to cover their inner ends, and the iron ball finally hides where
        // the spars meet.
        const Figurine arm = at.at({0, -108}, 1, 38 + sail * 90);
        arm.solid("M 0 -16 L 17 -18 20 -84 0 -84 Z", finish::ivory, 1.5);
        for (int bar = 0; bar < 6; ++bar)
            arm.line(segment({0, -24 - bar * 11}, {18, -24 - bar * 11}), 1.2, 0x6c4424);
        arm.rod("M 0 0 L 0 -86", 4.4, 3, finish::oak);
    }
    at.ball({0, -108}, 6, finish::iron);
}

}  // namespace art::model::miniature
