/*
 * Checks that Json reads replies of uncertain shape without failing, writes valid text, and turns
 * damaged input down. Looking up what isn't there gives null, while text that can't be parsed
 * throws FormatError. Parse is strict; ParseLenient also accepts bare words as values, but both
 * refuse the same damaged texts.
 */
#include "platform/json.h"

#include <gmock/gmock.h>

#include <cmath>

namespace spinwright::platform {
namespace {

using namespace std::string_literals;

TEST(Json, LooksIntoAnyReplySafely) {
    const Json reply = Json::Parse(R"({"ret":"1","info":[{"uid":"a\u4e00","score":1000}],"none":null})");
    EXPECT_EQ(reply["ret"].AsInt(), 1);
    // A number also works on an object and picks a member by position: the first one here is
    // "uid".
    EXPECT_EQ(reply["info"][0][0].AsText(), "a一");
    EXPECT_EQ(reply["info"][0]["score"].AsText(), "1000");
    EXPECT_TRUE(reply["none"].IsNull());
    // The null from a missing key can be looked into further, so a chain of lookups needs no
    // checks in between.
    EXPECT_TRUE(reply["value"]["deeper"][3].IsNull());
    EXPECT_TRUE(reply["info"]["uid"].IsNull());
    EXPECT_EQ(reply["info"].AsInt(), std::nullopt);
}

TEST(Json, TakesUnquotedWordsAsTextOnlyWhenLenient) {
    // Several of these look like numbers at first: "007" has leading zeros, "12e999" is too large
    // for a double, and the last three are 32 characters long. Each must come back letter for
    // letter as a string.
    for (const std::string word :
         {"abc123", "12e4ab", "007", "12e999", "truely", "12345678901234567890123456789012",
          "1234567890123456789012345678901e", "123456789012345678901234567890e1"}) {
        const Json reply = Json::ParseLenient(R"({"ret":1,"value":{"UID":)" + word + "}}");
        EXPECT_EQ(reply["value"].Dump(), R"({"UID":")" + word + R"("})");
    }
    EXPECT_THROW(Json::Parse(R"({"UID":abc123})"), FormatError);

    // Text that is valid already comes back unchanged, down to the spelling of -1.50e3.
    const std::string strict = R"({"a \"b\", c\\":[-1.50e3,true,null,{},[]],"木":"x y"})";
    EXPECT_EQ(Json::ParseLenient(strict).Dump(), strict);
}

TEST(Json, RefusesDamagedAndOversizedText) {
    std::string many_values = "[";
    for (int i = 0; i < 250'000; ++i) many_values += "{},";
    // Besides broken syntax, this covers a zero byte after the end, invalid UTF-8, surrogates that
    // are alone or in the wrong order, and limits on depth, number of values and size.
    const std::string cases[] = {"",
                                 "{",
                                 R"({"a":})",
                                 R"({"a":"b\)",
                                 "{} {}",
                                 "{}\0"s,
                                 "[\"\xff\"]",
                                 R"(["\ud800"])",
                                 R"(["\udfff\ud800"])",
                                 "<html>Bad gateway</html>",
                                 std::string(100'000, '[') + std::string(100'000, ']'),
                                 many_values + "{}]",
                                 '"' + std::string(17 << 20, 'x') + '"'};
    for (const std::string& text : cases) {
        EXPECT_THROW(Json::Parse(text), FormatError) << text.substr(0, 20);
        EXPECT_THROW(Json::ParseLenient(text), FormatError) << text.substr(0, 20);
    }
}

TEST(Json, AlwaysWritesValidText) {
    // The cut-off character becomes one replacement mark, NAN becomes null as JSON has no word for
    // it, and 0.49f is written as a float, without the digits that widening to double would add.
    EXPECT_EQ(Json::Object({{"cut\t", "\xe6\x9c"}, {"list", Json::Array({NAN, 0.49f, false})}}).Dump(),
              R"({"cut\t":"�","list":[null,0.49,false]})");
}

}  // namespace
}  // namespace spinwright::platform
