/*
 * Checks how locale names become the game's language codes and how capitals depend on the
 * language.
 */
#include "platform/locale.hpp"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(Locale, NamesLanguagesAsTheGameKnowsThem) {
    // A script that is named outranks the region: zh_HK gives zh-hant, but zh-Hans-HK gives
    // zh-hans.
    const std::pair<const char*, const char*> cases[] = {
        {"de_AT.UTF-8@euro", "de"},
        {"pt_BR.UTF-8", "pt-br"},
        {"pt_PT", "pt"},
        {"zh_CN", "zh-hans"},
        {"zh_TW.UTF-8", "zh-hant"},
        {"zh_HK", "zh-hant"},
        {"zh-Hans-HK", "zh-hans"},
        {"nb_NO", "no"},
        {"nn_NO", "no"},
        {"C.UTF-8", "en"},
        {"", "en"},
    };
    for (const auto& [locale, language] : cases) EXPECT_EQ(languageOfLocale(locale), language) << locale;
}

TEST(Locale, UpperCaseFollowsTheLanguage) {
    EXPECT_EQ(toUpperCase("Schließen, пуск", "de"), "SCHLIESSEN, ПУСК");
    // Turkish pairs i with İ and ı with I.
    EXPECT_EQ(toUpperCase("bitir, çıkış", "tr"), "BİTİR, ÇIKIŞ");
}

}  // namespace
}  // namespace platform
