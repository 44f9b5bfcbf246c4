#pragma once

#include "lib/platform_names.hpp"

namespace dv {

/// A pale speech bubble that fades in and then nudges towards what its arrow points at. It starts hidden.
class TooltipBubble {
public:
    /// Where the arrow sits: below the box at either end, pointing down, or on its left side, pointing left.
    enum class Arrow { bottomLeft, bottomRight, left };

    TooltipBubble() = default;
    TooltipBubble(const Handle& parent, Point boxCenter, Arrow arrow, std::string_view text);

    /// The group that fades and nudges.
    Handle view() const { return view_; }
    /// Box, arrow and text, placed by the box's centre.
    Handle body() const { return body_; }
    void setText(std::string_view text) const { text_.setText(text); }

    /// Finishes when the bubble has arrived.
    Task show() const;
    bool hasArrived() const { return view_.alpha() == 1 && view_.position() == nudge_; }
    void hide() const { view_.cancelTweens().hide(); }

private:
    Handle view_;
    Handle body_;
    Handle text_;
    Point nudge_;
};

}  // namespace dv
