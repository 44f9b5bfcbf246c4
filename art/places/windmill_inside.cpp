/*
 * Models the stone shell, stairs and loose furnishings that the mill's rooms can share. Each
 * builder adds its shapes to the caller's Solid, in metres and around a foot or origin the caller
 * chooses, and nothing shows until that Solid is rendered. The dust is the exception: it goes
 * straight onto a canvas, so it has to follow the rendering. Positions and tilts are held by Scope
 * objects and last as long as these live, which is why each has a name.
 */
#include "places/windmill_inside.hpp"

#include "kit/interior.hpp"
#include "kit/props.hpp"
#include "kit/rocks.hpp"

namespace art {

void millWalls(Solid& s, const Room& room) {
    const Material stones = masonry(0.5, 0.26, tones::honeyStone, 0.02), coat = plaster(millWash);
    const Material flaking = [=](Point p) {
        // Limewash gives way to stone where the noise passes 0.5 to 0.56. Up to 0.08 is added
        // towards the floor, fading out at 1.2 metres: noise of 0.5 is bare stone at the floor
        // (0.58) and still coated higher up. The materials are captured by copy, so the lambda
        // does not lean on locals that are gone after the return.
        const double flaked = ease(0.5, 0.56, fbm(p.x * 0.6, p.y * 0.7, 5) + ease(1.2, 0, p.y) * 0.08);
        const Texel bare = stones(p), skin = coat(p);
        return Texel{mix(skin.colour, bare.colour * 0.92, flaked),
                     mix(skin.height * 0.6 + 0.03, bare.height, flaked)};
    };
    room.build(s, {flaking, planks(0.24, tones::oak * grey(1.1), false), planks(0.3, tones::oldOak)});
    room.band(s, 0, 0.35, 0.04, masonry(0.4, 0.18, tones::honeyStone));
    room.joists(s, 1.1, 0.26, timber(tones::oak));
}

void millStairs(Solid& s, double width, int steps, double rise, double tread) {
    const Material wood = timber(tones::oak * grey(1.15)), worn = planks(0.3, tones::oak * grey(1.3), false);
    for (int i = 0; i < steps; ++i) {
        const double top = rise * (i + 1), front = tread * i;
        // Each tread starts 0.02 early and so overhangs the one below. Its ends stop 0.06 short of
        // the full width, just inside the inner faces of the strings, so no gap shows.
        s.box({-width / 2 + 0.06, top - 0.05, front - 0.02}, {width / 2 - 0.06, top, front + tread}, worn);
    }
    const double length = tread * steps, height = rise * steps;
    for (const double x : {-width / 2 + 0.03, width / 2 - 0.03}) {
        s.bar({x, rise * 0.3, -0.1}, {x, height + rise * 0.3, length}, 0.07, 0.26, wood);
    }
    // The handrail, on its posts.
    const double railX = -width / 2;
    // Four posts, at 0, 1/3, 2/3 and the whole of the length, rise along the same slope as the
    // strings. The rail runs 0.95 above that line, on the left side only.
    for (int post = 0; post <= 3; ++post) {
        const double z = length * post / 3, y = height * post / 3;
        s.bar({railX, y, z}, {railX, y + 0.95, z}, 0.06, 0.06, wood);
    }
    s.bar({railX, 0.95, -0.05}, {railX, height + 0.95, length}, 0.06, 0.08, wood);
}

void millstone(Solid& s, Vec3 foot, double radius) {
    const Scope placed = s.at(foot);
    s.prism(ring({}, radius * 0.18, radius), 0, radius * 0.35, rock(tones::granite * grey(1.15)));
    for (int i = 0; i < 12; ++i) {
        // The furrows are thin dark bars laid on the top face, not cuts. Ending 0.45 radians
        // further round than they start sets them aslant, and starting at 0.3 of the radius leaves
        // a plain collar round the eye.
        const Point from = polar(i * pi / 6, radius * 0.3), to = polar(i * pi / 6 + 0.45, radius * 0.96);
        s.bar({from.x, radius * 0.35, from.y}, {to.x, radius * 0.35, to.y}, 0.03, 0.006,
              plain(tones::granite(0.1)));
    }
}

void broom(Solid& s, Vec3 foot, double turn, double lean) {
    const Scope placed = s.at(foot, turn);
    const Scope leant = s.tilted(0, lean);
    const Material twigs = [](Point p) {
        const double streak = fbm(p.x * 60, p.y * 2, 2);
        return Texel{tones::straw(0.25 + streak * 0.5), streak * 0.04};
    };
    s.lathe({0, 0.02, 0}, {{0.11, 0}, {0.1, 0.12}, {0.07, 0.3}, {0.04, 0.44}, {0.035, 0.5}, {0, 0.5}}, twigs, 16);
    for (const double y : {0.36, 0.44}) s.lathe({0, y, 0}, {{0.05, 0}, {0.05, 0.025}}, cloth(tones::oldOak));
    s.rod({0, 0.4, 0}, {0, 1.45, 0}, 0.018, timber(tones::oak * grey(1.2)));
}

void sieve(Solid& s, double radius, double tilt) {
    const Scope tipped = s.tilted(0, tilt);
    const Material rim = planks(0.03, tones::oak * grey(1.25), false);
    // Horsehair woven in a square mesh, the wall dark behind it.
    const Material mesh = [](Point p) {
        // Either thread alone makes a bright line; only where both sines are low does the dark
        // show. The lines repeat every pi / 150, about 2 centimetres.
        const double warp = std::abs(std::sin(p.x * 150)), weft = std::abs(std::sin(p.y * 150));
        return Texel{mix(rgb(0x241c14), tones::straw(0.5), ease(0.55, 0.95, std::max(warp, weft))), 0};
    };
    s.slab(ring({}, radius - 0.035, radius), -0.09, 0, rim);
    s.sheet(circle({}, radius - 0.015), -0.05, mesh);
    s.wire(circle({0, radius + 0.03}, 0.025), -0.02, 0.006, cloth(tones::oldOak));
}

void sackPile(Solid& s, Vec3 foot, int count, double height) {
    for (int i = 0; i < count; ++i) sack(s, foot + Vec3{i * height * 0.72, 0, s.random(-0.05, 0.05)}, height);
    // More stood on the others' shoulders.
    for (int i = 0; i + 1 < count; ++i) sack(s, foot + Vec3{(i + 0.5) * height * 0.72, height * 0.72, 0.08}, height * 0.85);
}

void flourDust(Canvas& c, Area area) {
    motes(c, area, 90, rgb(0xfff4dc));
}

}  // namespace art
