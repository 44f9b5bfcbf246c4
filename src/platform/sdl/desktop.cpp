#include "platform/sdl/desktop.hpp"

#include <malloc.h>

#include <algorithm>
#include <random>
#include <stdexcept>
#include <utility>

#include "platform/sdl/input.hpp"

namespace platform::sdl {
namespace {

/// A signal that another thread takes does not wake this one.
constexpr Millis longestSleep{1000};
/// Blocks of this size go back to the system when freed, so pictures that come and go leave no holes.
constexpr int largeBlock = 512 * 1024;
/// Pictures are decoded on several threads; more pools than these would each keep memory of their own.
constexpr int mostMemoryPools = 2;

std::string requireAssets(const std::string& folderName) {
    if (auto assets = findAssets(folderName)) return *assets;
    throw std::runtime_error("its assets folder is neither beside it nor in ../share/" + folderName);
}

}  // namespace

// The renderer comes before the window, so that fonts are being looked for while that opens.
Desktop::Desktop(const Options& options)
    : system_(options.folderName, requireAssets(options.folderName)),
      renderer_(std::make_shared<PictureIndex>(system_.folder(Folder::resource)),
                {options.canvas, 1, 1, options.widestShape},
                [this](const std::string& path) { system_.print("Missing picture: " + path); }),
      window_(options),
      runtime_({renderer_, mixer_, system_, http_}, options.canvas, std::random_device()()) {
    ::mallopt(M_MMAP_THRESHOLD, largeBlock);
    ::mallopt(M_ARENA_MAX, mostMemoryPools);
    if (const auto icon = render::Picture::decode(system_.pathOf(options.icon, Folder::resource), 256))
        window_.setIcon(*icon->pixels);
    fitToWindow();
}

void Desktop::step() {
    SDL_Event event;
    bool pending = SDL_WaitEventTimeout(&event, static_cast<int>(timeToSleep().count())) != 0;
    advanceClock();
    for (; pending && !exitRequested(); pending = SDL_PollEvent(&event) != 0) handle(event);
    if (suspended_ || exitRequested()) return;

    if (settleAt_ && RealTime::now() >= *settleAt_) {
        settleAt_.reset();
        runtime_.display.invalidate();
    }
    // Whatever was built is also drawn before time goes on, since its pictures are decoded only then.
    const bool stalled = runtime_.clock.takeStall();
    if (const auto now = RealTime::now(); stalled || now >= nextFrame_) {
        const auto period = window_.framePeriod();
        nextFrame_ = (now - nextFrame_ < period && !stalled ? nextFrame_ : now) + period;
        // A frame of the scenery has until its next step or frame; the player waits for what they drive,
        // and for a scene that was just built.
        const bool driven = stalled || runtime_.display.touching() || runtime_.clock.hurried();
        drawFrame(driven ? render::Haste::now : render::Haste::unhurried);
    }
    if (!speaker_) speaker_.emplace(mixer_);
    if (stalled) clockTime_ = RealTime::now();
}

void Desktop::drawFrame(render::Haste haste) {
    if (!runtime_.display.takeChanged()) return;
    const auto update = renderer_.render(
        runtime_.display, std::chrono::floor<Millis>(RealTime::now().time_since_epoch()), haste);
    settleAt_.reset();
    if (update.settleAt) settleAt_ = RealTime::time_point(*update.settleAt);
    window_.present(renderer_.frame(), update.changed);
    if (!update.changed.empty()) ++framesDrawn_;
    if (update.loaded) clockTime_ = RealTime::now();
}

void Desktop::drawWholeFrame() {
    renderer_.forgetFrame();
    runtime_.display.invalidate();
    drawFrame();
}

Millis Desktop::timeToSleep() const {
    if (suspended_) return longestSleep;
    const Millis idle = runtime_.clock.idleTime().value_or(longestSleep);
    auto wake = runtime_.display.changed() || idle == Millis{0} ? nextFrame_ : clockTime_ + idle;
    if (settleAt_) wake = std::min(wake, std::max(*settleAt_, nextFrame_));
    return std::clamp(std::chrono::ceil<Millis>(wake - RealTime::now()), Millis{0}, longestSleep);
}

void Desktop::advanceClock() {
    const auto elapsed = std::chrono::floor<Millis>(RealTime::now() - clockTime_);
    clockTime_ += elapsed;
    if (!suspended_) runtime_.clock.advance(elapsed);
}

void Desktop::handle(const SDL_Event& event) {
    if (event.type == SDL_QUIT)
        system_.requestExit();
    else if (event.type == SDL_WINDOWEVENT)
        handle(event.window);
    else if (event.type == SDL_DISPLAYEVENT)
        window_.findFramePeriod();
    else
        sendInput(event, window_, runtime_);
}

void Desktop::handle(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED: return fitToWindow();
        case SDL_WINDOWEVENT_MOVED:
        case SDL_WINDOWEVENT_DISPLAY_CHANGED: return window_.findFramePeriod();
        case SDL_WINDOWEVENT_MINIMIZED: return setSuspended(true);
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_FOCUS_GAINED: return setSuspended(false);
        case SDL_WINDOWEVENT_EXPOSED: return window_.present(renderer_.frame(), {renderer_.frame().rect()});
        default: return;
    }
}

void Desktop::fitToWindow() {
    window_.findFramePeriod();  // most of it may now lie on another display
    renderer_.setViewport(window_.viewport(), window_.lendPixels());
    runtime_.display.invalidate();
    const Size visible = renderer_.viewport().visible;
    if (visible != runtime_.display.visible().size) runtime_.sendResize(visible);
}

void Desktop::setSuspended(bool suspended) {
    if (std::exchange(suspended_, suspended) == suspended) return;
    if (speaker_) speaker_->setPaused(suspended);
    if (suspended) runtime_.display.cancelTouch();
    runtime_.lifecycle.emit(suspended ? Lifecycle::suspend : Lifecycle::resume);
}

}  // namespace platform::sdl
