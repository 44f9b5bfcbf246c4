#pragma once

#include <functional>
#include <vector>

#include "support/player.hpp"

namespace dv {

/// A player who does what the hint on offer says, and finds their own way to where it must be done. They
/// can take over a game in any state. Points are those of a scene's picture, wherever a wide screen has
/// shifted it to.
class Walker {
public:
    explicit Walker(Player& who) : player(who) {}

    /// Launches the game and goes through its menu, into a new game or the saved one.
    void sitDown() const;
    /// From the main menu.
    void startPlaying() const;
    HintKey hint() const;
    /// The flag that the hint on offer stands for.
    std::optional<Step> hintedStep() const;
    /// Throws if that has got the game no further.
    void followHint() const;
    /// Until the Hourkeeper has been found.
    void followHints(const std::function<void()>& afterEach = [] {}) const;

    void goTo(SceneId target) const;
    void tap(Point at) const;
    /// Without waiting before or after.
    void touch(Point at) const { player.touch(onScreen(at)); }
    void use(Item item, Point at) const;
    void drag(Point from, Point to) const { player.drag(onScreen(from), onScreen(to)); }
    /// Drags a dial round until it stands at `target` degrees.
    void turnDial(Point center, double radius, double current, double target) const;
    /// Presses a button by its label.
    void press(Text label) const;
    bool shows(Text label) const { return static_cast<bool>(find(label)); }

    const Settings& settings() const { return player.game().settings; }
    bool is(Step flag) const { return player.game().steps[flag]; }

    Player& player;
    /// Things the player means to do later: the hints pass over them as if they were done.
    std::vector<Step> postponed;

private:
    /// The saved flags, with the postponed ones as if done.
    Steps planned() const;
    Point onScreen(Point inScene) const;
    Handle find(Text label) const;
    /// Sits out whatever is playing and closes the pop-ups, until the HUD is there.
    void getReady() const;
    void crossMaze(bool toTemple) const;
};

}  // namespace dv
