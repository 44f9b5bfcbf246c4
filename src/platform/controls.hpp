#pragma once

// Ready-made controls. Each is a light value over the display objects that it makes in `parent`, and
// lives as long as they do.

#include <functional>
#include <string>

#include "platform/handle.hpp"

namespace platform {

/// Makes an object act like a button: `showPressed` follows the finger on and off it, and `onRelease`
/// runs when a touch that began on it ends on it.
void actOnRelease(const Handle& object, std::function<void(bool)> showPressed, Action onRelease);

struct ButtonStyle {
    double cornerRadius = 3;
    Color fill = Color::grey(0.3);
    Color pressedFill = Color::grey(0.4);
    Stroke stroke = {};
    std::string_view font = systemFont;
    double fontSize = 16;
    Color labelColor = white;
    std::optional<Color> pressedLabelColor = std::nullopt;
};

/// Acts when a touch that began on it is released on it.
class Button {
public:
    Button() = default;
    Button(const Handle& parent, Area area, std::string_view label, const ButtonStyle& style,
           Action onRelease);

    /// The group that holds it, placed at the area's centre.
    Handle view() const { return view_; }
    Handle label() const { return label_; }
    /// A label too long for the button is shrunk to fit.
    void setLabel(std::string_view text) const;

private:
    Handle view_;
    Handle face_;
    Handle label_;
};

/// An on/off switch that flips, and reports its new state, on release.
class Switch {
public:
    Switch() = default;
    Switch(const Handle& parent, Point at, bool on, std::function<void(bool)> onRelease);

    Handle view() const { return view_; }
    bool isOn() const;
    /// Without a report.
    void setOn(bool on) const;

private:
    void slide(bool on, Millis time) const;

    Handle view_;
    Handle glow_;
    Handle knob_;
    std::shared_ptr<bool> on_;
};

}  // namespace platform
