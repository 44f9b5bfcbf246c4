#pragma once

#include "paint/canvas.hpp"

namespace art {

/// An area of a painting with its grade applied: a hand's wobble, gouache-like flattening, bloom, paper
/// grain and vignette. A pixel depends only on its position and near neighbours, so areas fit together.
Canvas finished(const Canvas& painting, Area area);
inline Canvas finished(const Canvas& painting) {
    return finished(painting, painting.area());
}

}  // namespace art
