/*
 * Applies the grade to an area of a painting. It crops with a margin, wobbles the copy, measures
 * blurred fields from it, regrades each pixel from those fields and cuts the margin off again. The
 * measurements must be complete before the main loop, because that loop overwrites the canvas they
 * are taken from. Noise and vignette follow the painting's own coordinates, so neighbouring areas
 * agree.
 */
#include "paint/finish.hpp"

namespace art {
namespace {

constexpr double bloomRadius = 8, contrastRadius = 2;
// Two blur passes reach twice the bloom radius, 16 units; the other 4 leave room for the shorter
// reaches.
constexpr double margin = 2 * bloomRadius + 4;

Canvas wobbled(const Canvas& source, double amount) {
    Canvas result = source;
    if (amount <= 0) return result;
    result.pixels().forEach([&](int x, int y) {
        const Point p = result.pointAt(x, y), cell = p / 13;
        const Point stray{noise(cell.x, cell.y) - 0.5, noise(cell.x + 40, cell.y) - 0.5};
        // Reads from `source` and not from `result`, whose earlier pixels have already been moved.
        result.setPixel(x, y, source.sample(p + stray * (1.7 * amount)));
    });
    return result;
}

Field measured(const Canvas& source, int blurRadius, int passes, auto&& measure) {
    Field field(source.pixels());
    // Raw pixels are premultiplied and their alpha is dropped here, so a transparent pixel counts
    // as black.
    source.pixels().forEach([&](int x, int y) { field(x, y) = float(measure(rgb(source.raw(x, y)))); });
    field.blur(blurRadius, passes);
    return field;
}

/// Draws each pixel towards the calmest of the four patches around it, which keeps edges and flattens fuzz.
class Gouache {
public:
    // `calm_` first holds the mean of the squares. Taking away the square of the mean leaves the
    // variance, which then becomes a weight: about 11 million for a flat patch, about 9,400 for a
    // variance of 0.01. The small constant prevents division by zero.
    explicit Gouache(const Canvas& source)
        : red_(measured(source, 1, 1, [](Colour c) { return c.r; })),
          green_(measured(source, 1, 1, [](Colour c) { return c.g; })),
          blue_(measured(source, 1, 1, [](Colour c) { return c.b; })),
          calm_(measured(source, 1, 1, energy)) {
        source.pixels().forEach(
            [&](int x, int y) { calm_(x, y) = float(1 / squared(calm_(x, y) - energy(mean(x, y)) + 3e-4)); });
    }

    Colour at(int x, int y) const {
        Colour sum;
        double total = 0;
        for (int corner = 0; corner < 4; ++corner) {
            // Each patch is 3 by 3 pixels, centred on a diagonal neighbour, so all four contain
            // the pixel itself. The neighbours are read unclamped, so the pixel must lie at least
            // one in from the edge.
            const int i = x + (corner & 1 ? 1 : -1), j = y + (corner & 2 ? 1 : -1);
            sum = sum + mean(i, j) * calm_(i, j);
            total += calm_(i, j);
        }
        return sum * (1 / total);
    }

private:
    static double energy(Colour c) { return c.r * c.r + c.g * c.g + c.b * c.b; }
    Colour mean(int x, int y) const { return {red_(x, y), green_(x, y), blue_(x, y)}; }

    Field red_, green_, blue_, calm_;
};

double paperAt(Point p) {
    return 0.968 + 0.028 * hash(floorToInt(p.x), floorToInt(p.y)) +
           0.036 * noise((p.x + p.y) / 9, (p.x - p.y) / 2);
}

}  // namespace

Canvas finished(const Canvas& painting, Area area) {
    const Grade& grade = painting.grade;
    const Area whole = painting.area();
    const double density = painting.density();
    Canvas work = wobbled(painting.cropped(area.grown(margin)), grade.wobble);
    const Gouache gouache(work);
    const Field surround = measured(work, int(contrastRadius * density), 2, luminance);
    const Field glare =
        measured(work, int(bloomRadius * density), 2, [](Colour c) { return ease(0.6, 1, luminance(c)); });

    // The two outermost rows and columns stay ungraded, but they lie in the margin that the last
    // crop removes.
    work.pixels().grown(-2).forEach([&](int x, int y) {
        auto [colour, alpha] = work.pixel(x, y);
        if (alpha == 0) return;
        const Point p = work.pointAt(x, y);
        // Only opaque pixels are flattened, since the patches hold premultiplied colour and would
        // darken a translucent one.
        if (alpha == 1) colour = mix(colour, gouache.at(x, y), 0.55);
        // Sharpens local contrast. Brightening stops at 0.12 * 0.35, or 0.042, while darkening has
        // no such limit.
        colour = colour + grey(std::min(0.12, luminance(colour) * alpha - surround(x, y)) * 0.35);
        colour =
            lightened(colour, Colour{1, 0.8, 0.5} * (glare(x, y) * grade.bloom) + Colour{0.03, 0.022, 0.035});
        // 0 at the centre of the whole painting, 1 at the middle of an edge and about 1.41 in a
        // corner.
        const double outward = length((p - whole.centre()) * Point{2 / whole.width, 2 / whole.height});
        const Colour gloom = mix(white, Colour{0.3, 0.27, 0.36}, grade.vignette * ease(0.5, 1.45, outward));
        work.setPixel(x, y, {colour * gloom * paperAt(p), alpha});
    });
    return work.cropped(area);
}

}  // namespace art
