#pragma once

#include "lib/platform_names.hpp"
#include "platform/json.hpp"
#include "tables/hint_key.hpp"
#include "tables/item.hpp"
#include "tables/language.hpp"
#include "tables/text.hpp"

namespace dv {

/// The texts of the language in `settings`, whose file is read when the first of them is asked for.
class Texts {
public:
    explicit Texts(Game& game) : game_(game) {}

    /// "" when the language has no such text.
    std::string getLangText(Text key);
    /// The text in capitals, by the language's own rules.
    std::string getLangTextUpper(Text key);
    std::string getHintText(HintKey key);
    std::string getItemLabel(Item item);
    /// Pictures with English writing need a translation laid over them.
    bool langNotEnglish() const;

private:
    const platform::Json& table();
    std::string wordingOf(const platform::Json& entry, std::string_view ifMissing = "") const;

    Game& game_;
    std::optional<Language> loaded_;
    platform::Json table_;
};

}  // namespace dv
