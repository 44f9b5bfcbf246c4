/*
 * Keeps a picture as 32-bit pixels with colour multiplied by alpha, and turns outlines into shares
 * of those pixels. Cairo draws straight into the same memory, through a context made when first
 * asked for and dropped whenever the transform or clip changes. Temporary changes return a Scope
 * that puts back the state it found, so nested scopes must end in reverse order and before the
 * canvas goes.
 */
#include "paint/canvas.hpp"

#include <cairo.h>

#include <utility>

namespace art {
namespace {

using Cairo = std::shared_ptr<cairo_t>;

Cairo contextOn(void* data, cairo_format_t format, int width, int height, int stride) {
    cairo_surface_t* surface =
        cairo_image_surface_create_for_data(static_cast<unsigned char*>(data), format, width, height, stride);
    Cairo context(cairo_create(surface), cairo_destroy);
    // The context holds its own reference, so the surface lives as long as the context does. The
    // pixel memory stays the caller's and must outlast both.
    cairo_surface_destroy(surface);
    return context;
}

PixelBox boxAround(const Outline& shape) {
    const Area area = bounds(shape);
    // Clamped first, because converting a double beyond the range of int is undefined.
    const auto pixel = [](double position) { return floorToInt(std::clamp(position, -1e6, 1e6)); };
    // Right and bottom are exclusive: an edge at 7.3 gives 8, so pixel 7 is included.
    return {pixel(area.left()), pixel(area.top()), pixel(area.right()) + 1, pixel(area.bottom()) + 1};
}

Field rasterise(const Outline& shape, PixelBox box) {
    Field field(box);
    if (box.empty()) return field;
    // Cairo may pad its rows, so the mask is indexed by stride, not by width.
    const int stride = cairo_format_stride_for_width(CAIRO_FORMAT_A8, box.width());
    std::vector<uint8_t> mask(size_t(stride) * box.height());
    const Cairo context = contextOn(mask.data(), CAIRO_FORMAT_A8, box.width(), box.height(), stride);
    for (const Point point : shape) cairo_line_to(context.get(), point.x - box.left, point.y - box.top);
    cairo_fill(context.get());
    box.forEach([&](int x, int y) {
        field(x, y) = mask[size_t(y - box.top) * stride + x - box.left] * (1 / 255.0f);
    });
    return field;
}

// Mixes two premultiplied pixels, two channels at a time.
uint32_t mixPixels(uint32_t a, uint32_t b, double t) {
    constexpr uint32_t lanes = 0x00ff00ff, half = 0x00800080;
    // The weights add up to 256 and `t` must lie from 0 to 1. A lane then reaches at most 255 *
    // 256 + 128 = 65408, which fits in 16 bits and cannot spill into the next channel.
    const uint32_t toB = uint32_t(int(t * 256 + 0.5)), toA = 256 - toB;
    const uint32_t low = ((a & lanes) * toA + (b & lanes) * toB + half) >> 8;
    const uint32_t high = (a >> 8 & lanes) * toA + (b >> 8 & lanes) * toB + half;
    return (low & lanes) | (high & ~lanes);
}

}  // namespace

// Even a tiny area gets one pixel each way, so the sampling code always has a pixel to read.
Canvas::Canvas(Area area, double density)
    : area_(area),
      density_(density),
      width_(std::max(1, int(std::lround(area.width * density)))),
      height_(std::max(1, int(std::lround(area.height * density)))),
      data_(size_t(width_) * height_),
      clip_(pixels()) {
    // Puts the area's corner at pixel 0, 0: with density 2, a left edge at -50 gives an origin of
    // 100.
    setTransform({area.at(0, 0) * -density, {density, 0}, {0, density}});
}

Canvas::Canvas(double width, double height, double density)
    : Canvas(Area::between({0, 0}, {width, height}), density) {}

Canvas Canvas::centred(double width, double height, double density) {
    return Canvas(Area{0, 0, width, height}, density);
}

Canvas Canvas::layer() const {
    // Copying first keeps the size, transform, clip and view, so a layer lines up with its source.
    Canvas blank = *this;
    std::ranges::fill(blank.data_, 0);
    return blank;
}

Canvas Canvas::cropped(Area area) const {
    Canvas part(area, density_);
    part.view = view;
    part.grade = grade;
    const Point corner = (area.at(0, 0) - area_.at(0, 0)) * density_;
    const int left = int(std::lround(corner.x)), top = int(std::lround(corner.y));
    part.pixels().forEach([&](int x, int y) {
        // Where the area reaches past this canvas, the nearest edge pixel is repeated.
        part.raw(x, y) = raw(std::clamp(x + left, 0, width_ - 1), std::clamp(y + top, 0, height_ - 1));
    });
    return part;
}

Scope Canvas::at(Point origin, double scale, double turn) {
    return at(origin, Point{scale, scale}, turn);
}

Scope Canvas::at(Point origin, Point scale, double turn) {
    return transformed({origin, polar(turn, scale.x), perpendicular(polar(turn, scale.y))});
}

Scope Canvas::transformed(const Transform& transform) {
    const Transform before = toPixels_;
    // Composed with the current transform, so a nested placement is measured in the units of the
    // one around it.
    setTransform(before * transform);
    return Scope([this, before] { setTransform(before); });
}

// Brushes only keep to the shape's box; what they paint outside the shape itself is put back afterwards.
Scope Canvas::clipped(const Outline& shape, double soft) {
    Field shares = coverage(shape, soft);
    const PixelBox before = clip_, box = shares.box().within(clip_);
    std::vector<uint32_t> kept;
    // Saved in the order in which the scope's end walks the same box, so the two must stay in
    // step.
    box.forEach([&](int x, int y) { kept.push_back(raw(x, y)); });
    setClip(box);
    return Scope([this, before, box, shares = std::move(shares), kept = std::move(kept)] {
        auto old = kept.begin();
        // A share of 0 brings back the old pixel, 1 keeps the new one, and a soft edge mixes them.
        box.forEach([&](int x, int y) { raw(x, y) = mixPixels(*old++, raw(x, y), saturate(shares(x, y))); });
        setClip(before);
    });
}

Scope Canvas::seeded(int seed) {
    // The old generator returns afterwards, so draws made inside do not alter what is painted
    // later.
    return Scope([this, before = std::exchange(random, Random(seed))] { random = before; });
}

Scope Canvas::lit(Colour ambient, std::vector<Lamp> lamps) {
    // The whole view is saved, so any other change made to it inside the scope is undone too.
    const View before = view;
    view.ambient = ambient;
    view.lamps = std::move(lamps);
    return Scope([this, before] { view = before; });
}

Field Canvas::coverage(const Outline& shape, double soft) const {
    if (shape.empty()) return Field({});
    const Outline inPixels = art::transformed(shape, toPixels_);
    const int radius = int(soft * toPixels_.scale() / 2 + 0.25), spread = 2 * radius;
    // The clip is widened by the blur's spread, since parts of the shape just outside it still
    // feather into it. At scale 1, a `soft` of 22 gives a radius of 11 and a spread of 22.
    Field shares = rasterise(inPixels, boxAround(inPixels).grown(spread + 1).within(clip_.grown(spread)));
    shares.blur(radius);
    return shares;
}

Paint Canvas::sampleAtPixel(Point position) const {
    // Pixel centres lie at halves, so 3.5 reads pixel 3 unmixed. Positions off the canvas read its
    // edge.
    const double x = std::clamp(position.x - 0.5, 0.0, width_ - 1.0);
    const double y = std::clamp(position.y - 0.5, 0.0, height_ - 1.0);
    const int left = int(x), top = int(y);
    const int right = std::min(left + 1, width_ - 1), bottom = std::min(top + 1, height_ - 1);
    const uint32_t bits = mixPixels(mixPixels(raw(left, top), raw(right, top), x - left),
                                    mixPixels(raw(left, bottom), raw(right, bottom), x - left), y - top);
    const uint32_t alpha = bits >> 24;
    // Mixing is done on multiplied colours, so the result is divided by its alpha, unless that is
    // 0.
    return alpha ? Paint{rgb(bits) * (255.0 / alpha), alpha / 255.0} : Paint{black, 0};
}

cairo_t* Canvas::cairo() {
    if (!context_.handle) {
        context_.handle = contextOn(data_.data(), CAIRO_FORMAT_ARGB32, width_, height_, width_ * 4);
        cairo_t* context = context_.handle.get();
        // The clip is in pixels, so it must be set before the matrix, which would otherwise
        // transform it.
        cairo_rectangle(context, clip_.left, clip_.top, clip_.width(), clip_.height());
        cairo_clip(context);
        const auto& [origin, xAxis, yAxis] = toPixels_;
        const cairo_matrix_t matrix{xAxis.x, xAxis.y, yAxis.x, yAxis.y, origin.x, origin.y};
        cairo_set_matrix(context, &matrix);
        cairo_set_line_cap(context, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(context, CAIRO_LINE_JOIN_ROUND);
    }
    return context_.handle.get();
}

void Canvas::setTransform(const Transform& transform) {
    toPixels_ = transform;
    fromPixels_ = transform.inverse();
    // The context took its matrix when it was made; dropping it makes cairo() build one with the
    // new transform.
    context_.handle.reset();
}

void Canvas::setClip(PixelBox clip) {
    clip_ = clip;
    context_.handle.reset();
}

}  // namespace art
