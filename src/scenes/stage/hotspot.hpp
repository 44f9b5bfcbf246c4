#pragma once

#include <array>
#include <functional>
#include <vector>

#include "lib/game.hpp"
#include "scenes/stage/progress.hpp"

namespace dv {

class Stage;

/// One of the three strokes of a rubbing, a dig or a cut.
struct Stroke {
    Step done;
    Sfx sound;
    Handle picture;  ///< fades in with the stroke
    Millis fade = 400ms;
};

/// Something in a scene that answers a touch as it begins, by a list of rules. A rule is its conditions
/// (all must hold) followed by what it does; the next condition starts the next rule. The first rule
/// that applies acts, and the touch is consumed even if none does.
///
///     stage.hotspot({650, 380, 300, 410})
///         .when(Step::mine1CartMoved).gravel().slideLeft(SceneId::mine_2)
///         .use(Item::rusty_lever, Step::mine1LeverPlaced).sound(Sfx::puzzleNotch, 0.5).show(lever)
///         .describe(Text::mine1PathBlocked);
///
/// A rule's progress is saved first; its other steps follow in the order written.
class Hotspot {
public:
    Hotspot(Stage& stage, Handle object);
    Hotspot(const Hotspot&) = delete;
    Hotspot& operator=(const Hotspot&) = delete;
    ~Hotspot() = default;

    /// What is touched. Disable it to let touches through.
    const Handle& object() const { return object_; }
    /// From the moment that the flag is set, touches pass on to what lies below.
    Hotspot& until(Step flag);

    // Conditions.

    Hotspot& when(Step flag);
    Hotspot& when(std::function<bool()> holds);
    Hotspot& unless(Step flag);
    /// The item is selected.
    Hotspot& with(Item item);
    Hotspot& otherwise();

    // Progress.

    Hotspot& set(Step flag);
    Hotspot& clear(Step flag);
    Hotspot& give(Item item);
    Hotspot& spend(Item item);

    // Steps.

    Hotspot& nothing();
    Hotspot& run(Action action);
    Hotspot& say(Text text, Millis time = Message::displayTime);
    Hotspot& sound(Sfx effect, double volume = 1);
    /// One of the five gravel footsteps.
    Hotspot& gravel();
    Hotspot& show(Handle picture);
    Hotspot& hide(Handle picture);
    Hotspot& fadeIn(Handle picture, Millis time);

    // Ways out.

    Hotspot& swapMusic(Music next);
    Hotspot& fade(SceneId target);
    Hotspot& zoom(SceneId target, Point into, double factor = 4);
    Hotspot& slideLeft(SceneId target);
    Hotspot& slideRight(SceneId target);
    Hotspot& slideUp(SceneId target);
    Hotspot& slideDown(SceneId target);

    // Patterns.

    /// A rule: the item, selected, is spent and the flag set. Steps may follow.
    Hotspot& use(Item item, Step done);
    /// The closing rules of whatever needs an item: any other item is wrong, and none gets the text.
    Hotspot& describe(Text text);
    /// A rule: any selected item is the wrong one.
    Hotspot& refuseItems();
    /// The first touch opens the door; the steps that follow are the way through it.
    Hotspot& door(Handle openDoor, Step opened, Millis fade, double volume = 0.5);
    /// Three rules, one for each stroke of the tool. The steps that follow belong to the last.
    Hotspot& strokes(Item tool, const std::array<Stroke, 3>& strokes, double volume = 0.5);

private:
    struct Rule {
        std::vector<std::function<bool()>> conditions;
        Progress progress;
        std::vector<Action> steps;
        bool acts = false;
    };

    /// The rule being written, from now on closed to further conditions.
    Rule& acting();
    bool answer(const platform::Touch& touch);

    Stage& stage_;
    Handle object_;
    std::optional<Step> until_;
    std::vector<Rule> rules_{1};
};

/// An item lying in a scene. Its picture is its touch area.
class ItemObject {
public:
    ItemObject(Stage& stage, Item item, Handle picture);

    /// Makes a touch take it, and hides it if that has happened already. Returns its picture.
    Handle take(Text text, Step taken) const { return takeWith(std::nullopt, text, taken); }
    /// The same for an item that one of the player's things has helped to reach, and is spent on.
    Handle takeWith(std::optional<Item> helper, Text text, Step taken) const;
    /// The same for a plant that only the trowel gets out of the ground.
    Handle dig(Text text, Step taken, Text withoutTrowel) const;
    /// The same for an item that cannot be seen, or taken, before `revealed` is set. The scene
    /// shows it at that moment.
    Handle takeOnce(Step revealed, Text text, Step taken) const;

private:
    Stage& stage_;
    Item itemName_;
    Handle picture_;
};

}  // namespace dv
