/*
 * Tests two lookups from a text to a number. The case-blind index is built once over a list of
 * names and answers with a position in it; the short-text map is filled entry by entry and answers
 * with the value stored, comparing bytes exactly. Both are tried with near misses as well as with
 * the texts they hold, and with enough entries that a lookup which only works for a few would
 * show.
 */
#include "text/ascii.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace morvane {
namespace {

TEST(CaseBlindIndex, FindsANameInAnyCaseAndTheFirstOfEqualNames) {
    constexpr std::string_view kNames[] = {"H264", "h265+", "Good", "GOOD", "a@b", "x[y", ""};
    const CaseBlindIndex index(kNames);
    EXPECT_EQ(index.Find("h264"), 0u);
    EXPECT_EQ(index.Find("H265+"), 1u);
    // "Good" and "GOOD" are equal without case, so position 3 is never the answer.
    EXPECT_EQ(index.Find("gOoD"), 2u);
    EXPECT_EQ(index.Find("A@B"), 4u);
    EXPECT_EQ(index.Find(""), 6u);
    // Only letters differ in case: '@' and '`', '[' and '{' are other characters.
    for (const std::string_view missing : {"a`b", "x{y", "H26", "H2644", "Good ", "G00d"}) {
        EXPECT_FALSE(index.Find(missing)) << missing;
    }
}

TEST(CaseBlindIndex, FindsEveryNameOfALongList) {
    std::vector<std::string> names;
    for (int i = 0; i < 500; ++i) {
        names.push_back("Name" + std::to_string(i));
    }
    // The views point into the strings of names, so names must not change from here on.
    const std::vector<std::string_view> views(names.begin(), names.end());
    const CaseBlindIndex index(views);
    for (std::size_t i = 0; i < names.size(); ++i) {
        EXPECT_EQ(index.Find("NAME" + std::to_string(i)), i);
    }
    // The names end at 499, so this is the first number past them.
    EXPECT_FALSE(index.Find("name500"));
}

TEST(ShortTextMap, FindsTextsByTheirExactBytes) {
    ShortTextMap map;
    map.Add("PAL", 0);
    map.Add("H265+", 3);
    map.Add("Excellent", 5);
    map.Add("A", 1);
    map.Add("1080P(19", 8);           // eight bytes: one word
    map.Add("4K_N(1920*2160)x", 6);   // sixteen bytes: the longest kept
    map.Add("4K_N(1920*2160)xy", 7);  // seventeen: not kept
    map.Add("PAL", 9);                // kept already: the first value stays
    EXPECT_EQ(map.Find("PAL"), 0);
    EXPECT_EQ(map.Find("H265+"), 3);
    EXPECT_EQ(map.Find("Excellent"), 5);
    EXPECT_EQ(map.Find("A"), 1);
    EXPECT_EQ(map.Find("1080P(19"), 8);
    EXPECT_EQ(map.Find("4K_N(1920*2160)x"), 6);
    using namespace std::string_view_literals;
    // The sv suffix keeps a zero byte as part of the text: "PAL\0"sv is four bytes long, where a
    // plain literal would end at the L and be found.
    for (const std::string_view missing :
         {"pal"sv, "PA"sv, "a"sv, "1080P(1"sv, "1080P(19)"sv, "PAL "sv, "PAL\0"sv, "\0PAL"sv, ""sv,
          "Excellen"sv, "Excellent\0"sv, "H265"sv, "4K_N(1920*2160)"sv, "4K_N(1920*2160)xy"sv}) {
        EXPECT_EQ(map.Find(missing), ShortTextMap::kNotFound) << missing;
    }
}

TEST(ShortTextMap, FindsEveryTextOfAFullMap) {
    std::vector<std::string> texts;
    for (int i = 0; i < 64; ++i) {
        // Multiples of 7919 give 64 different texts, the longest "R498897", well under the sixteen
        // bytes kept.
        texts.push_back(std::string("R").append(std::to_string(i * 7919)));
    }
    ShortTextMap map;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        map.Add(texts[i], static_cast<int>(i));
    }
    for (std::size_t i = 0; i < texts.size(); ++i) {
        EXPECT_EQ(map.Find(texts[i]), static_cast<int>(i));
    }
    // A text past the 64th is left out, and the texts kept are still found.
    map.Add("R1", 64);
    // "R1" is not among the multiples of 7919, so only the full map can be why it is not found.
    EXPECT_EQ(map.Find("R1"), ShortTextMap::kNotFound);
    EXPECT_EQ(map.Find(texts.back()), 63);
}

}  // namespace
}  // namespace morvane
