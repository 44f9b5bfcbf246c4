#pragma once

#include "lib/platform_names.hpp"
#include "tables/language.hpp"

namespace dv {

/// The code that systems and fonts know a language by: "de", "pt-br", "zh-hans".
std::string_view languageTagOf(Language language);

class Localization {
public:
    explicit Localization(Game& game) : game_(game) {}

    /// Takes the device's language, on the first start only.
    void loadLanguage();
    /// The player's own choice.
    void chooseLanguage(Language language);

private:
    Game& game_;
};

}  // namespace dv
