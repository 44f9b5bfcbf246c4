/*
 * Keeps the picture sizes in one text file, which is read in full for each call and rewritten in
 * full for each new size. Both public functions hold an exclusive lock on that file from before
 * they read until they return.
 */
#include "paint/size_index.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <fstream>
#include <map>
#include <stdexcept>

namespace art {
namespace {

class FileLock {
public:
    // Creates an empty index on first use, so that the read that follows finds a file. Each lock
    // opens its own descriptor, so threads of one process exclude each other too.
    explicit FileLock(const std::string& path) : descriptor_(open(path.c_str(), O_RDONLY | O_CREAT, 0644)) {
        if (descriptor_ < 0) throw std::runtime_error("cannot open " + path);
        flock(descriptor_, LOCK_EX);
    }
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    // Closing the descriptor also releases the lock; a copy would close it twice.
    ~FileLock() { close(descriptor_); }

private:
    int descriptor_;
};

std::map<std::string, Point> readIndex(const std::string& indexFile) {
    std::map<std::string, Point> sizes;
    std::ifstream in(indexFile);
    std::string picture;
    for (Point size; in >> picture >> size.x >> size.y;) sizes[picture] = size;
    // Stopping before the end of the file means that an entry did not parse.
    if (!in.eof()) throw std::runtime_error(indexFile + " is damaged near " + picture);
    return sizes;
}

}  // namespace

void recordSize(const std::string& indexFile, const std::string& picture, Point size) {
    const FileLock lock(indexFile);
    auto sizes = readIndex(indexFile);
    sizes[picture] = size;
    // Opening empties the file, so this must follow the read. `out` is declared after `lock` and
    // is therefore closed before the lock goes.
    std::ofstream out(indexFile);
    for (const auto& [path, extent] : sizes) {
        out << path << ' ' << std::lround(extent.x) << ' ' << std::lround(extent.y) << '\n';
    }
    if (!out.flush()) throw std::runtime_error("cannot write " + indexFile);
}

Point recordedSize(const std::string& indexFile, const std::string& picture) {
    const FileLock lock(indexFile);
    const auto sizes = readIndex(indexFile);
    const auto found = sizes.find(picture);
    if (found == sizes.end()) throw std::runtime_error(picture + " has not been painted");
    return found->second;
}

}  // namespace art
