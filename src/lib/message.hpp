#pragma once

#include "lib/platform_names.hpp"
#include "tables/text.hpp"

namespace dv {

/// The bar across the top of the screen, through which the game speaks to the player.
class Message {
public:
    static constexpr Millis displayTime = 4000ms;

    explicit Message(Game& game) : game_(game) {}

    /// Builds a bar on top of `parent` and uses it for as long as it exists. The first bar is the HUD's,
    /// which texts come back to when a later one has gone with its scene.
    void load(const Handle& parent);

    void show(Text key, Millis time = displayTime);
    void show(std::string_view text, Millis time = displayTime);
    void hide();
    /// One of the three ways of saying that an item does not fit.
    void wrongItem();

    /// What the bar says, unless it has faded out.
    std::string text() const;

private:
    struct Bar {
        Handle group;
        Handle text;
    };

    const Bar& current() const { return sceneBar_.group ? sceneBar_ : hudBar_; }
    void placeBars() const;

    Game& game_;
    Bar hudBar_;
    Bar sceneBar_;
    Task hideTimer_;
};

}  // namespace dv
