/*
 * Answers the runtime's questions about folders and time from settable fields and the game's
 * clock, with a scratch folder that lives as long as its owner.
 */
#include "platform/headless/recording_system.hpp"

#include <cstdlib>
#include <ctime>
#include <filesystem>

namespace platform {

TemporaryFolder::TemporaryFolder() : path_(std::filesystem::temp_directory_path() / "headless-XXXXXX") {
    // `mkdtemp` writes the chosen name over the X's, so `path_` then holds the real folder.
    if (!::mkdtemp(path_.data())) throw std::system_error(errno, std::generic_category(), path_);
}

TemporaryFolder::~TemporaryFolder() {
    // Taking the error code keeps the removal from throwing out of a destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::string RecordingSystem::folder(Folder which) const {
    if (which == Folder::resource) return assets;
    return which == Folder::documents && !documents.empty() ? documents : scratch_.path();
}

std::int64_t RecordingSystem::wallClock() const {
    return launchTime + std::chrono::floor<std::chrono::seconds>(clock_.now()).count();
}

LocalTime RecordingSystem::localTime() const {
    const std::time_t now = wallClock();
    std::tm time{};
    ::gmtime_r(&now, &time);
    return LocalTime::of(time);
}

}  // namespace platform
