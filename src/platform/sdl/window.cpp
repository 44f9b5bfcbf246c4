#include "platform/sdl/window.hpp"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace platform::sdl {
namespace {

constexpr int usualRefreshRate = 60;
constexpr int highestRefreshRate = 120;
constexpr int leastWidth = 320;
constexpr int leastHeight = 200;
/// Copying fewer pixels than these to the window is quicker than waking other threads for it.
constexpr std::int64_t copiedOnOneThread = 300'000;

[[noreturn]] void failForWantOfDisplay() {
    throw std::runtime_error(std::string("there is no display to open a window on (") + SDL_GetError() + ")");
}

/// The canvas's own size, or as much of it as the display has room for.
Size firstSize(Size canvas) {
    SDL_Rect room{};
    if (SDL_GetDisplayUsableBounds(0, &room) != 0) return canvas;
    const double scale = std::min(1.0, room.w / canvas.width);
    // A low display keeps its width, and so starts the game in its wide layout.
    return {canvas.width * scale, std::min<double>(canvas.height * scale, room.h)};
}

}  // namespace

Window::Library::Library(const Options& options) {
    // Left to itself, SDL would settle for a driver that shows nothing. The environment still overrides this.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "wayland,x11" : "x11");
    SDL_SetHint(SDL_HINT_APP_NAME, options.title.c_str());
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) failForWantOfDisplay();
    // X takes finished pixels through shared memory, faster than an OpenGL that may be emulated.
    if (std::string_view(SDL_GetCurrentVideoDriver()) == "x11")
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
}

Window::Window(const Options& options) : options_(options), library_(options) {
    const auto [width, height] = firstSize(options.canvas);
    window_.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   static_cast<int>(width), static_cast<int>(height),
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window_ || !SDL_GetWindowSurface(window_.get())) failForWantOfDisplay();
    SDL_SetWindowMinimumSize(window_.get(), leastWidth, leastHeight);
    findFramePeriod();
}

render::Viewport Window::viewport() const {
    const SDL_Surface* surface = SDL_GetWindowSurface(window_.get());
    return {options_.canvas, surface ? surface->w : 1, surface ? surface->h : 1, options_.widestShape};
}

Point Window::toPixels(int x, int y) const {
    int width = 1;
    SDL_GetWindowSize(window_.get(), &width, nullptr);
    return Point{x, y} * (static_cast<double>(viewport().window.width()) / width);
}

void Window::findFramePeriod() {
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window_.get()), &mode);
    framePeriod_ = std::chrono::microseconds(std::chrono::seconds(1)) /
                   std::clamp(mode.refresh_rate, usualRefreshRate, highestRefreshRate);
}

void Window::resize(int width, int height) const {
    SDL_SetWindowSize(window_.get(), width, height);
}

void Window::setIcon(const render::Pixels& icon) const {
    const Owned<SDL_Surface, SDL_FreeSurface> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(icon.row(0)), icon.width(),
                                           icon.height(), 32, icon.stride(), SDL_PIXELFORMAT_ARGB8888));
    SDL_SetWindowIcon(window_.get(), surface.get());
}

std::uint32_t* Window::lendPixels() {
    SDL_Surface* surface = SDL_GetWindowSurface(window_.get());
    const bool same = surface && (surface->format->format == SDL_PIXELFORMAT_RGB888 ||
                                  surface->format->format == SDL_PIXELFORMAT_ARGB8888);
    lent_ = same && surface->pitch == surface->w * 4 ? static_cast<std::uint32_t*>(surface->pixels) : nullptr;
    SDL_GetWindowSize(window_.get(), &lentFor_.x, &lentFor_.y);
    return lent_;
}

void Window::present(const render::Pixels& frame, const std::vector<render::Rect>& changed) const {
    if (changed.empty()) return;
    if (lent_ && frame.row(0) == lent_) {
        // Asking for the surface of a window whose size has changed would free the pixels that the frame
        // lies in; the frame is made whole again once the change has been heard of.
        SDL_Point size{};
        SDL_GetWindowSize(window_.get(), &size.x, &size.y);
        if (size.x != lentFor_.x || size.y != lentFor_.y) return;
    }
    SDL_Surface* surface = SDL_GetWindowSurface(window_.get());
    if (!surface) return;

    std::vector<render::Rect> rects;
    std::vector<SDL_Rect> copied;
    for (const render::Rect& wanted : changed) {
        // The window may have been resized since the frame was made.
        const render::Rect rect = wanted & render::Rect{0, 0, surface->w, surface->h} & frame.rect();
        if (rect.empty()) continue;
        rects.push_back(rect);
        copied.push_back({rect.left, rect.top, rect.width(), rect.height()});
    }
    // The frame's pixels are those of a window of 32-bit pixels as they stand, whatever they say of alpha.
    const auto format = surface->format->format;
    const bool same = format == SDL_PIXELFORMAT_RGB888 || format == SDL_PIXELFORMAT_ARGB8888;
    const auto copy = [&](const render::Rect& rect) {
        auto* target = static_cast<Uint8*>(surface->pixels) + std::ptrdiff_t{rect.top} * surface->pitch +
                       std::ptrdiff_t{rect.left} * surface->format->BytesPerPixel;
        if (!same) {
            SDL_ConvertPixels(rect.width(), rect.height(), SDL_PIXELFORMAT_RGB888,
                              frame.row(rect.top) + rect.left, frame.stride(), format, target,
                              surface->pitch);
            return;
        }
        for (int y = rect.top; y < rect.bottom; ++y, target += surface->pitch)
            std::memcpy(target, frame.row(y) + rect.left, static_cast<std::size_t>(rect.width()) * 4);
    };
    std::int64_t pixels = 0;
    for (const render::Rect& rect : rects) pixels += rect.pixelCount();
    if (surface->pixels == frame.row(0)) {
        // Made in place.
    } else if (pixels < copiedOnOneThread) {
        for (const render::Rect& rect : rects) copy(rect);
    } else {
        render::inBands(render::Rect{0, 0, surface->w, surface->h} & frame.rect(),
                        [&](const render::Rect& band) {
                            for (const render::Rect& rect : rects)
                                if (const render::Rect part = rect & band; !part.empty()) copy(part);
                        });
    }
    SDL_UpdateWindowSurfaceRects(window_.get(), copied.data(), static_cast<int>(copied.size()));
}

}  // namespace platform::sdl
