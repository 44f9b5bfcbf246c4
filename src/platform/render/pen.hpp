#pragma once

#include <cairo.h>

#include "platform/owned.hpp"
#include "platform/render/pixels.hpp"
#include "platform/style.hpp"

namespace platform::render {

using Surface = Owned<cairo_surface_t, cairo_surface_destroy>;

/// Shares the pixels' memory.
Surface surfaceOver(const Pixels& pixels);

/// A Cairo context that draws on pixels.
class Pen {
public:
    explicit Pen(Pixels& pixels, const Transform& toPixels = {});

    operator cairo_t*() const { return cairo_.get(); }  // NOLINT(google-explicit-constructor)

    /// A gradient runs over the height of `box`.
    void use(const Fill& fill, const Area& box = {}) const;
    void addRoundedRect(const Area& box, double cornerRadius) const;

private:
    Owned<cairo_t, cairo_destroy> cairo_;
};

}  // namespace platform::render
