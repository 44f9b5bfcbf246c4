/*
 * Paints a solid onto the canvas pixel by pixel, from a depth map seen by the eye and a shadow map
 * for each lamp. Gloom and sunbeams are worked out first on a coarse grid, then each covered pixel
 * gets its material lit, its edges inked, and haze and dust laid over it. Catcher facets instead
 * darken what the canvas already shows. Flourishes come last, since they are painted over the
 * finished surfaces and tested against the same depths.
 */
#include "solid/render.hpp"

#include "solid/depth_map.hpp"

namespace art {
namespace {

// Gloom and sunbeams are soft, so they are worked out only once for each cell of this many pixels square.
constexpr int cellSize = 3;

PixelBox pixelsCovered(const Canvas& c, const Solid& solid) {
    const auto [low, high] = extentOf(solid);
    // Corners at or behind the eye cannot be projected to useful places, so the whole canvas is
    // taken.
    if (low.z < 0.2) return c.pixels();
    Outline corners;
    for (int i = 0; i < 8; ++i) {
        const Vec3 corner{i & 1 ? low.x : high.x, i & 2 ? low.y : high.y, i & 4 ? low.z : high.z};
        corners.push_back(c.toPixels()(c.view.project(corner)));
    }
    // The margin leaves room for edgeAt, which looks up to two pixels away and skips what is
    // outside the box; without it, outlines along the border would be lost.
    const Area area = bounds(corners).grown(3);
    return PixelBox{int(area.left()), int(area.top()), int(area.right()), int(area.bottom())}.within(
        c.pixels());
}

// Blends the four cells around the pixel. Pixel 10 is at 3.33 cells, so it takes two thirds of
// cell 3, measured at pixel 9, and one third of cell 4, measured at pixel 12.
double smoothlyAt(const Field& cells, int x, int y) {
    const Point p = Point{x, y} / cellSize;
    const int i = int(p.x), j = int(p.y);
    return mix(mix(cells.clamped(i, j), cells.clamped(i + 1, j), p.x - i),
               mix(cells.clamped(i, j + 1), cells.clamped(i + 1, j + 1), p.x - i), p.y - j);
}

/// Strong light pales a colour, as it does paint, instead of clipping it.
Colour rolledOff(Colour c) {
    // The curve leaves the straight line at 0.7 with the same value and slope, so no step shows. A
    // level of 1 becomes about 0.86, and 1 itself is reached only at 3.25.
    const auto roll = [](double level) { return level < 0.7 ? level : 1.04 - 0.1156 / (level - 0.36); };
    // What the brightest channel has above 1 spills into all three: pure red at 3 gains 0.12 of
    // grey.
    const Colour spilt = c + grey(std::max(0.0, std::max({c.r, c.g, c.b}) - 1) * 0.06);
    return {roll(spilt.r), roll(spilt.g), roll(spilt.b)};
}

class Renderer {
public:
    Renderer(Canvas& canvas, const Solid& solid, const Air& air)
        : canvas_(canvas),
          air_(air),
          seen_(solid, Lens(canvas), pixelsCovered(canvas, solid), DepthMap::eye),
          work_(seen_.box().within(canvas.clip())),
          latest_(work_.width() + 1) {
        // Shadows are drawn from the whole solid, whatever the clip, because things outside it can
        // cast shadows into it.
        for (const auto& lamps : {canvas.view.lamps, solid.lamps()}) {
            for (const Lamp& lamp : lamps) lights_.push_back({lamp, ShadowMap(solid, lamp.at)});
        }
    }

    void paintSurfaces() {
        if (work_.empty()) return;
        const Field gloom = byCell([&](int x, int y) { return gloomAt(x, y); });
        // This pass also sets sunColour_, which the loop below reads, so it must come first.
        const Field beams = byCell([&](int x, int y) { return sunbeamAt(x, y); });
        work_.forEach([&](int x, int y) {
            const Facet* facet = seen_.facet(x, y);
            if (!facet) return;
            const double openness = 1 - smoothlyAt(gloom, x, y);
            if (facet->role == Facet::catcher) return shadeWhatIsThere(x, y, *facet, openness);
            const Colour lit = rolledOff(colourAt(x, y, *facet, openness) * edgeAt(x, y, *facet));
            // Haze over nearness is haze times depth: 0.05 per metre at 10 m gives 0.5, and a
            // clarity of 0.8.
            const double clarity = 1 / (1 + squared(air_.hazePerMetre / seen_.nearness(x, y)));
            const Colour dust = sunColour_ * saturate(smoothlyAt(beams, x, y));
            canvas_.setPixel(x, y, lightened(mix(air_.haze, lit, clarity), dust));
        });
    }

