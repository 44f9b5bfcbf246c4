/*
 * Paints materials on planes pixel by pixel and builds solid things from them. `face` does the
 * lighting, `block` assembles faces into a raised shape, and the beam, arch and door are made
 * mostly of blocks. Later paint covers earlier paint, so the order of calls within each brush
 * decides what appears in front.
 */
#include "paint/surfaces.hpp"

#include <climits>

#include "paint/brushes.hpp"

namespace art {
namespace {

// The slope of a material comes from the pixels to the left and above, which have nearly always just been
// painted. Remembering them costs one look at the material for each pixel instead of three.
class SurfaceSampler {
public:
    struct Sample {
        Point local;
        Texel texel;
        int row = INT_MIN;
    };

    // `reach` is in pixels. Three spare columns on each side leave room for the neighbour to the
    // left: on a wide canvas, a reach from 10.4 to 20.7 gives 16 entries, for columns 7 to 22.
    // `at` does not check its column against them.
    SurfaceSampler(const Canvas& canvas, const Plane& plane, const Material& material, Area reach)
        : canvas_(canvas), plane_(plane), material_(material) {
        const int width = canvas.pixels().width();
        firstColumn_ = int(std::clamp(reach.left(), 0.0, double(width))) - 3;
        latest_.resize(int(std::clamp(reach.right(), 0.0, double(width))) + 3 - firstColumn_);
    }

