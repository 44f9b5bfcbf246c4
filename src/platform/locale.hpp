#pragma once

#include <string>
#include <string_view>

namespace platform {

/// Turns a POSIX locale ("pt_BR.UTF-8", "zh_TW", "nb_NO") into the code that `System` reports
/// ("pt-br", "zh-hant", "no"). No locale, "C" and "POSIX" are "en".
std::string languageOfLocale(std::string_view locale);

/// By the rules of a language: "ß" becomes "SS", and in Turkish "i" keeps its dot.
std::string toUpperCase(std::string_view utf8, std::string_view language);

}  // namespace platform
