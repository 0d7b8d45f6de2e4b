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

}  // namespace
}  // namespace morvane
