/*
 * Builds scenes by name and leads them through create, show and hide. gotoScene() makes the
 * current scene the outgoing one, builds the next and animates the change; when that ends,
 * discard() finishes the old scene before arrive() enables the new. living_ keeps a scene until a
 * callback after its discard, so the other pointers may change during a scene's own call. Memories
 * pass from one visit of a name to the next.
 */
#include "platform/scene_manager.hpp"

#include <stdexcept>
#include <utility>

namespace platform {
namespace {

/// Which way the views move, in canvases.
Point slideDirection(Effect effect) {
    switch (effect) {
        case Effect::slideLeft: return {-1, 0};
        case Effect::slideRight: return {1, 0};
        case Effect::slideUp: return {0, -1};
        case Effect::slideDown: return {0, 1};
        default: return {};
    }
}

}  // namespace

struct SceneManager::Live {
    Live(std::string_view name, std::any params, std::shared_ptr<std::any> memory, Clock& clock)
        : visit{std::string(name), std::move(params), std::move(memory), Scope(clock), {}} {}
    Live(const Live&) = delete;
    Live& operator=(const Live&) = delete;
    ~Live() {
        visit.scope.clear();
        frame.remove();
    }

    Visit visit;
    /// Carries the view through transitions, so that these never fight the scene's own tweens.
    Handle frame;
    // Declared last, so that it is destroyed first, while the visit that its factory received
    // still stands.
    std::unique_ptr<Scene> scene;
};

SceneManager::SceneManager(Display& display, Clock& clock)
    : display_(display),
      scope_(clock),
      sceneLayer_(display.root().group().setScope(scope_)),
      overlayLayer_(display.root().group().setScope(scope_)) {}

SceneManager::~SceneManager() {
    clear();
}

void SceneManager::add(std::string_view name, Factory factory) {
    factories_.insert_or_assign(std::string(name), std::move(factory));
}

std::vector<std::string> SceneManager::names() const {
    std::vector<std::string> all;
    all.reserve(factories_.size());
    for (const auto& entry : factories_) all.push_back(entry.first);
    return all;
}

void SceneManager::gotoScene(std::string_view name, SceneChange change) {
    // Thrown before anything changes, so an unknown name leaves the current scene and overlay as
    // they were.
    if (!has(name)) throw std::out_of_range("No such scene: " + std::string(name));
    const std::string target(name);  // the caller's text may be a setting that scenes change

    hideOverlay();
    transition_.cancel();
    // Going from A to B and, before the slide ends, on to C: A is discarded here at once, and B
    // becomes the outgoing scene.
    discard(std::exchange(outgoing_, nullptr));
    outgoing_ = std::exchange(current_, nullptr);
    if (outgoing_) {
        previousName_ = outgoing_->visit.name;
        outgoing_->frame.cancelTweens().set({.x = 0, .y = 0, .alpha = 1});
        leave(*outgoing_);
    }

    // current_ is set before create() runs, so a scene may call gotoScene() from there; the inner
    // call makes this scene outgoing, and the test below stops the outer call.
    const LivePointer incoming = current_ = build(target, std::move(change.params), sceneLayer_);
    incoming->scene->create();
    incoming->scene->show(Scene::Phase::will);
    if (current_ != incoming) return;  // it went straight on to another scene

    transition_ = animate(change);
    transition_.then([this] {
        discard(std::exchange(outgoing_, nullptr));
        // A copy, as show() may change current_ while arrive() still uses its argument.
        arrive(LivePointer(current_));
    });
}

Task SceneManager::animate(const SceneChange& change) {
    if (change.effect == Effect::none) return {};
    if (change.effect == Effect::fade) return current_->frame.hide().fadeIn(change.time);

    // Each view is cut to what the window shows of it, so that the two meet without gap or overlap.
    const Area visible = display_.visible();
    const Point direction = slideDirection(change.effect);
    // With 320 by 400 visible, slideLeft travels by -320: the old view goes from 0 to -320, the
    // new one from 320 to 0.
    const Point travel{direction.x * visible.size.width, direction.y * visible.size.height};
    if (outgoing_) outgoing_->frame.setClip(visible).moveTo(travel, change.time, Ease::inOutQuad);
    return current_->frame.setClip(visible).setPosition(travel * -1).moveTo({}, change.time, Ease::inOutQuad);
}

std::string SceneManager::currentName() const {
    return current_ ? current_->visit.name : std::string();
}

Handle SceneManager::viewOf(std::string_view name) const {
    return current_ && current_->visit.name == name ? current_->visit.view : Handle();
}

void SceneManager::showOverlay(std::string_view name, Millis fade) {
    hideOverlay();
    const LivePointer overlay = overlay_ = build(name, {}, overlayLayer_);
    // Part of the frame, not of the view, which stays disabled until the fade has ended.
    overlay->frame.touchArea(display_.canvas()).toBack().onTouch([](const Touch&) { return true; });
    overlay->scene->create();
    overlay->scene->show(Scene::Phase::will);
    overlay->frame.hide().fadeIn(fade).then([this] { arrive(LivePointer(overlay_)); });
}

void SceneManager::hideOverlay(Millis fade) {
    // Emptied first, so that a call from within the scene's hide() finds no overlay and returns.
    const LivePointer overlay = std::exchange(overlay_, nullptr);
    if (!overlay) return;
    overlay->frame.cancelTweens();
    leave(*overlay);
    if (fade == Millis{0}) return discard(overlay);
    // living_ owns the overlay while it fades; if clear() drops it first, lock() gives null and
    // discard() returns.
    overlay->frame.fadeOut(fade).then([this, closing = std::weak_ptr(overlay)] { discard(closing.lock()); });
}

std::string SceneManager::overlayName() const {
    return overlay_ ? overlay_->visit.name : std::string();
}

bool SceneManager::variable(std::string_view name) const {
    const auto found = variables_.find(name);
    return found != variables_.end() && found->second;
}

// Scenes still alive share their memory and keep it; a forgotten name starts its next visit with
// an empty one.
void SceneManager::removeHidden() {
    std::erase_if(memories_, [current = currentName()](const auto& entry) { return entry.first != current; });
}

// Drops the scenes without calling hide(), and the factories too, so names must be added again.
// The destructor may repeat this after Runtime::shutDown() and finds nothing left.
void SceneManager::clear() {
    scope_.clear();
    current_ = outgoing_ = overlay_ = nullptr;
    living_.clear();
    factories_.clear();
    memories_.clear();
}

SceneManager::LivePointer SceneManager::build(std::string_view name, std::any params, const Handle& layer) {
    const Factory& factory = factories_.at(std::string(name));
    auto& memory = memories_[std::string(name)];
    if (!memory) memory = std::make_shared<std::any>();

    auto live = std::make_shared<Live>(name, std::move(params), memory, scope_.clock());
    living_.push_back(live);
    live->frame = layer.group();
    live->visit.view = live->frame.group().setScope(live->visit.scope).setEnabled(false);
    live->scene = factory(live->visit);
    scope_.clock().noteStall();
    return live;
}

void SceneManager::arrive(const LivePointer& live) {
    // Widens the clip again, which a slide had narrowed to the visible part.
    live->frame.setClip(display_.canvas());
    live->visit.view.setEnabled(true);
    live->scene->show(Scene::Phase::did);
}

void SceneManager::leave(Live& live) {
    live.visit.view.setEnabled(false);
    // Cleared before hide(), and again in discard() for what hide() adds to the scope.
    live.visit.scope.clear();
    live.scene->hide(Scene::Phase::will);
}

void SceneManager::discard(const LivePointer& live) {
    if (!live) return;
    live->scene->hide(Scene::Phase::did);
    live->visit.scope.clear();
    live->frame.remove();
    // One of the scene's own handlers may have brought us here, so it lives until that has returned.
    scope_.after({}, [this, gone = std::weak_ptr(live)] { std::erase(living_, gone.lock()); });
}

}  // namespace platform
