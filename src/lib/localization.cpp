/*
 * Turns the device's language code into one of the game's languages on the first start, and stores
 * it with the settings. The same two tables are read both ways: from code to language for the
 * device, and from language to its first code for the tag.
 */
#include "lib/localization.hpp"

#include <cctype>

#include "lib/game.hpp"

namespace dv {
namespace {

struct LanguageCode {
    std::string_view code;
    Language language;
};

/// Taken only as they stand. A language's first code is its tag.
constexpr LanguageCode exactCodes[] = {
    {"zh-hans", Language::chineseSimplified},  {"zh_hans", Language::chineseSimplified},
    {"zh-hant", Language::chineseTraditional}, {"zh_hant", Language::chineseTraditional},
    {"zh", Language::chineseTraditional},      {"pt-br", Language::brazil},
};

/// Taken whatever follows them.
constexpr LanguageCode leadingCodes[] = {
    {"ar", Language::arabic},   {"da", Language::danish},  {"nl", Language::dutch},
    {"fr", Language::french},   {"de", Language::german},  {"it", Language::italian},
    {"ja", Language::japanese}, {"ko", Language::korean},  {"no", Language::norwegian},
    {"pt", Language::portugal}, {"ru", Language::russian}, {"es", Language::spanish},
    {"sv", Language::swedish},  {"tr", Language::turkish},
};

// The exact codes go first, since "pt-br" also begins with "pt" and would end up as Portugal.
// "pt-PT" is lowered to "pt-pt", matches no exact code and is then taken by "pt". "en-US" matches
// nothing and gives no language.
std::optional<Language> languageOf(std::string deviceCode) {
    // std::tolower is undefined for negative values, which a plain char can have, hence the cast.
    for (char& letter : deviceCode)
        letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    for (const auto& [code, language] : exactCodes) {
        if (deviceCode == code) return language;
    }
    for (const auto& [code, language] : leadingCodes) {
        if (deviceCode.starts_with(code)) return language;
    }
    return std::nullopt;
}

}  // namespace

// The first row wins, so simplified Chinese gives "zh-hans" and not "zh_hans". A language in
// neither table gives "en".
std::string_view languageTagOf(Language language) {
    for (const LanguageCode& entry : exactCodes) {
        if (entry.language == language) return entry.code;
    }
    for (const LanguageCode& entry : leadingCodes) {
        if (entry.language == language) return entry.code;
    }
    return "en";
}

void Localization::loadLanguage() {
    Settings& settings = game_.settings;
    if (!settings.checkDeviceLanguage) return;

    const platform::System& system = game_.runtime.system;
    const bool apple = game_.config.publishForAppStore == Store::apple;
    const auto spoken = languageOf(apple ? system.interfaceLanguage() : system.localeLanguage());
    settings.language = spoken.value_or(settings.language);
    // Cleared even when the code was not recognised; the language already in the settings then
    // stays, and later starts do not ask the device again.
    settings.checkDeviceLanguage = false;
    game_.core.saveSettings();
}

void Localization::chooseLanguage(Language language) {
    game_.settings.language = language;
    game_.core.saveSettings();
    game_.hud.fastTravelTooltip.refreshText();
}

}  // namespace dv
