#include "places/windmill_inside.hpp"

#include "kit/interior.hpp"
#include "kit/rocks.hpp"

namespace art {

void millWalls(Solid& s, const Room& room) {
    const Material stones = masonry(0.5, 0.26, tones::honeyStone, 0.02), coat = plaster(millWash);
    const Material flaking = [=](Point p) {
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
        s.box({-width / 2 + 0.06, top - 0.05, front - 0.02}, {width / 2 - 0.06, top, front + tread}, worn);
    }
    const double length = tread * steps, height = rise * steps;
    for (const double x : {-width / 2 + 0.03, width / 2 - 0.03}) {
        s.bar({x, rise * 0.3, -0.1}, {x, height + rise * 0.3, length}, 0.07, 0.26, wood);
    }
    // The handrail, on its posts.
    const double railX = -width / 2;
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
        const Point from = polar(i * pi / 6, radius * 0.3), to = polar(i * pi / 6 + 0.45, radius * 0.96);
        s.bar({from.x, radius * 0.35, from.y}, {to.x, radius * 0.35, to.y}, 0.03, 0.006,
              plain(tones::granite(0.1)));
    }
}

void flourDust(Canvas& c, Area area) {
    motes(c, area, 90, rgb(0xfff4dc));
}

}  // namespace art
