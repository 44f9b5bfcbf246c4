#pragma once

#include <cstdint>
#include <ctime>
#include <string>
#include <string_view>

namespace platform {

enum class Folder { documents, caches, temporary, resource };

struct LocalTime {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;

    static LocalTime of(const std::tm& time) {
        return {time.tm_year + 1900, time.tm_mon + 1, time.tm_mday, time.tm_hour, time.tm_min, time.tm_sec};
    }
};

/// What the operating system does for the game.
class System {
public:
    virtual ~System() = default;

    /// An absolute path without a trailing slash. The resource folder is the assets folder.
    virtual std::string folder(Folder which) const = 0;
    std::string pathOf(std::string_view file, Folder in = Folder::documents) const {
        return folder(in) + '/' + std::string(file);
    }

    /// Seconds since 1970.
    virtual std::int64_t wallClock() const = 0;
    virtual LocalTime localTime() const = 0;

    /// Lower-case codes such as "de", "pt-br", "zh-hans", "no".
    virtual std::string interfaceLanguage() const = 0;
    virtual std::string localeLanguage() const = 0;
    virtual bool isSimulator() const { return false; }

    /// Hands a link to the browser or store, never through a shell.
    virtual void openURL(std::string_view url) = 0;
    /// Shows a file in the system's viewer.
    virtual void openFile(const std::string& path) = 0;
    /// Ends the loop after an exit event.
    virtual void requestExit() = 0;
    /// One line on the console. Chores that fail say so from their own thread.
    virtual void print(std::string_view line) = 0;

    // Wishes that only a phone can grant.
    virtual void hideStatusBar() {}
    virtual void setImmersiveMode() {}
    virtual void mixWithOtherAudio() {}
};

}  // namespace platform
