#include "platform/task.hpp"

#include <utility>

namespace platform {

void Job::finish() {
    if (!running()) return;
    state_ = State::finished;
    for (const Action& next : std::exchange(waiting_, {})) next();
}

void Job::cancel() {
    if (!running()) return;
    state_ = State::cancelled;
    const auto dropped = std::exchange(waiting_, {});
    onCancel();
}

void Job::then(Action next) {
    if (running())
        waiting_.push_back(std::move(next));
    else if (finished())
        next();
}

void Task::cancel() const {
    // Cancelling may destroy the script that holds this very handle.
    if (const auto job = job_) job->cancel();
}

Task Task::then(Action next) const {
    const auto job = job_;
    if (job)
        job->then(std::move(next));
    else
        next();
    return Task(job);
}

Task Task::cancelled() {
    auto job = std::make_shared<Job>();
    job->cancel();
    return Task(job);
}

/// A script as a job: holds the coroutine while it is suspended.
class Script::Frame : public Job {
public:
    void park(std::coroutine_handle<> script) { suspended_ = script; }
    void resume() {
        const auto script = std::exchange(suspended_, {});
        try {
            if (script) script.resume();
        } catch (...) {
            // A script that threw stands at its end, and is not freed by itself.
            park(script);
            cancel();
            throw;
        }
    }

private:
    void onCancel() override {
        if (const auto script = std::exchange(suspended_, {})) script.destroy();
    }

    std::coroutine_handle<> suspended_;
};

void Script::Awaiter::await_suspend(std::coroutine_handle<promise_type> script) const {
    const auto frame = script.promise().frame_;
    if (!frame->running()) return script.destroy();  // cancelled from within its own last step

    // The awaited job holds the only ticket. Dropping it unused cancels the script.
    auto used = std::make_shared<bool>(false);
    const std::shared_ptr<void> ticket(nullptr, [frame, used](void*) {
        if (!*used) frame->cancel();
    });
    frame->park(script);
    task_.then([frame, used, ticket] {
        *used = true;
        frame->resume();
    });
}

Script::promise_type::promise_type() : frame_(std::make_shared<Frame>()) {}

Script::promise_type::~promise_type() = default;

Script Script::promise_type::get_return_object() {
    return Script(frame_);
}

void Script::promise_type::return_void() {
    frame_->finish();
}

void Script::promise_type::unhandled_exception() const {
    throw;
}

}  // namespace platform