    void paintFlourish(const Flourish& flourish) {
        if (flourish.at.z < 0.2) return;
        const Point where = canvas_.view.project(flourish.at), pixel = canvas_.toPixels()(where);
        // Hidden when the surface in front is more than 0.25 nearer. At depth 5, a surface at 4
        // hides the flourish, but one at 4.8 does not, so it may sit slightly inside what it
        // decorates. One pixel decides for the whole flourish.
        if (!seen_.box().empty() && seen_.nearness(int(pixel.x), int(pixel.y)) * (flourish.at.z - 0.25) > 1)
            return;
        const Scope placed = canvas_.at(where, canvas_.view.scaleAt(flourish.at) * flourish.scale / 100);
        // The seed comes from the flourish's own place, not from what was painted before it. Both
        // scopes must last until paint returns.
        const Scope seeded = canvas_.seeded(int(where.x) + int(where.y) * 1024);
        flourish.paint(canvas_);
    }

private:
    struct Light {
        Lamp lamp;
        ShadowMap shadows;
    };
    // The facet and row tell whose sample a slot holds; a null facet matches none, so a new slot
    // is filled at first use.
    struct Sample {
        Facet::Corner point;
        Texel texel;
        const Facet* facet = nullptr;
        int row = 0;
    };
    // `unshaded` is the diffuse light as it would be without shadows or gloom, the measure against
    // which shadeWhatIsThere compares.
    struct Lighting {
        Colour diffuse, unshaded, gleam;
    };

    Field byCell(auto&& measure) const {
        const auto cellsOf = [](PixelBox b) {
            return PixelBox{b.left / cellSize, b.top / cellSize, b.right / cellSize + 1,
                            b.bottom / cellSize + 1};
        };
        // The extra cells give the blur and the blending real neighbours outside a small clip,
        // whose border would otherwise show.
        Field cells(cellsOf(work_).grown(4).within(cellsOf(seen_.box())));
        const PixelBox& all = seen_.box();
        cells.box().forEach([&](int i, int j) {
            // A cell's corner can fall outside the box, so the nearest pixel in it is measured.
            // This needs a box that isn't empty, which paintSurfaces has checked.
            const int x = std::clamp(i * cellSize, all.left, all.right - 1);
            const int y = std::clamp(j * cellSize, all.top, all.bottom - 1);
            // Both measures need a facet here: they follow its pointer or divide by its nearness.
            if (seen_.facet(x, y)) cells(i, j) = float(measure(x, y));
        });
        cells.blur(1);
        return cells;
    }

    // Facets may face either way, as the two sheets of a slab do. Multiplying by this sign turns a
    // normal towards the eye.
    double sideSeen(const Facet& facet) const {
        return dot(facet.normal, seen_.lens().origin() - facet.outline[0]) < 0 ? -1 : 1;
    }

    /// How much of the surroundings is shut off by things close by.
    double gloomAt(int x, int y) const {
        constexpr int looks = 14;
        const Facet& facet = *seen_.facet(x, y);
        const Vec3 at = seen_.place(x, y), normal = facet.normal * sideSeen(facet);
        // The nook size in pixels at this depth, so that gloom keeps its width in metres however
        // far away the corner is.
        const double reach = air_.nookSize * canvas_.view.scaleAt(at) * canvas_.toPixels().scale();
        Point way = polar(hash(x, y) * 2 * pi);
        const Point goldenTurn = polar(2.4);
        double shut = 0;
        for (int look = 0; look < looks; ++look) {
            // Turning by 2.4 radians while the steps lengthen spreads the looks evenly over a
            // disc. The random start differs by pixel, so no pattern repeats, and the blur in
            // byCell smooths the grain.
            way = way * goldenTurn.x + perpendicular(way) * goldenTurn.y;
            const Point step = way * (reach * (look + hash(y, x) + 0.3) / looks);
            const int i = x + int(step.x), j = y + int(step.y);
            // Empty pixels would divide by zero in place, and beyond the box the nearness is
            // merely its edge repeated.
            if (seen_.nearness(i, j) <= 0 || seen_.box().within({i, j, i + 1, j + 1}).empty()) continue;
            const Vec3 toOther = seen_.place(i, j) - at;
            // Points in the surface's own plane add nothing; those that rise in front of it count
            // more the closer they are.
            shut +=
                saturate(dot(unit(toOther), normal) - 0.1) * ease(2.2, 0.7, length(toOther) / air_.nookSize);
        }
        // The cap keeps at least 0.15 of openness in the deepest corner.
        return std::min(0.85, shut / looks * 2.3);
    }

