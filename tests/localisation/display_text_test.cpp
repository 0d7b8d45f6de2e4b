/*
 * Checks the conversion between stored bytes and the QString shown: bytes that form valid UTF-8
 * are read as such, others as Windows-1252, byte by byte.
 */
#include "localisation/display_text.h"

#include <gtest/gtest.h>

namespace morvane {
namespace {

TEST(DisplayText, ShowsUtf8AndOldWindows1252Texts) {
    const struct {
        const char* what;
        std::string bytes;
        QString expected;
    } cases[] = {
        {"ASCII", "Frame rate", u"Frame rate"_qs},
        {"UTF-8", "Ann\xC3\xA9\x65 \xE2\x82\xAC \xF0\x9D\x84\x9E", u"Année € 𝄞"_qs},
        {"Windows-1252 letters", "Ann\xE9\x65 d\xE9\x62it", u"Année débit"_qs},
        {"Windows-1252 0x80 to 0x9F", "\x80\x85\x93\x94\x9F", u"€…“”Ÿ"_qs},
        {"Windows-1252 unassigned bytes", "\x81\x8D", u"\u0081\u008D"_qs},
        {"a lead byte without its continuation", "caf\xC3", u"cafÃ"_qs},
        {"an overlong form is no UTF-8", "\xC0\xAF", u"À¯"_qs},
        {"empty", "", QString()},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ToDisplayText(c.bytes), c.expected) << c.what;
    }
}

TEST(DisplayText, TextBytesAreUtf8AndRoundTrip) {
    // A hex escape takes in following hex digits, so the e after é is written \x65.
    EXPECT_EQ(ToTextBytes(u"Année €"_qs), "Ann\xC3\xA9\x65 \xE2\x82\xAC");
    // The four-byte character takes two UTF-16 units in a QString and must come back whole.
    const std::string key = "Velnor.Title \xF0\x9D\x84\x9E";
    EXPECT_EQ(ToTextBytes(ToDisplayText(key)), key);
}

}  // namespace
}  // namespace morvane
