#include "kit/relief.hpp"

namespace art {

namespace stuff {

Stuff stone(const Ramp& ramp, double roughness) {
    return {[=](Point p) {
        const double grain = fbm(p.x / 34, p.y / 30, 6), stain = fbm(p.x / 130 + 7, p.y / 260, 2);
        const double pit = ease(0.7, 0.82, fbm(p.x / 9, p.y / 9, 3)) * ease(0.35, 0.7, grain);
        const Colour hue = mix(Colour{1.05, 1, 0.92}, Colour{0.95, 1, 1.05}, noise(p.x / 90, p.y / 70 + 5));
        return Texel{ramp(0.08 + grain * 0.5 + stain * 0.45) * hue,
                     (grain * 3.6 - 1.8 - pit * 1.4) * roughness, 0.02};
    }};
}

Stuff polished(const Ramp& ramp, double tarnish) {
    return {[=](Point p) {
                const double cloud = fbm(p.x / 48, p.y / 60, 6), dents = noise(p.x / 7, p.y / 7);
                const double dull = ease(0.35, 0.85, cloud) * tarnish;
                const double sheen = noise((p.x + p.y * 0.6) / 90, 3) - 0.5,
                             scratches = noise(p.x / 30, p.y / 0.9) - 0.5;
                return Texel{ramp(0.57 + sheen * 0.17 + scratches * 0.03 - dull * 0.3),
                             dents * 0.2 + cloud * tarnish * 0.7, 0.8 - dull * 0.7};
            },
            1};
}

Stuff wood(const Ramp& ramp, bool upright, double polish) {
    return {[=](Point p) {
        if (!upright) p = {p.y, p.x};
        const double across = p.x + 26 * noise(p.x / 70, p.y / 170) + 5 * noise(p.x / 20, p.y / 50);
        const double rings = fbm(across / 7, p.y / 260, 3), pores = noise(across / 1.1, p.y / 16);
        return Texel{ramp(0.13 + rings * 0.38 + pores * 0.1 + noise(p.x / 90, p.y / 200) * 0.22),
                     (rings * 1.1 + pores * 0.3) * (1 - polish), polish};
    }};
}

Stuff enamel(Colour colour) {
    return {[=](Point p) {
        const double cloud = fbm(p.x / 14, p.y / 14, 4);
        return Texel{colour * (0.7 + cloud * 0.6), noise(p.x / 16, p.y / 16) * 0.6, 0.45};
    }};
}

Stuff velvet(const Ramp& ramp) {
    return {[=](Point p) {
        const double fold = noise(p.x / 46 + noise(p.x / 90, p.y / 120) * 1.5, p.y / 240);
        return Texel{ramp(0.2 + fold * 0.25 + fbm(p.x / 5, p.y / 5, 3) * 0.14), fold * 14 - 7};
    }};
}

Stuff enlarged(Material material, double unitsPerMetre) {
    return {[=](Point p) {
        Texel texel = material(p / unitsPerMetre);
        const double grit = fbm(p.x / 7, p.y / 7, 3);
        texel.height = texel.height * unitsPerMetre * 0.6 + grit * 0.9;
        texel.colour = texel.colour * (0.9 + grit * 0.2);
        return texel;
    }};
}

Stuff gold() {
    return polished({0x3a2410, 0x7c5620, 0xbc9040, 0xe4c478, 0xfff0c8}, 0.3);
}

Stuff brass() {
    return polished(tones::brass, 0.35);
}

Stuff bronze() {
    return {[clean = polished({0x20180e, 0x4c3820, 0x80602e, 0xb08c48}, 0.4)](Point p) {
                Texel texel = clean.surface(p);
                const double patina = ease(0.42, 0.85, fbm(p.x / 60 + 3, p.y / 110, 7));
                texel.colour = mix(texel.colour, rgb(0x44665a), patina * 0.8);
                texel.gloss *= 1 - patina;
                return texel;
            },
            0.8};
}

Stuff iron() {
    return {[clean = polished({0x121216, 0x2c2c32, 0x4c4a4e, 0x76726e}, 0.5)](Point p) {
                Texel texel = clean.surface(p);
                const double rust = ease(0.55, 0.78, fbm(p.x / 28, p.y / 44 + 9, 6));
                texel.colour = mix(texel.colour, rgb(0x6a3c22), rust * 0.7);
                texel.gloss *= 0.6 * (1 - rust);
                return texel;
            },
            0.6};
}

Stuff steel() {
    return polished({0x18181a, 0x44464a, 0x7c807c, 0xb4b8b0, 0xf0f0e8}, 0.3);
}

}  // namespace stuff

namespace {

double raisedTo(double base, int doublings) {
    for (; doublings > 0; --doublings) base *= base;
    return base;
}

// Metal shows its surroundings: a bright window, a dark room, and a little light off the floor.
Colour reflection(Colour body, Vec3 normal, Vec3 light, double shade, const Lighting& lighting) {
    const double facing = dot(normal, light), steep = 1 - normal.z;
    const double window = ease(0.25, 1, facing) * (1 - shade * 0.8);
    const double bounce = ease(0.35, -0.3, facing) * ease(0.1, 0.5, steep) * 0.3;
    const Colour deepened = mix(body * body * (0.8 / (luminance(body) + 0.05)), body, saturate(window * 1.6));
    return deepened * (lighting.ambient * 1.15 +
                       mix(lighting.key, grey(luminance(lighting.key)), 0.5) * (window * 1.15 + bounce));
}

}  // namespace

Relief::Relief(Area area, double density)
    : pigment(area, density),
      height_(pigment.pixels()),
      gloss_(pigment.pixels()),
      metallic_(pigment.pixels()) {}

// From 0 at the edge to 1 well inside. Blurs of three widths together give a shoulder like a cushion's.
Field Relief::swelling(const Outline& shape, double bevel) const {
    const Field sharp = pigment.coverage(shape);
    Field sum(sharp.box());
    for (const double width : {0.3, 0.65, 1.2}) {
        const Field soft = pigment.coverage(shape, std::max(bevel * width, 1.6 / pixelsPerUnit()));
        sum.box().forEach([&](int x, int y) { sum(x, y) += float(saturate(soft(x, y) * 2 - 1) / 3); });
    }
    return sum;
}

double Relief::levelUnder(const Outline& shape) const {
    double sum = 0, count = 1e-9;
    pigment.cover(shape, 0, [&](int x, int y, double share) {
        sum += height_(x, y) * share;
        count += share;
    });
    return sum / count / pixelsPerUnit();
}

Texel Relief::coat(int x, int y, const Stuff& stuff, double share) {
    const Texel texel = stuff.surface(pigment.pointAt(x, y));
    pigment.blendPixel(x, y, {texel.colour, share});
    gloss_(x, y) = float(mix(gloss_(x, y), texel.gloss, share));
    metallic_(x, y) = float(mix(metallic_(x, y), stuff.metallic, share));
    return texel;
}

void Relief::slab(const Outline& shape, const Stuff& stuff, double level, double bevel) {
    mound(shape, stuff, level - bevel, bevel, bevel);
}

void Relief::mount(const Outline& shape, const Stuff& stuff, double rise, double bevel) {
    mound(shape, stuff, levelUnder(shape) + rise * 0.25, rise * 0.75, bevel);
}

void Relief::mound(const Outline& shape, const Stuff& stuff, double level, double rise, double bevel) {
    const Field swell = swelling(shape, bevel);
    const double scale = pixelsPerUnit();
    pigment.cover(shape, 0, [&](int x, int y, double share) {
        const double top = level + rise * swell(x, y) + coat(x, y, stuff, share).height;
        height_(x, y) = float(mix(height_(x, y), top * scale, share));
    });
}

void Relief::raise(const Outline& shape, double by, double bevel) {
    const Field swell = swelling(shape, bevel);
    const double lift = by * pixelsPerUnit();
    pigment.cover(shape, 0, [&](int x, int y, double share) {
        height_(x, y) += float(lift * (0.8 * swell(x, y) + 0.2 * share));
    });
}

void Relief::model(const Outline& shape, const std::function<double(Point)>& height) {
    const double scale = pixelsPerUnit();
    pigment.cover(shape, 0, [&](int x, int y, double share) {
        height_(x, y) += float(height(pigment.pointAt(x, y)) * share * scale);
    });
}

void Relief::groove(const Outline& path, double width, double depth) {
    raise(ribbon(resampled(path, 1.5), width, width), -depth, width / 2);
}

void Relief::inlay(const Outline& shape, const Stuff& stuff) {
    pigment.cover(shape, 0, [&](int x, int y, double share) { coat(x, y, stuff, share); });
}

// Looks towards the light for anything that stands in its way; distant things cast softer shadows.
double Relief::shadeAt(int x, int y, Vec3 light) const {
    const double density = pigment.density();
    double shade = 0;
    for (double step = 2; step < 48 * density; step = step * 1.24 + 1) {
        const double blocker = height_.clamped(x + int(light.x * step), y + int(light.y * step));
        shade = std::max(shade, (blocker - height_(x, y) - light.z * step) / (density + step * 0.22));
    }
    return saturate(shade);
}

Canvas Relief::lit(const Lighting& lighting) const {
    const double density = pigment.density();
    const Vec3 light = unit(lighting.from), halfway = unit(light + Vec3{0, 0, 1});
    const bool slanting = light.z < 0.99;
    Field near = height_, far = height_;
    near.blur(int(2.5 * density));
    far.blur(int(11 * density));
    Field shades(pigment.pixels());
    shades.box().forEach([&](int x, int y) {
        if (slanting && pigment.raw(x, y) != 0) shades(x, y) = float(shadeAt(x, y, light));
    });
    shades.blur(int(density));

    Canvas result(pigment.area(), density);
    result.pixels().forEach([&](int x, int y) {
        const auto [body, alpha] = pigment.pixel(x, y);
        if (alpha == 0) return;
        const Vec3 normal = unit(Vec3{height_.clamped(x - 1, y) - height_.clamped(x + 1, y),
                                      height_.clamped(x, y - 1) - height_.clamped(x, y + 1), 2});
        const double shade = shades(x, y);
        const double crevice = (near(x, y) - height_(x, y)) / density;
        const double hollow = (far(x, y) - height_(x, y)) / density;
        const Colour worn = mix(body, lighting.dirt, saturate(crevice / 2.6) * 0.7) *
                            (1 + saturate(-crevice / 3) * 0.2 - saturate(hollow / 14) * 0.4);

        const double sun = saturate(dot(normal, light)) * (1 - shade * 0.85);
        const Colour matt = worn * (lighting.ambient + lighting.key * sun);
        const Colour shown = mix(matt, reflection(worn, normal, light, shade, lighting), metallic_(x, y));
        // Lit from the front, flat faces would all glare, so there the glint goes to the shoulders.
        const double glint = slanting ? raisedTo(saturate(dot(normal, halfway)), 6)
                                      : 0.35 * ease(0.07, 0, std::abs(normal.z - 0.9));
        const Colour sparkle = mix(white, body, metallic_(x, y) * 0.4) * (glint * gloss_(x, y) * (1 - shade));
        result.setPixel(x, y, {shown + sparkle * lighting.key * 0.8, alpha});
    });
    return result;
}

}  // namespace art