    double sunbeamAt(int x, int y) {
        constexpr int steps = 28;
        if (air_.sunbeams <= 0) return 0;
        const Vec3 eye = seen_.lens().origin(), end = seen_.place(x, y);
        double lit = 0;
        for (const auto& [lamp, shadows] : lights_) {
            if (!shadows.isDistant()) continue;
            // Scaled so that the brightest channel is 1. With several distant lamps, the last one
            // colours all the dust.
            sunColour_ = lamp.colour * (1 / std::max({lamp.colour.r, lamp.colour.g, lamp.colour.b}));
            const Vec3 toSun = unit(lamp.at);
            for (int step = 0; step < steps; ++step) {
                // Samples run from the surface over 0.7 of the way to the eye, shifted at random
                // within a step to avoid bands.
                const Vec3 at = mix(end, eye, 0.7 * (step + hash(x, y)) / steps);
                if (!shadows.reaches(at)) continue;
                // The cross product does not change along the sun's direction, so the noise is
                // drawn out into streaks that follow the light.
                const Vec3 streak = cross(at, toSun) * 7;
                lit += 0.3 + 1.4 * noise(streak.x + streak.y, streak.z - streak.y);
            }
        }
        // Brightness levels off below 1. With 0.1 for sunbeams, 5 m of air and all steps lit at
        // weight 1, it is 1 - exp(-0.35), about 0.3.
        return 1 - std::exp(-air_.sunbeams * lit / steps * 0.7 * length(end - eye));
    }

    // Remembers the last row, because each pixel needs its neighbours' heights for its slope.
    Sample sampleAt(int x, int y, const Facet& facet) {
        // Slot 0 belongs to the pixel left of the work area, which the first column asks for;
        // hence the extra slot in latest_.
        Sample& sample = latest_[x - work_.left + 1];
        if (sample.facet != &facet || sample.row != y) {
            const Vec3 eye = seen_.lens().origin(), sight = seen_.lens().sight(x + 0.5, y + 0.5);
            // Meets the line of sight with this facet's plane rather than reading seen_, because
            // the neighbouring pixel may show another facet. The clamp below holds on to a sane
            // distance when the plane is nearly edge-on.
            const double depth = dot(facet.outline[0] - eye, facet.normal) / dot(sight, facet.normal);
            const Facet::Corner point = facet.interpolated(eye + sight * std::clamp(depth, 0.01, 1e3));
            sample = {point, (*facet.material)(point.texture), &facet, y};
        }
        return sample;
    }

    Colour colourAt(int x, int y, const Facet& facet, double openness) {
        // The pixel above shares its slot with this one, so it is read, and copied, before `here`
        // overwrites it. Asked for later, it would have to be worked out again and would push out
        // the row that the next one needs.
        const Sample above = sampleAt(x, y - 1, facet), left = sampleAt(x - 1, y, facet);
        const Sample here = sampleAt(x, y, facet);
        const Texel& texel = here.texel;
        if (texel.glow >= 1) return texel.colour * texel.glow;

        const Vec3 at = here.point.at, a = left.point.at - at, b = above.point.at - at;
        // Solves for the gradient along the surface whose rise towards the left and upper
        // neighbours matches their heights. Taking it from the normal tips the light as a real
        // bump would; the tiny term avoids a division by zero.
        const Vec3 slope = (cross(b, facet.normal) * (left.texel.height - texel.height) +
                            cross(facet.normal, a) * (above.texel.height - texel.height)) *
                           (1 / (dot(a, cross(b, facet.normal)) + 1e-18));
        const Vec3 smooth = unit(here.point.normal) * sideSeen(facet);
        const Lighting light =
            lightingAt(at, smooth, unit(smooth - slope), openness, texel.gloss, hash(x, y));
        return texel.colour * mix(light.diffuse, white, texel.glow) +
               light.gleam * mix(texel.colour * 1.5, white, 0.3) * texel.gloss;
    }

    Lighting lightingAt(Vec3 at, Vec3 smooth, Vec3 bumped, double openness, double gloss,
                        double jitter) const {
        // Surfaces that face up get 1.2 of the ambient light, those that face down 0.5, and the
        // left is a little brighter than the right.
        const Colour ambient = canvas_.view.ambient * (0.85 + 0.35 * bumped.y - 0.12 * bumped.x);
        const Vec3 toEye = unit(seen_.lens().origin() - at);
        Lighting total{ambient * openness, ambient, {}};
        for (const auto& [lamp, shadows] : lights_) {
            const Vec3 toLamp = unit(lamp.at - at);
            // At a distance equal to its reach, a lamp gives half its light; at twice that, a
            // fifth.
            const Colour arriving =
                lamp.colour * (1 / (1 + dot(lamp.at - at, lamp.at - at) / squared(lamp.reach)));
            const double facing = saturate(dot(toLamp, bumped) * 0.92 + 0.08);
            // Some of a near lamp's light comes back off the walls.
            const double bounce = lamp.reach < 100 ? 0.08 : 0;
            // The shadow lookup is lifted along the smooth normal, so that bumps do not tear the
            // shadow. It is skipped where no light could land.
            const double exposure = facing > 0 ? shadows.exposure(at, smooth, jitter) : 0;
            total.diffuse =
                total.diffuse + arriving * (facing * exposure * (0.55 + 0.45 * openness) + bounce * openness);
            total.unshaded = total.unshaded + arriving * (facing + bounce);
            if (gloss <= 0) continue;
            // An eighth power gives a broad sheen, and the eighth power of that, below, a small
            // sharp highlight.
            const double mirrored = squared(squared(squared(saturate(dot(unit(toLamp + toEye), bumped)))));
            total.gleam =
                total.gleam +
                arriving * (exposure * (0.3 * mirrored + 1.2 * squared(squared(squared(mirrored)))));
        }
        return total;
    }

