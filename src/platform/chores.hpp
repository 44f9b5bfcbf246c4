#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace platform {

/// Slow work that the frame must not wait for, such as bringing saves to disk: done one job after
/// another, in the order given, on a thread of its own. Jobs must not touch the game; they get what they
/// need with them.
class Chores {
public:
    enum class Where { ownThread, atOnce };

    /// `atOnce` does each job as it is given, for runs that must be repeatable.
    explicit Chores(Where where = Where::ownThread);
    Chores(const Chores&) = delete;
    Chores& operator=(const Chores&) = delete;
    /// Does all that is still waiting.
    ~Chores();

    void post(std::function<void()> job);
    /// Returns once every job given so far is done, as before reading what they write.
    void finish();

private:
    void work(const std::stop_token& stop);

    std::mutex mutex_;
    std::condition_variable_any changed_;
    std::deque<std::function<void()>> waiting_;
    bool busy_ = false;
    std::jthread thread_;  // last, so that it stops before what it works on goes
};

}  // namespace platform
