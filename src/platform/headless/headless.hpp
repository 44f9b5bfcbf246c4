#pragma once

#include "platform/curl_http.hpp"
#include "platform/headless/recording_mixer.hpp"
#include "platform/headless/recording_system.hpp"
#include "platform/headless/scripted_http.hpp"
#include "platform/headless/sketch_graphics.hpp"
#include "platform/runtime.hpp"

namespace platform {

namespace render {
class Pixels;
class Renderer;
}  // namespace render

struct HeadlessOptions {
    Size canvas{1024, 768};
    std::optional<Size> visible = std::nullopt;  ///< the whole canvas, unless given
    std::string documents = {};                  ///< "" for a temporary folder of this instance's own
    std::string assets = {};
    /// Another instance's `pictures()`, to spare reading the index again.
    std::shared_ptr<const PictureIndex> pictures = {};
    std::uint64_t seed = 1;
    std::string locale = "en";
    std::int64_t wallClock = 1'700'000'000;  ///< at launch; it goes on with the game's clock
    bool realNetwork = false;
    /// Pixels to the unit. Above 0, pictures and fonts are the real ones, and `screenshot` works.
    double density = 0;
};

/// The platform without a window. Time stands still until it is advanced; input takes no time.
class Headless {
public:
    using Options = HeadlessOptions;

    explicit Headless(const Options& options = {});
    ~Headless();

    Runtime& runtime() { return runtime_; }
    void advance(Millis time) { runtime_.clock.advance(time); }
    /// With the real network: lets real and game time pass until every transfer has answered.
    void awaitNetwork();

    // Input.

    void press(Point at) { runtime_.display.touch(Touch::Phase::began, at); }
    void move(Point to) { runtime_.display.touch(Touch::Phase::moved, to); }
    void release(Point at) { runtime_.display.touch(Touch::Phase::ended, at); }
    void cancelTouch(Point at = {}) { runtime_.display.touch(Touch::Phase::cancelled, at); }
    void tap(Point at);
    /// In even steps. Only a drag that takes time can fling a list.
    void drag(Point from, Point to, Millis time = {}, int steps = 8);
    /// Down, then up. Returns whether its going down was handled.
    bool key(Key key);
    void type(const std::string& text) { runtime_.textInput.emit(text); }
    void wheel(Point at, double notches) { runtime_.sendWheel({at, notches}); }
    void resize(Size visible);
    void suspend() { runtime_.lifecycle.emit(Lifecycle::suspend); }
    void resume() { runtime_.lifecycle.emit(Lifecycle::resume); }
    void exit() { runtime_.lifecycle.emit(Lifecycle::exit); }

    // Dialogs.

    /// Null when none is open.
    const Dialogs::Alert* alert() const { return runtime_.dialogs.alert(); }
    /// Taps a button of the open dialog, counted from 0. Throws when there is no such button.
    void pressAlertButton(int index) { tap(runtime_.dialogs.buttonBounds(index).center); }
    /// "" unless the share sheet is open. Its buttons are 0, open, and 1, close.
    std::string sharedFile() const { return runtime_.dialogs.sharedFile(); }

    // What happened. The lists can be cleared.

    std::vector<PlayedSound>& sounds() { return mixer_.played; }
    std::vector<std::string>& links() { return system_.links; }
    std::vector<std::string>& console() { return system_.console; }
    int exitRequests() const { return system_.exitRequests; }
    std::set<std::string>& missingPictures() { return graphics_.missingPictures; }

    // What is on the screen: objects that are not transparent and reach into the visible area, bottom to top.

    std::vector<Handle> shownObjects() const;
    std::vector<std::string> shownTexts() const;
    std::vector<std::string> shownImages() const;
    /// The topmost that is shown; an empty handle when there is none.
    Handle findText(std::string_view text) const;
    Handle findImage(std::string_view path) const;

    // With a density: the window's content, drawn by the window's own renderer.

    const render::Pixels& drawFrame();
    /// Writes a PNG file. Throws if it cannot.
    void screenshot(const std::string& path);

    RecordingMixer& mixer() { return mixer_; }
    RecordingSystem& system() { return system_; }
    ScriptedHttp& http() { return scriptedHttp_; }
    SketchGraphics& graphics() { return graphics_; }
    std::shared_ptr<const PictureIndex> pictures() const { return pictures_; }

private:
    std::unique_ptr<render::Renderer> makeRenderer(Size canvas);

    std::shared_ptr<const PictureIndex> pictures_;
    SketchGraphics graphics_;
    double density_;
    std::unique_ptr<render::Renderer> renderer_;
    RecordingMixer mixer_;
    RecordingSystem system_;
    ScriptedHttp scriptedHttp_;
    CurlHttp realHttp_;
    Runtime runtime_;
};

}  // namespace platform
