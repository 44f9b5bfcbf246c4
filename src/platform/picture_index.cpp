/*
 * Finds picture files and tells their size from a list or, failing that, from the first bytes of
 * the file. The constructor fills the list once, and `sizeOf` looks there before it reads a
 * picture. Headers go through `readPictureHeader`, where PNG and JPEG part ways and meet again in
 * `ifSane`.
 */
#include "platform/picture_index.hpp"

#include <sstream>
#include <utility>

#include "platform/files.hpp"

namespace platform {
namespace {

constexpr int longestSide = 8192;
constexpr int mostPixels = 32 << 20;

/// A big-endian number; bytes beyond the end count as zero.
unsigned numberAt(std::string_view bytes, std::size_t at, std::size_t length) {
    unsigned number = 0;
    for (std::size_t index = at; index < at + length; ++index)
        number = number << 8U | (index < bytes.size() ? static_cast<unsigned char>(bytes[index]) : 0U);
    return number;
}

std::optional<PictureHeader> ifSane(PictureFormat format, unsigned width, unsigned height) {
    // The sides are checked first, so the product is at most 8192 × 8192 = 67,108,864 and cannot
    // overflow. 8192 × 4096 just passes the pixel limit.
    if (width > longestSide || height > longestSide || width * height == 0 || width * height > mostPixels)
        return std::nullopt;
    return PictureHeader{format, static_cast<int>(width), static_cast<int>(height)};
}

std::optional<PictureHeader> readJpegHeader(std::string_view bytes) {
    // Walks the segments after the two opening bytes. A length counts its own two bytes but not
    // the marker's: a segment at 2 of length 16 puts the next at 20. Past the end `numberAt` gives
    // 0, which ends the loop.
    for (std::size_t at = 2; numberAt(bytes, at, 1) == 0xFF; at += 2 + numberAt(bytes, at + 2, 2)) {
        const unsigned marker = numberAt(bytes, at + 1, 1);
        const bool startsFrame = marker >= 0xC0 && marker <= 0xC2;
        // The height is stored before the width, behind the marker, the length and one byte of
        // precision.
        if (startsFrame)
            return ifSane(PictureFormat::jpeg, numberAt(bytes, at + 7, 2), numberAt(bytes, at + 5, 2));
    }
    return std::nullopt;
}

}  // namespace

PictureIndex::PictureIndex(std::string assetsFolder) : assetsFolder_(std::move(assetsFolder)) {
    std::istringstream lines(readFile(fileOf("images/sizes.txt")).value_or(""));
    std::string path;
    // Stops at the first entry that does not parse, and a path listed twice keeps its first size.
    // Paths cannot hold spaces, since `>>` splits at them.
    for (Size size; lines >> path >> size.width >> size.height;) sizes_.emplace(path, size);
}

std::string PictureIndex::fileOf(std::string_view path) const {
    return path.starts_with('/') ? std::string(path) : assetsFolder_ + '/' + std::string(path);
}

std::optional<Size> PictureIndex::sizeOf(std::string_view path) const {
    const std::string file = fileOf(path);
    // A listed size wins over the header's, but only while the file exists.
    if (const auto listed = sizes_.find(path); listed != sizes_.end() && fileExists(file))
        return listed->second;
    const auto header = readPictureHeader(readFile(file).value_or(""));
    return header ? std::optional(Size{header->width, header->height}) : std::nullopt;
}

std::optional<PictureHeader> readPictureHeader(std::string_view bytes) {
    if (bytes.starts_with("\x89PNG\r\n\x1a\n"))
        return ifSane(PictureFormat::png, numberAt(bytes, 16, 4), numberAt(bytes, 20, 4));
    return bytes.starts_with("\xFF\xD8") ? readJpegHeader(bytes) : std::nullopt;
}

}  // namespace platform
