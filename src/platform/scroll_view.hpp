#pragma once

#include <memory>

#include "platform/handle.hpp"

namespace platform {

class Runtime;

enum class Axis { horizontal, vertical };

struct ScrollOptions {
    Axis axis = Axis::vertical;
    double length = 0;       ///< of the content, along the axis
    double startMargin = 0;  ///< room before the content: its offset at rest
    double endMargin = 0;
    double wheelStep = 60;  ///< units a notch; 0 leaves the wheel to the owner
};

/// A window onto longer content, moved by dragging, flinging and the wheel. What is in it gets its
/// touches as usual, until a touch turns into a drag: that cancels it, and is never a tap.
class ScrollView {
public:
    ScrollView() = default;
    ScrollView(Runtime& runtime, const Handle& parent, Area area, const ScrollOptions& options);

    /// The group that holds it, placed at the area's centre.
    Handle view() const;
    /// Make the content in here. At offset 0, its origin is the area's top left corner.
    Handle content() const;

    double length() const;
    /// Scrolls back if the content no longer reaches that far.
    void setLength(double length) const;

    /// Where the content's origin is along the axis: `startMargin` at first, less as it is scrolled.
    double offset() const;
    /// At once, and not held to the limits.
    void setOffset(double offset) const;

private:
    class Scroller;
    std::shared_ptr<Scroller> scroller_;
};

}  // namespace platform
