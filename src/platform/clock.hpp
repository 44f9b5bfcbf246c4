#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <vector>

#include "platform/task.hpp"

namespace platform {

using Millis = std::chrono::milliseconds;

/// A job that the clock drives.
class TimedJob : public Job {
public:
    /// When `fire` must next be called.
    Millis due{};

    virtual void fire() = 0;
    /// True while the job changes something continuously, between its firings.
    virtual bool animating() const { return false; }
    virtual void animate(Millis /*now*/) {}
};

/// Game time. It moves only when the back end advances it, and stops at every due time on the way,
/// so chains of timers and tweens stay exact at any frame rate.
class Clock {
public:
    /// Time since launch.
    Millis now() const { return now_; }
    void advance(Millis elapsed);
    /// How long the loop may sleep: zero while something moves, nothing while no job waits.
    std::optional<Millis> idleTime() const;

    /// Says that the work just done (loading a scene) must not count as elapsed time.
    void noteStall() { stalled_ = true; }
    /// Whether a stall was noted since the last call.
    bool takeStall();

    void add(std::shared_ptr<TimedJob> job) { jobs_.push_back(std::move(job)); }

private:
    std::shared_ptr<TimedJob> firstDue() const;
    void moveTo(Millis time);

    Millis now_{};
    bool stalled_ = false;
    std::vector<std::shared_ptr<TimedJob>> jobs_;
};

}  // namespace platform
