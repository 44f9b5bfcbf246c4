/*
 * Describes the numbered gravestones, carves and weathers the face of one, and stands a finished
 * face in a scene. The number picks a row of the table and also seeds the random marks, so a grave
 * looks the same wherever its face is made. Shapes have their foot at y 0 and rise into negative
 * y, which lets a stone be placed, scaled and leaned from its foot. Carving happens in a relief,
 * and growth is painted on only after that relief has been lit.
 */
#include "places/gravestones.hpp"

#include "kit/nature.hpp"
#include "kit/ornament.hpp"
#include "kit/path.hpp"

namespace art {
namespace {

// Nominal height that standGravestone divides by: a height of 215 draws at half size. A stone 450
// tall then stands 225 high.
constexpr double fullHeight = 430;
constexpr Ramp limestone{0x5c5648, 0x948c74, 0xc4bc9c, 0xe4dcc0};
constexpr Ramp redSandstone{0x4c3028, 0x845444, 0xb08064, 0xd0a888};
constexpr Ramp blueSlate{0x38424e, 0x606e7e, 0x8c98a6, 0xb4c0c8};

// The path describes the right half only, from the middle of the top at x 0 down to the foot at y
// 0.
Outline bothSides(const std::string& rightHalf) {
    return symmetric(path(rightHalf));
}

void lichen(Canvas& c) {
    glaze(c, box(c.area()), [&, shift = c.random(0, 99)](Point p, Colour under) {
        // Damp rises from nothing at y -80 to 0.26 at y 20. There moss begins at a noise of 0.40
        // instead of 0.66, so it gathers near the ground.
        const double blot = fbm(p.x / 26 + shift, p.y / 26, 5), damp = ease(-80, 20, p.y) * 0.26;
        const Colour stained = under * (0.84 + 0.3 * noise(p.x / 13 + shift, p.y / 170));
        const Colour crusted =
            mix(stained, rgb(0xc8bc68) * (luminance(under) + 0.4), ease(0.68, 0.71, blot) * 0.6);
        return mix(crusted, tones::meadow(noise(p.x / 2, p.y / 2) * 0.5) * (luminance(under) + 0.5),
                   ease(0.66, 0.74, fbm(p.x / 40, p.y / 30 + shift, 5) + damp) * 0.8);
    });
}

}  // namespace

// Numbers count from 1 and must not pass graveCount: 1 returns AMBROSE from index 0.
Gravestone gravestone(int number) {
    using enum Emblem;
    const Gravestone stones[graveCount]{
        {arch(-140, 140, -280, -140), limestone, sun, hourglass, "AMBROSE"},
        {bothSides("M0 -440 L46 -440 L38 -392 Q88 -378 100 -332 L150 -342 L150 -242 L100 -252 Q94 -226 72 "
                   "-210 L80 -126 L128 -112 L128 0"),
         tones::granite, flower, bell, "HEDWIG"},
        {pointedArch(-132, 132, -240, -200), redSandstone, hourglass, moon, "CORVIN"},
        {bothSides("M0 -412 Q86 -410 92 -338 Q122 -346 146 -318 Q122 -300 138 -270 L138 0"),
         limestone * Colour{0.88, 0.93, 0.95}, moon, hourglass, "ISAURE"},
        {bothSides("M0 -450 L62 -384 L92 -126 L124 -118 L124 0"), tones::honeyStone, star, anchor, "BARNABY"},
        {bothSides("M0 -430 L166 -366 L166 -346 L140 -340 L140 0"), blueSlate, moon, bird, "LINNET"},
        {bothSides("M0 -378 C40 -450 160 -430 152 -320 C148 -250 96 -220 100 -150 L134 -112 L134 0"),
         redSandstone * Colour{1.1, 1.2, 1.25}, heart, key, "MARGOT"},
        {path("M-140 0 L-146 -330 L-112 -424 L-40 -410 L-10 -376 L52 -384 L84 -340 L138 -312 L144 0"),
         tones::greyStone, tree, hourglass, "OSWIN"},
    };
    return stones[number - 1];
}

Canvas gravestoneFace(int number) {
    const Gravestone grave = gravestone(number);
    const Stuff stone = stuff::stone(grave.stone),
                dressed = stuff::stone(hazed(grave.stone, 0.45, rgb(0xfff4d8)), 0.3);
    // Covers x -180 to 180 and y -460 to 20, enough for the tallest shape at -450 and the plinth
    // down to 10.
    Relief r({0, -220, 360, 480});
    r.pigment.random = Random(number);
    r.slab(roughened(grave.shape, 2, 26), stone, 24, 8);
    // Shrinking towards y -250 puts the field's lower edge at -30, where the plinth, starting at
    // -34, later covers it.
    const Outline field = scaled(grave.shape, {0.84, 0.88}, {0, -250});
    r.raise(field, -6, 2);
    r.inlay(field, stuff::stone(grave.stone * grey(0.9)));
    emboss(r, grave.upper, upperCarving, dressed);
    emboss(r, grave.lower, lowerCarving, dressed);
    const Outline name = textShape(grave.name, {0, -96}, {.font = "Noto Serif Bold", .size = 32});
    r.raise(name, -3, 0.8);
    fill(r.pigment, name, grave.stone(0) * 0.3, 0.85);
    runes(r, {-76, -64}, 152, 14);
    // Odd graves crack inwards from the right edge and even ones from the left, higher as the
    // number grows: -139 for grave 1, -148 for grave 2.
    crack(r, {number % 2 ? 130 : -130, -130 - number * 9}, number % 2 ? 2.8 : 0.3, 56);
    r.slab(roughened(box(-162, -34, 162, 10), 2, 30), stone, 34, 7);
    Canvas face =
        r.lit({.from = {0.55, -0.5, 0.66}, .key = {1.15, 0.98, 0.7}, .ambient = {0.36, 0.39, 0.48}});
    // Seeded again for the new canvas, since lichen draws its shift from it.
    face.random = Random(number);
    lichen(face);
    return face;
}

void standGravestone(Canvas& c, const Canvas& face, Point foot, double height, double lean) {
    const Scope placed = c.at(foot, height / fullHeight, lean);
    shadow(c, {{150, 14}, {-170, 20}, {-430, -44}, {-300, -80}, {0, -40}}, 22, 0.62);
    Canvas edge = face;
    glaze(edge, box(edge.area()), [](Point, Colour under) { return mix(under, rgb(0x585860), 0.6) * 0.6; });
    // Darkened copies go from the farthest, at -20.4, -8.4, to the nearest, so each covers the one
    // behind and the face covers them all, leaving a visible thickness.
    for (int step = 6; step > 0; --step) {
        const Scope behind = c.at(Point{-3.4, -1.4} * step);
        draw(c, edge);
    }
    draw(c, face);
    // Drawn last to hide the foot. The tufts draw on the caller's random sequence, so adding a
    // stone changes whatever is drawn from it later.
    for (double x = -175; x < 175; x += 26) grassTuft(c, {x, c.random(12, 24)}, c.random(22, 52));
}

}  // namespace art