    /// Darkens a thing's silhouette and lightens its worn corners.
    double edgeAt(int x, int y, const Facet& facet) const {
        const double nearness = seen_.nearness(x, y);
        const Vec3 normal = facet.normal * sideSeen(facet), at = seen_.place(x, y);
        double tone = 1;
        for (const auto& [dx, dy] :
             {std::pair{2, 0}, {-2, 0}, {0, 2}, {0, -2}, {1, 1}, {-1, -1}, {1, -1}, {-1, 1}}) {
            const int i = x + dx, j = y + dy;
            if (seen_.box().within({i, j, i + 1, j + 1}).empty()) continue;
            const Facet* other = seen_.facet(i, j);
            if (other == &facet) continue;
            // How far the neighbour lies behind this surface's plane, as a share of the depth.
            // Points on the same plane give 0.
            const double behind = other ? dot(at - seen_.place(i, j), normal) * nearness : 1;
            // Empty pixels have 1 for `behind` and 0 for nearness, so they count as apart here.
            // That is why the other branch may use `other` without a test.
            const bool apart = behind > 0.0035 && seen_.nearness(i, j) < nearness * 0.992;
            if (apart) {
                // Neighbours multiply: with ink at 0.6, each leaves 0.784, and three leave about
                // 0.48.
                tone *= 1 - air_.ink * 0.36;
            } else if (behind > 0 && dot(other->normal * sideSeen(*other), normal) < 0.6) {
                // A neighbour behind the plane at a clear angle means an outer corner, not a nook;
                // the noise makes the wear patchy.
                tone *= 1 + air_.ink * 0.3 * noise(x / 9.0, y / 9.0);
            }
        }
        return tone;
    }

    void shadeWhatIsThere(int x, int y, const Facet& facet, double openness) {
        const Vec3 at = seen_.place(x, y), normal = facet.normal * sideSeen(facet);
        const auto [shaded, full, gleam] = lightingAt(at, normal, normal, openness, 0, hash(x, y));
        // The share of light that is left: 0.4 out of 0.8 halves the painted colour beneath. The
        // small terms guard against a channel with no light.
        const Colour kept{shaded.r / (full.r + 1e-6), shaded.g / (full.g + 1e-6), shaded.b / (full.b + 1e-6)};
        // Shadows fade out before the catcher ends.
        const double strength = ease(1, 0.6, length(facet.interpolated(at).texture));
        const auto [under, alpha] = canvas_.pixel(x, y);
        canvas_.setPixel(x, y, {under * mix(white, kept, strength), alpha});
    }

    // Members are set up in this order: work_ reads seen_, and latest_ reads work_, so they must
    // stay below what they read.
    Canvas& canvas_;
    const Air& air_;
    DepthMap seen_;
    PixelBox work_;
    std::vector<Light> lights_;
    std::vector<Sample> latest_;
    Colour sunColour_;
};

}  // namespace

void render(Canvas& c, const Solid& solid, const Air& air) {
    Renderer renderer(c, solid, air);
    renderer.paintSurfaces();
    for (const Flourish& flourish : solid.flourishes()) renderer.paintFlourish(flourish);
}

void renderOnGround(Canvas& c, Solid thing, const Air& air) {
    // Measured before the catcher is added, which would widen it. extentOf uses the outermost
    // frame but `at` builds on the current one, so the thing must arrive with no scope open.
    const auto [low, high] = extentOf(thing);
    const Vec3 middle = mix(low, high, 0.5);
    {
        // A diagonal of 2 m gives a disc of radius 2.6. shadeWhatIsThere measures in the disc's
        // own units, so the fade scales along. `thing` is a copy, and the caller's solid gets no
        // catcher.
        const Scope under = thing.at({middle.x, low.y, middle.z}, 0, length(high - low) * 1.3);
        const Scope catching = thing.as(Facet::catcher);
        thing.level(polygon({}, 1, 12), 0, plain(white));
    }
    render(c, thing, air);
}

}  // namespace art
