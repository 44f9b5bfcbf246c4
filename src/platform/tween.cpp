// The animated half of `Handle`: tweens and sprite loops.

#include <algorithm>
#include <array>
#include <utility>

#include "platform/display.hpp"
#include "platform/node.hpp"

namespace platform {
namespace {

// The fields a tween can interpolate. `scale` is not among them, because the Tween constructor
// spreads it over `xScale` and `yScale`.
constexpr std::array properties{&Pose::x,      &Pose::y,        &Pose::xScale,
                                &Pose::yScale, &Pose::rotation, &Pose::alpha};

// Moves an object from the pose it has at the start, not at the time of the request, to the fields
// set in the target. An empty `origin_` means that the tween has not set out yet.
class Tween : public TimedJob {
public:
    Tween(Handle object, const Pose& target, Millis time, Ease ease, Pace pace)
        : object_(std::move(object)), target_(target), time_(time), ease_(ease), pace_(pace) {
        // A scale given for one axis wins over the common one: `scale` 2 with `xScale` 1 gives 1
        // by 2.
        if (!target_.xScale) target_.xScale = target_.scale;
        if (!target_.yScale) target_.yScale = target_.scale;
    }

    /// Called twice: to set out, and to land.
    void fire() override {
        if (origin_) {
            // The exact target is set before the job finishes, so whatever waits for it sees the
            // final pose.
            object_.set(target_);
            finish();
            return;
        }
        origin_ = Pose{.x = object_.x(),
                       .y = object_.y(),
                       .xScale = object_.xScale(),
                       .yScale = object_.yScale(),
                       .rotation = object_.rotation(),
                       .alpha = object_.alpha()};
        // Until now `due` was the start; from here on it is the landing, and `due - time_` gives
        // the start back.
        due += time_;
    }

    bool animating() const override { return origin_.has_value(); }

    // The grid on which the value may change; zero means no grid, so the time is used as it comes.
    Millis step() const override {
        switch (pace_) {
            case Pace::ambient: return Clock::ambientStep;
            case Pace::scenery: return Clock::turningStep;
            case Pace::display: break;
        }
        return Millis{0};
    }

    bool awaited() const override { return pace_ == Pace::display; }

    // Works out the pose for one moment. With a step of 50, 1130 is taken back to 1100, but a
    // tween that began at 1110 stays at 1110, so progress never falls below its start.
    void animate(Millis now) override {
        if (now >= due) {
            object_.set(target_);
            return;
        }
        // Between steps the value holds, from the last step on the grid, or from the start.
        if (const Millis step = this->step(); step > Millis{0}) now = std::max(due - time_, now - now % step);
        // With `due` at 1400, a duration of 400 and `now` at 1100, `left` is 0.75 and the easing
        // receives 0.25.
        const double left = static_cast<double>((due - now).count()) / static_cast<double>(time_.count());
        const double progress = eased(ease_, 1 - left);
        Pose pose;
        for (const auto property : properties) {
            // `fire` fills all six fields of `origin_`, so only the target can lack a value; such
            // a field is left out of the pose.
            const auto from = (*origin_).*property;
            if (const auto to = target_.*property) pose.*property = *from + (*to - *from) * progress;
        }
        object_.set(pose);
    }

private:
    Handle object_;
    Pose target_;
    std::optional<Pose> origin_;
    Millis time_;
    Ease ease_;
    Pace pace_;
};

// Shows the frames of a sheet in turn, again and again, until its sprite no longer has a node.
class SpriteLoop : public TimedJob {
public:
    SpriteLoop(Handle sprite, const SpriteSheet& sheet) : sprite_(std::move(sprite)), sheet_(sheet) {}

    void fire() override {
        const auto node = sprite_.node();
        if (!node) return cancel();

        auto& image = std::get<ImageContent>(node->content);
        const auto [width, height] = sheet_.frameSize;
        // At least one column, or a bitmap narrower than a frame would lead to a division by zero
        // below.
        const int columns = std::max(1, static_cast<int>(image.bitmap->size().width / width));
        const int row = frame_ / columns;
        // The frame is given by its centre: frame 5 of a sheet with 4 columns of 32 by 32 is in
        // column 1, row 1, centred at 48, 48.
        image.frame = Area{(frame_ % columns + 0.5) * width, (row + 0.5) * height, width, height};
        if (node->shown()) node->display->invalidate();

        // Taking the difference of two start times keeps rounding from adding up: 3 frames in 1000
        // ms last 333, 333 and 334 ms.
        due += startOf(frame_ + 1) - startOf(frame_);
        frame_ = (frame_ + 1) % sheet_.frameCount;
    }

private:
    Millis startOf(int frame) const { return sheet_.loopTime * frame / sheet_.frameCount; }

    Handle sprite_;
    SpriteSheet sheet_;
    int frame_ = 0;
};

}  // namespace

Task Handle::to(const Pose& target, Millis time, Ease ease, Millis delay, Pace pace) const {
    const auto self = node();
    const auto scope = self ? self->scope.lock() : nullptr;
    if (!scope) return Task::cancelled();

    const auto tween = std::make_shared<Tween>(*this, target, time, ease, pace);
    Task task = scope->schedule(tween, delay);
    // Without a delay the starting pose is captured before this call returns. `schedule` has to
    // come first, since `fire` adds the duration to `due`.
    if (delay == Millis{0}) tween->fire();
    // Ended tweens are cleared out with each new one, so the list does not grow with the object's
    // age.
    std::erase_if(self->tweens, [](const Task& old) { return !old.running(); });
    self->tweens.push_back(task);
    return task;
}

Task Handle::moveTo(Point at, Millis time, Ease ease) const {
    return to({.x = at.x, .y = at.y}, time, ease);
}

Handle Handle::cancelTweens() const {
    Handle object = *this;  // `this` may live in a script that waits for one of the tweens
    // The list is emptied before the first cancel, so the loop runs over its own copy whatever a
    // cancel sets off.
    if (const auto self = node())
        for (const Task& tween : std::exchange(self->tweens, {})) tween.cancel();
    return object;
}

bool Handle::tweening() const {
    const auto self = node();
    return self && std::ranges::any_of(self->tweens, &Task::running);
}

Task Handle::play(const SpriteSheet& sheet) const {
    const auto self = node();
    const auto scope = self ? self->scope.lock() : nullptr;
    return scope ? scope->schedule(std::make_shared<SpriteLoop>(*this, sheet), {}) : Task::cancelled();
}

}  // namespace platform
