#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/geometry.hpp"

namespace platform {

/// The size of the square that stands in for a missing picture.
inline constexpr Size missingPictureSize{100, 100};

/// Where the pictures are, and how large they are in canvas units, known without decoding any.
class PictureIndex {
public:
    /// Reads "images/sizes.txt", whose lines are a path, a width and a height.
    explicit PictureIndex(std::string assetsFolder);

    /// `path` is relative to the assets folder, or absolute.
    std::string fileOf(std::string_view path) const;
    /// A file that is not listed has one pixel to the unit. Nothing for one that is no picture.
    std::optional<Size> sizeOf(std::string_view path) const;

private:
    std::string assetsFolder_;
    std::map<std::string, Size, std::less<>> sizes_;
};

enum class PictureFormat { png, jpeg };

struct PictureHeader {
    PictureFormat format;
    int width;
    int height;
};

/// Nothing unless the bytes begin a PNG or JPEG picture of a sane size.
std::optional<PictureHeader> readPictureHeader(std::string_view bytes);

}  // namespace platform
