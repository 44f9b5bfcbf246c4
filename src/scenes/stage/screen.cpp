/*
 * Carries out what scenes share during a visit. Listeners are bound to the visit's scope, and the
 * steps collected by `onArrival` and `onLeaving` wait in two lists until the matching transition
 * phase. `addScreen` registers a factory under the scene's name, which makes the screen for a
 * visit and hands it the build function.
 */
#include "scenes/stage/screen.hpp"

#include <utility>

namespace dv {

Screen::Screen(Game& owner, platform::Visit& visit, Build build)
    : game(owner), view(visit.view), visit_(visit), build_(build), id_(parse<SceneId>(visit.name).value()) {
    // The pointer form of `any_cast` gives null on another type, so a visit without `SceneParams`
    // keeps the defaults.
    if (const auto* given = std::any_cast<SceneParams>(&visit.params)) params_ = *given;
}

void Screen::onKey(std::function<bool(const platform::KeyEvent&)> listener) {
    game.runtime.key.listen(scope(), [this, listener = std::move(listener)](const platform::KeyEvent& event) {
        return view.enabled() && listener(event);
    });
}

void Screen::onBackKey(Action action) {
    onKey([action = std::move(action)](const platform::KeyEvent& event) {
        if (event.goesBack()) action();
        return event.goesBack();
    });
}

void Screen::onResize(Action action) {
    game.runtime.resize.listen(scope(), std::move(action));
}

void Screen::layOut(const Action& place) {
    place();
    onResize(place);
}

void Screen::sound(Sfx effect, double volume) const {
    game.core.playSoundFX(effect, volume);
}

std::string Screen::text(Text key) const {
    return game.core.getLangText(key);
}

platform::Random& Screen::random() const {
    return game.runtime.random;
}

void Screen::show(Phase phase) {
    if (phase != Phase::did) return;
    // Emptying the list first means that a step runs once, and that one which adds another does
    // not disturb the loop.
    for (const Action& step : std::exchange(arrivalSteps_, {})) step();
}

void Screen::hide(Phase phase) {
    if (phase != Phase::will) return;
    for (const Action& step : std::exchange(leavingSteps_, {})) step();
}

void addScreen(Game& game, SceneId id, Screen::Build build) {
    game.runtime.scenes.add(nameOf(id), [&game, build](platform::Visit& visit) {
        return std::make_unique<Screen>(game, visit, build);
    });
}

}  // namespace dv
