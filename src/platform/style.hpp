#pragma once

#include <optional>
#include <string_view>

namespace platform {

/// Components from 0 to 1, not premultiplied.
struct Color {
    double red = 0, green = 0, blue = 0, alpha = 1;

    static constexpr Color grey(double level, double opacity = 1) { return {level, level, level, opacity}; }
    static constexpr Color rgb255(int r, int g, int b, double opacity = 1) {
        return {r / 255.0, g / 255.0, b / 255.0, opacity};
    }
    constexpr Color withAlpha(double opacity) const { return {red, green, blue, opacity}; }
    constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color black = Color::grey(0);
inline constexpr Color white = Color::grey(1);
inline constexpr Color transparent = Color::grey(0, 0);

/// One colour, or a gradient from top to bottom.
struct Fill {
    Color top = white;
    Color bottom = white;

    constexpr Fill() = default;
    constexpr Fill(Color flat) : top(flat), bottom(flat) {}  // NOLINT(google-explicit-constructor)
    constexpr Fill(Color from, Color to) : top(from), bottom(to) {}
    constexpr bool operator==(const Fill&) const = default;
};

/// A border, centred on the outline.
struct Stroke {
    Color color = white;
    double width = 0;
    constexpr bool operator==(const Stroke&) const = default;
};

inline constexpr std::string_view systemFont = "system";
inline constexpr std::string_view systemFontBold = "system bold";

/// From one line of text to the next, in ems, whatever the font.
inline constexpr double lineHeight = 1.16;

enum class Align { left, center, right };

/// Copies of a text just above (highlight) and just below (shadow) it.
struct Emboss {
    Color highlight = black;
    Color shadow = black;
    constexpr bool operator==(const Emboss&) const = default;
};

struct TextStyle {
    std::string_view font = systemFont;  ///< must outlive the text, as a literal does
    double size = 16;
    double width = 0;  ///< of the box that lines wrap and align in; 0 fits the box to the text
    Align align = Align::center;
    Fill fill = white;
    std::optional<Emboss> emboss = std::nullopt;
    constexpr bool operator==(const TextStyle&) const = default;
};

}  // namespace platform
