/*
 * Checks that compact text survives reading and writing unchanged, that asking for the wrong kind
 * gives nothing instead of failing, and that bad texts are refused.
 */
#include "platform/json.hpp"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(Json, WritesBackWhatItRead) {
    const std::string text = R"({"a":[1,-2.5,true,null,[]],"b":{},"c":"žluť\n","d":1798307679000})";
    EXPECT_EQ(Json::parse(text).value().dump(), text);
}

TEST(Json, GivesNothingForTheWrongKind) {
    const Json value = Json::parse(R"({"count": 1})").value();
    EXPECT_EQ(value["count"].number(), 1);
    EXPECT_FALSE(value["count"].boolean());
    EXPECT_FALSE(value["count"]["deeper"].string());
    EXPECT_TRUE(value["missing"].isNull());
}

TEST(Json, RejectsBrokenAndHostileTexts) {
    // Nested deeply enough to exhaust the stack of a parser that recurses without a limit.
    const std::string deep = std::string(200'000, '[') + std::string(200'000, ']');
    // 1e999 is too large for a double, and the byte 0xFF never occurs in UTF-8.
    for (const std::string& text : {std::string(), std::string("{\"a\":"), std::string("[1] x"),
                                    std::string("1e999"), std::string("\"\xff\""), deep}) {
        EXPECT_FALSE(Json::parse(text)) << text.substr(0, 20);
    }
}

}  // namespace
}  // namespace platform
