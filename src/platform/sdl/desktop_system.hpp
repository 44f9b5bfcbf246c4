#pragma once

#include <optional>

#include "platform/system.hpp"

namespace platform::sdl {

/// The assets folder of an installed game, else the one beside the executable. Nothing if there is neither.
std::optional<std::string> findAssets(const std::string& folderName);

/// A Linux desktop: XDG folders, the environment's locale, `xdg-open`.
class DesktopSystem : public System {
public:
    DesktopSystem(std::string folderName, std::string assets);

    /// Makes the folder if it is not there.
    std::string folder(Folder which) const override;
    std::int64_t wallClock() const override;
    LocalTime localTime() const override;
    std::string interfaceLanguage() const override;
    std::string localeLanguage() const override;
    void openURL(std::string_view url) override;
    void openFile(const std::string& path) override { openURL(path); }
    void requestExit() override { exitRequested_ = true; }
    void print(std::string_view line) override;

    bool exitRequested() const { return exitRequested_; }

private:
    std::string folderName_;
    std::string assets_;
    bool exitRequested_ = false;
};

}  // namespace platform::sdl
