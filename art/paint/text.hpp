// Writing, for things that have writing on them.
#pragma once

#include <string>

#include "paint/canvas.hpp"

namespace art {

struct Lettering {
    enum Align { left, centre, right };

    std::string font =
        "Noto Serif";  ///< A Pango description without a size, such as "Noto Serif Bold Italic".
    double size = 24;
    Align align = centre;
    double width = 0;  ///< Lines wrap at this width, unless it is 0.
    double letterSpacing = 0;
    double lineSpacing = 1;
};

/// The letters as one shape, for any brush that fills. The block of text is centred on `at` from top to
/// bottom, and has its left edge, centre or right edge there.
Outline textShape(const std::string& words, Point at, const Lettering& lettering);
void text(Canvas& c, const std::string& words, Point at, const Lettering& lettering, Colour colour,
          double alpha = 1);

/// One of the game's own texts, so that a picture never disagrees with it.
std::string englishText(const std::string& key);

}  // namespace art
