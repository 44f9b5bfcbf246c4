/*
 * Builds furniture and hangings from a Solid's primitives, with y upwards, the front towards -z
 * and sizes in metres. Rigid pieces are put together from boxes, bars, lathed legs and slabs; soft
 * ones pass s.surface a function from (u, v) to a point in space. A Material is a function from a
 * point on the surface to a Texel, which lets the carpet and the banner work out their patterns by
 * position. Neighbouring parts often overlap slightly, so that no gap shows at a joint.
 */
#include "kit/furniture.hpp"

#include "kit/props.hpp"

namespace art {
namespace {

void turnedLeg(Solid& s, Vec3 foot, double height, double radius, const Material& wood) {
    // Pairs of radius and height as shares of the whole, from the floor up. The widest ring is 1.2
    // times `radius`, so a leg of 0.055 swells to 0.066.
    const Outline profile{{0.9, 0},    {1.1, 0.05},  {0.6, 0.12}, {0.75, 0.3}, {1.15, 0.52},
                          {1.2, 0.62}, {0.65, 0.72}, {1.1, 0.77}, {1, 0.8},    {1, 1}};
    s.lathe(foot, scaled(profile, {radius, height}), wood, 10);
}

Material carpet(double width, double depth, const Ramp& field, const Ramp& border) {
    // Captures by value, because the returned function outlives this call and its parameters.
    return [=](Point p) {
        // Distance to the nearest edge, which holds only while the pattern is centred on the
        // origin.
        const double inset = std::min(width / 2 - std::abs(p.x), depth / 2 - std::abs(p.y));
        // Diamond-shaped distance, repeated every `size`: 0 at each multiple of it and 1 midway
        // between them in both directions. With size 0.56, the point (0.14, 0) gives 0.25.
        const auto lozenge = [&](double size) {
            return std::abs(fraction(p.x / size + 0.5) - 0.5) + std::abs(fraction(p.y / size + 0.5) - 0.5);
        };
        const double wear = fbm(p.x * 3, p.y * 3, 4) * 0.35 + noise(p.x * 90, p.y * 90) * 0.12;
        const bool inBorder = inset < 0.22;
        const double motif = lozenge(inBorder ? 0.14 : 0.56);
        // The border gets a stripe from 0.03 to 0.06 in from the edge, another from 0.19 to 0.22,
        // and diamonds between them. The field gets a small diamond inside a thin diamond ring.
        const bool trimmed = inBorder ? inset > 0.03 && (inset < 0.06 || inset > 0.19 || motif < 0.26)
                                      : motif < 0.08 || std::abs(motif - 0.27) < 0.018;
        // Darkens the whole border, and in the field a band around 0.5, where neighbouring
        // diamonds touch and so join into a lattice.
        const double ground = inBorder || std::abs(motif - 0.5) < 0.06 ? 0.06 : 0.24;
        return Texel{trimmed ? border(0.2 + wear) : field(ground + wear), wear * 0.01};
    };
}

}  // namespace

void table(Solid& s, Vec3 size, const Ramp& wood) {
    const Material grain = timber(wood, 0.1);
    const double x = size.x / 2 - 0.12, z = size.z / 2 - 0.1, under = size.y - 0.07;
    s.box({-size.x / 2, under, -size.z / 2}, {size.x / 2, size.y, size.z / 2}, planks(0.22, wood, false));
    s.box({-x, under - 0.1, -z}, {x, under, z}, across(grain));
    // The corners of a flat box serve as places for the legs; a corner's y becomes z in space.
    for (const Point leg : box(-x, -z, x, z)) turnedLeg(s, {leg.x, 0, leg.y}, under, 0.055, grain);
    for (const double end : {-x, x}) s.bar({end, 0.17, -z}, {end, 0.17, z}, 0.05, 0.05, grain);
    s.bar({-x, 0.17, 0}, {x, 0.17, 0}, 0.05, 0.06, grain);
}

void bench(Solid& s, double width, const Ramp& wood) {
    s.box({-width / 2, 0.4, -0.17}, {width / 2, 0.46, 0.17}, across(timber(wood)));
    // These corners are only signs, which mirror one leg into four. At a width of 1.2 a leg stands
    // at x = 0.51 and leans in to 0.45, ending 0.01 inside the seat.
    for (const Point leg : box(-1, -1, 1, 1)) {
        const double x = leg.x * (width / 2 - 0.15);
        s.bar({x + leg.x * 0.06, 0, leg.y * 0.16}, {x, 0.41, leg.y * 0.1}, 0.06, 0.05, timber(wood));
    }
}

void stool(Solid& s, Vec3 foot, const Ramp& wood) {
    s.prism(polygon({foot.x, foot.z}, 0.19, 20), foot.y + 0.43, foot.y + 0.48, timber(wood));
    // Three unit directions, turned a little; each leg leans from 0.21 out at the floor to 0.1
    // under the seat.
    for (const Point way : turned(polygon({}, 1, 3), 0.4)) {
        s.rod(foot + Vec3{way.x * 0.21, 0, way.y * 0.21}, foot + Vec3{way.x * 0.1, 0.44, way.y * 0.1}, 0.024,
              timber(wood));
    }
}

void chair(Solid& s, const Ramp& wood, const Ramp& upholstery) {
    const Material grain = timber(wood, 0.15);
    for (const Point leg : box(-0.21, -0.2, 0.21, 0.2)) turnedLeg(s, {leg.x, 0, leg.y}, 0.42, 0.03, grain);
    s.box({-0.25, 0.4, -0.24}, {0.25, 0.45, 0.24}, grain);
    s.prism(roundedBox({0, -0.01, 0.45, 0.43}, 0.06), 0.45, 0.5, cloth(upholstery));
    for (const double x : {-0.22, 0.22}) {
        s.bar({x, 0.42, 0.21}, {x, 1.22, 0.23}, 0.05, 0.05, grain);
        s.ball({x, 1.25, 0.23}, 0.038, grain);
    }
    s.slab(pointedArch(-0.2, 0.2, 1.1, 0.22, 0.6), 0.21, 0.24, grain);
    // Thicker than the wooden arch, 0.19 to 0.25 against 0.21 to 0.24, so the padding stands out
    // at both front and back.
    s.slab(pointedArch(-0.14, 0.14, 1.06, 0.16, 0.66), 0.19, 0.25, cloth(upholstery));
}

void chest(Solid& s, Vec3 size, const Ramp& wood, double lidAngle) {
    const Material boards = planks(0.13, wood, false), iron = metal(tones::iron * grey(1.5));
    // The body takes 66 per cent of the height and the domed lid the rest: a chest 0.6 high has a
    // body of 0.396 and a lid rising 0.204.
    const double x = size.x / 2, z = size.z / 2, body = size.y * 0.66;
    const Outline plan = box(-x, -z, x, z);
    // Walls 0.04 thick around a real hollow, with a floor at 0.05, so that a raised lid shows an
    // inside.
    s.prism(withHole(plan, box(0.04 - x, 0.04 - z, x - 0.04, z - 0.04)), 0, body, boards);
    s.level(plan, 0.05, boards);
    const double straps[]{-x * 0.92, -x * 0.4, x * 0.4, x * 0.92};
    for (const double at : straps) s.box({at - 0.03, 0, -z - 0.008}, {at + 0.03, body, -z}, iron);
    s.box({-0.06, body - 0.14, -z - 0.02}, {0.06, body, -z}, metal(tones::brass));

    // The order of these three scopes matters. The first moves to the back top edge, the second
    // tilts about it, and the third returns to the middle of the chest and turns a quarter, so
    // that the half-round section is drawn out along x. All must last until the lid's straps are
    // done.
    const Scope hinge = s.at({0, body + 0.004, z});
    const Scope raised = s.tilted(lidAngle);
    const Scope endOn = s.at({0, 0, -z}, pi / 2);
    s.slab(arc({}, z, size.y - body, 0, pi), -x, x, boards);
    for (const double at : straps)
        s.slab(arc({}, z + 0.008, size.y - body + 0.008, 0, pi), at - 0.03, at + 0.03, iron);
}

void shelf(Solid& s, double width, double depth, const Ramp& wood) {
    s.box({-width / 2, -0.05, -depth}, {width / 2, 0, 0}, across(timber(wood)));
    for (const double x : {0.14 - width / 2, width / 2 - 0.14}) {
        s.bar({x, -0.3, -0.02}, {x, -0.05, -0.02}, 0.05, 0.04, timber(wood));
        s.bar({x, -0.27, -0.02}, {x, -0.05, -depth * 0.8}, 0.04, 0.04, timber(wood));
    }
}

void bookcase(Solid& s, Vec3 size, int shelves, const Ramp& wood) {
    const Material grain = timber(wood);
    // With a height of 2 and four shelves the pitch is 0.45, and the boards' tops lie at 0.12,
    // 0.57, 1.02 and 1.47.
    const double x = size.x / 2, pitch = (size.y - 0.2) / shelves;
    s.sheet(box(-x, 0, x, size.y), -0.02, planks(0.16, wood * grey(0.6)));
    for (const double side : {-x, x}) s.box({side - 0.03, 0, -size.z}, {side + 0.03, size.y, 0}, grain);
    s.box({-x - 0.08, size.y - 0.08, -size.z - 0.05}, {x + 0.08, size.y + 0.02, 0}, across(grain));
    for (int i = 0; i < shelves; ++i) {
        // Books and bottles meet at `split` on one shelf and at `-split` on the next, changing
        // sides each time. Books get the wider part: with x = 0.5 and split = 0.2 they take 0.66
        // and the bottles 0.26.
        const double y = 0.12 + i * pitch, split = s.random(0.1, 0.6) * x, side = i % 2 ? 1 : -1;
        s.box({-x, y - 0.04, -size.z}, {x, y, 0}, across(grain));
        bookRow(s, {side > 0 ? 0.04 - x : -split, y, 0.03 - size.z}, x + split - 0.04,
                std::min(0.3, pitch * 0.8));
        bottleRow(s, {side > 0 ? split : 0.04 - x, y, 0.1 - size.z}, x - split - 0.04,
                  std::min(0.26, pitch * 0.7));
    }
}

void pillow(Solid& s, Vec3 size, const Ramp& fabric) {
    for (const double side : {-0.5, 0.5}) {
        const auto stuffed = [&](double u, double v) {
            // The sines run from -1 to 1 and bunch the samples near the rim, where the pillow
            // curves most sharply.
            const double x = std::sin((u - 0.5) * pi), z = std::sin((v - 0.5) * pi);
            // Falls to 0 along the rim, so the upper and lower halves meet at y = 0. The clamp
            // keeps rounding from putting a negative number under the root.
            const double fullness = std::sqrt(saturate((1 - x * x) * (1 - z * z)));
            // Draws the sides in: the middle of an edge reaches 0.45 of the size, a corner the
            // full 0.5, where the tassel sits.
            return Vec3{x * (0.45 + 0.05 * z * z) * size.x, side * fullness * size.y,
                        z * (0.45 + 0.05 * x * x) * size.z};
        };
        s.surface(16, 16, {size.x, size.z}, stuffed, cloth(fabric));
    }
    for (const Point corner : box({0, 0, size.x, size.z}))
        s.ball({corner.x, 0, corner.y}, size.x * 0.05, metal(tones::gold));
}

void rug(Solid& s, double width, double depth, const Ramp& field, const Ramp& border) {
    // The carpet gets the same width and depth as the slab, which keeps its border along the rug's
    // edges.
    s.prism(roughened(box({0, 0, width, depth}), 0.012, 0.5), 0, 0.012, carpet(width, depth, field, border));
}

void banner(Solid& s, double width, double drop, const Ramp& field, const Canvas& device) {
    const Material plainField = cloth(field), braid = cloth(tones::gold * grey(1.15));
    const Material emblazoned =
        pictured(device, {width / 2, drop * 0.56, width * 0.74, width * 0.74}, plainField);
    const double phase = s.random(0, 6);
    const auto hang = [=](double u, double v) {
        // Lifts the middle of the lower edge by 0.3 of the width to cut the swallow tail. The
        // fourth power confines this to the bottom: halfway up, only a sixteenth is left. The sway
        // below likewise grows from the pole downwards.
        const double tail = (1 - std::abs(2 * u - 1)) * width * 0.3;
        return Vec3{(u - 0.5) * width, (v - 1) * drop + tail * squared(squared(1 - v)),
                    -0.09 + std::sin(u * 11 + v * 2 + phase) * 0.03 * (1.1 - v)};
    };
    s.surface(24, 12, {width, drop}, hang, [=](Point p) {
        // Measured on the flat cloth before it is hung, so the braid follows the tail and the
        // waves. A banner 1 wide has it from 0.04 to 0.09 in from the edge.
        const double inset = std::min({p.x, width - p.x, p.y, drop - p.y});
        return inset > width * 0.04 && inset < width * 0.09 ? braid(p) : emblazoned(p);
    });
    s.rod({-width * 0.6, 0, -0.09}, {width * 0.6, 0, -0.09}, 0.022, metal(tones::brass));
    for (const int side : {-1, 1}) s.ball({side * width * 0.6, 0, -0.09}, 0.045, metal(tones::gold));
}

void curtain(Solid& s, double width, double drop, const Ramp& fabric, double tied) {
    // A negative `width` only mirrors the hanging; folds and cloth are measured by its absolute
    // value.
    const double span = std::abs(width), folds = span * 5 + 1;
    const auto hang = [=](double u, double v) {
        // The share of the width left at height `v`. With `tied` 0.6 it is 1 at the top, 0.4 at
        // the tie, 0.35 of the way up, and 0.49 at the hem.
        const double gathered = 1 - tied * (v < 0.35 ? 0.85 + v * 0.43 : 1 - std::sqrt((v - 0.35) / 0.65));
        const double fold = std::sin((u * folds + noise(u * 6, v * 1.5) * 0.7) * 2 * pi);
        return Vec3{u * width * gathered, (v - 1) * drop, -0.12 + fold * 0.055};
    };
    // Eight columns to a fold keep the wave smooth: a span of 2 has 11 folds and 88 columns.
    s.surface(int(folds * 8), 20, {span, drop}, hang, cloth(fabric));
}

void framedPicture(Solid& s, double width, double height, const Canvas& picture, const Ramp& frame) {
    const Area area{0, 0, width, height};
    const double moulding = 0.03 + std::min(width, height) * 0.06;
    // Set behind the front of the frame, which reaches -0.05, and of its raised ridge, which
    // reaches -0.08.
    s.sheet(box(area), -0.03, pictured(picture, area));
    s.slab(withHole(box(area.grown(moulding)), box(area)), -0.05, 0, metal(frame, 0.4));
    s.slab(withHole(box(area.grown(moulding * 1.1)), box(area.grown(moulding * 0.65))), -0.08, 0,
           metal(frame, 0.4));
    for (const Point corner : box(area.grown(moulding * 0.7)))
        s.ball({corner.x, corner.y, -0.06}, moulding * 0.6, metal(frame));
}

}  // namespace art
