#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "lib/game.hpp"

namespace dv {

/// One visit to a scene, screen or pop-up. A function builds it before the incoming transition, in
/// the state that the saved game calls for. Whatever that function starts through the screen or on its
/// view ends when the screen is left, and the view takes touches only between the two transitions.
class Screen : public platform::Scene {
public:
    using Build = void (*)(Screen&);

    Screen(Game& owner, platform::Visit& visit, Build build);

    Game& game;
    const Handle view;

    SceneId id() const { return id_; }
    const SceneParams& params() const { return params_; }
    platform::Scope& scope() const { return visit_.scope; }

    /// Runs once the incoming transition has ended.
    void onArrival(Action action) { arrivalSteps_.push_back(std::move(action)); }
    /// Runs before the outgoing transition. Only for what the scope cannot end by itself.
    void onLeaving(Action action) { leavingSteps_.push_back(std::move(action)); }
    /// Hears keys from arrival on; returns whether it handled the key.
    void onKey(std::function<bool(const platform::KeyEvent&)> listener);
    /// The back and escape keys, going down.
    void onBackKey(Action action);
    void onResize(Action action);
    /// Places things against the screen's edges: now, and after every resize.
    void layOut(const Action& place);

    Task wait(Millis time) const { return scope().wait(time); }
    Task after(Millis time, Action action) const { return scope().after(time, std::move(action)); }

    void sound(Sfx effect, double volume = 1) const;
    void click() const { sound(Sfx::menuButtonClick); }
    std::string text(Text key) const;
    platform::Random& random() const;

    /// Makes an object that lives as long as this visit: the state that its handlers share.
    template <class State, class... Arguments>
    State& keep(Arguments&&... arguments) {
        const auto state = std::make_shared<State>(std::forward<Arguments>(arguments)...);
        kept_.push_back(state);
        return *state;
    }

    /// What this scene remembers from visit to visit until the game quits or is reset. A scene has
    /// one such value.
    template <class Memory>
    Memory& memory() {
        if (!visit_.memory->has_value()) visit_.memory->emplace<Memory>();
        return std::any_cast<Memory&>(*visit_.memory);
    }

protected:
    void create() override { build_(*this); }
    void show(Phase phase) override;
    void hide(Phase phase) override;

private:
    platform::Visit& visit_;
    Build build_;
    SceneId id_;
    SceneParams params_;
    std::vector<Action> arrivalSteps_;
    std::vector<Action> leavingSteps_;
    std::vector<std::shared_ptr<void>> kept_;
};

/// Makes a screen or pop-up known to the scene manager.
void addScreen(Game& game, SceneId id, Screen::Build build);

}  // namespace dv
