#include "kit/props.hpp"

#include "paint/brushes.hpp"

namespace art {
namespace {

Material leather(Solid& s) {
    constexpr uint32_t dyes[]{0x7c2420, 0x2c4c3c, 0x283c60, 0x6c4420, 0x502848, 0x94703c, 0x3c2818};
    return cloth(Ramp::around(rgb(dyes[s.random.below(std::size(dyes))]) * 1.25));
}

void hoop(Solid& s, Vec3 foot, double radius, double y, double height) {
    s.lathe(foot, {{radius - 0.01, y}, {radius, y}, {radius, y + height}, {radius - 0.01, y + height}},
            metal(tones::iron * grey(1.3), 0.4));
}

void vessel(Solid& s, Vec3 foot, double size, const Outline& profile, const Material& material) {
    s.lathe(foot, scaled(profile, {size, size}), material, 32);
}

}  // namespace

void barrel(Solid& s, Vec3 foot, double height, const Ramp& wood) {
    const auto radiusAt = [&](double share) { return height * (0.31 + 0.075 * std::sin(share * pi)); };
    Outline profile;
    for (int i = 0; i <= 8; ++i) profile.push_back({radiusAt(i / 8.0), height * i / 8});
    profile.insert(profile.end(), {{radiusAt(1) - 0.025, height}, {radiusAt(1) - 0.025, height - 0.05}});
    s.lathe(foot, profile, planks(0.12, wood));
    s.level(circle({foot.x, foot.z}, radiusAt(1) - 0.01), foot.y + height - 0.04, planks(0.13, wood, false));
    for (const double share : {0.07, 0.28, 0.67, 0.88}) {
        hoop(s, foot, radiusAt(share + 0.025) + 0.008, height * share, height * 0.05);
    }
}

void bucket(Solid& s, Vec3 foot, double height) {
    vessel(s, foot, height, {{0.38, 0}, {0.5, 1}, {0.44, 1}, {0.35, 0.2}, {0, 0.2}},
           planks(0.07, tones::oldOak));
    for (const double share : {0.15, 0.72})
        hoop(s, foot, height * (0.405 + share * 0.12), height * share, height * 0.09);
    s.wire(arc({foot.x, foot.y + height * 0.9}, height * 0.52, height * 0.55, 0, pi), foot.z, 0.008,
           metal(tones::iron));
}

void crate(Solid& s, Vec3 foot, double size, double turn, const Ramp& wood) {
    const Scope placed = s.at(foot, turn, size);
    s.box({-0.47, 0, -0.47}, {0.47, 0.98, 0.47}, planks(0.24, wood, false));
    for (int side = 0; side < 4; ++side) {
        const Scope facing = s.at({}, side * pi / 2);
        s.slab(withHole(box(-0.5, 0, 0.5, 1), box(-0.38, 0.12, 0.38, 0.88)), -0.5, -0.46, timber(wood));
        s.bar({-0.4, 0.1, -0.475}, {0.4, 0.9, -0.475}, 0.12, 0.03, timber(wood));
    }
}

void sack(Solid& s, Vec3 foot, double height) {
    const Outline profile =
        curve({{0.25, 0}, {0.42, 0.14}, {0.4, 0.45}, {0.27, 0.7}, {0.08, 0.83}, {0.17, 1}});
    const double slump = s.random(-0.12, 0.12), seed = s.random(0, 50);
    const auto bulge = [&](double u, double v) {
        const Point ring = polar(u * 2 * pi), at = along(profile, v);
        const double radius =
            at.x * (0.8 + 0.4 * noise(ring.x * (1.5 + v * 3) + seed, ring.y * (1.5 + v * 3) + v * 2));
        return foot + Vec3{ring.x * radius + slump * at.y * at.y, at.y, ring.y * radius} * height;
    };
    s.surface(32, 20, {height * 2.4, height}, bulge, cloth(sacking));
    s.lathe(foot + Vec3{slump * 0.69, 0.81, 0} * height, {{height * 0.1, 0}, {height * 0.1, 0.03}},
            cloth(tones::oak));
}

void firelog(Solid& s, Vec3 from, Vec3 to, double radius) {
    const Vec3 sliver = unit(to - from) * 0.004;
    s.rod(from, to, radius, planks(0.035, tones::oldOak));
    s.rod(from - sliver, to + sliver, radius * 0.85, rock(tones::parchment, s.random.below(99)));
}

void jug(Solid& s, Vec3 foot, double height, const Material& material) {
    vessel(s, foot, height,
           {{0.2, 0},
            {0.3, 0.15},
            {0.34, 0.35},
            {0.29, 0.55},
            {0.17, 0.74},
            {0.15, 0.86},
            {0.2, 1},
            {0.16, 1},
            {0.1, 0.8}},
           material);
    const Outline handle = arc({0.22, 0.62}, 0.22, 0.26, -1.3, 1.8);
    s.wire(moved(scaled(handle, {height, height}), {foot.x, foot.y}), foot.z, height * 0.035, material);
}

void pot(Solid& s, Vec3 foot, double height, const Material& material) {
    vessel(s, foot, height,
           {{0.28, 0},
            {0.45, 0.2},
            {0.53, 0.48},
            {0.48, 0.72},
            {0.36, 0.88},
            {0.42, 1},
            {0.34, 1},
            {0.3, 0.85},
            {0.4, 0.5},
            {0, 0.3}},
           material);
}

void bowl(Solid& s, Vec3 foot, double radius, const Material& material) {
    vessel(s, foot, radius,
           {{0.4, 0}, {0.7, 0.16}, {0.9, 0.38}, {1, 0.62}, {0.92, 0.62}, {0.8, 0.38}, {0.55, 0.18}, {0, 0.1}},
           material);
}

void plate(Solid& s, Vec3 foot, double radius, const Material& material) {
    vessel(s, foot, radius, {{0.6, 0}, {1, 0.12}, {1, 0.16}, {0.72, 0.13}, {0.62, 0.04}, {0, 0.04}},
           material);
}

void goblet(Solid& s, Vec3 foot, double height, const Material& material) {
    vessel(s, foot, height,
           {{0.22, 0},
            {0.05, 0.1},
            {0.04, 0.42},
            {0.18, 0.54},
            {0.25, 0.74},
            {0.26, 1},
            {0.23, 1},
            {0.18, 0.65},
            {0, 0.55}},
           material);
}

void bottle(Solid& s, Vec3 foot, double height, Colour liquid) {
    const Outline shapes[]{
        {{0.12, 0}, {0.28, 0.1}, {0.34, 0.27}, {0.29, 0.45}, {0.15, 0.57}, {0.07, 0.66}, {0.07, 0.9}},
        {{0.17, 0}, {0.18, 0.5}, {0.15, 0.62}, {0.07, 0.72}, {0.06, 0.9}},
        {{0.3, 0}, {0.31, 0.06}, {0.08, 0.62}, {0.07, 0.9}},
        {{0.24, 0}, {0.26, 0.3}, {0.25, 0.62}, {0.18, 0.72}, {0.18, 0.8}}};
    const Outline& shape = shapes[s.random.below(std::size(shapes))];
    const double level = height * s.random(0.35, 0.6);
    vessel(s, foot, height, shape, [=](Point p) {
        return p.y < level ? Texel{liquid * (0.55 + 0.6 * p.y / level), 0, 1.2, 0.35}
                           : Texel{mix(rgb(0x586c68), liquid, 0.25), 0, 1.6, 0.1};
    });
    const Point neck = shape.back() * height;
    s.rod(foot + Vec3{0, neck.y, 0}, foot + Vec3{0, neck.y + height * 0.09, 0}, neck.x * 1.1, rock(sacking));
}

void bottleRow(Solid& s, Vec3 start, double width, double height) {
    constexpr uint32_t liquids[]{0x48b060, 0xd04038, 0x4880d8, 0xe8b030, 0xa058c8, 0x38b8b0, 0xb86828};
    for (double x = height * 0.35; x < width - height * 0.25; x += height * s.random(0.55, 0.8)) {
        const double size = height * s.random(0.6, 1);
        bottle(s, start + Vec3{x, 0, 0}, size, rgb(liquids[s.random.below(std::size(liquids))]));
    }
}

void bookRow(Solid& s, Vec3 start, double width, double height) {
    for (double x = 0, thickness = 0.05; x + thickness < width; thickness = s.random(0.035, 0.075)) {
        const double tall = height * s.random(0.7, 1);
        const Scope placed = s.at(start + Vec3{x, 0, s.random(0, 0.03)});
        s.box({}, {thickness - 0.005, tall, 0.19}, leather(s));
        for (const double share : {0.14, 0.72, 0.84}) {
            s.sheet(box(0, tall * share, thickness - 0.005, tall * share + 0.011), -0.002,
                    metal(tones::gold));
        }
        x += thickness;
    }
}

void bookPile(Solid& s, Vec3 foot, int count) {
    for (int i = 0; i < count; ++i) {
        const double x = s.random(0.13, 0.17), z = x * 0.72, thickness = s.random(0.045, 0.075);
        const Scope placed = s.at(foot, s.random(-0.45, 0.45));
        const Material cover = leather(s);
        for (const double y : {0.0, thickness - 0.009}) s.box({-x, y, -z}, {x, y + 0.009, z}, cover);
        s.box({-x, 0, -z}, {0.012 - x, thickness, z}, cover);
        s.box({0.01 - x, 0.009, 0.01 - z}, {x - 0.01, thickness - 0.009, z - 0.01},
              across(timber(tones::parchment)));
        foot.y += thickness;
    }
}

void scroll(Solid& s, Vec3 from, Vec3 to) {
    s.rod(from, to, 0.026, cloth(tones::parchment * grey(1.15)));
    s.rod(mix(from, to, 0.46), mix(from, to, 0.54), 0.029, cloth(tones::crimson));
}

void chain(Solid& s, Vec3 from, Vec3 to, double sag, double link) {
    const Material iron = metal(tones::iron * grey(1.7));
    const auto hung = [&](double t) { return mix(from, to, t) - Vec3{0, sag * 4 * t * (1 - t), 0}; };
    Vec3 last = from;
    for (int step = 1, count = 0; step <= 600; ++step) {
        const Vec3 next = hung(step / 600.0), run = next - last;
        if (length(run) < link) continue;
        const Vec3 flat = unit(cross(run, {0.1, 0.05, 1})),
                   side = count++ % 2 ? flat : cross(unit(run), flat);
        std::vector<Vec3> ring;
        for (const Point p : closed(polygon({}, 1, 8)))
            ring.push_back(last + run * (0.5 + p.x * 0.64) + side * (p.y * link * 0.33));
        s.tube(ring, link * 0.12, link * 0.12, iron);
        last = next;
    }
}

void shackle(Solid& s, Vec3 bolt, double drop) {
    const Scope placed = s.at(bolt);
    const Material iron = metal(tones::iron * grey(1.7));
    s.slab(polygon({}, 0.07, 4), -0.025, 0, iron);
    chain(s, {0, 0, -0.05}, {0.01, -drop, -0.05});
    s.slab(ring({0.01, -drop - 0.04}, 0.05, 0.068), -0.09, -0.03, iron);
}

void driedHerbs(Solid& s, Vec3 hook, double drop, const Ramp& leaves) {
    const Vec3 knot = hook - Vec3{0, drop, 0};
    s.rod(hook, knot, 0.005, cloth(sacking));
    for (int i = 0; i < 70; ++i) {
        const double down = s.random(0.06, 0.36), turn = s.random(0, 2 * pi);
        const Scope sprig = s.at(knot, turn);
        s.sheet(leafShape({down * 0.1, -down * 0.7}, {down * s.random(0.15, 0.4), -down - 0.06}, 0.014), 0,
                plain(leaves(s.random(0.25, 0.9))));
    }
    s.rod(knot + Vec3{0, 0.05, 0}, knot - Vec3{0, 0.07, 0}, 0.016, timber(tones::straw));
}

void strawHeap(Solid& s, Vec3 centre, double radius, double height) {
    const auto heightAt = [&](Point p) {
        return height * ease(1, 0, length(p)) * (0.6 + 0.8 * noise(p.x * 3, p.y * 3));
    };
    const auto onHeap = [&](Point p, double lift) {
        return centre + Vec3{p.x * radius, heightAt(p) + lift, p.y * radius};
    };
    s.surface(
        24, 8, {radius * 3, radius},
        [&](double u, double v) { return onHeap(polar(u * 2 * pi, v * 0.8), 0); },
        timber(tones::straw * grey(0.7)));
    for (int i = 0; i < int(radius * radius * 3000) + 150; ++i) {
        const Point root = s.random.inDisc() * (i % 12 ? 0.9 : 1.5);
        const Point tip = root + s.random.inDisc() * (0.26 / radius);
        const Vec3 from = onHeap(root, 0.006), to = onHeap(tip, s.random(0.005, 0.05));
        const Vec3 width = unit(cross(to - from, {0, 0.7, -0.7})) * 0.007;
        s.surface(
            1, 1, {}, [&](double u, double v) { return mix(from, to, v) + width * u; },
            plain(tones::straw(s.random(0.45, 1))));
    }
}

void rubble(Solid& s, Vec3 centre, double radius, int count, const Ramp& stone) {
    for (int i = 0; i < count; ++i) {
        const Point spot = s.random.inDisc() * radius;
        const double size = 0.02 + 0.06 * std::pow(s.random(), 3), turn = s.random(0, 6);
        const Scope placed = s.at(centre + Vec3{spot.x, 0, spot.y}, turn, size);
        const Scope fallen = s.tilted(s.random(-0.5, 0.5));
        s.prism({{-1, -0.6}, {0.3, -0.9}, {1.1, -0.1}, {0.6, 0.8}, {-0.8, 0.6}}, -0.2, s.random(0.5, 1),
                plain(stone(0.4 + 0.5 * hash(i, 1))));
    }
}

void cobweb(Canvas& c, Point hub, double fromAngle, double toAngle, double radius) {
    constexpr int spokes = 6;
    constexpr Colour silk = rgb(0xc8c4b8);
    const Scope seeded = c.seeded(int(hub.x + hub.y));
    const double gap = (toAngle - fromAngle) / spokes;
    for (int i = 0; i <= spokes; ++i) {
        const double angle = fromAngle + gap * i;
        line(c, {hub, hub + polar(angle, radius * c.random(0.95, 1.2))}, 0.7, silk, 0.35);
        for (double share = 0.2; share < 1 && i < spokes; share += c.random(0.09, 0.17)) {
            const double out = radius * share;
            line(c,
                 curve({hub + polar(angle, out), hub + polar(angle + gap / 2, out * 0.92),
                        hub + polar(angle + gap, out)}),
                 0.6, silk, 0.3);
        }
    }
}

void motes(Canvas& c, Area area, int count, Colour colour) {
    const Scope seeded = c.seeded(int(area.x + area.y));
    for (int i = 0; i < count; ++i) {
        const Point at = area.centre() + c.random.inDisc() * Point{area.width, area.height} / 2;
        const double size = c.random(0.5, 1.2);
        fill(c, polygon(at, size, 8), colour, c.random(0.1, 0.6));
    }
}

}  // namespace art
