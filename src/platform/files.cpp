/*
 * Wraps POSIX file calls so that a failed call comes back as a value built from errno. A save
 * passes through a temporary file beside the target: write, sync, rename over the target, then
 * sync the folder. The order matters, since renaming before the content is synced could leave a
 * truncated file under the real name after a crash.
 */
#include "platform/files.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <filesystem>

namespace platform {
namespace {

// Owns one descriptor and closes it on leaving the scope. Copying is deleted because two owners
// would close the same descriptor.
class OpenFile {
public:
    OpenFile(const std::string& path, int flags)
        : descriptor_(::open(path.c_str(), flags | O_CLOEXEC, 0666)) {}
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() {
        if (isOpen()) ::close(descriptor_);
    }

    bool isOpen() const { return descriptor_ >= 0; }
    int descriptor() const { return descriptor_; }

private:
    int descriptor_;
};

// Must run straight after the failed call, before another call can overwrite errno.
std::error_code lastError() {
    return {errno, std::generic_category()};
}

std::error_code errorOf(int result) {
    return result == 0 ? std::error_code() : lastError();
}

std::error_code writeAndSync(const std::string& path, std::string_view content) {
    const OpenFile file(path, O_WRONLY | O_CREAT | O_TRUNC);
    if (!file.isOpen()) return lastError();
    // One write may take only part of the content, so the loop drops what was taken and continues
    // with the rest. A call interrupted by a signal (EINTR) is repeated.
    while (!content.empty()) {
        const ssize_t written = ::write(file.descriptor(), content.data(), content.size());
        if (written < 0 && errno != EINTR) return lastError();
        if (written > 0) content.remove_prefix(static_cast<std::size_t>(written));
    }
    return errorOf(::fsync(file.descriptor()));
}

/// Makes a rename durable, so that two saves reach the disk in the order they were made.
void syncFolderOf(const std::string& path) {
    const OpenFile folder(std::filesystem::path(path).parent_path(), O_RDONLY | O_DIRECTORY);
    if (folder.isOpen()) ::fsync(folder.descriptor());
}

}  // namespace

bool fileExists(const std::string& path) {
    return ::access(path.c_str(), F_OK) == 0;
}

std::optional<std::string> readFile(const std::string& path) {
    const OpenFile file(path, O_RDONLY | O_NONBLOCK);  // Opening a pipe must not hang the game.
    struct stat status {};
    // Checks the descriptor that is already open, not the path, so the file tested is the file
    // read.
    if (!file.isOpen() || ::fstat(file.descriptor(), &status) != 0 || !S_ISREG(status.st_mode)) {
        return std::nullopt;
    }

    std::string content;
    std::array<char, 16384> chunk{};
    while (true) {
        const ssize_t count = ::read(file.descriptor(), chunk.data(), chunk.size());
        if (count == 0) return content;
        // A read error discards what was gathered, so a caller never gets half a file.
        if (count < 0 && errno != EINTR) return std::nullopt;
        if (count > 0) content.append(chunk.data(), static_cast<std::size_t>(count));
    }
}

std::error_code writeFileAtomically(const std::string& path, std::string_view content) {
    const std::string temporary = path + ".tmp";
    std::error_code error = writeAndSync(temporary, content);
    if (!error) error = errorOf(std::rename(temporary.c_str(), path.c_str()));
    if (error) {
        // The result is ignored so that the caller gets the reason for the failed save, not that
        // of the cleanup.
        removeFile(temporary);
    } else {
        syncFolderOf(path);
    }
    return error;
}

std::error_code moveFileAside(const std::string& path) {
    std::string aside = path + ".damaged";
    // Renaming would replace an existing file, so this looks for a free name first: with
    // ".damaged" and ".damaged-2" taken, it settles on ".damaged-3".
    for (int copy = 2; fileExists(aside); ++copy) aside = path + ".damaged-" + std::to_string(copy);
    return errorOf(std::rename(path.c_str(), aside.c_str()));
}

std::error_code removeFile(const std::string& path) {
    return errorOf(::unlink(path.c_str()));
}

}  // namespace platform
