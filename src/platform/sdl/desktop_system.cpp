/*
 * Answers the game's questions about its surroundings from environment variables, the file system
 * and the C library, and starts other programs for it. The assets folder is found once, before the
 * object is made, and passed in; the writable folders are worked out anew at each call.
 */
#include "platform/sdl/desktop_system.hpp"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <thread>
#include <utility>

#include "platform/locale.hpp"

namespace platform::sdl {
namespace {

namespace fs = std::filesystem;

/// The first of the variables that is set to something.
std::string environment(std::initializer_list<const char*> names) {
    // A variable set to an empty string counts as not set, and the search goes on.
    for (const char* name : names)
        if (const char* value = std::getenv(name); value && *value) return value;
    return "";
}

fs::path baseFolder(const char* variable, const char* inHome) {
    const fs::path chosen = environment({variable});
    // An unset or relative value falls back to the home folder: with `HOME` at /home/user,
    // documents go under /home/user/.local/share.
    return chosen.is_absolute() ? chosen : fs::absolute(fs::path(environment({"HOME"})) / inHome);
}

}  // namespace

std::optional<std::string> findAssets(const std::string& folderName) {
    std::error_code ignored;
    // The link names the running executable, so the search does not depend on the working
    // directory. For /usr/bin/game it tries /usr/share, then /usr/bin/assets.
    const fs::path beside = fs::read_symlink("/proc/self/exe", ignored).parent_path();
    for (const fs::path& folder : {beside.parent_path() / "share" / folderName / "assets", beside / "assets"})
        if (fs::is_directory(folder, ignored)) return folder;
    return std::nullopt;
}

DesktopSystem::DesktopSystem(std::string folderName, std::string assets)
    : folderName_(std::move(folderName)), assets_(std::move(assets)) {}

std::string DesktopSystem::folder(Folder which) const {
    // Returned as found: unlike the others, this folder is not created here.
    if (which == Folder::resource) return assets_;
    fs::path path = which == Folder::documents ? baseFolder("XDG_DATA_HOME", ".local/share")
                                               : baseFolder("XDG_CACHE_HOME", ".cache");
    path /= folderName_;
    // Lies within the cache folder, so clearing the cache takes it along.
    if (which == Folder::temporary) path /= "temporary";
    std::error_code ignored;  // whoever writes there will hear of it
    fs::create_directories(path, ignored);
    return path;
}

std::int64_t DesktopSystem::wallClock() const {
    return std::time(nullptr);
}

LocalTime DesktopSystem::localTime() const {
    const std::time_t now = wallClock();
    std::tm time{};
    ::localtime_r(&now, &time);
    return LocalTime::of(time);
}

std::string DesktopSystem::interfaceLanguage() const {
    const std::string preferences = environment({"LANGUAGE"});
    // The variable may list several languages, of which the first counts: "de:en" gives "de".
    // Without a colon, `substr` takes all of it.
    return preferences.empty() ? localeLanguage()
                               : languageOfLocale(preferences.substr(0, preferences.find(':')));
}

std::string DesktopSystem::localeLanguage() const {
    return languageOfLocale(environment({"LC_ALL", "LC_MESSAGES", "LANG"}));
}

void DesktopSystem::openURL(std::string_view url) {
    std::string opener = "xdg-open";
    std::string target(url);
    const std::array<char*, 3> arguments{opener.data(), target.data(), nullptr};
    pid_t child = 0;
    // The opener would take a leading dash for an option. No shell is involved, so the target
    // arrives as one argument.
    if (target.starts_with('-') ||
        ::posix_spawnp(&child, opener.c_str(), nullptr, nullptr, arguments.data(), environ) != 0)
        return print("Could not open " + target);
    // The opener may stay for as long as the browser does.
    std::thread([child] { ::waitpid(child, nullptr, 0); }).detach();
}

void DesktopSystem::print(std::string_view line) {
    // The precision is needed because a `string_view` need not end in a null character.
    std::printf("%.*s\n", static_cast<int>(line.size()), line.data());
    std::fflush(stdout);
}

}  // namespace platform::sdl
