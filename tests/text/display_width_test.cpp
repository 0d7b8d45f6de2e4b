/*
 * Checks how many terminal columns a UTF-8 text takes, and how many of its bytes fit into a given
 * number of columns. Each test walks a table of cases, and a failure prints the case's
 * description.
 */
#include "text/display_width.h"

#include <gtest/gtest.h>

#include <string>

namespace morvane {
namespace {

TEST(DisplayWidth, CountsTheColumnsATerminalGives) {
    struct Case {
        const char* what;
        std::string text;
        std::size_t width;
    };
    // Width follows neither bytes nor characters: the two accented cases take 5 and 6 bytes, yet 4
    // columns each. A literal is split before "b" because a hex escape would take that letter as
    // another digit. In the last case 0xFF can never start a character and 0xC3 lacks its second
    // byte, so each counts one.
    const Case cases[] = {
        {"empty", "", 0},
        {"ASCII", "Gate 4", 6},
        {"precomposed accent", "Caf\xC3\xA9", 4},
        {"combining accent", "Cafe\xCC\x81", 4},
        {"Chinese, two each", "\xE5\x8C\x97\xE9\x97\xA8", 4},  // 北门
        {"Hangul syllables", "\xEC\xA0\x95\xEB\xAC\xB8", 4},   // 정문
        {"Hiragana with its voicing mark", "\xE3\x81\x8B\xE3\x82\x99", 2},
        {"fullwidth Latin", "\xEF\xBC\xA1\xEF\xBC\xA2", 4},     // ＡＢ
        {"halfwidth katakana", "\xEF\xBD\xB1\xEF\xBD\xB2", 2},  // ｱｲ
        {"ideographic space", "\xE3\x80\x80", 2},
        {"CJK extension B", "\xF0\xA0\x80\x8B", 2},  // U+2000B
        {"emoji", "\xF0\x9F\x98\x80", 2},            // U+1F600
        {"zero-width space and joiner",
         "a\xE2\x80\x8B\xE2\x80\x8D"
         "b",
         2},
        {"Syriac letter with its marks", "\xDC\x90\xDC\x91\xDC\xB0\xDC\xBA",
         1},  // U+0710 U+0711 U+0730 U+073A
        {"Devanagari with its vowel sign", "\xE0\xA4\x95\xE0\xA5\x81", 1},  // कु
        {"right-to-left mark", "\xD7\x90\xE2\x80\x8F", 1},                  // א and U+200F
        {"Yijing hexagram stays narrow", "\xE4\xB7\x80", 1},                // U+4DC0
        {"control characters", "a\x1b\x7f\xC2\x85", 1},
        {"bytes that are not UTF-8 count one each", "\xFF\xC3", 2},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DisplayWidth(c.text), c.width) << c.what;
    }
}

TEST(DisplayWidth, PrefixEndsBeforeACharacterThatWouldPassTheWidth) {
    struct Case {
        const char* what;
        std::string text;
        std::size_t maxWidth;
        std::string prefix;
    };
    // With "a", a wide character and "b", a limit of 2 leaves one column after "a", too few for
    // the wide one, so the prefix is 1 byte; a limit of 3 gives 4 bytes. Marks take no column, so
    // both follow their "e" even though it has already filled the limit of 1.
    const Case cases[] = {
        {"fits whole", "Gate", 4, "Gate"},
        {"cut", "Gate", 3, "Gat"},
        {"nothing fits", "Gate", 0, ""},
        {"a wide character is not split",
         "a\xE5\x8C\x97"
         "b",
         2, "a"},
        {"a wide character that fits",
         "a\xE5\x8C\x97"
         "b",
         3, "a\xE5\x8C\x97"},
        {"combining marks stay with their letter", "e\xCC\x81\xCC\x82x", 1, "e\xCC\x81\xCC\x82"},
        {"two-byte characters are kept whole", "\xC3\xA9\xC3\xA9\xC3\xA9", 2, "\xC3\xA9\xC3\xA9"},
    };
    for (const Case& c : cases) {
        // The length is in bytes, as substr needs: two of the "é" fill 2 columns but give 4.
        EXPECT_EQ(c.text.substr(0, DisplayPrefixLength(c.text, c.maxWidth)), c.prefix) << c.what;
    }
}

}  // namespace
}  // namespace morvane
