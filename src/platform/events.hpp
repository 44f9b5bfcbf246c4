#pragma once

#include <string>

#include "platform/geometry.hpp"

namespace platform {

/// One phase of the one touch (finger or left mouse button) that the game follows at a time.
struct Touch {
    enum class Phase { began, moved, ended, cancelled };
    Phase phase = Phase::began;
    Point at;     ///< in canvas units
    Point start;  ///< where the touch began

    bool began() const { return phase == Phase::began; }
    bool moved() const { return phase == Phase::moved; }
    /// Ended or cancelled.
    bool over() const { return phase == Phase::ended || phase == Phase::cancelled; }
};

enum class Key { back, escape, enter, numPadEnter, backspace, other };

struct KeyEvent {
    Key key = Key::other;
    bool down = true;

    /// The back or escape key going down.
    bool goesBack() const { return down && (key == Key::back || key == Key::escape); }
};

struct WheelEvent {
    Point at;
    double scrollY = 0;  ///< notches; positive scrolls towards the end of a list
};

enum class Lifecycle { suspend, resume, exit };

struct UnhandledError {
    std::string message;
    std::string stackTrace;
};

}  // namespace platform
