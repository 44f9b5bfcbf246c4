/*
 * Supplies the backgrounds and finishing touches that close-up scenes share. A painter starts from
 * a backdrop, lays raised pieces on it, adds moss, ivy or a web, and then applies Ambience, which
 * multiplies the colours already there and so misses anything drawn later. wornCarving() and
 * writeRubbing() take the same kind of marks canvas, one for a faint carving and the other for the
 * chalk that brings it out.
 */
#include "puzzles/close_up.hpp"

namespace art {

Relief backdrop(const Stuff& stuff) {
    Relief r;
    // The slab runs 20 units past the scene, which keeps its own edge out of the picture.
    r.slab(box(wholeScene.grown(20)), stuff, 0);
    return r;
}

Relief masonryBackdrop(const Ramp& stone, double moss) {
    return backdrop(stuff::enlarged(masonry(0.62, 0.34, stone, moss), 300));
}

Relief rockBackdrop(const Ramp& stone) {
    return backdrop({[grain = stuff::stone(stone, 2)](Point p) {
        // The offset of 9 makes the two noises differ; with equal ones, points could shift only
        // along a diagonal.
        const Point warp{fbm(p.x / 60, p.y / 60, 4), fbm(p.x / 60 + 9, p.y / 60, 4)};
        const Point bedded = turned(p + warp * 60, 0.2) * Point{1 / 250.0, 1 / 120.0};
        const Cell block = cellAt(bedded), flake = cellAt(bedded * 3.3);
        const auto facet = [](const Cell& cell, Point at) {
            return dot(at - cell.centre, polar(cell.id * 40));
        };
        Texel texel = grain.surface(p);
        // The block's share fades to nothing at its border, so the cracks drop towards -14, while
        // each block has a height and tilt that follow from its id.
        texel.height += ease(0, 0.1, block.edge) * (8 + block.id * 14 + facet(block, bedded) * 22) +
                        facet(flake, bedded * 3.3) * 6 * ease(0, 0.08, flake.edge) - 14;
        texel.colour = texel.colour * (0.78 + block.id * 0.3);
        return texel;
    }});
}

Canvas greeneryBackdrop() {
    Canvas c;
    gradient(c, box(wholeScene), {0, 0}, {500, 768}, {0xe8dc9c, 0x7f9a48, 0x2c4c2c, 0x14281c});
    for (int i = 0; i < 2600; ++i) {
        const Point p = c.random.in(wholeScene.grown(30));
        const double clump = fbm(p.x / 150, p.y / 130, 3), sun = 1 - length(p - Point{150, 0}) / 1300;
        const Colour colour = tones::leaf(clump * 1.1 + sun * 0.45 - 0.42 + c.random(-0.14, 0.14));
        fill(c, leafShape(p, p + polar(c.random(0.3, 2.8), c.random(30, 62)), 12), colour);
    }
    // The leaves are blurred before the light spots go on, so the spots keep their own, finer
    // softness.
    blur(c, 7);
    for (int i = 0; i < 46; ++i) {
        wash(c, circle(c.random.in({420, 120, 1100, 420}), c.random(7, 18)), 3, rgb(0xfff4c0),
             c.random(0.1, 0.4));
    }
    return c;
}

Canvas studyingCloth(const Ramp& cloth) {
    Relief r = backdrop(stuff::enlarged(planks(0.3, tones::oak, false), 520));
    // From here on (0, 0) is the scene's centre, slightly tilted. The planks are laid already and
    // stay straight.
    const Scope askew = r.pigment.at(wholeScene.centre(), 1, -0.05);
    const Area spread{0, 0, 950, 650};
    r.slab(roughened(box(spread), 6, 120), stuff::velvet(cloth), 10, 6);
    ropework(r, closed(box(spread.grown(-16))), 7, stuff::polished(tones::brass, 0.9));
    return r.lit();
}

void drawRaised(Canvas& c, const Canvas& piece, double lift) {
    const Area area = piece.area();
    drawShadow(c, piece, {area.centre() + Point{0.75, 0.9} * lift, area.width, area.height}, lift * 0.7 + 1,
               0.68);
    draw(c, piece);
}

Canvas withShadow(const Canvas& piece, double soft) {
    Canvas c = piece.layer();
    drawShadow(c, piece, piece.area(), soft, 1);
    draw(c, piece);
    return c;
}

void drawHalo(Canvas& c, const Canvas& piece, double radius, Colour colour) {
    Canvas halo(piece.area().grown(radius + 2), 1);
    draw(halo, piece);
    blur(halo, radius);
    // The factor of 1.7 gives the halo full strength wherever the blurred alpha is above about
    // 0.59, so only its outer fringe fades.
    shine(c, box(halo.area()), [&](Point p) { return colour * saturate(halo.sample(p).alpha * 1.7); });
}

void Ambience::light(Canvas& c) const {
    c.grade.wobble = 0.4;
    glaze(c, box(c.area()),
          [&](Point p, Colour under) { return under * mix(near, far, saturate(length(p - source) / 950)); });
}

void creepingMoss(Canvas& c, double amount) {
    glaze(c, box(c.area()), [=](Point p, Colour under) {
        // Nothing is added within 280 of (500, 340), and the full reach applies beyond 560. With
        // an amount of 1, noise of 0.5 stays bare in the middle but comes to 0.77 outside, past
        // the 0.72 where moss begins.
        const double reach = 0.27 * amount * ease(280, 560, length(p - Point{500, 340}));
        const double growth = ease(0.72, 0.84, fbm(p.x / 45, p.y / 45, 6) + reach);
        return mix(under, under * Colour{0.66, 0.86, 0.46} * (0.7 + 0.6 * noise(p.x / 1.6, p.y / 1.6)),
                   growth);
    });
}

void ivySpray(Canvas& c, const Outline& knots, int leaves) {
    // Seeding from the first and last knots gives a spray the same leaves whatever was drawn
    // before it. The outline must not be empty.
    const Scope own = c.seeded(int(knots.front().x + knots.back().y));
    const Outline stem = curve(knots);
    const Outline blade = path("M0 0 Q6 -7 14 -2 Q15 4 21 11 Q14 14 10 14 Q7 24 0 31");
    shadow(c, ribbon(moved(stem, {5, 6}), 7, 3), 4, 0.5);
    limb(c, knots, 6, 2, tones::oak);
    for (int i = 0; i < leaves; ++i) {
        const Point stalk = along(stem, c.random()) + c.random.inDisc() * 26;
        const double size = c.random(0.6, 1.15), tone = c.random(0.18, 0.55);
        // This comes before the leaf's own scope, so the shadow falls down and to the right
        // however the leaf is turned.
        shadow(c, circle(stalk + Point{6, 18} * size, 15 * size), 6, 0.55);
        const Scope placed = c.at(stalk, size, c.random(-0.9, 0.9));
        gradient(c, symmetric(blade), {-18, -4}, {16, 24}, Ramp::around(tones::leaf(tone)) * grey(0.95));
        fill(c, symmetric(blade), tones::leaf(tone), 0.6);
        for (const Point tip : {Point{0, 26}, {17, 10}, {-17, 10}})
            line(c, {{0, 1}, tip}, 0.8, tones::leaf(tone + 0.28), 0.8);
    }
}

void cornerWeb(Canvas& c, Point corner, double radius, double fromAngle) {
    constexpr int spokes = 6;
    const Colour silk = rgb(0xd8d8cc);
    const auto spoke = [&](int i, double share) {
        return corner +
               polar(fromAngle + i * pi / 2 / (spokes - 1), radius * share * (0.8 + 0.2 * hash(i, 4)));
    };
    for (int i = 0; i < spokes; ++i) {
        line(c, {corner, spoke(i, 1.05)}, 0.7, silk, 0.4);
        // A thread joins a spoke to the one before it, so the first has none to draw. The hash
        // depends on the spoke alone, so neighbouring threads meet at the same point.
        for (double share = 0.2; share < 1 && i > 0; share += 0.13) {
            const Point a = spoke(i - 1, share), b = spoke(i, share);
            line(c, curve({a, mix(mix(a, b, 0.5), corner, 0.08), b}), 0.6, silk, 0.33);
        }
    }
}

Canvas chosenTileGlow() {
    Canvas c = Canvas::centred(128, 128);
    wash(c, withHole(roundedBox({0, 0, 110, 110}, 10), roundedBox({0, 0, 88, 88}, 6)), 7, rgb(0xffb830),
         0.95);
    line(c, closed(roundedBox({0, 0, 98, 98}, 5)), 3.5, rgb(0xfff6cc));
    return c;
}

void writeClue(Output& out, const std::string& scene, const std::string& photo, const Canvas& c,
               Area framed) {
    out.background("images/scenes/scene_" + scene + ".jpg", c);
    out.photo(photo, c, framed);
    out.review(scene);
}

void wornCarving(Relief& r, const Canvas& marks) {
    Canvas softened = marks;
    blur(softened, 3);
    r.model(box(marks.area()), [&](Point p) {
        const Paint mark = softened.sample(p);
        // Black marks have no luminance and stay flat, and where the noise is under 0.35 the
        // carving is worn away entirely.
        return mark.alpha * luminance(mark.colour) * 1.3 * ease(0.35, 0.7, noise(p.x / 22, p.y / 22));
    });
}

Canvas writeRubbing(Output& out, const std::string& prefix, const Canvas& bare, const Canvas& marks,
                    Area patch, bool downwards) {
    const Area whole = marks.area();
    Canvas before = bare;
    for (int stroke = 1; stroke <= 3; ++stroke) {
        // Marks that span x = 260 to 776 are chalked as far as 432, 604 and then 776. The 3.0
        // matters, as whole-number division would give 0 for the first two strokes.
        const Point reached = downwards ? whole.at(1, stroke / 3.0) : whole.at(stroke / 3.0, 1);
        // Starting again from the bare wall keeps chalk from being laid twice over the earlier
        // strokes.
        Canvas state = bare;
        rubChalk(state, marks, roughened(box(Area::between(whole.at(0, 0), reached)), 7, 16));
        out.patch(prefix + std::to_string(stroke) + ".jpg", state, before, patch);
        before = state;
    }
    return before;
}

}  // namespace art
