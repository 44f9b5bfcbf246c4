#include "platform/sdl/run.hpp"

#include <fmt/format.h>

#include <csignal>
#include <cstdlib>

#include "platform/sdl/desktop.hpp"

namespace platform::sdl {
namespace {

/// An error that no listener handles ends the run. No exit event follows it, since what the game would
/// save then may be half changed.
void stepReportingErrors(Desktop& desktop) {
    try {
        desktop.step();
    } catch (const std::exception& error) {
        if (!desktop.runtime().unhandledError.emit({error.what(), ""})) throw;
    }
}

void play(Desktop& desktop, const Start& start) {
    const auto game = start(desktop.runtime());
    while (!desktop.exitRequested()) stepReportingErrors(desktop);
    desktop.runtime().lifecycle.emit(Lifecycle::exit);
}

}  // namespace

int run(const Options& options, const Start& start) {
    std::signal(SIGPIPE, [](int) {});  // a closed console or connection must not end the game
    try {
        Desktop desktop(options);
        play(desktop, start);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{} cannot run: {}\n", options.title, error.what());
        return EXIT_FAILURE;
    }
}

}  // namespace platform::sdl
