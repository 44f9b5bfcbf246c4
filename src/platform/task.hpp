#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <vector>

namespace platform {

using Action = std::function<void()>;

/// The shared state of anything that has been started: a timer, a tween, a listener, a script.
class Job {
public:
    virtual ~Job() = default;

    bool running() const { return state_ == State::running; }
    bool finished() const { return state_ == State::finished; }

    /// Ends the job and runs what waits for it.
    void finish();
    /// Ends the job and drops what waits for it.
    void cancel();
    void then(Action next);

protected:
    virtual void onCancel() {}

private:
    enum class State { running, finished, cancelled };
    State state_ = State::running;
    std::vector<Action> waiting_;
};

/// A handle to a job. Dropping it leaves the job to its scope; an empty one counts as finished.
/// A script can `co_await` it.
class Task {
public:
    Task() = default;
    explicit Task(std::shared_ptr<Job> job) : job_(std::move(job)) {}

    bool running() const { return job_ && job_->running(); }
    bool finished() const { return !job_ || job_->finished(); }
    void cancel() const;
    /// Runs `next` when the job finishes; never, if it is cancelled.
    Task then(Action next) const;

    /// A task that will never finish.
    static Task cancelled();

private:
    std::shared_ptr<Job> job_;
};

/// A timed sequence, written as a coroutine. It starts at once, and from then on it belongs to
/// whatever it awaits: when that timer or tween is cancelled (its scope ends, its object is removed),
/// the rest of the script is dropped. Scripts can await each other.
///
/// Write scripts as functions or member functions. A capturing lambda must not be one, since its
/// captures die at the first `co_await`.
class Script : public Task {
    class Frame;

public:
    class promise_type;

    Script() = default;

    class Awaiter {
    public:
        explicit Awaiter(Task task) : task_(std::move(task)) {}
        bool await_ready() const { return task_.finished(); }
        void await_suspend(std::coroutine_handle<promise_type> script) const;
        void await_resume() const {}

    private:
        Task task_;
    };

    class promise_type {
    public:
        promise_type();
        promise_type(const promise_type&) = delete;
        promise_type& operator=(const promise_type&) = delete;
        ~promise_type();

        Script get_return_object();
        std::suspend_never initial_suspend() const { return {}; }
        std::suspend_never final_suspend() const noexcept { return {}; }
        void return_void();
        [[noreturn]] void unhandled_exception() const;
        Awaiter await_transform(Task task) const { return Awaiter(std::move(task)); }

    private:
        friend Awaiter;
        std::shared_ptr<Frame> frame_;
    };

private:
    using Task::Task;
};

}  // namespace platform
