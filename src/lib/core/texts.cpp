/*
 * Looks wording up by key in the JSON table of the current language and settles its
 * touch-or-desktop alternatives before handing it out. The getters share one cached table, which
 * is replaced on the first lookup after the language setting changes, so nobody has to announce
 * the change. Text that is already on screen keeps its old wording until its owner asks again.
 */
#include "lib/core/texts.hpp"

#include "lib/game.hpp"
#include "platform/files.hpp"

namespace dv {
namespace {

/// Settles each "{Tap|Click}": the left side is for touch screens, the right side for desktops.
std::string chooseWording(std::string_view text, bool desktop) {
    std::string result;
    while (true) {
        // A missing mark gives npos, from which the next search fails too, so the one test of
        // `close` covers all three.
        const std::size_t open = text.find('{');
        const std::size_t bar = text.find('|', open);
        const std::size_t close = text.find('}', bar);
        if (close == std::string_view::npos) return result.append(text);

        result += text.substr(0, open);
        // In "{Tap|Click}" the marks stand at 0, 4 and 10: desktops take 5 characters from 5,
        // touch screens 3 from 1.
        result += desktop ? text.substr(bar + 1, close - bar - 1) : text.substr(open + 1, bar - open - 1);
        text.remove_prefix(close + 1);
    }
}

}  // namespace

std::string Texts::getLangText(Text key) {
    return wordingOf(table()[nameOf(key)]);
}

std::string Texts::getLangTextUpper(Text key) {
    return game_.runtime.graphics.upperCase(getLangText(key));
}

std::string Texts::getHintText(HintKey key) {
    return wordingOf(table()["hints"][nameOf(key)], "No hint found");
}

std::string Texts::getItemLabel(Item item) {
    return wordingOf(table()["items"][nameOf(item)]);
}

bool Texts::langNotEnglish() const {
    return game_.settings.language != Language::english;
}

const platform::Json& Texts::table() {
    const Language language = game_.settings.language;
    if (loaded_ == language) return table_;

    platform::System& system = game_.runtime.system;
    const std::string file = "languages/" + std::string(nameOf(language)) + ".json";
    const auto content = platform::readFile(system.pathOf(file, platform::Folder::resource));
    table_ = platform::Json::parse(content.value_or("")).value_or(platform::Json());
    if (!table_.isObject()) system.print("Could not read " + file);
    game_.runtime.graphics.setLanguage(languageTagOf(language));
    // Set even when the file could not be read, so that the failure is reported once and not at
    // every lookup.
    loaded_ = language;
    return table_;
}

std::string Texts::wordingOf(const platform::Json& entry, std::string_view ifMissing) const {
    return chooseWording(entry.string().value_or(ifMissing), game_.config.publishOnDesktop);
}

}  // namespace dv