    // Keeps one sample per column, that of the row last asked for. It returns a copy because a
    // request for another row in the same column overwrites the entry.
    Sample at(int x, int y) {
        Sample& sample = latest_[x - firstColumn_];
        if (sample.row != y) {
            const Point local = plane_.local(canvas_.pointAt(x, y));
            sample = {local, material_(local), y};
        }
        return sample;
    }

private:
    const Canvas& canvas_;
    const Plane& plane_;
    const Material& material_;
    int firstColumn_;
    std::vector<Sample> latest_;
};

// Solves for the slope whose products with `a` and `b` are the two rises. With a = (-0.01, 0), b =
// (0, 0.01) and the left pixel 0.002 higher, it is (-0.2, 0). The tiny addend avoids dividing by
// zero when the three points lie in a line.
Point slopeAt(const SurfaceSampler::Sample& here, const SurfaceSampler::Sample& left,
              const SurfaceSampler::Sample& above) {
    const Point a = left.local - here.local, b = above.local - here.local;
    const double riseA = left.texel.height - here.texel.height,
                 riseB = above.texel.height - here.texel.height;
    return (perpendicular(a) * riseB - perpendicular(b) * riseA) / (cross(a, b) + 1e-18);
}

// Replaces each corner by two points a little way along its edges, so a stone with four corners
// gets eight.
void wornStone(Canvas& c, const Plane& plane, const Outline& corners, const Ramp& stone) {
    Outline worn;
    for (size_t i = 0; i < corners.size(); ++i) {
        const Point from = corners[i], to = corners[(i + 1) % corners.size()];
        worn.push_back(mix(from, to, c.random(0.04, 0.13)));
        worn.push_back(mix(from, to, c.random(0.87, 0.96)));
    }
    const double depth = c.random(0.035, 0.06);
    block(c, plane, worn, depth, rock(stone, c.random.below(999)));
}

}  // namespace

void face(Canvas& c, const Plane& plane, const Outline& shape, const Material& material, double gain) {
    const Outline onCanvas = plane(shape);
    const Vec3 flat = plane.normal();
    SurfaceSampler sampler(c, plane, material, bounds(transformed(onCanvas, c.toPixels())));
    c.cover(onCanvas, 0, [&](int x, int y, double share) {
        // The pixel above comes first because it shares a column entry with `here`. Asking for
        // `here` last leaves the current row stored for the next pixel and the next row.
        const auto above = sampler.at(x, y - 1), left = sampler.at(x - 1, y), here = sampler.at(x, y);
        const Point slope = slopeAt(here, left, above);
        // Tilts the flat normal away from the uphill direction, so relief shows in the light
        // although the surface stays flat.
        const Vec3 at = plane.at(here.local), normal = unit(flat - plane.u * slope.x - plane.v * slope.y);
        const Texel& texel = here.texel;
        // At a glow of 1 the lamps no longer matter, and the material shows its own colour.
        Colour colour = texel.colour * mix(c.view.lightAt(at, normal), white, texel.glow);
        if (texel.gloss > 0) {
            colour = colour + c.view.gleamAt(at, normal) * mix(texel.colour, white, 0.35) * texel.gloss;
        }
        c.blendPixel(x, y, {colour * gain, share});
    });
}

void block(Canvas& c, const Plane& plane, const Outline& shape, double depth, const Material& material) {
    const Plane front = plane.out(depth);
    // Makes `outward` point out of the shape whichever way round its corners are listed.
    const double winding = signedArea(shape) > 0 ? -1 : 1;
    shadow(c, moved(plane(shape), {-2, 3}), 4, 0.6);
    for (size_t i = 0; i < shape.size(); ++i) {
        const Point edge = shape[(i + 1) % shape.size()] - shape[i], outward = perpendicular(edge) * winding;
        const Vec3 corner = plane.at(shape[i]);
        // Skips sides that face away from the viewer or are seen edge on. It also skips repeated
        // corners, whose edge has no length and so no direction for a plane.
        if (dot(plane.u * outward.x + plane.v * outward.y, plane.camera.position() - corner) < 1e-6) continue;
        const Plane side = plane.camera.plane(corner, plane.u * edge.x + plane.v * edge.y, plane.normal());
        // The sides overlap by 2 mm at their ends to close the cracks between them, and are darker
        // than the front, which is painted after them.
        face(c, side, box(-0.002, 0, length(edge) + 0.002, depth), material, 0.8);
    }
    face(c, front, shape, material);
    const Outline rim = closed(front(shape));
    line(c, moved(rim, {0, 0.9}), 1.2, rgb(0xffe2b0), 0.1);
    line(c, rim, 1, rgb(0x180e0a), 0.55);
}

void beam(Canvas& c, const Plane& plane, Point from, Point to, double width, double depth, const Ramp& wood) {
    const Point heading = unit(to - from), side = perpendicular(heading);
    // A one-metre timber bends by up to 0.012 m, and the limit of 0.02 m applies from about 1.7 m
    // on. `from` and `to` must differ, or there is no heading.
    const double sway = std::min(0.02, length(to - from) * 0.012);
    const Outline spine{from, mix(from, to, 0.33) + side * c.random(-sway, sway),
                        mix(from, to, 0.66) + side * c.random(-sway, sway), to};
    const Material grain = timber(wood);
    // Turns the coordinates so that the grain's y runs along the beam, whatever its angle on the
    // plane.
    block(c, plane, ribbon(spine, width, width * c.random(0.85, 1.1)), depth, [&](Point p) {
        return grain({dot(p, side), dot(p, heading)});
    });
}

void archStones(Canvas& c, const Plane& plane, double x0, double x1, double spring, double rise,
                double stoneSize, const Ramp& stone) {
    // Rounds to whole courses and stretches them to fit: a spring of 1.5 with stones of 0.4 gives
    // 4 courses of 0.375, less a joint of 0.012.
    const int courses = int(spring / stoneSize + 0.5);
    for (int i = 0; i < courses; ++i) {
        const double bottom = spring * i / courses, top = spring * (i + 1) / courses - 0.012;
        const double width = stoneSize * (i % 2 ? 0.85 : 1.2);
        wornStone(c, plane, box(x0 - width, bottom, x0, top), stone);
        wornStone(c, plane, box(x1, bottom, x1 + width, top), stone);
    }
    // The count is always odd, so that one stone sits at the top. A span of 1 with a rise of 0.5
    // and stones of 0.4 gives int(2.25) * 2 + 1 = 5, and number 2 is the larger keystone.
    const int wedges = int((x1 - x0 + 2 * rise) * 0.45 / stoneSize) * 2 + 1;
    const auto onArch = [&](double wedge, double out) {
        return Point{(x0 + x1) / 2, spring} +
               polar(wedge * pi / wedges) * Point{(x1 - x0) / 2 + out, rise + out};
    };
    for (int i = 0; i < wedges; ++i) {
        const double out = stoneSize * (i == wedges / 2 ? 1.35 : c.random(0.95, 1.12));
        wornStone(c, plane,
                  {onArch(i + 0.02, 0), onArch(i + 0.02, out), onArch(i + 0.98, out), onArch(i + 0.98, 0)},
                  stone);
    }
}

void plankDoor(Canvas& c, const Plane& plane, const Outline& shape, double hingeX, double latchX,
               const Ramp& wood) {
    face(c, plane, shape, planks(0.19, wood));
    const Area extent = bounds(shape);
    // `way` points from hinge to latch, so one strap outline serves doors hung on either side.
    const double way = latchX > hingeX ? 1 : -1, reach = std::abs(latchX - hingeX) * 0.8;
    // The studs and ring are filled with flat colour, so they take their light from one reading at
    // the door's middle. The added grey keeps them visible in the dark.
    const Colour light = c.view.lightAt(plane.at(extent.centre()), plane.normal()) * 0.6 + grey(0.45);
    const Outline edge{{0, 0.045}, {reach - 0.1, 0.022}, {reach - 0.06, 0.06}, {reach + 0.07, 0}};
    const Outline strap = join(edge, scaled(edge, {1, -1}));
    for (const double share : {0.18, 0.66}) {
        const Transform hung{{hingeX, extent.at(0, share).y}, {way, 0}};
        block(c, plane, transformed(strap, hung), 0.012, rock(tones::iron));
        for (double x = 0.08; x < reach; x += 0.17) {
            // The studs lie at 0.015, just in front of the strap's face at 0.012.
            fill(c, plane.out(0.015)(circle(hung({x, 0}), 0.012)), rgb(0xa8906c) * light, 0.8);
        }
    }
    const Point handle{latchX - way * 0.19, extent.at(0, 0.42).y};
    // Line widths are in canvas units, so the ring's 16 mm are scaled by its distance: at 3 m and
    // a focal length of 900 they make 4.8.
    const double thickness = plane.camera.scaleAt(plane.at(handle)) * 0.016;
    const Outline pull = plane(oval(handle, 0.068, 0.075));
    fill(c, plane(oval(handle + Point{0, 0.08}, 0.045, 0.05)), tones::iron(0.3));
    line(c, moved(pull, {-1, 1.5}), thickness * 1.8, tones::iron(0), 0.8);
    line(c, pull, thickness, rgb(0xb08a48) * light);
}

}  // namespace art
