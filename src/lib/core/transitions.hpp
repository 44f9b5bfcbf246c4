#pragma once

#include "lib/platform_names.hpp"
#include "lib/scene_params.hpp"
#include "platform/scene_manager.hpp"
#include "tables/scene_id.hpp"

namespace dv {

/// Every change of scene. A transition supersedes one that has not changed the scene yet, so however they
/// are asked for they end in one live scene with nothing covering it.
class Transitions {
public:
    static constexpr Millis fadeTime = 400ms;
    static constexpr Millis slideTime = 1300ms;

    explicit Transitions(Game& game);

    /// Through black, taking `time` each way. Only these changes count towards the pop-ups.
    void fadeToScene(SceneId scene, Millis time = fadeTime, SceneParams params = {});
    void fadeWhiteToScene(SceneId scene, Millis time = fadeTime, SceneParams params = {});
    /// Grows `group` until its point `focus` is at the screen's centre, while fading through black.
    void zoomFadeToScene(SceneId scene, Point focus, const Handle& group, double scale = 5,
                         Millis zoomTime = 1200ms, Millis time = 800ms, SceneParams params = {});

    // A slide is named for the way that the views move: walking to the right slides left.
    void slideLeftToScene(SceneId scene, Millis time = slideTime, SceneParams params = {});
    void slideRightToScene(SceneId scene, Millis time = slideTime, SceneParams params = {});
    void slideUpToScene(SceneId scene, Millis time = slideTime, SceneParams params = {});
    void slideDownToScene(SceneId scene, Millis time = slideTime, SceneParams params = {});
    void slideToScene(platform::Effect slide, SceneId scene, Millis time = slideTime,
                      SceneParams params = {});

    /// Changes scene at once, as for the first scene of a run.
    void cutToScene(SceneId scene, SceneParams params = {});

    /// The scene that is shown, or that the screen is fading out for.
    std::optional<SceneId> destination() const { return destination_; }
    /// From the request for a transition until its scene has been entered.
    bool isChangingScene() const;

private:
    void begin(SceneId scene);
    void clearCovers();
    void fadeThrough(
        const Handle& cover, Millis time, SceneParams params, const Action& afterChange = [] {});
    void changeScene(platform::Effect effect, Millis time, SceneParams params);

    Game& game_;
    Handle fadeRect_;
    Handle fadeWhiteRect_;
    std::optional<SceneId> destination_;
    Task pendingChange_;
    Handle pendingCover_;
    Millis slideEnd_{};
};

}  // namespace dv
