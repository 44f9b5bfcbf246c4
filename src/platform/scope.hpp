#pragma once

#include "platform/clock.hpp"

namespace platform {

/// Owns timers, tweens and listeners. Clearing or destroying it cancels them all, and with them the
/// scripts that wait for them.
class Scope {
public:
    static constexpr int forever = -1;

    explicit Scope(Clock& clock) : clock_(clock) {}
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
    ~Scope() { clear(); }

    Clock& clock() const { return clock_; }

    /// For scripts: `co_await scope.wait(500ms)`.
    Task wait(Millis time);
    Task after(Millis time, Action action);
    Task every(Millis period, Action action, int count = forever);

    /// Cancels everything started so far. The scope can be used again.
    void clear();
    Task adopt(std::shared_ptr<Job> job);
    Task schedule(std::shared_ptr<TimedJob> job, Millis delay);

    /// Expires with the scope, for those that may outlive it.
    std::weak_ptr<Scope> weak() const { return self_; }

private:
    Clock& clock_;
    std::vector<std::shared_ptr<Job>> jobs_;
    std::shared_ptr<Scope> self_{this, [](Scope*) {}};
};

}  // namespace platform
