#include "platform/clock.hpp"

#include <algorithm>
#include <utility>

namespace platform {

void Clock::advance(Millis elapsed) {
    const Millis end = now_ + elapsed;
    for (auto job = firstDue(); job && job->due <= end; job = firstDue()) {
        moveTo(job->due);
        job->fire();
    }
    moveTo(end);
}

std::optional<Millis> Clock::idleTime() const {
    if (std::ranges::any_of(jobs_, [](const auto& job) { return job->running() && job->animating(); }))
        return Millis{0};
    if (const auto job = firstDue()) return job->due - now_;
    return std::nullopt;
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
    if (time <= now_) return;
    now_ = time;
    for (const auto& job : jobs_)
        if (job->animating()) job->animate(now_);
}

}  // namespace platform
