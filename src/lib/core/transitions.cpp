/*
 * Carries the game from scene to scene by fade, slide or cut. Each request goes through `begin`,
 * which calls off a change still waiting behind a cover and settles `destination_`; `changeScene`
 * then goes there, at once for slides and cuts, or from a timer once the cover is up for fades.
 * `pendingChange_`, `pendingCover_` and `slideEnd_` are what one transition leaves for the next to
 * take into account.
 */
#include "lib/core/transitions.hpp"

#include <algorithm>

#include "lib/game.hpp"

namespace dv {
namespace {

using platform::Effect;

Handle makeCover(const platform::Display& display, Color color) {
    return display.root().rect(display.canvas(), color).hide().blockTouches();
}

}  // namespace

Transitions::Transitions(Game& game)
    : game_(game),
      fadeRect_(makeCover(game.runtime.display, platform::black)),
      fadeWhiteRect_(makeCover(game.runtime.display, platform::white)) {}

void Transitions::fadeToScene(SceneId scene, Millis time, SceneParams params) {
    begin(scene);
    clearCovers();
    // The count runs after the change, so a fade that is superseded while still waiting is not
    // counted.
    fadeThrough(fadeRect_, time, params, [this, scene, time] { game_.core.countSceneChange(scene, time); });
}

void Transitions::fadeWhiteToScene(SceneId scene, Millis time, SceneParams params) {
    begin(scene);
    fadeThrough(fadeWhiteRect_.cancelTweens().hide(), time, params);
}

void Transitions::zoomFadeToScene(SceneId scene, Point focus, const Handle& group, double scale,
                                  Millis zoomTime, Millis time, SceneParams params) {
    begin(scene);
    clearCovers();
    // A point of the group appears at the group's position plus the point times `scale`. With the
    // centre at (500, 300), `focus` (100, 40) and scale 5 the group goes to (0, 100), which puts
    // the point at (500, 300).
    const Point zoomed = game_.center() - focus * scale;
    group.cancelTweens().to({.x = zoomed.x, .y = zoomed.y, .scale = scale}, zoomTime);
    fadeThrough(fadeRect_, time, params);
}

void Transitions::slideLeftToScene(SceneId scene, Millis time, SceneParams params) {
    slideToScene(Effect::slideLeft, scene, time, params);
}

void Transitions::slideRightToScene(SceneId scene, Millis time, SceneParams params) {
    slideToScene(Effect::slideRight, scene, time, params);
}

void Transitions::slideUpToScene(SceneId scene, Millis time, SceneParams params) {
    slideToScene(Effect::slideUp, scene, time, params);
}

void Transitions::slideDownToScene(SceneId scene, Millis time, SceneParams params) {
    slideToScene(Effect::slideDown, scene, time, params);
}

void Transitions::slideToScene(Effect slide, SceneId scene, Millis time, SceneParams params) {
    begin(scene);
    changeScene(slide, time, params);
}

void Transitions::cutToScene(SceneId scene, SceneParams params) {
    begin(scene);
    changeScene(Effect::none, 0ms, params);
}

bool Transitions::isChangingScene() const {
    return pendingChange_.running() || game_.runtime.scenes.inTransition();
}

void Transitions::begin(SceneId scene) {
    game_.core.saveSettingsIfHintCooldownTimer();
    game_.inventory.hideItemsHolder();
    game_.core.postponePopUp();
    // The cancelled task was also the one to take its cover away, so the cover has to be faded out
    // here or it would stay over the next scene.
    if (pendingChange_.running()) {
        pendingChange_.cancel();
        pendingCover_.cancelTweens().fadeOut(fadeTime);
    }
    destination_ = game_.maze.reconcile(scene);
}

void Transitions::clearCovers() {
    fadeWhiteRect_.cancelTweens().hide();
    fadeRect_.cancelTweens().hide();
}

void Transitions::fadeThrough(const Handle& cover, Millis time, SceneParams params,
                              const Action& afterChange) {
    pendingCover_ = cover;
    cover.fadeIn(time);
    // A slide that is under way gets to finish behind the cover. Its scene must record its arrival, or a
    // detour to the map would come back to the place that the player has just left.
    const Millis wait = std::max(time, slideEnd_ - game_.runtime.clock.now());
    // With 900 ms of a slide left and a fade of 400 ms the change comes after 900 ms. The captures
    // are copies because the caller's `cover` and `afterChange` may be gone by then.
    pendingChange_ = game_.runtime.scope.after(wait, [=, this] {
        cover.fadeOut(time);  // Before the change: the new scene may go straight on with a fade of its own.
        changeScene(Effect::none, 0ms, params);
        afterChange();
    });
}

void Transitions::changeScene(Effect effect, Millis time, SceneParams params) {
    // Throws unless `begin` has run first.
    const SceneId scene = destination_.value();
    // For a cut or a fade `time` is zero, so a later fade finds nothing left to wait for and uses
    // its own length.
    slideEnd_ = game_.runtime.clock.now() + time;
    game_.hud.prepareFor(scene);
    game_.runtime.scenes.gotoScene(nameOf(scene), {.effect = effect, .time = time, .params = params});
}

}  // namespace dv
