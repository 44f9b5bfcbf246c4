// Paints the places named on the command line, or all of them. Run from the repository's root.
#include <fnmatch.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <thread>

#include "paint/output.hpp"
#include "paint/place.hpp"

namespace art {
namespace {

// Keeps the order of Place::all(), and a place that matches several patterns is still chosen once.
std::vector<Place> choose(const std::vector<std::string>& patterns) {
    std::vector<Place> chosen = Place::all();
    const auto matches = [](const std::string& pattern, const Place& place) {
        return fnmatch(pattern.c_str(), place.name().c_str(), 0) == 0;
    };
    // Checked before anything is painted, so one mistyped name stops the run at its start.
    for (const std::string& pattern : patterns) {
        if (std::ranges::none_of(chosen, [&](const Place& place) { return matches(pattern, place); })) {
            throw std::runtime_error("no place is called " + pattern);
        }
    }
    // Without this return an empty list would erase every place, since none_of is true of no
    // patterns.
    if (patterns.empty()) return chosen;
    std::erase_if(chosen, [&](const Place& place) {
        return std::ranges::none_of(patterns, [&](const auto& pattern) { return matches(pattern, place); });
    });
    return chosen;
}

// Turns an exception into a false result. Let out of a worker thread, it would end the whole
// program.
bool paintOne(const Place& place) {
    const auto start = std::chrono::steady_clock::now();
    try {
        Output out("assets", "build/art/review");
        place.paint(out);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s failed: %s\n", place.name().c_str(), error.what());
        return false;
    }
    const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - start;
    std::printf("%s (%.1f s)\n", place.name().c_str(), taken.count());
    return true;
}

bool paintInParallel(const std::vector<Place>& places) {
    const char* jobs = std::getenv("PAINT_JOBS");
    // Shared by the workers: each `next++` hands out an index once, so no place is painted twice
    // and a quick worker simply takes more.
    std::atomic<size_t> next = 0;
    std::atomic<bool> succeeded = true;
    // One worker if PAINT_JOBS is unset; atoi gives 0 for text that is no number, which also
    // becomes one.
    std::vector<std::thread> workers(jobs ? std::max(1, std::atoi(jobs)) : 1);
    for (std::thread& worker : workers) {
        worker = std::thread([&] {
            for (size_t i = next++; i < places.size(); i = next++) {
                if (!paintOne(places[i])) succeeded = false;
            }
        });
    }
    // The workers use this function's locals by reference, so it must not return before they end.
    for (std::thread& worker : workers) worker.join();
    return succeeded;
}

bool paintAll(const std::vector<Place>& places) {
    bool succeeded = true;
    // The derived places start only when all the originals have finished, because each round joins
    // its workers.
    for (const Place::Round round : {Place::original, Place::derived}) {
        std::vector<Place> due = places;
        std::erase_if(due, [&](const Place& place) { return place.round() != round; });
        // `&=` does not short-circuit, so a failure among the originals still lets the derived
        // round run.
        succeeded &= paintInParallel(due);
    }
    return succeeded;
}

}  // namespace
}  // namespace art

int main(int argc, char** argv) try {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    // Only as the sole argument; beside others, `--list` is taken for a pattern.
    if (arguments == std::vector<std::string>{"--list"}) {
        for (const art::Place& place : art::Place::all()) std::puts(place.name().c_str());
        return EXIT_SUCCESS;
    }
    return art::paintAll(art::choose(arguments)) ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return EXIT_FAILURE;
}
