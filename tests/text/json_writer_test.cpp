#include "text/json_writer.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace morvane {
namespace {

TEST(JsonWriter, NestedValuesParseBackAsWritten) {
    const std::string awkward = "say \"hi\"\\\n\t\x01 caf\xc3\xa9";
    JsonWriter json;
    json.BeginObject()
        .Key("text")
        .Text(awkward)
        .Key("list")
        .BeginArray()
        .Number(1)
        .BeginObject()
        .EndObject()
        .BeginArray()
        .EndArray()
        .Bool(true)
        .Null()
        .EndArray()
        .Key("big")
        .Number(18446744073709551615u)
        .Key("decimal")
        .Decimal("13.25")
        .EndObject();

    const nlohmann::json parsed = nlohmann::json::parse(json.Json());
    EXPECT_EQ(parsed["text"], awkward);
    EXPECT_EQ(parsed["list"], nlohmann::json::parse(R"([1, {}, [], true, null])"));
    EXPECT_EQ(parsed["decimal"], 13.25);
    // The largest count is written digit for digit, not as a rounded double.
    EXPECT_NE(json.Json().find("\"big\":18446744073709551615,"), std::string::npos);
}

// A member written in one piece reads as one written key by key, first in an object or after
// others, with a value of any length.
TEST(JsonWriter, MembersInOnePieceAreAsKeyAndValue) {
    const std::string longKey(100, 'k');
    const std::string longNumber(100, '7');
    const auto write = [&](bool inOnePiece) {
        JsonWriter json;
        json.BeginObject();
        for (const auto& [key, value] : {std::pair<std::string, std::string>{"first", "1"},
                                         {"t", "true"},
                                         {"n", "null"},
                                         {longKey, "2"},
                                         {"long", longNumber}}) {
            inOnePiece ? json.Member(key, value) : json.Key(key).Decimal(value);
        }
        json.Key("after").BeginArray().EndArray().Member("last", "0.5").EndObject();
        return json.Json();
    };
    EXPECT_EQ(write(true), write(false));
    EXPECT_EQ(nlohmann::json::parse(write(true))["last"], 0.5);
}

}  // namespace
}  // namespace morvane
