#pragma once

#include <any>
#include <map>
#include <string>

#include "platform/display.hpp"

namespace platform {

/// One stay in a scene, from its build to the end of the transition that leaves it.
struct Visit {
    std::string name;
    std::any params;
    /// The scene's own; it lasts from visit to visit, until hidden scenes are dropped.
    std::shared_ptr<std::any> memory;
    /// Cleared as the scene is left, just before `hide`.
    Scope scope;
    /// Takes touches only between the two transitions.
    Handle view;
};

/// Made anew for every visit. `show` and `hide` are each called before and after their transition.
class Scene {
public:
    enum class Phase { will, did };

    virtual ~Scene() = default;
    virtual void create() = 0;
    virtual void show(Phase phase) = 0;
    virtual void hide(Phase phase) = 0;
};

/// A slide is named for the way that the views move.
enum class Effect { none, fade, slideLeft, slideRight, slideUp, slideDown };

struct SceneChange {
    Effect effect = Effect::none;
    Millis time{};
    std::any params = {};
};

/// Shows one scene at a time, with at most one modal overlay above it.
class SceneManager {
public:
    using Factory = std::function<std::unique_ptr<Scene>(Visit&)>;

    SceneManager(Display& display, Clock& clock);
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;
    ~SceneManager();

    void add(std::string_view name, Factory factory);
    bool has(std::string_view name) const { return factories_.contains(name); }
    /// In alphabetical order.
    std::vector<std::string> names() const;

    /// Leaves the current scene, even for itself, and closes its overlay. A transition that is still
    /// running is cut short: its incoming scene is left without ever having been entered.
    /// Throws `std::out_of_range` for an unknown name.
    void gotoScene(std::string_view name, SceneChange change = {});
    bool inTransition() const { return transition_.running(); }
    /// "" when there is none.
    std::string currentName() const;
    const std::string& previousName() const { return previousName_; }
    /// Empty unless that scene is the current one.
    Handle viewOf(std::string_view name) const;

    /// Replaces any overlay. Overlays fade in and out over the time given.
    void showOverlay(std::string_view name, Millis fade);
    void hideOverlay(Millis fade = {});
    /// "" when there is none.
    std::string overlayName() const;

    void setVariable(std::string_view name, bool value) { variables_[std::string(name)] = value; }
    bool variable(std::string_view name) const;

    /// Forgets what every scene but the current one remembers.
    void removeHidden();
    /// Destroys all scenes without a word to them, for a game that is about to go away.
    void clear();

private:
    struct Live;
    using LivePointer = std::shared_ptr<Live>;

    LivePointer build(std::string_view name, std::any params, const Handle& layer);
    void arrive(const LivePointer& live);
    void leave(Live& live);
    void discard(const LivePointer& live);
    Task animate(const SceneChange& change);

    Display& display_;
    Scope scope_;
    Handle sceneLayer_;
    Handle overlayLayer_;
    std::map<std::string, Factory, std::less<>> factories_;
    std::map<std::string, std::shared_ptr<std::any>, std::less<>> memories_;
    std::map<std::string, bool, std::less<>> variables_;

    LivePointer current_;
    LivePointer outgoing_;
    LivePointer overlay_;
    std::vector<LivePointer> living_;
    Task transition_;
    std::string previousName_;
};

}  // namespace platform
