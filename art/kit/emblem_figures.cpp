/*
 * Draws each emblem as a Figure on a grid of about -50 to 50 either way, with y pointing down. A
 * Figure is filled by position: first the masses, then lines laid over them, then small closed
 * shapes set within them, such as eyes, jewels and the hole of a key; an empty pair of braces
 * holds the place of a list that isn't needed. Overlapping masses go from back to front, so their
 * order matters. Small helpers mirror, repeat and join outlines, and figureOf picks the drawing
 * from a table.
 */
#include "kit/emblems.hpp"
#include "kit/path.hpp"

namespace art {
namespace {

using Outlines = std::vector<Outline>;

// Joins lists in order, so that the right-hand pieces come later. Bare braces can't be an operand
// of +, which is why the drawings spell out Outlines{...} in sums.
Outlines operator+(Outlines first, const Outlines& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// Takes the right half of a shape, which should start and end on x = 0 so that the halves meet
// without a notch.
Outline whole(const std::string& half) {
    return symmetric(path(half));
}

// Gives two separate outlines, unlike `whole`, which gives one. A piece on the centre line must
// stay out of it, or it would be there twice.
Outlines pair(const Outline& right) {
    return {scaled(right, {-1, 1}), right};
}

// Turns copies about the origin, so the shape has to be drawn at its final distance from there.
// Six copies stand 60 degrees apart.
Outlines around(int count, const Outline& shape, double firstAngle = 0) {
    Outlines copies;
    for (int i = 0; i < count; ++i) copies.push_back(turned(shape, firstAngle + i * 2 * pi / count));
    return copies;
}

// Wavy rays are set 30 degrees round, midway between the straight ones. The disc comes last, and
// its radius of 25 covers the rays' inner corners, at most 23.4 from the centre.
Figure sun() {
    return {around(6, {{-8, -22}, {0, -50}, {8, -22}}) +
                around(6, path("M-6 -22 Q-8 -32 -2 -36 Q2 -40 0 -46 Q8 -39 4 -32 Q3 -27 6 -22"), pi / 6) +
                Outlines{circle({}, 25)},
            {circle({}, 17)}};
}

Figure moon() {
    return {{path(
        "M20 -45 C-20 -52 -42 -24 -40 4 C-38 36 0 58 36 34 C8 38 -10 22 -11 -2 C-12 -22 0 -38 20 -45")}};
}

// A star reaches less far down than up, so its centre is lowered by 4: the points then run from
// -46 to about 44.
Figure fivePointedStar() {
    return {{star({0, 4}, 50, 21, 5)}};
}

Figure fire() {
    return {{whole("M0 48 C20 48 34 36 34 16 C34 4 28 -4 30 -18 C22 -12 20 -6 18 0 C20 -20 6 -30 0 -50"),
             whole("M0 44 C10 44 16 38 16 28 C16 16 4 12 0 -4")}};
}

Figure drop() {
    return {{whole("M0 -48 C8 -26 31 -6 31 17 C31 36 16 47 0 47")}, {path("M-19 14 Q-20 31 -5 35")}};
}

// The same ripple three times, 25 apart, so a change to the path alters all of them.
Figure wave() {
    const Outline ripple =
        ribbon(path("M-44 4 Q-33 -14 -22 -2 Q-11 12 0 0 Q11 -12 22 2 Q33 14 44 -4"), 12, 12);
    return {{moved(ripple, {0, -25}), ripple, moved(ripple, {0, 25})}};
}

// The midrib is a line of its own between the mirrored side veins, which all start on it.
Figure leaf() {
    return {{box(-3, 20, 3, 50), whole("M0 -50 C10 -34 30 -22 30 4 C30 24 12 30 0 34")},
            Outlines{{{0, -34}, {0, 32}}} + pair({{0, 22}, {20, 4}}) + pair({{0, 6}, {17, -11}}) +
                pair({{0, -10}, {10, -22}})};
}

// The disc of 14 hides the petals' roots, which start 8 from the centre. The lines run from 19 to
// 34, clear of the disc.
Figure flower() {
    return {around(6, whole("M0 -8 C14 -16 22 -38 0 -50")) + Outlines{circle({}, 14)},
            around(6, {{0, -19}, {0, -34}})};
}

// The side petals follow the middle one so that they wrap over its foot.
Figure bud() {
    return {Outlines{box(-3, 5, 3, 48)} + pair(leafShape({1, 40}, {32, 18}, 7)) +
            Outlines{whole("M0 -46 C8 -32 20 -22 18 -6 C16 8 6 12 0 12")} +
            pair(path("M0 14 C18 14 24 -4 20 -22 C10 -14 2 -4 0 14"))};
}

// Tiers go from the lowest to the highest, each lapping over the one below it: the second ends at
// 15, while the lowest begins at -8.
Figure tree() {
    return {{box(-6, 28, 6, 49), whole("M0 -8 Q18 22 40 33 Q20 38 0 35"),
             whole("M0 -28 Q14 0 31 10 Q16 15 0 12"), whole("M0 -50 Q8 -24 21 -14 Q10 -9 0 -11")}};
}

Figure apple() {
    return {{ribbon(path("M0 -18 Q-1 -36 -9 -46"), 5, 6), leafShape({0, -30}, {32, -46}, 9),
             whole("M0 -20 C18 -34 42 -24 40 6 C38 32 20 52 0 43")},
            {path("M-28 4 Q-28 -12 -16 -14")}};
}

Figure mushroom() {
    return {{whole("M0 -4 L11 -4 C10 16 18 32 17 42 Q10 48 0 48"),
             whole("M0 -44 C28 -44 46 -20 47 2 Q26 10 0 10")},
            {},
            {circle({-22, -12}, 6), circle({2, -27}, 7), circle({25, -9}, 6), circle({2, -3}, 4)}};
}

// Faces right, so the body and wing are full paths rather than mirrored halves.
Figure bird() {
    return {{box(-6, 22, -2, 44),
             box(5, 22, 9, 44),
             box(-14, 42, 18, 46),
             {{34, -30}, {50, -22}, {34, -17}},
             path("M22 -38 C34 -38 38 -28 36 -16 C38 12 22 28 0 28 C-18 28 -28 16 -34 4 L-50 -22 L-38 -20 "
                  "L-38 -30 C-26 -12 -8 -6 4 -16 C8 -22 8 -38 22 -38"),
             path("M18 -2 C18 18 -8 22 -24 0 C-10 4 4 -10 18 -2")},
            {},
            {circle({25, -26}, 3)}};
}

// Body and head are mirrored about x = 0 and then moved 8 to the left, which makes room for the
// tail. The eyes, at -17 and 1, and the lines are already drawn about the new middle of -8, so
// they must change with it.
Figure cat() {
    return {{ribbon(path("M10 43 C40 46 42 28 34 16 C28 6 32 -4 41 -6"), 10, 7),
             moved(whole("M0 -12 L12 -12 C16 6 28 18 27 36 Q26 48 14 48 L0 48"), {-8, 0}),
             moved(whole("M0 -37 L9 -38 L22 -50 L23 -27 C26 -10 12 -3 0 -3"), {-8, 0})},
            {{{-8, 22}, {-8, 47}}, path("M-14 -11 L-8 -14 L-2 -11")},
            {oval({-17, -23}, 3.6, 3), oval({1, -23}, 3.6, 3)}};
}

// The body comes after the tail and fins in order to cover their roots.
Figure fish() {
    return {
        {path("M-20 0 Q-34 -22 -50 -24 Q-40 0 -50 24 Q-34 22 -20 0"), path("M18 -20 Q4 -38 -14 -36 L-8 -14"),
         path("M12 18 Q4 34 -10 33 L-6 14"), path("M50 0 C30 -32 -8 -28 -28 0 C-8 28 30 32 50 0")},
        {path("M22 -18 Q12 0 22 18"), path("M6 -12 Q-1 0 6 12"), path("M-7 -8 Q-12 0 -7 8")},
        {circle({32, -4}, 3.4)}};
}

Figure shell() {
    Figure figure{{whole("M0 24 L20 24 L17 44 L0 44")}};
    // Works from the outer ribs inwards, so that each flute overlaps its outer neighbour and the
    // middle one lies on top.
    for (const int rib : {-3, 3, -2, 2, -1, 1, 0}) {
        const Outline flute = whole("M0 0 L10 -64 Q10 -78 0 -78");
        // Outer flutes are shorter: 0.802 of the full length at rib 3, which is turned by 0.81
        // radians. Scaling and turning come before the move, as both work from the flute's foot at
        // the origin.
        const double reach = 1 - 0.022 * rib * rib;
        figure.masses.push_back(moved(turned(scaled(flute, {1, reach}), rib * 0.27), {0, 36}));
    }
    return figure;
}

// Two rings of twelve locks make the mane, the smaller turned 15 degrees from the larger to fill
// its gaps. Ears, face, muzzle and nose then follow from back to front.
Figure lion() {
    const Outline lock = path("M-11 -20 Q-14 -40 3 -51 Q2 -42 8 -37 Q14 -30 11 -20");
    return {around(12, lock, pi / 12) + around(12, scaled(lock, {0.85, 0.82})) + pair(circle({20, -23}, 8)) +
                Outlines{whole("M0 -27 C18 -28 26 -16 24 0 C22 12 14 18 12 25 Q8 32 0 32")} +
                pair(oval({7, 15}, 9, 7.5)) + Outlines{whole("M0 -12 L4 -12 L8 7 L0 9")},
            pair(path("M4 -10 Q11 -17 19 -11")),
            pair(leafShape({7, -5}, {18, -8}, 2.8)) + Outlines{{{-7, 5}, {7, 5}, {0, 13}}}};
}

Figure crown() {
    return {Outlines{whole("M0 -30 Q6 -4 16 -2 Q28 -2 40 -22 L33 24 L0 24"), roundedBox({0, 29, 74, 15}, 5),
                     circle({0, -34}, 7)} +
                pair(circle({41, -25}, 6.5)),
            {},
            Outlines{polygon({0, 10}, 7, 4)} + pair(circle({21, 12}, 3.4))};
}

// The band comes last, since it covers the place where the petals meet, around y = 14.
Figure fleur() {
    return {pair(path("M5 14 C6 -14 24 -28 38 -20 C52 -10 44 12 30 10 C36 0 28 -8 20 -2 Q14 4 14 14")) +
            pair(path("M4 18 Q6 40 26 38 Q14 32 14 18")) +
            Outlines{leafShape({0, 14}, {0, 50}, 6), whole("M0 -50 C20 -28 14 -12 5 14 L0 14"),
                     roundedBox({0, 16, 38, 9}, 4)}};
}

Figure heart() {
    return {{whole("M0 -20 C8 -46 44 -44 44 -12 C44 12 14 28 0 46")}};
}

// The lower sand is a mass listed after the glass that holds it, and the end plates cover the ends
// of the glass and posts.
Figure hourglass() {
    return {pair(box(27, -42, 32, 42)) +
            Outlines{whole("M0 -40 L22 -40 C24 -14 4 -10 4 0 C4 10 24 14 22 40 L0 40"),
                     whole("M0 16 Q10 30 19 38 L0 38"), roundedBox({0, -44, 72, 10}, 4),
                     roundedBox({0, 44, 72, 10}, 4)}};
}

// The bit sticks out on the right alone, so it isn't mirrored. A hole of 10.5 in a bow of 22
// leaves a ring 11.5 wide.
Figure key() {
    return {{path("M0 20 L26 20 L26 29 L16 29 L16 35 L26 35 L26 44 L0 44"), roundedBox({0, 19, 11, 62}, 4),
             circle({0, -28}, 22), roundedBox({0, -2, 22, 7}, 3)},
            {},
            {circle({0, -28}, 10.5)}};
}

// The clapper is first, so that the rim, which reaches down to 36.5, hides its upper part.
Figure bell() {
    return {{circle({0, 41}, 8), roundedBox({0, -41, 16, 16}, 6),
             whole("M0 -38 C20 -38 25 -26 26 -8 C27 12 32 22 42 30 L0 30"), roundedBox({0, 32, 88, 9}, 4)}};
}

// Handle and spout end inside the outline of the body, which follows them and covers the joints.
Figure teapot() {
    return {{ribbon(path("M22 -6 C54 -22 54 22 22 24"), 7, 7),
             path("M-22 28 C-44 24 -36 0 -50 -14 L-40 -17 C-32 -8 -34 4 -22 4"), circle({0, -33}, 6),
             whole("M0 -29 Q16 -28 19 -14 L0 -14"), whole("M0 -16 L19 -16 C36 -4 36 24 18 34 L20 40 L0 40")},
            {path("M-29 8 Q0 18 29 8")}};
}

Figure anchor() {
    return {Outlines{ribbon(path("M-34 14 C-28 50 28 50 34 14"), 10, 10), box(-5, -28, 5, 44),
                     roundedBox({0, -16, 48, 9}, 4), circle({0, -38}, 12)} +
                pair({{38, 0}, {46, 25}, {22, 19}}),
            {},
            {circle({0, -38}, 5)}};
}

Figure horseshoe() {
    return {{whole("M0 46 C28 46 44 22 42 -4 C41 -20 36 -30 32 -36 L36 -45 L14 -45 C18 -30 24 -18 23 0 "
                   "C22 16 12 26 0 26")},
            {},
            pair(circle({30, -18}, 2.8)) + pair(circle({32, 4}, 2.8)) + pair(circle({22, 26}, 2.8))};
}

// The plume blows to one side and is a full path; the skull and visor after it cover its root.
Figure helm() {
    return {{path("M-2 -28 C-8 -52 26 -56 42 -30 C30 -38 24 -32 26 -24 C18 -34 10 -34 6 -28"),
             whole("M0 24 L22 24 L35 44 Q16 50 0 50"), whole("M0 -34 C20 -34 29 -20 29 -2 L27 26 L0 36"),
             whole("M0 -10 L31 -14 Q32 18 0 30")},
            Outlines{{{0, -9}, {0, 28}}} + pair({{8, 9}, {8, 19}}) + pair({{16, 7}, {16, 14}}),
            pair({{4, -4}, {25, -7}, {24, -1}, {4, 2}})};
}

Figure sword() {
    return {{whole("M0 -50 L7 -36 L6 22 L0 22"), box(-3.5, 24, 3.5, 42), roundedBox({0, 23, 38, 7}, 3),
             circle({0, 44}, 6)},
            {{{0, -36}, {0, 17}}}};
}

Figure arrow() {
    return {{whole("M0 -50 L27 -8 L8 -14 L8 30 L18 48 L0 40")}};
}

// The battlements are half an outline: the middle merlon, 7 wide here, becomes 14, beside outer
// ones of 13. The arches have a negative rise because y points down: the door springs at 26 and
// its crown is at 16.
Figure tower() {
    return {
        {whole("M0 -20 L20 -20 L25 42 L0 42"),
         whole("M0 -48 L7 -48 L7 -37 L16 -37 L16 -48 L29 -48 L29 -24 L21 -16 L0 -16"), box(-31, 40, 31, 48)},
        {},
        {arch(-9, 9, 26, -10, 41), arch(-4, 4, -4, -5, 7)}};
}

Figure throne() {
    return {Outlines{whole("M0 -50 Q8 -36 22 -34 L22 16 L0 16"), whole("M0 -34 Q6 -27 14 -26 L14 12 L0 12")} +
            pair(circle({23, -39}, 6)) + pair(roundedBox({30, 24, 10, 50}, 3)) + pair(circle({30, -1}, 8)) +
            Outlines{roundedBox({0, 21, 56, 14}, 4)}};
}

// The chimney goes down to -14, below the slope of the roof at that place, and the roof comes last
// to cover its foot and the tops of the walls.
Figure cottage() {
    return {{box(18, -44, 29, -14), box(-36, -4, 36, 42), whole("M0 -42 L49 0 L44 5 L0 5")},
            {},
            {arch(-24, -6, 22, -8, 42), box(8, 15, 25, 30)}};
}

Figure windmill() {
    Figure figure{{whole("M0 -26 Q12 -22 14 -8 L24 48 L0 48")}, {}, {arch(-6, 6, 36, -7, 47)}};
    // The sails are turned about the origin before they are moved to the hub at y = -9; the other
    // way round, they would circle the middle of the grid. The first angle of 45 degrees sets them
    // as a diagonal cross.
    for (const Outline& sail : around(4, path("M0 -2 L48 -2 L48 14 L14 11 L14 2 L0 2"), pi / 4)) {
        figure.masses.push_back(moved(sail, {0, -9}));
    }
    figure.masses.push_back(circle({0, -9}, 5));
    return figure;
}

}  // namespace

// Builds the Figure anew on each call. The enumerator serves directly as an index, without a check
// of its range.
Figure figureOf(Emblem emblem) {
    // In the order of the enumerators.
    static constexpr std::array drawings{
        sun,   moon,  fivePointedStar, fire,   drop,    wave,    leaf,   flower,    bud,
        tree,  apple, mushroom,        bird,   cat,     fish,    shell,  lion,      crown,
        fleur, heart, hourglass,       key,    bell,    teapot,  anchor, horseshoe, helm,
        sword, arrow, tower,           throne, cottage, windmill};
    // Catches an emblem added or removed without its drawing, provided that `windmill` stays the
    // last enumerator. It compares counts, not order: two entries swapped in the table would still
    // compile and show each other's picture.
    static_assert(drawings.size() == size_t(Emblem::windmill) + 1);
    return drawings[size_t(emblem)]();
}

}  // namespace art
