/*
 * Moves game time from one due time to the next, firing the earliest job at each stop and
 * animating the others up to that moment. The same job list tells the loop how long it may sleep.
 */
#include "platform/clock.hpp"

#include <algorithm>
#include <utility>

namespace platform {

void Clock::advance(Millis elapsed) {
    const Millis end = now_ + elapsed;
    // Looked up anew each round, since firing may add, end or reschedule jobs. A fired job must
    // move its `due` on or stop running, or this loop would not end.
    for (auto job = firstDue(); job && job->due <= end; job = firstDue()) {
        moveTo(job->due);
        job->fire();
    }
    moveTo(end);
}

std::optional<Millis> Clock::idleTime() const {
    std::optional<Millis> idle;
    const auto until = [&](Millis time) { idle = std::min(idle.value_or(time), time - now_); };
    for (const auto& job : jobs_) {
        if (!job->running() || !job->animating()) continue;
        const Millis step = job->step();
        if (step <= Millis{0}) return Millis{0};
        // The next multiple of the step after now: at 100 ms with a step of 90, 100 - 10 + 90 =
        // 180, so 80 ms to sleep.
        until(now_ - now_ % step + step);
    }
    if (const auto job = firstDue()) until(job->due);
    return idle;
}

bool Clock::hurried() const {
    return std::ranges::any_of(jobs_, [](const auto& job) {
        return job->running() && job->animating() && job->step() <= Millis{0} && job->awaited();
    });
}

bool Clock::takeStall() {
    return std::exchange(stalled_, false);
}

std::shared_ptr<TimedJob> Clock::firstDue() const {
    const std::shared_ptr<TimedJob>* first = nullptr;
    for (const auto& job : jobs_)
        if (job->running() && (!first || job->due < (*first)->due)) first = &job;
    return first ? *first : nullptr;
}

void Clock::moveTo(Millis time) {
    std::erase_if(jobs_, [](const auto& job) { return !job->running(); });
    // Time never runs backwards: an overdue job fires at the present time.
    if (time <= now_) return;
    now_ = time;
    for (const auto& job : jobs_)
        if (job->animating()) job->animate(now_);
}

}  // namespace platform
