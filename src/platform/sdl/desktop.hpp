#pragma once

#include "platform/curl_http.hpp"
#include "platform/render/renderer.hpp"
#include "platform/sdl/desktop_system.hpp"
#include "platform/sdl/speaker.hpp"
#include "platform/sdl/window.hpp"

namespace platform::sdl {

/// The platform in a real window.
class Desktop {
public:
    /// Throws `std::runtime_error` when there is no display or no assets folder.
    explicit Desktop(const Options& options);

    Runtime& runtime() { return runtime_; }
    Window& window() { return window_; }
    const render::Renderer& renderer() const { return renderer_; }
    /// One turn of the loop: sleeps until an event, a timer or a frame is due, and sees to it.
    void step();
    /// Draws what has changed, at once: by default as fast as the machine can.
    void drawFrame(render::Haste haste = render::Haste::now);
    /// Draws all of the frame anew, as after the window was uncovered.
    void drawWholeFrame();
    bool exitRequested() const { return system_.exitRequested(); }
    int framesDrawn() const { return framesDrawn_; }

private:
    using RealTime = std::chrono::steady_clock;

    Millis timeToSleep() const;
    void advanceClock();
    void handle(const SDL_Event& event);
    void handle(const SDL_WindowEvent& event);
    void fitToWindow();
    void setSuspended(bool suspended);

    DesktopSystem system_;
    render::Renderer renderer_;
    Window window_;
    SoundMixer mixer_{system_};
    /// Opened after the first frame, which it would hold up.
    std::optional<Speaker> speaker_;
    CurlHttp http_;
    Runtime runtime_;

    /// The real time that the game's clock has been brought up to.
    RealTime::time_point clockTime_ = RealTime::now();
    RealTime::time_point nextFrame_;
    /// When what was drawn in passing has rested long enough to be drawn exactly.
    std::optional<RealTime::time_point> settleAt_;
    bool suspended_ = false;
    int framesDrawn_ = 0;
};

}  // namespace platform::sdl
