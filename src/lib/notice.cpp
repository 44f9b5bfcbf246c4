/*
 * Turns a JSON document into a `Notice`, or into nothing if a check fails. `Notice::read` first
 * copies the members with two readers that also report a wrong type, then tests the file name, the
 * address and the length of the title. Both results are joined at the end, so a caller gets a
 * whole notice or none.
 */
#include "lib/notice.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>

namespace dv {
namespace {

using platform::Json;

constexpr std::size_t longestFileName = 100;
constexpr std::size_t longestTitle = 200;

/// Leaves `into` empty for an absent member; fails for one of another type.
bool readString(const Json& member, std::string& into) {
    // An absent member passes as empty here, but an empty file name or address fails the later
    // checks, so those two are in effect required.
    into = member.string().value_or("");
    return member.isNull() || member.string();
}

bool readStringOrNumber(const Json& member, std::string& into) {
    const auto number = member.number();
    if (number) into = fmt::format("{}", *number);
    return number || readString(member, into);
}

std::string lowerCase(std::string text) {
    for (char& letter : text) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return text;
}

/// The icon shares the documents folder with the saved game and the postcards, and must never replace them.
bool isIconFileName(const std::string& given) {
    // With no slash or backslash among these letters, a name cannot lead out of the folder.
    // `Postcard_1.PNG` is lowered to `postcard_1.png` first and so fails on its prefix.
    constexpr std::string_view plainLetters = "abcdefghijklmnopqrstuvwxyz0123456789_-.@ ";
    const std::string name = lowerCase(given);  // Some file systems ignore case.
    return name.size() <= longestFileName && name.find_first_not_of(plainLetters) == std::string::npos &&
           !name.starts_with('.') && !name.starts_with("postcard_") &&
           (name.ends_with(".png") || name.ends_with(".jpg") || name.ends_with(".jpeg"));
}

bool isWebAddress(const std::string& given) {
    const std::string url = lowerCase(given);
    // The bytes are compared as unsigned, so that those of accented letters do not count as
    // negative and fall below the space with the control characters.
    return (url.starts_with("http://") || url.starts_with("https://")) &&
           std::ranges::none_of(url, [](unsigned char letter) { return letter < ' '; });
}

}  // namespace

std::optional<Notice> Notice::read(const Json& document) {
    Notice notice;
    // The chain stops at the first failure and leaves the later members empty; such a half-filled
    // notice is dropped below.
    const bool wellFormed = document["newGameAvailable"].boolean().value_or(false) &&
                            readString(document["imageFileName"], notice.imageFileName) &&
                            readString(document["imageURL"], notice.imageURL) &&
                            readString(document["gameTitle"], notice.gameTitle) &&
                            readStringOrNumber(document["macOSAppID"], notice.macOSAppID) &&
                            readStringOrNumber(document["iOSAppID"], notice.iOSAppID) &&
                            readString(document["androidAppID"], notice.androidAppID) &&
                            readStringOrNumber(document["steamAppID"], notice.steamAppID);
    const bool safe = isIconFileName(notice.imageFileName) && isWebAddress(notice.imageURL) &&
                      notice.gameTitle.size() <= longestTitle;
    return wellFormed && safe ? std::optional(std::move(notice)) : std::nullopt;
}

}  // namespace dv
