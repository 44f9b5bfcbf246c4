/*
 * Starts a command with its two output streams sent to files in a folder of its own, so they can
 * be read while it runs. Once wait() has collected the exit code it is kept, and later calls
 * return it.
 */
#include "executable/process.hpp"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <system_error>
#include <thread>

#include "platform/files.hpp"

namespace dv {

using namespace std::chrono_literals;

bool eventually(const std::function<bool()>& holds) {
    const auto deadline = std::chrono::steady_clock::now() + 2min;
    while (!holds()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(50ms);
    }
    return true;
}

Process::Process(std::vector<std::string> command) {
    // The extra element stays null and ends the argument list.
    std::vector<char*> arguments(command.size() + 1);
    for (std::size_t index = 0; index < command.size(); ++index) arguments[index] = command[index].data();

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    for (const auto& [stream, name] : {std::pair{STDOUT_FILENO, "/output"}, {STDERR_FILENO, "/errors"}})
        posix_spawn_file_actions_addopen(&files, stream, (logs_.path() + name).c_str(), O_WRONLY | O_CREAT,
                                         0600);
    const int error = posix_spawnp(&id_, arguments.front(), &files, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    if (error != 0) throw std::system_error(error, std::generic_category(), command.front());
}

Process::~Process() {
    // Asks politely first, and kills if the process has not ended when wait() gives up after two
    // minutes.
    if (!end(SIGTERM)) end(SIGKILL);
}

std::optional<int> Process::wait() {
    eventually([this] {
        // WNOHANG returns at once while the child runs. A death by signal 15 becomes 128 + 15 =
        // 143, as in a shell.
        if (int status = 0; !exitCode_ && waitpid(id_, &status, WNOHANG) == id_)
            exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        return exitCode_.has_value();
    });
    return exitCode_;
}

std::optional<int> Process::end(int signal) {
    // After the child has been collected, its id may belong to another process.
    if (!exitCode_) kill(id_, signal);
    return wait();
}

std::string Process::output() const {
    return platform::readFile(logs_.path() + "/output").value_or("");
}

std::string Process::errors() const {
    return platform::readFile(logs_.path() + "/errors").value_or("");
}

}  // namespace dv
