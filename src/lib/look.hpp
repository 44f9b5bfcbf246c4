#pragma once

#include "lib/platform_names.hpp"
#include "platform/controls.hpp"
#include "tables/text.hpp"

/// The colours, type and small pieces that the HUD, the screens and the scenes have in common.
namespace dv::look {

inline constexpr std::string_view georgia = "Georgia";

inline constexpr Color gold = Color::rgb255(224, 202, 118);
inline constexpr Color blue = Color::rgb255(72, 155, 224);
inline constexpr platform::Fill silverGradient{platform::white, Color::grey(0.8)};
inline constexpr platform::Fill goldGradient{Color::rgb255(246, 243, 237), Color::rgb255(177, 128, 37)};

/// Body text, in centred lines.
constexpr TextStyle bodyText(double size, double width, Color color) {
    return {.font = georgia, .size = size, .width = width, .fill = color};
}
constexpr TextStyle goldText(double size, double width = 0) {
    return bodyText(size, width, gold);
}
constexpr TextStyle whiteText(double size, double width = 0) {
    return bodyText(size, width, platform::white);
}

/// Golden lines that begin on the side where the player's language does.
TextStyle letterText(const Game& game, double size, double width);
/// A dialog's heading.
TextStyle heading(const Game& game, double size, double width);
/// The embossed title of a screen.
TextStyle screenTitle(const Game& game, double size = 50);
/// The large golden letters of Start and Continue.
TextStyle textButton(const Game& game, double size = 60);

constexpr platform::ButtonStyle button(Color fill, Color pressed, double fontSize, double borderOpacity) {
    return {.cornerRadius = 3,
            .fill = fill,
            .pressedFill = pressed,
            .stroke = {platform::white.withAlpha(borderOpacity), 2},
            .fontSize = fontSize};
}
/// The primary button.
constexpr platform::ButtonStyle blueButton(double fontSize, double borderOpacity = 0.6) {
    return button(blue.withAlpha(0.8), blue, fontSize, borderOpacity);
}
constexpr platform::ButtonStyle greyButton(double fontSize, double borderOpacity = 0.6) {
    return button(Color::grey(0.3, 0.8), Color::grey(0.3), fontSize, borderOpacity);
}
constexpr platform::ButtonStyle darkButton(double fontSize, double borderOpacity = 0.6) {
    return button(Color::grey(0, 0.4), Color::grey(0, 0.55), fontSize, borderOpacity);
}

/// Darkens the whole canvas and keeps touches from what lies below.
Handle backdrop(const Handle& parent, double opacity);

/// A translation to lay over a picture with English writing. It starts hidden.
Handle translatedTextPanel(Game& game, const Handle& parent, Text key, double height = 445);

/// The story's golden Continue. It waits just below the screen until it is told to rise.
class RisingContinue {
public:
    RisingContinue() = default;
    RisingContinue(Game& game, const Handle& parent, double x);

    /// Takes the touches.
    Handle view() const { return view_; }
    Task rise() const;
    /// For a resize: puts it where it comes to rest.
    void settle() const;

private:
    double restingY() const;

    Game* game_ = nullptr;
    Handle view_;
};

}  // namespace dv::look
