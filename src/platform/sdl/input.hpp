#pragma once

#include "platform/sdl/window.hpp"

namespace platform::sdl {

/// Passes on an event of the pointer or the keyboard. SDL reports the first finger as the left button.
void sendInput(const SDL_Event& event, const Window& window, Runtime& runtime);

}  // namespace platform::sdl
