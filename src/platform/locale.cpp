/*
 * Reduces locale names to language codes, and upper-cases text with GLib, settling the letter "i"
 * beforehand.
 */
#include "platform/locale.hpp"

#include <glib.h>

#include <algorithm>

#include "platform/owned.hpp"

namespace platform {

std::string languageOfLocale(std::string_view locale) {
    // Drops the encoding and modifier: "pt_BR.UTF-8" goes on as "pt_BR", then "pt_br".
    std::string name(locale.substr(0, locale.find_first_of(".@")));
    std::ranges::transform(name, name.begin(), [](char c) { return c == '-' ? '_' : g_ascii_tolower(c); });
    const std::string language = name.substr(0, name.find('_'));
    const auto has = [&](std::string_view part) { return name.find(part) != std::string::npos; };

    if (language.empty() || language == "c" || language == "posix") return "en";
    if (language == "nb" || language == "nn") return "no";
    if (language == "pt" && has("_br")) return "pt-br";
    if (language != "zh") return language;
    // A named script outweighs the region: "zh_Hans_TW" is simplified, while plain "zh_TW" is
    // traditional.
    const bool traditional = has("_hant") || (!has("_hans") && (has("_tw") || has("_hk") || has("_mo")));
    return traditional ? "zh-hant" : "zh-hans";
}

std::string toUpperCase(std::string_view utf8, std::string_view language) {
    std::string text;
    for (const char byte : utf8) {
        // Bytes of a multibyte UTF-8 character are all above 127, so this matches only a real "i".
        if (byte == 'i' && language == "tr")
            text += "İ";
        else if (byte == 'i')
            text += 'I';  // GLib would go by the process's locale here
        else
            text += byte;
    }
    // `g_utf8_strup` needs valid UTF-8, so broken bytes are replaced first.
    const Owned<char, g_free> valid(g_utf8_make_valid(text.c_str(), -1));
    // The returned string copies the buffer before the temporary owner frees it.
    return Owned<char, g_free>(g_utf8_strup(valid.get(), -1)).get();
}

}  // namespace platform
