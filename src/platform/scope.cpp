/*
 * Runs timed work on a clock and keeps each job it starts, so that one call cancels what is still
 * running. Timers go through `schedule`, then `adopt`.
 */
#include "platform/scope.hpp"

#include <utility>

namespace platform {
namespace {

class Delay : public TimedJob {
    void fire() override { finish(); }
};

class Repeat : public TimedJob {
public:
    Repeat(Millis period, Action action, int count)
        : period_(period), action_(std::move(action)), left_(count) {}

private:
    void fire() override {
        // Counted from the last due time, not from now, so that a late call does not delay the
        // later ones.
        due += period_;
        // A negative count stays as it is, so it never ends the job.
        if (left_ > 0) --left_;
        action_();
        if (left_ == 0) finish();
    }

    Millis period_;
    Action action_;
    int left_;
};

}  // namespace

Task Scope::wait(Millis time) {
    return schedule(std::make_shared<Delay>(), time);
}

Task Scope::after(Millis time, Action action) {
    return wait(time).then(std::move(action));
}

Task Scope::every(Millis period, Action action, int count) {
    if (count == 0) return {};
    return schedule(std::make_shared<Repeat>(period, std::move(action), count), period);
}

void Scope::clear() {
    // The list is emptied first, so jobs added during a cancellation do not disturb the loop.
    for (const auto& job : std::exchange(jobs_, {})) job->cancel();
}

Task Scope::adopt(std::shared_ptr<Job> job) {
    std::erase_if(jobs_, [](const auto& owned) { return !owned->running(); });
    jobs_.push_back(job);
    return Task(std::move(job));
}

Task Scope::schedule(std::shared_ptr<TimedJob> job, Millis delay) {
    job->due = clock_.now() + delay;
    clock_.add(job);
    return adopt(std::move(job));
}

}  // namespace platform
