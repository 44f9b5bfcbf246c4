#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "lib/game.hpp"
#include "platform/headless/headless.hpp"
#include "platform/json.hpp"

namespace dv {

/// 19.5:9, the widest screen that gets no bars.
inline constexpr Size wideScreen{1024, 1024 * 9 / 19.5};

struct PlayerOptions {
    BuildConfig config = {
        .publishForAppStore = Store::google, .publishOnDesktop = false, .appSkipIntro = false};
    Size screen = canvasSize;
    std::uint64_t seed = 1;
    std::string locale = "en";
    bool realNetwork = false;
    /// Above 0, pictures and fonts are the real ones.
    double density = 0;
};

/// Someone with the game installed. They touch, wait and look, and what they know of the game's state
/// comes from the screen or from the saved files. They can quit and come back.
class Player {
public:
    explicit Player(PlayerOptions chosen = {}) : options(std::move(chosen)) {}

    // Starting and stopping.

    /// Starts the game as its executable does, after ending any earlier run without warning.
    void launch();
    /// Starts in a scene, with these items and flags added to what is saved, and the pop-ups out of the way.
    void resumeAt(SceneId scene, const std::vector<Item>& items = {}, const std::vector<Step>& flags = {});
    /// Closes the window.
    void quit();
    /// Ends the run as a crash would.
    void kill();
    /// Kills the game and resumes at the saved scene.
    void restart();

    // Playing.

    void wait(Millis time) const { platform().advance(time); }
    /// Waits until no transition, camera animation or arriving tooltip holds touches back.
    void settle() const;
    /// Taps at once. Throws if the point is off the screen.
    void touch(Point at) const;
    /// Settles, puts away what covers the point (the message bar, the satchel), taps and settles again.
    void tap(Point at) const;
    void drag(Point from, Point to) const;
    void key(platform::Key key) const;
    /// Leaves a close-up by its back button.
    void goBack() const;
    /// Opens the satchel, turns to the item and touches it. Throws if it is not held.
    void select(Item item) const;
    void use(Item item, Point at) const;

    // Looking.

    std::optional<SceneId> scene() const;
    /// What the message bar says.
    std::string message() const { return game().message.text(); }
    bool reads(Text text) const { return message() == game().core.getLangText(text); }
    bool readsWrongItem() const;
    bool sees(std::string_view picture) const { return static_cast<bool>(platform().findImage(picture)); }
    /// How often the effect has played in this run.
    int heard(Sfx effect) const;
    bool hears(Music track) const;
    /// Whether the effect is playing now, on any channel.
    bool hears(Sfx effect) const;

    // The saved files.

    bool saved(Step flag) const;
    bool holds(Item item) const;
    bool hasPhoto(Photo photo) const;
    /// Null if it is missing or damaged.
    platform::Json savedFile(std::string_view name) const;
    void writeFile(std::string_view name, std::string_view content) const;
    const std::string& documents() const { return documents_.path(); }

    Game& game() const { return *game_; }
    platform::Headless& platform() const { return *platform_; }
    PlayerOptions options;
    /// Runs after every touch, drag and key, before anything else happens: a test can end the run there by
    /// throwing.
    std::function<void()> afterInput = [] {};

private:
    void boot();
    void enter(SceneId scene);
    bool isHeldBack() const;
    void uncover(Point at) const;
    void touch(const Handle& object) const { touch(object.bounds().center); }
    bool savedListHas(std::string_view file, std::string_view name) const;

    platform::TemporaryFolder documents_;
    std::shared_ptr<const platform::PictureIndex> pictures_;
    std::unique_ptr<platform::Headless> platform_;
    std::unique_ptr<Game> game_;
};

}  // namespace dv
