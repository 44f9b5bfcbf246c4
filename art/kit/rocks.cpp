#include "kit/rocks.hpp"

#include "paint/brushes.hpp"

namespace art {
namespace {

struct Facet {
    double height, id;
};

// Each cell is a tilted plane, set in or out, that drops into a crack along part of its border.
Facet facetAt(Point p, Point size) {
    const Point local{p.x / size.x, p.y / size.y};
    const Cell cell = cellAt(local);
    const int key = int(cell.id * 9973);
    const Point tilt{hash(key, 1) - 0.5, hash(key, 2) - 0.32};
    const double crack = ease(0.35, 0.75, noise(local.x * 1.3, local.y * 1.3));
    const double bevel = (std::min(cell.edge / 0.2, 1.0) * 0.09 + ease(0, 0.03, cell.edge) * 0.04) * crack;
    return {(cell.id * 0.16 + dot(local - cell.centre, tilt) * 0.8 + bevel) * std::sqrt(size.x * size.y),
            cell.id};
}

struct Modelled {
    Field height, tone;
};

Modelled model(const Canvas& c, const Outline& shape, const Field& shares, const RockFace& rock,
               Point shift) {
    const Field dome = c.coverage(shape, rock.roundness);
    const double grain = std::sqrt(rock.facet.x * rock.facet.y);
    Modelled made{Field(shares.box()), Field(shares.box())};
    shares.box().forEach([&](int x, int y) {
        if (shares(x, y) <= 0) return;
        const Point at = c.pointAt(x, y) + shift;
        const double rough = fbm(at.x / grain * 5, at.y / grain * 7, 4);
        const Point p{at.x + rough * grain * 0.1, at.y + at.x * rock.dip + rough * grain * 0.08};
        const Facet large = facetAt(p, rock.facet), small = facetAt(p, rock.facet * Point{0.37, 0.27});
        const double beds = noise(p.x / grain * 0.7, p.y / grain * 13 + large.id * 9);
        const double swell = std::sqrt(saturate(dome.clamped(x, y) * 2 - 0.85)) * rock.roundness;
        made.height(x, y) =
            float(swell + large.height + small.height * 0.3 + (rough * 0.035 + beds * 0.009) * grain);
        made.tone(x, y) = float(0.1 + large.id * 0.2 + small.id * 0.1 + rough * 0.4 + beds * 0.12 +
                                noise(p.x / grain * 6, p.y / grain * 0.6) * 0.16);
    });
    return made;
}

/// How much of the sun reaches a pixel past the rock between them.
double sunShare(const Field& height, int x, int y, Vec3 toSun, double pixel) {
    const Point way = unit(Point{toSun.x, -toSun.y});
    const double climb = std::max(0.25, -toSun.z) / std::hypot(toSun.x, toSun.y);
    double blocked = 0;
    for (double out = 2; out < 70; out *= 1.55) {
        const double there = height.clamped(x + int(way.x * out), y + int(way.y * out));
        blocked = std::max(blocked, (there - height(x, y)) / (out * pixel) - climb);
    }
    return ease(0.3, 0, blocked);
}

}  // namespace

void crag(Canvas& c, const Outline& outline, const RockFace& rock) {
    const double grain = std::sqrt(rock.facet.x * rock.facet.y), pixel = 1 / c.toPixels().scale();
    const Outline shape = roughened(outline, grain * 0.06, grain * 0.3);
    const Field shares = c.coverage(shape);
    const auto [height, tone] = model(c, shape, shares, rock, c.random.inDisc() * 900);
    Field surroundings = height;
    surroundings.blur(int(grain * 0.08 / pixel) + 1);
    const Vec3 toSun = c.view.lamps.empty() ? Vec3{0, 1, -1} : unit(c.view.lamps[0].at);
    c.cover(shape, 0, [&](int x, int y, double share) {
        const auto rise = [&](int dx, int dy) {
            const double step = height.clamped(x + dx, y + dy) - height.clamped(x - dx, y - dy);
            return std::clamp(step / (2 * pixel), -2.5, 2.5);
        };
        const Vec3 normal = unit(Vec3{-rise(1, 0), rise(0, 1), -1});
        const Point p = c.pointAt(x, y);
        const double speckle = noise(p.x / 1.4, p.y / 1.4);
        const double damp = fbm(p.x / grain * 1.6, p.y / grain * 2.2, 5) + normal.y * 0.2 + rock.moss * 0.3;
        const Colour surface =
            mix(rock.tones(tone(x, y) + speckle * 0.08), tones::meadow(0.2 + speckle * 0.4),
                rock.moss > 0 ? ease(0.72, 0.8, damp) * 0.85 : 0);
        const double hollow = saturate((surroundings(x, y) - height(x, y)) / (grain * 0.09));
        const Colour light = mix(c.view.ambient * (0.82 + 0.3 * normal.y), c.view.lightAt({0, 1, 5}, normal),
                                 sunShare(height, x, y, toSun, pixel));
        c.blendPixel(x, y, {surface * light * (1 - hollow * 0.5), share});
    });
}

void boulder(Canvas& c, Point foot, double width, double height, const Ramp& stone, double moss) {
    Outline shape{foot + Point{width * 0.4, 0}, foot + Point{0, height * 0.09},
                  foot - Point{width * 0.42, 0}};
    for (int i = 0; i < 7; ++i) {
        const Point way = polar(pi + (i + c.random(0.2, 0.8)) * pi / 7, c.random(0.88, 1.08));
        shape.push_back(foot + way * Point{width / 2, height});
    }
    shadow(c, oval(foot - Point{width * 0.18, 0}, width * 0.62, height * 0.2), width * 0.07, 0.75);
    crag(c, shape, {stone, {width * 0.62, height * 0.75}, moss, std::min(width, height * 2) * 0.26});
    shadow(c, oval(foot + Point{0, height * 0.03}, width * 0.44, height * 0.12), height * 0.16, 0.5);
}

void scree(Canvas& c, const Outline& line, double spread, double size, const Ramp& stone) {
    Outline places = resampled(curve(line), size * 0.55);
    for (Point& place : places) place = place + c.random.inDisc() * Point{spread, spread * 0.4};
    std::ranges::sort(places, {}, &Point::y);
    for (const Point place : places) {
        const double width = size * (0.25 + 0.75 * squared(c.random()));
        boulder(c, place, width, width * c.random(0.4, 0.6), stone, 0.3);
    }
}

}  // namespace art
