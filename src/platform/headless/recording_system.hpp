#pragma once

#include <vector>

#include "platform/clock.hpp"
#include "platform/system.hpp"

namespace platform {

/// A new, empty folder that is removed with all in it.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::string& path() const { return path_; }

private:
    std::string path_;
};

/// A system whose answers can be set, and that only notes what it is asked to do.
class RecordingSystem : public System {
public:
    explicit RecordingSystem(const Clock& clock) : clock_(clock) {}

    std::string folder(Folder which) const override;
    std::int64_t wallClock() const override;
    /// In UTC.
    LocalTime localTime() const override;
    std::string interfaceLanguage() const override {
        return preferredLanguage.empty() ? locale : preferredLanguage;
    }
    std::string localeLanguage() const override { return locale; }
    bool isSimulator() const override { return simulator; }

    void openURL(std::string_view url) override { links.emplace_back(url); }
    void openFile(const std::string& path) override { openedFiles.push_back(path); }
    void requestExit() override { ++exitRequests; }
    void print(std::string_view line) override { console.emplace_back(line); }

    std::string documents;  ///< "" for a temporary folder
    std::string assets;
    std::string locale;
    std::string preferredLanguage;  ///< "" for the locale's
    bool simulator = false;
    /// The wall clock at game time 0. Add to it for time that passes while the game is suspended.
    std::int64_t launchTime = 0;

    std::vector<std::string> links;
    std::vector<std::string> openedFiles;
    std::vector<std::string> console;
    int exitRequests = 0;

private:
    const Clock& clock_;
    TemporaryFolder scratch_;
};

}  // namespace platform
