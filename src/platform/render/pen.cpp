/*
 * Lets Cairo draw straight into a pixel buffer's own memory, without a copy. The constructor wraps
 * the buffer in a surface and sets the matrix that leads from the caller's space to pixels. The
 * other methods only set a source or extend the path, and the caller then paints, fills or
 * strokes.
 */
#include "platform/render/pen.hpp"

#include <algorithm>
#include <numbers>

namespace platform::render {

Surface surfaceOver(const Pixels& pixels) {
    auto* bytes = reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(pixels.row(0)));
    return Surface(cairo_image_surface_create_for_data(bytes, CAIRO_FORMAT_ARGB32, pixels.width(),
                                                       pixels.height(), pixels.stride()));
}

// The context holds its own reference to the surface, so the temporary may go at once; the pixels
// are not owned and must outlive the pen.
Pen::Pen(Pixels& pixels, const Transform& toPixels) : cairo_(cairo_create(surfaceOver(pixels).get())) {
    const cairo_matrix_t matrix{toPixels.a, toPixels.b, toPixels.c, toPixels.d, toPixels.tx, toPixels.ty};
    cairo_set_matrix(*this, &matrix);
}

void Pen::use(const Fill& fill, const Area& box) const {
    const auto [top, bottom] = fill;
    if (top == bottom) return cairo_set_source_rgba(*this, top.red, top.green, top.blue, top.alpha);

    // The context takes its own reference to the pattern when it becomes the source.
    const Owned<cairo_pattern_t, cairo_pattern_destroy> gradient(
        cairo_pattern_create_linear(0, box.top(), 0, box.bottom()));
    cairo_pattern_add_color_stop_rgba(gradient.get(), 0, top.red, top.green, top.blue, top.alpha);
    cairo_pattern_add_color_stop_rgba(gradient.get(), 1, bottom.red, bottom.green, bottom.blue, bottom.alpha);
    cairo_set_source(*this, gradient.get());
}

void Pen::addRoundedRect(const Area& box, double cornerRadius) const {
    // At most half the shorter side: a 30 by 10 box asked for 8 gets 5.
    const double radius = std::min({cornerRadius, box.size.width / 2, box.size.height / 2});
    if (radius <= 0) return cairo_rectangle(*this, box.left(), box.top(), box.size.width, box.size.height);

    constexpr double quarter = std::numbers::pi / 2;
    // Otherwise a line would join any current point to the first arc.
    cairo_new_sub_path(*this);
    cairo_arc(*this, box.right() - radius, box.bottom() - radius, radius, 0, quarter);
    cairo_arc(*this, box.left() + radius, box.bottom() - radius, radius, quarter, 2 * quarter);
    cairo_arc(*this, box.left() + radius, box.top() + radius, radius, 2 * quarter, 3 * quarter);
    cairo_arc(*this, box.right() - radius, box.top() + radius, radius, 3 * quarter, 4 * quarter);
    cairo_close_path(*this);
}

}  // namespace platform::render
