/*
 * Builds buttons and switches out of display objects, with `actOnRelease` turning raw touches into
 * a pressed look and one action on release. The handlers hold copies of the handles they change,
 * so they do not depend on the control value that made them. A switch keeps its state in a shared
 * flag, on which all its copies agree, the one inside its own handler included.
 */
#include "platform/controls.hpp"

#include <algorithm>
#include <utility>

namespace platform {
namespace {

constexpr double labelMargin = 6;

constexpr Size switchSize{52, 31};
constexpr double knobRadius = 13;
// (52 - 31) / 2 = 10.5 to either side of the middle, which puts the knob's centre at the centre of
// the track's rounded end.
constexpr double knobTravel = (switchSize.width - switchSize.height) / 2;
constexpr Millis flipTime{120};

}  // namespace

void actOnRelease(const Handle& object, std::function<void(bool)> showPressed, Action onRelease) {
    object.onTouch([object, showPressed = std::move(showPressed), onRelease = std::move(onRelease),
                    held = false](const Touch& touch) mutable {
        if (touch.began()) {
            held = true;
            // Keeps the rest of the touch coming here when the finger strays off the object, so
            // that the pressed look can follow it.
            object.captureTouch();
        }
        // A touch that began elsewhere and slid onto the object is left to others.
        if (!held) return false;

        // Updated before `showPressed`, so that the last event of a touch takes the pressed look
        // away even when it ends inside.
        held = !touch.over();
        const Area bounds = object.bounds();
        const bool inside = bounds.contains(touch.at);
        showPressed(held && inside);
        // The start is checked too, since a touch whose end was never heard leaves `held` set.
        if (touch.phase == Touch::Phase::ended && inside && bounds.contains(touch.start) && object.shown())
            onRelease();
        return true;
    });
}

Button::Button(const Handle& parent, Area area, std::string_view label, const ButtonStyle& style,
               Action onRelease)
    : view_(parent.group(area.center)),
      face_(view_.roundedRect({Point{}, area.size}, style.cornerRadius, style.fill).setStroke(style.stroke)),
      label_(view_.text("", {}, {.font = style.font, .size = style.fontSize, .fill = style.labelColor})) {
    setLabel(label);
    const auto showPressed = [face = face_, label = label_, style](bool pressed) {
        face.setFill(pressed ? style.pressedFill : style.fill);
        if (style.pressedLabelColor) label.setFill(pressed ? *style.pressedLabelColor : style.labelColor);
    };
    actOnRelease(view_, showPressed, std::move(onRelease));
}

void Button::setLabel(std::string_view text) const {
    // A face 100 wide leaves 88 for the label, so a text 110 wide is scaled by 0.8. Shorter texts
    // get 1 again, which undoes the shrinking for an earlier, longer one.
    const double room = face_.size().width - 2 * labelMargin;
    const double width = label_.setText(text).size().width;
    label_.setScale(width > room && room > 0 ? room / width : 1);
}

Switch::Switch(const Handle& parent, Point at, bool on, std::function<void(bool)> onRelease)
    : view_(parent.group(at)), on_(std::make_shared<bool>(on)) {
    const Area track{Point{}, switchSize};
    view_.roundedRect(track, switchSize.height / 2, Color::grey(0.55));
    glow_ = view_.roundedRect(track, switchSize.height / 2, Color::rgb255(76, 190, 100));
    knob_ = view_.circle({}, knobRadius, {white, Color::grey(0.92)}).setStroke({black.withAlpha(0.15), 1});
    setOn(on);
    // The handler copies this switch, so it must be made after the glow and the knob, or its copy
    // would hold empty handles.
    actOnRelease(
        view_, [](bool) {},
        [self = *this, onRelease = std::move(onRelease)] {
            self.slide(!self.isOn(), flipTime);
            onRelease(self.isOn());
        });
}

bool Switch::isOn() const {
    return on_ && *on_;
}

void Switch::setOn(bool on) const {
    // A default-made switch has no state and no parts, so there is nothing to set.
    if (on_) slide(on, {});
}

void Switch::slide(bool on, Millis time) const {
    *on_ = on;
    // Tweens still under way are cancelled first, or a quick second flip would have two of them
    // moving the same part.
    const auto bring = [time](const Handle& part, const Pose& pose) {
        part.cancelTweens();
        if (time == Millis{0})
            part.set(pose);
        else
            part.to(pose, time, Ease::outQuad);
    };
    bring(knob_, {.x = on ? knobTravel : -knobTravel});
    bring(glow_, {.alpha = on ? 1 : 0});
}

}  // namespace platform
