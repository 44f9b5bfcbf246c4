#pragma once

#include <SDL.h>

#include <chrono>
#include <vector>

#include "platform/owned.hpp"
#include "platform/render/viewport.hpp"
#include "platform/sdl/run.hpp"

namespace platform::sdl {

/// SDL itself, and the game's one window.
class Window {
public:
    /// Throws `std::runtime_error` when there is no display.
    explicit Window(const Options& options);

    render::Viewport viewport() const;
    /// A pointer position in the window's pixels, which a dense display has more of than it has positions.
    Point toPixels(int x, int y) const;
    /// How long a frame of the display that shows the window lasts, as last found: asking takes long.
    std::chrono::microseconds framePeriod() const { return framePeriod_; }
    /// Finds that anew, for when the window has moved, perhaps to another display, or a display changed.
    void findFramePeriod();
    /// Asks for a new size in pixels, as a player dragging its edge would; the loop takes the change.
    void resize(int width, int height) const;

    void setIcon(const render::Pixels& icon) const;
    /// The window's own pixels, where the frame can be made to spare a copy; null where their format is
    /// not the frame's. They last until the window's size changes.
    std::uint32_t* lendPixels();
    void present(const render::Pixels& frame, const std::vector<render::Rect>& changed) const;

private:
    struct Library {
        explicit Library(const Options& options);
        Library(const Library&) = delete;
        Library& operator=(const Library&) = delete;
        ~Library() { SDL_Quit(); }
    };

    Options options_;
    Library library_;
    Owned<SDL_Window, SDL_DestroyWindow> window_;
    std::uint32_t* lent_ = nullptr;
    /// The window's size when its pixels were lent.
    SDL_Point lentFor_{};
    std::chrono::microseconds framePeriod_{};
};

}  // namespace platform::sdl
