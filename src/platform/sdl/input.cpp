/*
 * Turns SDL events into the game's touches, wheel turns, keys and text. Mouse positions go from
 * window coordinates to pixels and then to the canvas, and the left button plays the part of a
 * finger.
 */
#include "platform/sdl/input.hpp"

namespace platform::sdl {
namespace {

Key keyOf(SDL_Keycode code) {
    switch (code) {
        case SDLK_AC_BACK: return Key::back;
        case SDLK_ESCAPE: return Key::escape;
        case SDLK_RETURN: return Key::enter;
        case SDLK_KP_ENTER: return Key::numPadEnter;
        case SDLK_BACKSPACE: return Key::backspace;
        default: return Key::other;
    }
}

Point onCanvas(const Window& window, int x, int y) {
    // `toWindow` leads from canvas to pixels, hence the inverse.
    return window.viewport().toWindow.inverse()(window.toPixels(x, y));
}

void sendButton(const SDL_MouseButtonEvent& button, const Window& window, Display& display) {
    if (button.button != SDL_BUTTON_LEFT) return;
    const Point at = onCanvas(window, button.x, button.y);
    // A release is sent wherever it happens, so a touch that leaves the screen still ends; only a
    // press must lie within it.
    if (button.state == SDL_RELEASED)
        display.touch(Touch::Phase::ended, at);
    else if (window.viewport().screen.area().contains(window.toPixels(button.x, button.y)))
        display.touch(Touch::Phase::began, at);
}

void sendKey(const SDL_KeyboardEvent& event, Runtime& runtime) {
    const Key key = keyOf(event.keysym.sym);
    // Holding a key down sends one press, except that backspace goes on deleting.
    if (!event.repeat || key == Key::backspace) runtime.sendKey({key, event.state == SDL_PRESSED});
}

}  // namespace

void sendInput(const SDL_Event& event, const Window& window, Runtime& runtime) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: sendButton(event.button, window, runtime.display); break;
        case SDL_MOUSEMOTION:
            runtime.display.touch(Touch::Phase::moved, onCanvas(window, event.motion.x, event.motion.y));
            break;
        case SDL_MOUSEWHEEL:
            // SDL counts turns away from the user as positive. Negated, a notch towards the user
            // is 1, which lowers a scroll view's offset by one `wheelStep`.
            runtime.sendWheel(
                {onCanvas(window, event.wheel.mouseX, event.wheel.mouseY), -event.wheel.preciseY});
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: sendKey(event.key, runtime); break;
        case SDL_TEXTINPUT: runtime.textInput.emit(event.text.text); break;
        default: break;
    }
}

}  // namespace platform::sdl
