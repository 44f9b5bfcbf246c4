#pragma once

#include "platform/handle.hpp"

namespace dv {

// The platform's everyday vocabulary, which the game uses without a prefix.
using namespace std::chrono_literals;
using platform::Action;
using platform::Area;
using platform::Color;
using platform::Ease;
using platform::Handle;
using platform::Millis;
using platform::Pace;
using platform::Point;
using platform::Scope;
using platform::Script;
using platform::Size;
using platform::Task;
using platform::TextStyle;
using platform::Touch;

class Game;

}  // namespace dv
