// Carving for close-ups: build up heights and substances as flat shapes, then light them.
#pragma once

#include "paint/paint.hpp"

namespace art {

/// What a relief is made of. Its material is measured in canvas units, not metres.
struct Stuff {
    Material surface;
    double metallic = 0;
};

namespace stuff {
/// Weathered and pitted; a `roughness` near 0 is freshly dressed.
Stuff stone(const Ramp& ramp, double roughness = 1);
Stuff polished(const Ramp& ramp, double tarnish = 0.3);
Stuff wood(const Ramp& ramp, bool upright = true, double polish = 0.1);
/// Glossy and a little clouded: enamel, glaze or glass.
Stuff enamel(Colour colour);
Stuff velvet(const Ramp& ramp);
/// One of the rooms' materials, seen from close by.
Stuff enlarged(Material material, double unitsPerMetre);
Stuff gold();
Stuff brass();
/// Gone green in places.
Stuff bronze();
Stuff iron();
Stuff steel();
}  // namespace stuff

struct Lighting {
    Vec3 from{-0.52, -0.56, 0.64};  ///< x right, y down, z towards the viewer.
    Colour key{1.12, 0.96, 0.72};
    Colour ambient{0.29, 0.31, 0.39};
    Colour dirt = rgb(0x1c1810);  ///< Gathers in the hollows.
};

/// For a piece that turns, and so must look right at any angle.
inline constexpr Lighting headOn{.from = {0, 0, 1}, .key = {0.72, 0.62, 0.46}};

/// Heights are canvas units towards the viewer. An edge rolls away over `bevel` units.
class Relief {
public:
    explicit Relief(Area area = wholeScene, double density = 2);

    /// The unlit colours, on which any brush may paint. Its `at` moves and scales the carving too.
    Canvas pigment;

    /// Replaces whatever is there by a surface at the given level.
    void slab(const Outline& shape, const Stuff& stuff, double level, double bevel = 2);
    /// Sets a new piece on top of what is there.
    void mount(const Outline& shape, const Stuff& stuff, double rise, double bevel = 2);
    /// A rounded mass that swells by `rise` from the given level: for sculpture.
    void mound(const Outline& shape, const Stuff& stuff, double level, double rise, double bevel);
    /// Lifts the surface as it is, or sinks it if `by` is negative.
    void raise(const Outline& shape, double by, double bevel = 2);
    /// Adds any height to each point.
    void model(const Outline& shape, const std::function<double(Point)>& height);
    void groove(const Outline& path, double width, double depth);
    /// Changes the substance and leaves the form.
    void inlay(const Outline& shape, const Stuff& stuff);

    /// Transparent wherever nothing was laid.
    Canvas lit(const Lighting& lighting = {}) const;

private:
    double pixelsPerUnit() const { return pigment.toPixels().scale(); }
    Field swelling(const Outline& shape, double bevel) const;
    double levelUnder(const Outline& shape) const;
    Texel coat(int x, int y, const Stuff& stuff, double share);
    double shadeAt(int x, int y, Vec3 light) const;

    Field height_, gloss_, metallic_;  // Heights are kept in pixels.
};

}  // namespace art
