/*
 * Jobs run either on the caller's thread or on a worker that takes them from a queue. One mutex
 * guards the queue and the busy flag, and one condition variable signals both new and finished
 * work.
 */
#include "platform/chores.hpp"

namespace platform {

Chores::Chores(Where where) {
    if (where == Where::ownThread)
        thread_ = std::jthread([this](const std::stop_token& stop) { work(stop); });
}

Chores::~Chores() {
    finish();
}

void Chores::post(std::function<void()> job) {
    if (!thread_.joinable()) return job();
    {
        const std::scoped_lock lock(mutex_);
        waiting_.push_back(std::move(job));
    }
    changed_.notify_all();
}

void Chores::finish() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return waiting_.empty() && !busy_; });
}

void Chores::work(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    while (changed_.wait(lock, stop, [this] { return !waiting_.empty(); })) {
        const std::function<void()> job = std::move(waiting_.front());
        waiting_.pop_front();
        busy_ = true;
        // Unlocked during the job so that `post` need not wait for it; `busy_` keeps `finish`
        // waiting although the queue may be empty.
        lock.unlock();
        job();
        lock.lock();
        busy_ = false;
        changed_.notify_all();
    }
}

}  // namespace platform
