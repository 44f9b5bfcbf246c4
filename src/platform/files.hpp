#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <system_error>

/// Whole-file operations. None throws; those that can fail return the system's reason, or no error.
namespace platform {

bool fileExists(const std::string& path);

/// Nothing when the path is no regular file or cannot be read.
std::optional<std::string> readFile(const std::string& path);

/// Replaces the file in one step, and only once the new content is safely on disk: a crash or a full disk
/// leaves the old file as it was.
[[nodiscard]] std::error_code writeFileAtomically(const std::string& path, std::string_view content);

/// Renames a damaged file to "<path>.damaged", or ".damaged-2" and so on, out of the way of the next write.
std::error_code moveFileAside(const std::string& path);

std::error_code removeFile(const std::string& path);

}  // namespace platform
