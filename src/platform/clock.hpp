#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <vector>

#include "platform/task.hpp"

namespace platform {

using Millis = std::chrono::milliseconds;

/// How often a tween's value changes on its way.
enum class Pace {
    display,  ///< at every frame: whatever the player drives or waits for
    ambient,  ///< on the clock's ambient grid: endless motion of the scenery
    scenery,  ///< on the clock's finer grid: endless motion of the scenery with sharp edges, as a turning
              ///< wheel, which must stay smooth but whose frames no one waits for
};

/// A job that the clock drives.
class TimedJob : public Job {
public:
    /// When `fire` must next be called.
    Millis due{};

    virtual void fire() = 0;
    /// True while the job changes something continuously, between its firings.
    virtual bool animating() const { return false; }
    /// While animating, the value changes only at whole multiples of this much game time; zero means
    /// at every frame.
    virtual Millis step() const { return Millis{0}; }
    /// While animating, whether the player drives what changes or waits for it, rather than watching the
    /// scenery.
    virtual bool awaited() const { return true; }
    virtual void animate(Millis /*now*/) {}
};

/// Game time. It moves only when the back end advances it, and stops at every due time on the way,
/// so chains of timers and tweens stay exact at any frame rate.
class Clock {
public:
    /// The grid of game time on which ambient motion steps. Everything paced by it changes in the same
    /// frame, and the loop sleeps in between.
    ///
    /// The scenery moves slowly: a water picture cross-fades over 450 ms, the clouds drift about five
    /// canvas units a second, a glow changes its opacity by half in a second, the ice bobs ten units in
    /// three seconds. At eleven steps a second the clouds move half a window pixel a step at 1024 by 768
    /// and about one and a half at 3840 by 2160, and a step of the ripple changes 99% of the pixels that
    /// it touches by at most 13 to 15 levels of 255 (2 at 60 Hz), which still reads as a flowing shimmer;
    /// coarser steps grow in proportion. 450 ms is five steps, so the ripple lands on them.
    static constexpr Millis ambientStep{90};
    /// The grid on which sharp scenery turns: a wheel's teeth, a windmill's sails. The rims of the mill's
    /// wheels and the knob of the gatehouse's crank, the fastest edges that turn, move four to five canvas
    /// units a step, about a third of a tooth; at half the steps a display of 60 Hz shows, the loop sleeps
    /// between every two of its frames.
    static constexpr Millis turningStep{33};

    /// Time since launch.
    Millis now() const { return now_; }
    /// How long until the next ambient step; zero on one.
    Millis untilAmbientStep() const { return (ambientStep - now_ % ambientStep) % ambientStep; }
    void advance(Millis elapsed);
    /// How long the loop may sleep: zero while something moves at every frame, up to the next step while
    /// ambient motion alone runs, nothing while no job waits.
    std::optional<Millis> idleTime() const;
    /// Whether something changes at every frame that the player drives or waits for, so that its frames are
    /// wanted at once.
    bool hurried() const;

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
