#pragma once

#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/headless/recording_system.hpp"

namespace dv {

/// Asks again and again, for as long as even a very busy machine could need. Returns the last answer.
bool eventually(const std::function<bool()>& holds);

/// Another program, which is ended with this object if it still runs.
class Process {
public:
    explicit Process(std::vector<std::string> command);
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process();

    /// Its exit code, or 128 and the signal that ended it. Nothing if it does not end.
    std::optional<int> wait();
    std::optional<int> end(int signal);

    /// What it has written so far.
    std::string output() const;
    std::string errors() const;

private:
    platform::TemporaryFolder logs_;
    pid_t id_ = 0;
    std::optional<int> exitCode_;
};

}  // namespace dv
