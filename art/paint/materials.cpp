/*
 * Builds surfaces as functions from a point to a texel, so a surface stores no pixels and gives
 * the same answer at the same point. The lambdas copy their ramps and inner materials, and so
 * outlive the arguments. Ramp positions are sums of noise that may fall outside 0 to 1, which Ramp
 * has to accept. The last few functions wrap other materials: they move the point passed in or
 * change the texel that comes back.
 */
#include "paint/materials.hpp"

#include "paint/canvas.hpp"

namespace art {
namespace {

// No two stones are quite the same hue.
Colour stoneTint(double id) {
    return mix(Colour{1.07, 1, 0.9}, Colour{0.93, 1, 1.07}, id);
}

// Measures to the nearest whole number, where the joints lie: 2.3 gives 0.3 and 2.9 gives 0.1. The
// result, at most 0.5, is a share of a stone, so it takes the stone's size to turn it into metres.
double distanceToJoint(double position) {
    return 0.5 - std::abs(fraction(position) - 0.5);
}

}  // namespace

Material plain(Colour colour, double gloss) {
    return [=](Point) { return Texel{colour, 0, gloss}; };
}

Material rock(const Ramp& ramp, int variant) {
    return [=](Point p) {
        const double grain = fbm(p.x * 7 + variant, p.y * 9, 5);
        return Texel{ramp(hash(variant, 3) * 0.45 + grain * 0.8 - 0.08), grain * 0.03};
    };
}

Material masonry(double stoneWidth, double stoneHeight, const Ramp& ramp, double moss) {
    return [=](Point p) {
        const double grain = fbm(p.x * 7, p.y * 9, 5), stain = fbm(p.x * 1.1 + 9, p.y * 0.8, 3);
        const double y = p.y / stoneHeight + 0.52 * noise(p.y / stoneHeight * 0.8, 4) +
                         0.3 * noise(p.x * 1.7, p.y * 2) + grain * 0.1;
        const int row = floorToInt(y);
        // The hash of the row slides each course by its own amount, so upright joints don't line
        // up. That is why y and row are settled first.
        double x = p.x / stoneWidth + hash(row, 1) * 9 + grain * 0.1 + 0.14 * noise(p.x * 2, p.y * 5);
        // Varies the widths of the stones. The added slope stays within 0.62 * 0.9 * 1.5 = 0.84,
        // under 1, so this step can't make x fold back on itself.
        x += 0.62 * noise(x * 0.9, row * 7);
        const int column = floorToInt(x);

        const double id = hash(column, row), corner = stoneHeight * (0.14 + 0.25 * hash(row, column));
        // Distance in from the joint, with rounded corners, levelling off at `corner`. With a
        // corner of 0.1, joint distances of 0.05 and 0.2 give 0.05, while 0.02 and 0.02 give about
        // -0.013, which is mortar.
        const double edge = corner - length(Point{std::max(0.0, corner - distanceToJoint(x) * stoneWidth),
                                                  std::max(0.0, corner - distanceToJoint(y) * stoneHeight)});
        Colour colour =
            ramp(id * 0.55 + grain * 0.55 + stain * 0.4 - 0.25) * stoneTint(hash(column + 5, row));
        colour = mix(ramp(0) * 0.55, colour, ease(0.002, 0.02, edge));
        // At moss -1 the sum reaches only about 0.2 even with stain and grain at 1, well short of
        // 0.72, so nothing grows. Subtracting edge makes moss start in the joints.
        const double growth = ease(0.72, 0.92, stain + grain * 0.3 + moss - edge * 1.2 - 0.1);
        colour = mix(colour, tones::meadow(grain * 0.7), growth * 0.75);

        const double tilt =
            (id - 0.5) * (x - column - 0.5) * 0.06 + (hash(column, row + 9) - 0.5) * (y - row - 0.5) * 0.04;
        // saturate keeps sqrt from the negative edge in rounded corners. The root rises steeply at
        // the joint and flattens inwards, which rounds the stone.
        return Texel{colour, std::sqrt(saturate(edge / corner)) * (0.022 + id * 0.015 + tilt + grain * 0.03)};
    };
}

Material ashlar(double stoneWidth, double stoneHeight, const Ramp& ramp, double gloss) {
    return [=](Point p) {
        const double grain = fbm(p.x * 6, p.y * 8, 5), stain = fbm(p.x * 1.2 + 3, p.y * 0.6, 3);
        const double y = p.y / stoneHeight + 0.05 * noise(p.x * 1.5, p.y * 2);
        const int row = floorToInt(y);
        double x = p.x / stoneWidth + row * 0.5 + hash(row, 1) * 0.3;
        x += 0.35 * noise(x * 0.9, row * 7);
        const int column = floorToInt(x);

        const double chipped = ease(0.5, 0.8, grain) * 0.018;
        const double edge =
            std::min(distanceToJoint(x) * stoneWidth, distanceToJoint(y) * stoneHeight) - chipped;
        const double tone = hash(column, row) * 0.3 + grain * 0.4 + stain * 0.45 - 0.03;
        const Colour colour = ramp(tone) * mix(white, stoneTint(hash(column + 5, row)), 0.6);
        const double stone = ease(-0.004, 0.011, edge);
        // Polish flattens the grain, and multiplying gloss by stone keeps the joints matt.
        return Texel{mix(ramp(0) * 0.8, colour, stone),
                     ease(-0.005, 0.03, edge) * 0.01 + grain * 0.018 * (1 - gloss), gloss * stone};
    };
}

Material cobbles(double size, const Ramp& ramp) {
    return [=](Point p) {
        const double grain = fbm(p.x * 9, p.y * 9, 4);
        const Cell cell = cellAt(p / size + Point{grain, grain} * 0.15);
        // The fraction of id * 17 draws a second number from the one id, so that the tint doesn't
        // simply follow the tone.
        const Colour colour = ramp(cell.id * 0.5 + grain * 0.55) * stoneTint(fraction(cell.id * 17));
        return Texel{mix(ramp(0) * 0.55, colour, ease(0.01, 0.07, cell.edge)),
                     std::sqrt(saturate(cell.edge * 4)) * size * 0.09 + grain * 0.015};
    };
}

Material planks(double width, const Ramp& ramp, bool upright) {
    return [=](Point p) {
        if (!upright) p = {p.y, p.x};
        const int board = floorToInt(p.x / width);
        const double wood = ease(0, 0.011, distanceToJoint(p.x / width) * width);
        // Scales of 55 across and 2.2 along draw the grain into streaks 25 times longer than wide,
        // and board * 13 stops them running on into the next board.
        const double grain = fbm(p.x * 55 + 4 * noise(p.x * 6, p.y * 3), p.y * 2.2 + board * 13, 3);
        const double tone = hash(board, 8) * 0.22 + grain * 0.55 + noise(p.x * 3, p.y * 3) * 0.25;
        return Texel{ramp(tone) * (0.3 + 0.7 * wood), wood * 0.007 + grain * 0.004};
    };
}

Material timber(const Ramp& ramp, double gloss) {
    return [=](Point p) {
        const double grain = fbm(p.x * 55 + 4 * noise(p.x * 6, p.y * 3), p.y * 2.2, 3);
        return Texel{ramp(0.15 + grain * 0.5 + noise(p.x * 3, p.y * 3) * 0.25), grain * 0.003, gloss};
    };
}

Material plaster(const Ramp& ramp) {
    return [=](Point p) {
        const double grain = fbm(p.x * 2.5, p.y * 2, 6);
        return Texel{ramp(grain * 1.5 - 0.2), grain * 0.035};
    };
}

Material marble(const Ramp& ramp) {
    return [=](Point p) {
        const double cloud = fbm(p.x * 2.4, p.y * 2.4, 5);
        // The bounds are reversed, so a vein is full on its line and gone 0.09 away. The cloud
        // bends what would be straight slanting lines.
        const double vein = ease(0.09, 0, distanceToJoint(p.x * 0.9 + p.y * 1.3 + cloud * 2.6));
        return Texel{ramp(0.35 + cloud * 0.65 - vein * 0.25), 0, 0.3};
    };
}

Material metal(const Ramp& ramp, double gloss) {
    return [=](Point p) {
        const double tarnish = fbm(p.x * 16, p.y * 16, 3);
        return Texel{ramp(0.3 + tarnish * 0.55), tarnish * 0.003, gloss * (0.5 + tarnish)};
    };
}

Material cloth(const Ramp& ramp) {
    return [=](Point p) {
        const double wear = fbm(p.x * 4, p.y * 4, 3), weave = noise(p.x * 130, p.y * 130);
        return Texel{ramp(0.24 + wear * 0.4 + weave * 0.12), wear * 0.015};
    };
}

Material chequer(double size, Material first, Material second, bool diagonal) {
    return [=](Point p) {
        const Point tile = (diagonal ? Point{p.x + p.y, p.y - p.x} * std::sqrt(0.5) : p) / size;
        const int i = floorToInt(tile.x), j = floorToInt(tile.y);
        // A negative odd sum gives -1, which still counts as true, so the pattern holds on both
        // sides of zero. The hashed shift samples each tile from elsewhere, so that neighbours
        // don't continue one another's grain.
        Texel texel = ((i + j) % 2 ? second : first)(p + Point{hash(i, j), hash(j, i + 3)} * 20);
        const double whole =
            ease(0, 0.014, std::min(distanceToJoint(tile.x), distanceToJoint(tile.y)) * size);
        texel.colour = texel.colour * (mix(0.3, 0.88, whole) + hash(i + 7, j) * 0.2);
        texel.height = (texel.height + 0.004) * whole;
        return texel;
    };
}

Material across(Material material) {
    return [=](Point p) { return material({p.y, p.x}); };
}

Material glowing(Material material, double glow) {
    return [=](Point p) {
        Texel texel = material(p);
        texel.glow = glow;
        return texel;
    };
}

Material pictured(const Canvas& picture, Area area, Material ground) {
    // Copying a std::function copies its captures, so the copies share one picture instead of
    // duplicating its pixels.
    return [=, source = std::make_shared<const Canvas>(picture)](Point p) {
        Texel texel = ground(p);
        // y runs upwards here but downwards in the picture, so area.bottom(), the greatest y, maps
        // to the picture's top row.
        const Point share{(p.x - area.left()) / area.width, (area.bottom() - p.y) / area.height};
        if (share.x != saturate(share.x) || share.y != saturate(share.y)) return texel;
        const Paint laid =
            source->sampleAtPixel(share * Point{source->pixels().right, source->pixels().bottom});
        texel.colour = mix(texel.colour, laid.colour, laid.alpha);
        return texel;
    };
}

}  // namespace art
