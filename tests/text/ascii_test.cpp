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

// Texts are compared a word or two at a time: a difference at any place of any length up to a few
// words is seen, in the bytes and in the case of a letter alike.
TEST(EqualsIgnoringCase, SeesADifferenceAtEveryPlaceOfEveryLength) {
    for (std::size_t length = 0; length <= 27; ++length) {
        std::string text;
        for (std::size_t i = 0; i < length; ++i) {
            text += static_cast<char>('a' + i % 26);
        }
        EXPECT_TRUE(EqualsIgnoringCase(text, text)) << text;
        EXPECT_FALSE(EqualsIgnoringCase(text, text + "a")) << text;
        for (std::size_t place = 0; place < length; ++place) {
            std::string other = text;
            other[place] = '_';
            EXPECT_FALSE(EqualsIgnoringCase(text, other)) << other;
            other[place] = static_cast<char>(text[place] - 'a' + 'A');
            EXPECT_TRUE(EqualsIgnoringCase(text, other)) << other;
        }
    }
}

}  // namespace
}  // namespace morvane
