/*
 * Builds the answer to a touch as an ordered list of rules and runs the first one that fits. The
 * chained calls write to the last rule in the list: conditions gather on it until something is
 * added that acts, and the next condition then opens a new rule. When a rule is chosen, its
 * progress is recorded before its steps run. The item objects build taking and digging from the
 * same calls.
 */
#include "scenes/stage/hotspot.hpp"

#include <algorithm>
#include <utility>

#include "scenes/stage/stage.hpp"

namespace dv {

Hotspot::Hotspot(Stage& stage, Handle object) : stage_(stage), object_(std::move(object)) {
    // The callback holds `this`, as do many conditions and steps, so a hotspot must stay at the
    // address where it was made.
    object_.onTouch([this](const platform::Touch& touch) { return answer(touch); });
}

bool Hotspot::answer(const platform::Touch& touch) {
    if (!touch.began() || (until_ && stage_.is(*until_))) return false;
    // A rule without conditions fits every time, so rules written after it are never reached. The
    // choice is made before progress is recorded, so flags set by this touch cannot bring a second
    // rule into play.
    const auto rule = std::ranges::find_if(rules_, [](const Rule& candidate) {
        return std::ranges::all_of(candidate.conditions, [](const auto& holds) { return holds(); });
    });
    if (rule != rules_.end()) {
        stage_.record(rule->progress);
        for (const Action& step : rule->steps) step();
    }
    return true;
}

Hotspot::Rule& Hotspot::acting() {
    rules_.back().acts = true;
    return rules_.back();
}

Hotspot& Hotspot::until(Step flag) {
    until_ = flag;
    return *this;
}

Hotspot& Hotspot::when(std::function<bool()> holds) {
    // Conditions written in a row join the same rule, since `otherwise` adds a rule only when the
    // last one already acts.
    otherwise().rules_.back().conditions.push_back(std::move(holds));
    return *this;
}

Hotspot& Hotspot::when(Step flag) {
    return when([this, flag] { return stage_.is(flag); });
}

Hotspot& Hotspot::unless(Step flag) {
    return when([this, flag] { return !stage_.is(flag); });
}

Hotspot& Hotspot::with(Item item) {
    return when([this, item] { return stage_.selected(item); });
}

Hotspot& Hotspot::otherwise() {
    if (rules_.back().acts) rules_.emplace_back();
    return *this;
}

Hotspot& Hotspot::set(Step flag) {
    acting().progress.sets.push_back(flag);
    return *this;
}

Hotspot& Hotspot::clear(Step flag) {
    acting().progress.clears.push_back(flag);
    return *this;
}

Hotspot& Hotspot::give(Item item) {
    // A rule gives one item at most: a second call replaces the first, whereas `spend` collects
    // its items.
    acting().progress.gives = item;
    return *this;
}

Hotspot& Hotspot::spend(Item item) {
    acting().progress.spends.push_back(item);
    return *this;
}

Hotspot& Hotspot::nothing() {
    // Marking the rule as acting closes it, so the next condition starts another rule instead of
    // narrowing this one.
    acting();
    return *this;
}

Hotspot& Hotspot::run(Action action) {
    acting().steps.push_back(std::move(action));
    return *this;
}

Hotspot& Hotspot::say(Text text, Millis time) {
    return run([this, text, time] { stage_.say(text, time); });
}

Hotspot& Hotspot::sound(Sfx effect, double volume) {
    return run([this, effect, volume] { stage_.sound(effect, volume); });
}

Hotspot& Hotspot::gravel() {
    return run([this] { stage_.game.core.playGravelFootstep(); });
}

Hotspot& Hotspot::show(Handle picture) {
    return run([picture = std::move(picture)] { picture.show(); });
}

Hotspot& Hotspot::hide(Handle picture) {
    return run([picture = std::move(picture)] { picture.cancelTweens().hide(); });
}

Hotspot& Hotspot::fadeIn(Handle picture, Millis time) {
    return run([picture = std::move(picture), time] { picture.fadeIn(time); });
}

Hotspot& Hotspot::swapMusic(Music next) {
    return run([this, next] { stage_.swapMusic(next); });
}

Hotspot& Hotspot::fade(SceneId target) {
    return run([this, target] { stage_.game.core.fadeToScene(target); });
}

Hotspot& Hotspot::zoom(SceneId target, Point into, double factor) {
    return run([this, target, into, factor] {
        stage_.game.core.zoomFadeToScene(target, into, stage_.content, factor);
    });
}

Hotspot& Hotspot::slideLeft(SceneId target) {
    return run([this, target] { stage_.game.core.slideLeftToScene(target); });
}

Hotspot& Hotspot::slideRight(SceneId target) {
    return run([this, target] { stage_.game.core.slideRightToScene(target); });
}

Hotspot& Hotspot::slideUp(SceneId target) {
    return run([this, target] { stage_.game.core.slideUpToScene(target); });
}

Hotspot& Hotspot::slideDown(SceneId target) {
    return run([this, target] { stage_.game.core.slideDownToScene(target); });
}

Hotspot& Hotspot::use(Item item, Step done) {
    return with(item).set(done).spend(item);
}

Hotspot& Hotspot::refuseItems() {
    Game& game = stage_.game;
    return when([&game] { return game.currentSelectedItem.has_value(); }).run([&game] {
        game.message.wrongItem();
    });
}

Hotspot& Hotspot::describe(Text text) {
    return refuseItems().otherwise().say(text);
}

Hotspot& Hotspot::door(Handle openDoor, Step opened, Millis fade, double volume) {
    // Once the flag is set this rule no longer fits, and touches fall to the rule that the caller
    // writes next.
    return unless(opened)
        .set(opened)
        .sound(Sfx::doorOpen, volume)
        .fadeIn(std::move(openDoor), fade)
        .otherwise();
}

// The first stroke whose flag is not set is the one that acts. With the first flag set, for
// example, the second rule answers, then the third. The closing `spend` joins the last rule, so
// the earlier strokes leave the tool alone.
Hotspot& Hotspot::strokes(Item tool, const std::array<Stroke, 3>& strokes, double volume) {
    for (const Stroke& stroke : strokes)
        with(tool)
            .unless(stroke.done)
            .set(stroke.done)
            .sound(stroke.sound, volume)
            .fadeIn(stroke.picture, stroke.fade);
    return spend(tool);
}

ItemObject::ItemObject(Stage& stage, Item item, Handle picture)
    : stage_(stage), itemName_(item), picture_(std::move(picture)) {}

Handle ItemObject::takeWith(std::optional<Item> helper, Text text, Step taken) const {
    Hotspot& touch = stage_.hotspot(picture_).give(itemName_).set(taken).say(text).hide(picture_);
    // Progress is stored apart from the steps, so spending the helper still comes before the text
    // and the hiding, though it is added after them.
    if (helper) touch.spend(*helper);
    return picture_.show(!stage_.is(taken));
}

Handle ItemObject::dig(Text text, Step taken, Text withoutTrowel) const {
    Hotspot& touch = stage_.hotspot(picture_);
    touch.use(Item::trowel, taken).give(itemName_).say(text).hide(picture_);
    // This has to follow the trowel's rule, because it has no conditions and would otherwise
    // answer for the trowel too.
    touch.otherwise().say(withoutTrowel);
    return picture_.show(!stage_.is(taken));
}

Handle ItemObject::takeOnce(Step revealed, Text text, Step taken) const {
    // `take` has already shown the picture if it is not taken, so this second call hides it again
    // until it is revealed.
    return take(text, taken).show(stage_.is(revealed) && !stage_.is(taken));
}

}  // namespace dv
