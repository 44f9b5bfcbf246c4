#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "paint/colour.hpp"
#include "paint/field.hpp"
#include "paint/noise.hpp"
#include "paint/perspective.hpp"

struct _cairo;

namespace art {

/// Undoes a temporary change to a canvas when it goes out of scope.
class [[nodiscard]] Scope {
public:
    explicit Scope(std::function<void()> undo) : undo_(std::move(undo)) {}
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
    ~Scope() { undo_(); }

private:
    std::function<void()> undo_;
};

/// How a painting is finished on its way out.
struct Grade {
    double vignette = 0.5;
    double bloom = 0.25;
    double wobble = 1;  ///< The tremor of a hand: 0 keeps edges true.
};

/// Pixels to paint on, transparent at first. Copy one to paint another state of the same picture.
class Canvas {
public:
    /// Covers any area of the coordinates that brushes use, at `density` pixels to the unit.
    explicit Canvas(Area area = wholeScene, double density = 2);
    /// Has (0, 0) at its top left.
    Canvas(double width, double height, double density = 2);
    /// Has (0, 0) at its centre: for pieces that turn, and for things.
    static Canvas centred(double width, double height, double density = 2);

    View view;
    Random random;
    Grade grade;

    Area area() const { return area_; }
    double density() const { return density_; }
    /// A transparent canvas that lies exactly over this one.
    Canvas layer() const;
    /// A copy of an area; where it reaches beyond the canvas, the edge is repeated.
    Canvas cropped(Area area) const;

    /// Moves (0, 0) to `origin`, then scales and turns about it. A negative factor mirrors.
    Scope at(Point origin, double scale = 1, double turn = 0);
    Scope at(Point origin, Point scale, double turn = 0);
    Scope transformed(const Transform& transform);
    /// Keeps every brush inside the shape.
    Scope clipped(const Outline& shape, double soft = 0);
    /// Gives an object random numbers of its own, so that changing it changes nothing else.
    Scope seeded(int seed);
    /// Paints by other light for a while.
    Scope lit(Colour ambient, std::vector<Lamp> lamps);

    // What follows is for writing brushes.

    PixelBox pixels() const { return {0, 0, width_, height_}; }
    /// The pixels that brushes may touch at present.
    PixelBox clip() const { return clip_; }
    const Transform& toPixels() const { return toPixels_; }
    /// The centre of a pixel, in the present coordinates.
    Point pointAt(int x, int y) const { return fromPixels_({x + 0.5, y + 0.5}); }
    /// How much of each pixel a shape covers, when its edge is feathered by `soft` units each way.
    Field coverage(const Outline& shape, double soft = 0) const;
    /// Calls `visit(x, y, share)` for each pixel that the shape touches.
    void cover(const Outline& shape, double soft, auto&& visit) const {
        const Field shares = coverage(shape, soft);
        shares.box().within(clip_).forEach([&](int x, int y) {
            if (const double share = shares(x, y); share > 0.002) visit(x, y, share);
        });
    }

    /// Premultiplied ARGB, as Cairo keeps it.
    uint32_t& raw(int x, int y) { return data_[size_t(y) * width_ + x]; }
    const uint32_t& raw(int x, int y) const { return data_[size_t(y) * width_ + x]; }
    Paint pixel(int x, int y) const {
        const uint32_t bits = raw(x, y), alpha = bits >> 24;
        if (alpha == 255 || alpha == 0) return {rgb(bits), alpha ? 1.0 : 0.0};
        return {rgb(bits) * (255.0 / alpha), alpha / 255.0};
    }
    void setPixel(int x, int y, Paint paint) {
        const double full = saturate(paint.alpha) * 255;
        const auto level = [&](double share) { return uint32_t(int(saturate(share) * full + 0.5)); };
        const Colour c = paint.colour;
        raw(x, y) = level(1) << 24 | level(c.r) << 16 | level(c.g) << 8 | level(c.b);
    }
    /// Lays paint over a pixel.
    void blendPixel(int x, int y, Paint paint) {
        if (paint.alpha >= 0.999) return setPixel(x, y, paint);
        if (!(paint.alpha > 0.001)) return;
        const Paint under = pixel(x, y);
        const Colour over{saturate(paint.colour.r), saturate(paint.colour.g), saturate(paint.colour.b)};
        const double alpha = mix(under.alpha, 1, paint.alpha);
        setPixel(x, y, {mix(under.colour, over, paint.alpha / alpha), alpha});
    }
    /// What is painted at a point of the present coordinates, smoothly between pixels.
    Paint sample(Point point) const { return sampleAtPixel(toPixels_(point)); }
    Paint sampleAtPixel(Point position) const;
    /// A Cairo context with the present coordinates and clip.
    _cairo* cairo();

private:
    // Belongs to one set of pixels, so a copy starts without one.
    struct Context {
        Context() = default;
        Context(const Context&) {}
        Context& operator=(const Context&) { return handle.reset(), *this; }
        std::shared_ptr<_cairo> handle;
    };

    void setTransform(const Transform& transform);
    void setClip(PixelBox clip);

    Area area_;
    double density_;
    int width_, height_;
    std::vector<uint32_t> data_;
    Transform toPixels_, fromPixels_;
    PixelBox clip_;
    Context context_;
};

}  // namespace art
